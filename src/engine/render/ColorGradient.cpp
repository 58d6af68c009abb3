/*
 * Reads a gradient into keys ordered by time, and blends between the two keys around a given time.
 * Evaluate's binary search relies on that order; Read enforces it, and code that fills `keys`
 * directly has to keep it.
 */
#include "engine/render/ColorGradient.h"

namespace engine {
namespace {

/// "#rrggbb" or [r, g, b, a], as against a list of keys.
bool IsOneColor(const Node& node) {
    const auto isNumber = [](const Node& item) { return item.kind == Node::Kind::Word; };
    // An empty list is ruled out first, as all_of would accept it; it then reads as a gradient
    // without keys.
    return node.IsScalar() || (!node.items.empty() && std::ranges::all_of(node.items, isNumber));
}

}  // namespace

Color ColorGradient::Evaluate(float time) const {
    if (keys.empty()) {
        return kWhite;
    }
    // The first key later than `time`. The one before it is therefore strictly earlier, so the
    // blend never divides by zero even when keys share a time. Times outside the keys take the
    // nearest end's colour.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin() || next == keys.end()) {
        return next == keys.begin() ? keys.front().color : keys.back().color;
    }
    const Key& previous = *(next - 1);
    return Lerp(previous.color, next->color, InverseLerp(previous.time, next->time, time));
}

void Codec<ColorGradient>::Read(ColorGradient& value, const Node& node, Linker&) {
    value.keys.clear();
    if (IsOneColor(node)) {
        value.keys.push_back({0.0f, FromNode<Color>(node)});
        return;
    }
    const std::vector<Node>& items = node.AsList();
    // Three items get 0, 0.5 and 1. A timed item still takes up a place: in [a, [0.8, b], c], c
    // lands on 1.
    const float step = items.size() > 1 ? 1.0f / static_cast<float>(items.size() - 1) : 0.0f;
    for (const Node& item : items) {
        const bool timed = item.IsList() && item.items.size() == 2;
        const float time =
            timed ? FromNode<float>(item.items[0]) : step * static_cast<float>(value.keys.size());
        // Equal times are allowed and make a sharp change of colour.
        if (!value.keys.empty() && time < value.keys.back().time) {
            item.Fail("a gradient's colours must be in order of time");
        }
        value.keys.push_back({time, FromNode<Color>(timed ? item.items[1] : item)});
    }
}

// Writes every key as a pair, so a single colour comes out as a list with one key at time 0, which
// Read turns back into the same key.
Node Codec<ColorGradient>::Write(const ColorGradient& value) {
    Node list = Node::List();
    for (const ColorGradient::Key& key : value.keys) {
        list.items.emplace_back(Node::List()).items = {ToNode(key.time), ToNode(key.color)};
    }
    return list;
}

}  // namespace engine
