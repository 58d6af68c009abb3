#pragma once

#include "foundation/serialization/ISerializer.h"

namespace foundation {

/// The value's plain JSON, the same as a save holds. That names no type, so any value of the same
/// shape can be read from it.
class JsonSerializer final : public ISerializer {
private:
    void Write(const engine::Node& value, const std::string& typeName,
               std::ostream& stream) const override;
    engine::Node Read(const std::string& typeName, std::istream& stream) const override;
};

}  // namespace foundation
