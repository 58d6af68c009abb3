#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/data/Node.h"

namespace engine {

/// Puts a tree of nodes together from a parser's events.
class NodeBuilder {
public:
    /// Begins a list or a map, which takes the following nodes until Close.
    void Open(Node container) {
        if (_open.size() == kDeepest) {
            container.Fail("nested too deeply");
        }
        _open.push_back(std::move(container));
    }

    Node Close() {
        Node container = std::move(_open.back());
        _open.pop_back();
        return container;
    }

    /// Adds a finished node to the open container, or makes it the root.
    void Add(Node node) {
        (_open.empty() ? _root : _open.back().items.emplace_back()) = std::move(node);
    }

    /// The innermost open container, or null.
    const Node* Current() const { return _open.empty() ? nullptr : &_open.back(); }

    Node TakeRoot() { return std::move(_root); }

private:
    /// Whatever walks a tree recurses, so the depth is what bounds the stack.
    static constexpr std::size_t kDeepest = 100;

    std::vector<Node> _open;
    Node _root;
};

}  // namespace engine
