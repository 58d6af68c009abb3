#pragma once

#include <iosfwd>
#include <optional>

#include "engine/data/Type.h"

namespace foundation {

struct SerializationSurrogate;
class SurrogateSelector;

/// Writes any value that a field can hold to a stream, and reads it back. Texts are UTF-8;
/// vectors, rotations and colours go as their named members; references to objects and assets are
/// not kept. A failure is logged, and never thrown.
class ISerializer {
public:
    virtual ~ISerializer() = default;

    template <class T>
    void Serialize(const T& value, std::ostream& stream) const {
        TryWrite(&value, engine::ValueTypeOf<T>(), stream);
    }

    /// None when the stream is at its end, is damaged or holds another type. It only ever builds a
    /// T, so the stream need not be trusted.
    template <class T>
    std::optional<T> Deserialize(std::istream& stream) const {
        std::optional<T> value(std::in_place);
        if (!TryRead(&*value, engine::ValueTypeOf<T>(), stream)) {
            value.reset();
        }
        return value;
    }

private:
    virtual void Write(const engine::Node& value, const std::string& typeName,
                       std::ostream& stream) const = 0;
    virtual engine::Node Read(const std::string& typeName, std::istream& stream) const = 0;
    /// What a value of a type that it names is written and read through, in place of its codec.
    virtual const SurrogateSelector* Surrogates() const { return nullptr; }

    const SerializationSurrogate* SurrogateFor(const engine::ValueType& type) const;
    void TryWrite(const void* value, const engine::ValueType& type, std::ostream& stream) const;
    bool TryRead(void* value, const engine::ValueType& type, std::istream& stream) const;
};

namespace detail {
/// Throws a DataError for nesting that is on its way to overflow the stack.
void CheckDepth(int depth);
/// Throws a DataError when the names differ.
void CheckType(std::string_view written, const std::string& wanted);
}  // namespace detail

}  // namespace foundation
