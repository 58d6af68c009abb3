#pragma once

#include "foundation/serialization/ISerializer.h"

namespace foundation {

/// One document for each value:
///
///     <map type="Save">
///         <word name="Level" value="3" />
///         <list name="Skins"><text value="Ember" /></list>
///     </map>
class XmlSerializer final : public ISerializer {
private:
    void Write(const engine::Node& value, const std::string& typeName,
               std::ostream& stream) const override;
    engine::Node Read(const std::string& typeName, std::istream& stream) const override;
};

}  // namespace foundation
