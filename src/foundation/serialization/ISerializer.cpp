#include "foundation/serialization/ISerializer.h"

#include <istream>
#include <ostream>

#include "engine/core/Log.h"

namespace foundation {

void detail::CheckDepth(int depth) {
    constexpr int kMaxDepth = 100;
    if (depth > kMaxDepth) {
        throw engine::DataError("the serialized value is nested too deeply");
    }
}

void detail::CheckType(std::string_view written, const std::string& wanted) {
    if (written != wanted) {
        throw engine::DataError("the stream holds no " + wanted);
    }
}

void ISerializer::TryWrite(const void* value, const engine::ValueType& type,
                           std::ostream& stream) const {
    engine::Guarded(nullptr, [&] {
        Write(type.write(value), engine::ShortName(type.id), stream);
        if (!stream.flush()) {
            throw engine::DataError("the stream could not be written");
        }
    });
}

bool ISerializer::TryRead(void* value, const engine::ValueType& type, std::istream& stream) const {
    bool read = false;
    engine::Guarded(nullptr, [&] {
        if (stream.peek() != std::istream::traits_type::eof()) {
            engine::Linker linker;
            type.read(value, Read(engine::ShortName(type.id), stream), linker);
            read = true;
        }
    });
    return read;
}

}  // namespace foundation
