/*
 * Refuses every reference for data that stands alone, and translates identities from source to
 * copy.
 */
#include "engine/data/Linker.h"

#include "engine/data/Node.h"

namespace engine {

Managed& Linker::Resolve(const Node& reference, const Wanted& /*wanted*/) {
    reference.Fail("this data cannot hold a reference");
}

Identity Remap::operator()(Identity source) const {
    const auto found = _copies.find(source.slot);
    // A slot alone can match another identity, so the whole source is compared.
    return found != _copies.end() && found->second.source == source ? found->second.copy : source;
}

}  // namespace engine
