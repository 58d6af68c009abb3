/*
 * Gives checked access to parsed data and turns a wrong shape into a DataError that names its
 * place.
 */
#include "engine/data/Node.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/Errors.h"

namespace engine {

const std::string& Node::AsText() const {
    if (!IsScalar()) {
        Fail("expected a text");
    }
    return text;
}

const std::vector<Node>& Node::AsList() const {
    if (!IsList() && !IsNull()) {
        Fail("expected a list");
    }
    return items;
}

const std::vector<Node>& Node::AsMap() const {
    if (!IsMap() && !IsNull()) {
        Fail("expected a map");
    }
    return items;
}

const Node* Node::Find(std::string_view name) const {
    const auto found = std::ranges::find(items, name, &Node::key);
    // On anything but a map the answer is null, so callers may look up a key before they check the
    // kind.
    return IsMap() && found != items.end() ? &*found : nullptr;
}

void Node::Add(std::string name, Node value) {
    value.key = std::move(name);
    items.push_back(std::move(value));
}

void Node::Fail(std::string_view whatIsWrong) const {
    const std::string place = file ? fmt::format("{}:{}: ", *file, line) : "";
    const std::string subject = key.empty() ? "" : fmt::format(" (at '{}')", key);
    throw DataError(fmt::format("{}{}{}", place, whatIsWrong, subject));
}

}  // namespace engine
