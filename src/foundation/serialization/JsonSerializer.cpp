/*
 * Passes node trees to and from the engine's JSON functions, ignoring the type name both ways.
 */
#include "foundation/serialization/JsonSerializer.h"

#include <istream>
#include <iterator>
#include <ostream>

namespace foundation {

void JsonSerializer::Write(const engine::Node& value, const std::string& /*typeName*/,
                           std::ostream& stream) const {
    stream << engine::WriteJson(value);
}

engine::Node JsonSerializer::Read(const std::string& /*typeName*/, std::istream& stream) const {
    // Reads to the end of the stream, so each value needs a stream of its own.
    const std::string text(std::istreambuf_iterator<char>(stream), {});
    return engine::ParseJson(text);
}

}  // namespace foundation
