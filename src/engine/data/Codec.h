#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/Linker.h"
#include "engine/data/Node.h"
#include "engine/data/TypeInfo.h"

namespace engine {

class Asset;

/// How a field of type V is read from data, written to it, and copied with its references remapped.
///
/// This general form serves a plain struct or class with a `Describe`. Specialise it to give a type
/// a written form of its own.
template <class V>
struct Codec {
    static_assert(
        requires { &V::Describe; },
        "a field's type needs a Describe, ENGINE_ENUM_NAMES or a Codec");

    static void Read(V& value, const Node& node, Linker& linker) {
        TypeOf<V>().ReadFields(&value, node, linker);
    }
    static Node Write(const V& value) { return TypeOf<V>().WriteFields(&value); }
    static void Copy(V& to, const V& from, const Remap& remap) {
        TypeOf<V>().CopyFields(&to, &from, remap);
    }
};

/// Base of the codec of a value that holds no references.
template <class V>
struct PlainCodec {
    static void Copy(V& to, const V& from, const Remap&) { to = from; }
};

/// Declares the codec of a plain value; its Read and Write are then defined in one source file.
#define ENGINE_PLAIN_CODEC(V)                                         \
    template <>                                                       \
    struct Codec<V> : PlainCodec<V> {                                 \
        static void Read(V& value, const Node& node, Linker& linker); \
        static Node Write(const V& value);                            \
    }

ENGINE_PLAIN_CODEC(bool);
ENGINE_PLAIN_CODEC(std::int32_t);
ENGINE_PLAIN_CODEC(std::uint32_t);
ENGINE_PLAIN_CODEC(std::int64_t);
ENGINE_PLAIN_CODEC(std::uint64_t);
ENGINE_PLAIN_CODEC(float);
ENGINE_PLAIN_CODEC(double);
ENGINE_PLAIN_CODEC(std::string);
ENGINE_PLAIN_CODEC(Vec2);
ENGINE_PLAIN_CODEC(Vec3);
ENGINE_PLAIN_CODEC(Vec4);
ENGINE_PLAIN_CODEC(Vec2Int);
ENGINE_PLAIN_CODEC(Vec3Int);
ENGINE_PLAIN_CODEC(Quat);
ENGINE_PLAIN_CODEC(Color);
ENGINE_PLAIN_CODEC(Curve);

namespace detail {

int ReadEnum(const Node& node, std::span<const EnumMember> members);

using RecordTest = bool (*)(const Described&);
/// A new record of the class that `type:` names, else `current` with the fields applied to it.
std::shared_ptr<Described> ReadRecord(std::shared_ptr<Described> current, const Node& node,
                                      Linker& linker, const std::type_info& wanted,
                                      RecordTest accepts);
Node WriteRecord(const Described* record);
std::shared_ptr<Described> CopyRecord(const Described* record, const Remap& remap);

template <class T, class Root>
bool IsA(const Root& thing) {
    if constexpr (std::derived_from<Root, T>) {
        return true;
    } else {
        return dynamic_cast<const T*>(&thing) != nullptr;
    }
}

}  // namespace detail

/// Read by name, or as a list of names for an enumeration of bits; written as its number.
template <NamedEnum E>
struct Codec<E> : PlainCodec<E> {
    static void Read(E& value, const Node& node, Linker&) {
        value = static_cast<E>(detail::ReadEnum(node, EnumMembers<E>()));
    }
    static Node Write(const E& value) { return Codec<int>::Write(static_cast<int>(value)); }
};

/// References are not saved: they are written as null.
template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& value, const Node& node, Linker& linker) {
        Wanted wanted{typeid(T), &detail::IsA<T, Managed>, nullptr};
        if constexpr (std::derived_from<T, Asset>) {
            wanted.inlineType = &TypeOf<T>;
        }
        value = Ref<T>::FromIdentity(node.IsNull() ? Identity{}
                                                   : linker.Resolve(node, wanted).GetIdentity());
    }
    static Node Write(const Ref<T>&) { return {}; }
    static void Copy(Ref<T>& to, const Ref<T>& from, const Remap& remap) {
        to = Ref<T>::FromIdentity(remap(from.GetIdentity()));
    }
};

