// Lists, queues and stacks of pointers to objects, each owned by its node or not.
#pragma once

#include <memory>

#include "lib/core/containers/node_ring.h"

template <class T>
struct FCXListNode {
    FCXListNode(T* item, bool owned) : owned(owned), item(item) {}
    FCXListNode(const FCXListNode&) = delete;
    FCXListNode& operator=(const FCXListNode&) = delete;
    ~FCXListNode() {
        if (owned)
            delete item;
    }

    T* element() const { return item; }
    T* pointer() const { return item; }

    FCXListNode* prev = this;
    FCXListNode* next = this;
    bool owned;
    T* item;
};

/// A range-based loop gives `T*`. Searches compare as elementMatches says and give null when they find nothing.
template <class T>
class FCXList : public NodeRing<FCXListNode<T>> {
public:
    using Node = FCXListNode<T>;

    Node* add(T* item, bool owned) { return link(new Node(item, owned)); }
    Node* add(std::unique_ptr<T> item) { return link(new Node(item.release(), true)); }
    Node* append(T* item, bool owned) { return add(item, owned); }
    Node* addHead(T* item, bool owned) { return this->insertHeadNode(new Node(item, owned)); }
    /// Without a position it is `add`.
    Node* insertBefore(T* item, Node* position, bool owned) {
        return position ? this->insertNodeBefore(position, new Node(item, owned)) : add(item, owned);
    }

    Node* find(const T& key) const {
        return this->findNode([&key](const Node& node) { return node.item && elementMatches(*node.item, key); });
    }
    Node* findPtr(const T* key) const { return key ? find(*key) : nullptr; }
    bool contains(const T& key) const { return find(key) != nullptr; }
    bool containsPtr(const T* key) const { return findPtr(key) != nullptr; }

    /// Removes the first object that matches, which need not be `item` itself.
    bool remove(const T* item, bool destroy = true) { return this->removeNode(findPtr(item), destroy); }

    /// False, with `out` untouched, for an empty list.
    bool last(T*& out) const {
        if (!this->empty())
            out = this->tail()->item;
        return !this->empty();
    }
    /// The object survives only when its node did not own it.
    bool removeLast(T*& out) { return last(out) && this->removeNode(this->tail()); }

    /// Removes the node and hands its object, owned or not, to the caller.
    T* detach(Node* node) {
        if (!node)
            return nullptr;
        T* item = std::exchange(node->item, nullptr);
        this->removeNode(node);
        return item;
    }

    /// Stops, with false, at the first call that returns false.
    template <class Visitor>
    bool enumerate(Visitor visit) const {
        return !this->findNode([&visit](const Node& node) { return !visit(node.item); });
    }

private:
    virtual Node* link(Node* node) { return this->insertTailNode(node); }
};

/// `add` keeps the order of elementPrecedes, with equal keys in the order of their arrival.
template <class T>
class FCXSortableList : public FCXList<T> {
    using Node = FCXListNode<T>;

    Node* link(Node* node) override {
        return this->insertInOrder(node,
                                   [node](const Node& other) { return elementPrecedes(*node->item, *other.item); });
    }
};

template <class T>
class FCXListIterator : public NodeCursor<FCXListNode<T>> {
public:
    explicit FCXListIterator(const FCXList<T>& list) : NodeCursor<FCXListNode<T>>(list) {}
};

/// First in, first out; owns what waits in it.
template <class T>
class FCXQue : public FCXList<T> {
public:
    void push(std::unique_ptr<T> item) { this->add(std::move(item)); }
    /// Null when empty.
    std::unique_ptr<T> pop() { return std::unique_ptr<T>(this->detach(this->head())); }

private:
    using FCXList<T>::add, FCXList<T>::append, FCXList<T>::addHead, FCXList<T>::insertBefore;
};

/// Last in, first out; owns what lies on it.
template <class T>
class FCXStack : public FCXList<T> {
public:
    void push(std::unique_ptr<T> item) { this->add(std::move(item)); }
    /// Null when empty.
    std::unique_ptr<T> pop() { return std::unique_ptr<T>(this->detach(this->tail())); }

private:
    using FCXList<T>::add, FCXList<T>::append, FCXList<T>::addHead, FCXList<T>::insertBefore;
};

/// A pointer that lists find and sort by a number. It does not own what it points to.
struct FCIdPtr {
    int id = -1;
    void* pointer = nullptr;

    int sortKey() const { return id; }
    bool matchesKey(const FCIdPtr& key) const { return id == key.id; }
};
