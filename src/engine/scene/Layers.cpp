/*
 * Turns layer names into numbers and bits, and back. A layer's number is its index in the
 * project's list, and LayerMask holds one bit for each number.
 */
#include "engine/scene/Layers.h"

#include <algorithm>

#include "engine/data/ProjectSettings.h"

namespace engine {

int LayerNamed(std::string_view name) {
    const std::vector<std::string>& layers = ProjectSettings::Get().layers;
    // The first match wins when a name is listed twice.
    const auto found = std::ranges::find(layers, name);
    return found != layers.end() ? static_cast<int>(found - layers.begin()) : -1;
}

int ReadLayer(const Node& name) {
    const int layer = LayerNamed(name.AsText());
    if (layer < 0) {
        name.Fail("unknown layer '" + name.text + "'");
    }
    return layer;
}

void Codec<LayerMask>::Read(LayerMask& value, const Node& node, Linker&) {
    if (node.IsScalar()) {
        // For a name at index 3 the mask is 1u << 3, which is 8.
        value =
            node.text == "Everything" ? LayerMask::Everything() : LayerMask{1u << ReadLayer(node)};
        return;
    }
    value = {};
    for (const Node& name : node.AsList()) {
        value.bits |= 1u << ReadLayer(name);
    }
}

Node Codec<LayerMask>::Write(const LayerMask& value) {
    // Tested first, because a list of names would lose the bits of layers that have no name.
    if (value == LayerMask::Everything()) {
        return Node::Text("Everything");
    }
    Node names = Node::List();
    for (const std::string& name : ProjectSettings::Get().layers) {
        if (value.Contains(LayerNamed(name))) {
            names.items.push_back(Node::Text(name));
        }
    }
    return names;
}

}  // namespace engine
