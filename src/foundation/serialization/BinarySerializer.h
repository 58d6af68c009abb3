#pragma once

#include <memory>

#include "foundation/serialization/ISerializer.h"
#include "foundation/serialization/Surrogates.h"

namespace foundation {

/// What the binary serializer writes with.
struct BinaryFormatter {
    std::shared_ptr<SurrogateSelector> surrogateSelector;  ///< None: every value by its codec.
};

/// Gives the formatter a new selector that holds the engine's surrogates.
void AddEngineSurrogates(BinaryFormatter& formatter);

/// Values can follow one another in a stream. Each is the mark "TCB1", the name of its type and a
/// node. A node is its kind in one byte, its key, its text, and the count of its items followed by
/// those. A count is four bytes, lowest first; a text is a count and that many bytes. The engine's
/// value types go through their surrogates.
class BinarySerializer final : public ISerializer {
public:
    BinarySerializer() { AddEngineSurrogates(_formatter); }

private:
    void Write(const engine::Node& value, const std::string& typeName,
               std::ostream& stream) const override;
    engine::Node Read(const std::string& typeName, std::istream& stream) const override;
    const SurrogateSelector* Surrogates() const override {
        return _formatter.surrogateSelector.get();
    }

    BinaryFormatter _formatter;
};

}  // namespace foundation