/// A polymorphic record. T is any base or interface of it; its class derives from Record.
template <class T>
struct Codec<std::shared_ptr<T>> {
    static void Read(std::shared_ptr<T>& value, const Node& node, Linker& linker) {
        value = std::dynamic_pointer_cast<T>(
            detail::ReadRecord(std::dynamic_pointer_cast<Described>(value), node, linker, typeid(T),
                               &detail::IsA<T, Described>));
    }
    static Node Write(const std::shared_ptr<T>& value) {
        return detail::WriteRecord(dynamic_cast<const Described*>(value.get()));
    }
    static void Copy(std::shared_ptr<T>& to, const std::shared_ptr<T>& from, const Remap& remap) {
        const auto* record = dynamic_cast<const Described*>(from.get());
        to = std::dynamic_pointer_cast<T>(detail::CopyRecord(record, remap));
    }
};

template <class V>
struct Codec<std::vector<V>> {
    static void Read(std::vector<V>& values, const Node& node, Linker& linker) {
        std::vector<V> read;
        for (const Node& item : node.AsList()) {
            V value{};
            Codec<V>::Read(value, item, linker);
            read.push_back(std::move(value));
        }
        values = std::move(read);
    }
    static Node Write(const std::vector<V>& values) {
        Node list = Node::List();
        for (const V& value : values) {
            list.items.push_back(Codec<V>::Write(value));
        }
        return list;
    }
    static void Copy(std::vector<V>& to, const std::vector<V>& from, const Remap& remap) {
        to.clear();
        to.reserve(from.size());
        for (const V& source : from) {
            V value{};
            Codec<V>::Copy(value, source, remap);
            to.push_back(std::move(value));
        }
    }
};

/// Entries that the data does not name stay.
template <class V, class Compare>
struct Codec<std::map<std::string, V, Compare>> {
    using Map = std::map<std::string, V, Compare>;

    static void Read(Map& values, const Node& node, Linker& linker) {
        for (const Node& entry : node.AsMap()) {
            Codec<V>::Read(values[entry.key], entry, linker);
        }
    }
    static Node Write(const Map& values) {
        Node map = Node::Map();
        for (const auto& [key, value] : values) {
            map.Add(key, Codec<V>::Write(value));
        }
        return map;
    }
    static void Copy(Map& to, const Map& from, const Remap& remap) {
        to.clear();
        for (const auto& [key, value] : from) {
            Codec<V>::Copy(to[key], value, remap);
        }
    }
};

template <class V>
struct Codec<std::optional<V>> {
    static void Read(std::optional<V>& value, const Node& node, Linker& linker) {
        if (node.IsNull()) {
            value.reset();
        } else {
            Codec<V>::Read(value ? *value : value.emplace(), node, linker);
        }
    }
    static Node Write(const std::optional<V>& value) {
        return value ? Codec<V>::Write(*value) : Node();
    }
    static void Copy(std::optional<V>& to, const std::optional<V>& from, const Remap& remap) {
        to.reset();
        if (from) {
            Codec<V>::Copy(to.emplace(), *from, remap);
        }
    }
};

template <class V>
const ValueType& ValueTypeOf() {
    static const ValueType type{
        typeid(V),
        [] {
            return std::shared_ptr<void>(
                new V(), +[](void* value) { delete static_cast<V*>(value); });
        },
        [](void* value, const Node& node, Linker& linker) {
            Codec<V>::Read(*static_cast<V*>(value), node, linker);
        },
        [](const void* value) { return Codec<V>::Write(*static_cast<const V*>(value)); },
        [](void* to, const void* from, const Remap& remap) {
            Codec<V>::Copy(*static_cast<V*>(to), *static_cast<const V*>(from), remap);
        }};
    return type;
}

// Compiled once, not in every description.
extern template const ValueType& ValueTypeOf<bool>();
extern template const ValueType& ValueTypeOf<int>();
extern template const ValueType& ValueTypeOf<float>();
extern template const ValueType& ValueTypeOf<std::string>();
extern template const ValueType& ValueTypeOf<Vec2>();
extern template const ValueType& ValueTypeOf<Vec3>();
extern template const ValueType& ValueTypeOf<Color>();
extern template const ValueType& ValueTypeOf<Curve>();

template <class V>
Node ToNode(const V& value) {
    return Codec<V>::Write(value);
}

/// Reads data that stands alone. Throws a DataError when it does not fit V.
template <class V>
V FromNode(const Node& node) {
    V value{};
    Linker linker;
    Codec<V>::Read(value, node, linker);
    return value;
}

/// The compact JSON of a value's described fields.
template <class V>
std::string ToJson(const V& value) {
    return WriteJson(ToNode(value));
}

/// Absent fields keep their defaults and unknown ones are passed over. Throws a DataError.
template <class V>
V FromJson(std::string_view text) {
    return FromNode<V>(ParseJson(text));
}

}  // namespace engine
