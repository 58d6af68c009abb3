/*
 * Moves a typed value between memory and a stream by way of a node tree. TryWrite and TryRead go
 * through the type's surrogate, or its own codec when there is none, and leave the format to the
 * subclass's Write and Read. Both work inside a guard, where a DataError thrown on the way ends.
 */
#include "foundation/serialization/ISerializer.h"

#include <istream>
#include <ostream>

#include "engine/core/Log.h"
#include "foundation/serialization/Surrogates.h"

namespace foundation {

void detail::CheckDepth(int depth) {
    constexpr int kMaxDepth = 100;
    // With the root at depth 0, depth 100 still passes and 101 throws.
    if (depth > kMaxDepth) {
        throw engine::DataError("the serialized value is nested too deeply");
    }
}

void detail::CheckType(std::string_view written, const std::string& wanted) {
    if (written != wanted) {
        throw engine::DataError("the stream holds no " + wanted);
    }
}

const SerializationSurrogate* ISerializer::SurrogateFor(const engine::ValueType& type) const {
    const SurrogateSelector* selector = Surrogates();
    return selector != nullptr ? selector->GetSurrogate(type.id) : nullptr;
}

void ISerializer::TryWrite(const void* value, const engine::ValueType& type,
                           std::ostream& stream) const {
    engine::Guarded(nullptr, [&] {
        const SerializationSurrogate* surrogate = SurrogateFor(type);
        Write(surrogate != nullptr ? surrogate->Write(value) : type.write(value),
              engine::ShortName(type.id), stream);
        // Flushing here brings a failed write to light while still inside the guard.
        if (!stream.flush()) {
            throw engine::DataError("the stream could not be written");
        }
    });
}

bool ISerializer::TryRead(void* value, const engine::ValueType& type, std::istream& stream) const {
    bool read = false;
    engine::Guarded(nullptr, [&] {
        // A stream already at its end gives false without raising an error.
        if (stream.peek() != std::istream::traits_type::eof()) {
            engine::Linker linker;
            const engine::Node node = Read(engine::ShortName(type.id), stream);
            if (const SerializationSurrogate* surrogate = SurrogateFor(type)) {
                surrogate->Read(value, node, linker);
            } else {
                type.read(value, node, linker);
            }
            // Set last, so a throw above leaves it false and Deserialize discards the partly
            // filled value.
            read = true;
        }
    });
    return read;
}

}  // namespace foundation
