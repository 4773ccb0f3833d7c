// Lists and queues that keep their values in the nodes.
#pragma once

#include <optional>

#include "lib/core/containers/node_ring.h"

template <class T>
struct FCNListNode {
    explicit FCNListNode(T value) : value(std::move(value)) {}
    FCNListNode(const FCNListNode&) = delete;
    FCNListNode& operator=(const FCNListNode&) = delete;

    T& element() { return value; }
    const T& element() const { return value; }
    T* pointer() { return &value; }

    FCNListNode* prev = this;
    FCNListNode* next = this;
    T value;
};

/// Searches compare as elementMatches says and give null when they find nothing.
template <class T>
class FCNList : public NodeRing<FCNListNode<T>> {
public:
    using Node = FCNListNode<T>;

    Node* add(T value) { return link(new Node(std::move(value))); }
    Node* append(T value) { return add(std::move(value)); }
    Node* addHead(T value) { return this->insertHeadNode(new Node(std::move(value))); }

    Node* find(const T& key) const {
        return this->findNode([&key](const Node& node) { return elementMatches(node.value, key); });
    }
    Node* findPtr(const T* key) const { return key ? find(*key) : nullptr; }
    bool contains(const T& key) const { return find(key) != nullptr; }
    bool containsPtr(const T* key) const { return findPtr(key) != nullptr; }

    /// Removes the first value that matches.
    bool remove(const T& key) { return this->removeNode(find(key)); }

    /// False, with `out` untouched, for an empty list.
    bool last(T& out) const {
        if (!this->empty())
            out = this->tail()->value;
        return !this->empty();
    }

    /// Passes a pointer to each value; stops, with false, at the first call that returns false.
    template <class Visitor>
    bool enumerate(Visitor visit) {
        return !this->findNode([&visit](Node& node) { return !visit(&node.value); });
    }

private:
    virtual Node* link(Node* node) { return this->insertTailNode(node); }
};

/// `add` keeps the order of elementPrecedes, with equal values in the order of their arrival.
template <class T>
class FCNSortableList : public FCNList<T> {
    using Node = FCNListNode<T>;

    Node* link(Node* node) override {
        return this->insertInOrder(node,
                                   [node](const Node& other) { return elementPrecedes(node->value, other.value); });
    }
};

template <class T>
class FCNListIterator : public NodeCursor<FCNListNode<T>> {
public:
    explicit FCNListIterator(const FCNList<T>& list) : NodeCursor<FCNListNode<T>>(list) {}
};

/// First in (by `add`), first out.
template <class T>
class FCNQue : public FCNList<T> {
public:
    std::optional<T> pop() {
        if (this->empty())
            return std::nullopt;
        std::optional<T> first = std::move(this->head()->value);
        this->removeNode(this->head());
        return first;
    }
};
