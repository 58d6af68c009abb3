#pragma once

#include "foundation/serialization/ISerializer.h"

namespace foundation {

/// Values can follow one another in a stream. Each is the mark "TCB1", the name of its type and a
/// node. A node is its kind in one byte, its key, its text, and the count of its items followed by
/// those. A count is four bytes, lowest first; a text is a count and that many bytes.
class BinarySerializer final : public ISerializer {
private:
    void Write(const engine::Node& value, const std::string& typeName,
               std::ostream& stream) const override;
    engine::Node Read(const std::string& typeName, std::istream& stream) const override;
};

}  // namespace foundation
