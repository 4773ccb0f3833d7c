// The circular, doubly linked list under FCXList and FCNList, and how their elements are compared.
#pragma once

#include <concepts>
#include <cstddef>
#include <iterator>
#include <utility>

/// Whether a search for `key` finds `element`: by the type's `matchesKey`, else by ==, else by identity.
template <class T>
bool elementMatches(const T& element, const T& key) {
    if constexpr (requires { element.matchesKey(key); })
        return element.matchesKey(key);
    else if constexpr (requires { element == key; })
        return element == key;
    else
        return &element == &key;
}

/// The order of a sortable list: by the type's `sortKey`, else by <.
template <class T>
bool elementPrecedes(const T& left, const T& right) {
    if constexpr (requires { left.sortKey(); })
        return left.sortKey() < right.sortKey();
    else
        return left < right;
}

/// Owns its nodes. A node has `prev` and `next`, which point to itself outside a list, and `element()`. Null stands for
/// no node, and every operation ignores it.
template <class NodeType>
class NodeRing {
public:
    using Node = NodeType;

    /// For range-based loops. Removing the node under it invalidates it.
    template <class VisitedNode>
    class Walker {
    public:
        using iterator_category = std::forward_iterator_tag;
        using reference = decltype(std::declval<VisitedNode&>().element());
        using value_type = std::remove_cvref_t<reference>;
        using difference_type = std::ptrdiff_t;

        Walker() = default;
        Walker(const NodeRing* ring, Node* node) : ring_(ring), node_(node) {}

        reference operator*() const { return static_cast<VisitedNode*>(node_)->element(); }
        Walker& operator++() {
            node_ = ring_->nodeAfter(node_);
            return *this;
        }
        Walker operator++(int) { return std::exchange(*this, Walker(ring_, ring_->nodeAfter(node_))); }
        bool operator==(const Walker& other) const { return node_ == other.node_; }

    private:
        const NodeRing* ring_ = nullptr;
        Node* node_ = nullptr;
    };

    NodeRing() = default;
    NodeRing(NodeRing&& other) noexcept
        : count_(std::exchange(other.count_, 0)), tail_(std::exchange(other.tail_, nullptr)) {}
    NodeRing& operator=(NodeRing&& other) noexcept {
        NodeRing taken(std::move(other));
        std::swap(count_, taken.count_);
        std::swap(tail_, taken.tail_);
        return *this;
    }
    virtual ~NodeRing() { removeAll(); }

    int count() const { return count_; }
    bool empty() const { return count_ == 0; }
    Node* head() const { return tail_ ? tail_->next : nullptr; }
    Node* tail() const { return tail_; }
    /// These two give null at the ends instead of going round.
    Node* nodeAfter(const Node* node) const { return node == tail_ ? nullptr : node->next; }
    Node* nodeBefore(const Node* node) const { return node == head() ? nullptr : node->prev; }
    static bool isValidNode(const Node* node) { return node != nullptr; }
    bool hasNode(const Node* wanted) const {
        return findNode([wanted](const Node& node) { return &node == wanted; }) != nullptr;
    }

    auto begin() { return Walker<Node>(this, head()); }
    auto end() { return Walker<Node>(); }
    auto begin() const { return Walker<const Node>(this, head()); }
    auto end() const { return Walker<const Node>(); }

    /// The insertions take the new node over and return it, or null when nothing was linked.
    Node* insertHeadNode(Node* node) {
        if (tail_ || !node)
            return insertNodeBefore(head(), node);
        count_ = 1;
        return tail_ = node;
    }

    Node* insertTailNode(Node* node) { return insertHeadNode(node) ? tail_ = node : nullptr; }

    Node* insertNodeAfter(Node* position, Node* node) {
        if (!position)
            return nullptr;
        return position == tail_ ? insertTailNode(node) : insertNodeBefore(position->next, node);
    }

    Node* insertNodeBefore(Node* position, Node* node) {
        if (!position || !node)
            return nullptr;
        node->prev = position->prev;
        node->next = position;
        position->prev->next = node;
        position->prev = node;
        ++count_;
        return node;
    }

    /// Without `destroy` the node is only unlinked, and belongs to the caller.
    bool removeNode(Node* node, bool destroy = true) {
        if (!node || empty())
            return false;
        if (node == tail_)
            tail_ = count_ == 1 ? nullptr : node->prev;
        node->prev->next = node->next;
        node->next->prev = node->prev;
        node->prev = node->next = node;
        --count_;
        if (destroy)
            delete node;
        return true;
    }

    /// Destroys the nodes from the first to the last.
    void removeAll() {
        while (!empty())
            removeNode(head());
    }
    void clear() { removeAll(); }

protected:
    template <class Predicate>
    Node* findNode(Predicate matches) const {
        Node* node = head();
        while (node && !matches(*node))
            node = nodeAfter(node);
        return node;
    }

    /// Links the node in front of the first one that it precedes. Adding in ascending order costs one comparison.
    template <class Predicate>
    Node* insertInOrder(Node* node, Predicate precedes) {
        return empty() || !precedes(*tail_) ? insertTailNode(node) : insertNodeBefore(findNode(precedes), node);
    }

private:
    int count_ = 0;
    Node* tail_ = nullptr;
};

/// Walks a list in either direction. At an end it answers null and stays on the last node it gave.
template <class Node>
class NodeCursor {
public:
    explicit NodeCursor(const NodeRing<Node>& list) : list_(&list) {}

    auto* next() { return moveTo(current_ ? list_->nodeAfter(current_) : list_->head()); }
    auto* previous() { return moveTo(current_ ? list_->nodeBefore(current_) : list_->tail()); }
    /// Null before the first step.
    Node* current() const { return current_; }
    void reset() { current_ = nullptr; }

private:
    auto* moveTo(Node* node) {
        if (node)
            current_ = node;
        return node ? node->pointer() : nullptr;
    }

    const NodeRing<Node>* list_;
    Node* current_ = nullptr;
};
