/*
 * Turns nodes of data into plain values, enumerations and polymorphic records, and back again. The
 * readers test a node's shape and report a misfit through its Fail, which they count on not to
 * return. Vectors, rotations, colours in lists or maps and curve keys all rest on ReadNumber.
 * Records get their class from Registry and hand each field to its TypeInfo, so a nested record
 * comes back here through the codec of its field.
 */
#include "engine/data/Codec.h"

#include <array>
#include <charconv>

#include <fmt/core.h>

#include "engine/data/Registry.h"

namespace engine {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    Number value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The number must take up the whole text: "12px" stops early and gives nothing, as does a
    // value out of range for Number.
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

template <class Number>
Number ReadNumber(const Node& node) {
    const std::optional<Number> value = Parse<Number>(node.text);
    if constexpr (std::is_integral_v<Number>) {
        // The kind counts too, so a quoted "5" is refused. For unsigned types from_chars takes no
        // minus sign, so -1 fails instead of wrapping round.
        if (!value || node.kind != Node::Kind::Word) {
            node.Fail(fmt::format("expected a whole number from {} to {}",
                                  std::numeric_limits<Number>::min(),
                                  std::numeric_limits<Number>::max()));
        }
    } else {
        // What is not finite is saved in quotes, and has no place in a file of the store.
        const bool quoted = node.kind == Node::Kind::Text && !node.file;
        // A finite value must be a bare word. For inf and nan the rule turns round: they must be
        // quoted, in a node that belongs to no file.
        if (!value || (std::isfinite(*value) ? node.kind != Node::Kind::Word : !quoted)) {
            node.Fail("expected a number");
        }
    }
    return *value;
}

template <class Number>
Node WriteNumber(Number value) {
    // JSON has no word for infinity or not-a-number, so those go in quotes.
    const bool isWord = std::is_integral_v<Number> || std::isfinite(value);
    // By default fmt writes the shortest digits that read back as the same value, so the float 0.1
    // is saved as 0.1 without loss.
    return {.kind = isWord ? Node::Kind::Word : Node::Kind::Text, .text = fmt::format("{}", value)};
}

/// Reads a list of one number for each of the names, or a map of some of them.
template <class Number, std::size_t N>
void ReadChannels(const std::array<Number*, N>& channels, std::string_view names,
                  const Node& node) {
    if (node.IsMap()) {
        for (const Node& entry : node.items) {
            // A longer key could match as a run of letters, "yz" at 1, and an empty one at 0, so
            // just keys of one letter are looked up. Vectors pass "xyzw" whatever their size, so z
            // gives 2 and is refused when N is 2; an unknown letter gives npos, which is also
            // beyond N.
            const std::size_t index = entry.key.size() == 1 ? names.find(entry.key) : N;
            if (index >= N) {
                entry.Fail("no such member");
            }
            *channels[index] = ReadNumber<Number>(entry);
        }
    } else if (node.IsList() && node.items.size() == N) {
        for (std::size_t index = 0; index < N; ++index) {
            *channels[index] = ReadNumber<Number>(node.items[index]);
        }
    } else {
        node.Fail(fmt::format("expected a list of {} numbers", N));
    }
}

template <class Number>
Node WriteChannels(std::span<const Number> channels, std::string_view names) {
    Node map = Node::Map();
    for (std::size_t index = 0; index < channels.size(); ++index) {
        map.Add(std::string(1, names[index]), WriteNumber(channels[index]));
    }
    return map;
}

template <int N, class Number>
void ReadVector(glm::vec<N, Number>& vector, const Node& node) {
    if (node.IsScalar()) {
        vector = glm::vec<N, Number>(ReadNumber<Number>(node));
        return;
    }
    // The channels point into the vector itself, so a map changes just the axes it names: {y: 5}
    // on (1, 2, 3) gives (1, 5, 3).
    std::array<Number*, N> channels;
    for (int axis = 0; axis < N; ++axis) {
        channels[axis] = &vector[axis];
    }
    ReadChannels(channels, "xyzw", node);
}

template <int N, class Number>
Node WriteVector(const glm::vec<N, Number>& vector) {
    std::array<Number, N> channels;
    for (int axis = 0; axis < N; ++axis) {
        channels[axis] = vector[axis];
    }
    return WriteChannels<Number>(channels, "xyzw");
}

Color ReadHexColor(const Node& node) {
    const std::string& text = node.text;
    const bool shaped = text.starts_with('#') && (text.size() == 7 || text.size() == 9) &&
                        text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if (!shaped) {
        node.Fail(R"(expected a colour: "#rrggbb" in quotes, or a list of numbers)");
    }
    // "#ff8000" gives 255, 128 and 0, or about (1, 0.5, 0), with alpha 1 as there is no fourth
    // pair. The check above leaves stoi nothing but hex digits.
    const auto channel = [&](std::size_t at) {
        return static_cast<float>(std::stoi(text.substr(at, 2), nullptr, 16)) / 255.0f;
    };
    return {channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 1.0f};
}

// Two keys at the same time make a step; its slope counts as 0, which avoids a division by zero.
float SlopeBetween(const Curve::Key& from, const Curve::Key& to) {
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0.0f;
}

Curve::Key ReadKey(const Node& node) {
    const std::vector<Node>& numbers = node.AsList();
    if (numbers.size() < 2 || numbers.size() > 4) {
        node.Fail("expected a key: [time, value], then one slope or two");
    }
    Curve::Key key{ReadNumber<float>(numbers[0]), ReadNumber<float>(numbers[1])};
    // With three numbers, back() is numbers[2] again, so one slope serves both sides. With two,
    // the slopes are left for the curve's reader to fill in.
    if (numbers.size() > 2) {
        key.inSlope = ReadNumber<float>(numbers[2]);
        key.outSlope = ReadNumber<float>(numbers.back());
    }
    return key;
}

}  // namespace

#define ENGINE_DEFINE_CODEC(V, read, write)                    \
    void Codec<V>::Read(V& value, const Node& node, Linker&) { \
        read;                                                  \
    }                                                          \
    Node Codec<V>::Write(const V& value) {                     \
        return write(value);                                   \
    }
#define ENGINE_DEFINE_NUMBER_CODEC(V) \
    ENGINE_DEFINE_CODEC(V, value = ReadNumber<V>(node), WriteNumber)
#define ENGINE_DEFINE_VECTOR_CODEC(V) ENGINE_DEFINE_CODEC(V, ReadVector(value, node), WriteVector)

// A type that the header declares with ENGINE_PLAIN_CODEC needs its Read and Write defined here,
// or code that uses them fails to link.
ENGINE_DEFINE_NUMBER_CODEC(std::int32_t)
ENGINE_DEFINE_NUMBER_CODEC(std::uint32_t)
ENGINE_DEFINE_NUMBER_CODEC(std::int64_t)
ENGINE_DEFINE_NUMBER_CODEC(std::uint64_t)
ENGINE_DEFINE_NUMBER_CODEC(float)
ENGINE_DEFINE_NUMBER_CODEC(double)
ENGINE_DEFINE_VECTOR_CODEC(Vec2)
ENGINE_DEFINE_VECTOR_CODEC(Vec3)
ENGINE_DEFINE_VECTOR_CODEC(Vec4)
ENGINE_DEFINE_VECTOR_CODEC(Vec2Int)
ENGINE_DEFINE_VECTOR_CODEC(Vec3Int)

void Codec<bool>::Read(bool& value, const Node& node, Linker&) {
    if (node.kind != Node::Kind::Word || (node.text != "true" && node.text != "false")) {
        node.Fail("expected true or false");
    }
    value = node.text == "true";
}

Node Codec<bool>::Write(const bool& value) {
    return Node::Word(value ? "true" : "false");
}

void Codec<std::string>::Read(std::string& value, const Node& node, Linker&) {
    value = node.IsNull() ? "" : node.AsText();
}

Node Codec<std::string>::Write(const std::string& value) {
    return Node::Text(value);
}

void Codec<Quat>::Read(Quat& value, const Node& node, Linker&) {
    // A map holds the four raw components, as Write saves them, so no precision goes into angles
    // and back. A list holds three angles, and one of four numbers is refused.
    if (node.IsMap()) {
        ReadChannels(std::array{&value.x, &value.y, &value.z, &value.w}, "xyzw", node);
    } else {
        Vec3 angles;
        ReadChannels(std::array{&angles.x, &angles.y, &angles.z}, "xyz", node);
        value = Euler(angles);
    }
}

Node Codec<Quat>::Write(const Quat& value) {
    return WriteVector(Vec4(value.x, value.y, value.z, value.w));
}

void Codec<Color>::Read(Color& value, const Node& node, Linker&) {
    // Null is sent along to get the message about quotes: where # starts a comment, as in YAML, an
    // unquoted colour leaves no value.
    if (node.IsScalar() || node.IsNull()) {
        value = ReadHexColor(node);
    } else if (node.IsList() && node.items.size() == 3) {
        ReadChannels(std::array{&value.r, &value.g, &value.b}, "rgb", node);
        value.a = 1.0f;
    } else {
        ReadChannels(std::array{&value.r, &value.g, &value.b, &value.a}, "rgba", node);
    }
}

Node Codec<Color>::Write(const Color& value) {
    return WriteChannels<float>(std::array{value.r, value.g, value.b, value.a}, "rgba");
}

void Codec<Curve>::Read(Curve& value, const Node& node, Linker&) {
    if (node.IsScalar()) {
        value = Curve::Constant(ReadNumber<float>(node));
        return;
    }
    // Keys are gathered apart, so a failure leaves the old curve as it was.
    std::vector<Curve::Key> keys;
    for (const Node& item : node.AsList()) {
        Curve::Key key = ReadKey(item);
        if (!keys.empty()) {
            if (key.time < keys.back().time) {
                item.Fail("keys must be in order of time");
            }
            // The straight line from the previous key gives a slope to whichever of its ends has
            // none written. In [[0, 0], [1, 2], [3, 2]] the middle key gets an inSlope of 2 and an
            // outSlope of 0. The outer sides of the first and last keys keep their defaults.
            const float straight = SlopeBetween(keys.back(), key);
            if (item.items.size() == 2) {
                key.inSlope = straight;
            }
            // Each item adds one key and the present one is not yet in, so this index is that of
            // the previous item.
            if (node.items[keys.size() - 1].items.size() == 2) {
                keys.back().outSlope = straight;
            }
        }
        keys.push_back(key);
    }
    value.keys = std::move(keys);
}

Node Codec<Curve>::Write(const Curve& value) {
    Node keys = Node::List();
    for (const Curve::Key& key : value.keys) {
        keys.items.push_back(ToNode(std::vector{key.time, key.value, key.inSlope, key.outSlope}));
    }
    return keys;
}

int detail::ReadEnum(const Node& node, std::span<const EnumMember> members) {
    if (node.IsList()) {
        // The values are joined as bits: members of 1 and 4 give 5, and an empty list gives 0.
        int bits = 0;
        for (const Node& item : node.items) {
            bits |= ReadEnum(item, members);
        }
        return bits;
    }
    const auto named = std::ranges::find(members, node.text, &EnumMember::name);
    if (named != members.end()) {
        return named->value;
    }
    // The codec writes an enumeration as its number, and joined bits such as 5 may have no name,
    // so an int that matches no member is still taken.
    if (const std::optional<int> number = Parse<int>(node.text)) {
        return *number;
    }
    std::string names;
    for (const EnumMember& member : members) {
        names += fmt::format("{}{}", names.empty() ? "" : ", ", member.name);
    }
    node.Fail("expected one of " + names);
}

// Null clears the record. A bare class name, or a map with `type`, starts from a new object and
// drops what `current` held. A map without `type` changes `current` in place, so other holders of
// the same object see the change.
std::shared_ptr<Described> detail::ReadRecord(std::shared_ptr<Described> current, const Node& node,
                                              Linker& linker, const std::type_info& wanted,
                                              RecordTest accepts) {
    if (node.IsNull()) {
        return nullptr;
    }
    if (const Node* name = node.IsScalar() ? &node : node.Find("type")) {
        const TypeInfo& type = Registry::Named(name->AsText(), *name);
        current = type.make != nullptr ? type.make() : nullptr;
        // The first test also catches a null `current`, which must not be dereferenced for
        // `accepts`.
        if (dynamic_cast<const Record*>(current.get()) == nullptr || !accepts(*current)) {
            name->Fail(fmt::format("{} is no record of the kind {}", type.name, ShortName(wanted)));
        }
    } else if (!current) {
        node.Fail(fmt::format("a record of the kind {} needs a 'type'", ShortName(wanted)));
    }

    if (!node.IsScalar()) {
        const Instance record(*current);
        for (const Node& entry : node.AsMap()) {
            if (entry.key != "type") {
                record.type->ReadField(record.address, entry, linker);
            }
        }
    }
    return current;
}

Node detail::WriteRecord(const Described* record) {
    if (record == nullptr) {
        return {};
    }
    const Instance instance(*record);
    Node map = instance.type->WriteFields(instance.address);
    map.Add("type", Node::Text(instance.type->fullName));
    // Brings `type`, added last, to the front and keeps the order of the fields: [a, b, type]
    // becomes [type, a, b].
    std::rotate(map.items.begin(), map.items.end() - 1, map.items.end());
    return map;
}

std::shared_ptr<Described> detail::CopyRecord(const Described* record, const Remap& remap) {
    if (record == nullptr) {
        return nullptr;
    }
    const Instance source(*record);
    // The copy starts as a new object of the same class, and just its described fields are then
    // taken over, with their references passed through `remap`.
    std::shared_ptr<Described> copy = Required(source.type->make)();
    source.type->CopyFields(Instance(*copy).address, source.address, remap);
    return copy;
}

// These pair with the extern template lines of the header, which keep other sources from compiling
// the same code; one listed there needs its line here to link.
template const ValueType& ValueTypeOf<bool>();
template const ValueType& ValueTypeOf<int>();
template const ValueType& ValueTypeOf<float>();
template const ValueType& ValueTypeOf<std::string>();
template const ValueType& ValueTypeOf<Vec2>();
template const ValueType& ValueTypeOf<Vec3>();
template const ValueType& ValueTypeOf<Color>();
template const ValueType& ValueTypeOf<Curve>();

}  // namespace engine
