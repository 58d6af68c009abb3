/*
 * Registers the icon and background sprites that make up a simple display asset.
 */
#include "meta/views/MetaDisplays.h"

namespace meta {

void SimpleMetaDisplay::Describe(engine::Type<SimpleMetaDisplay>& type) {
    type.Namespace("Main.Meta.Extensions");
    type.Field("Icon", &SimpleMetaDisplay::Icon);
    type.Field("Background", &SimpleMetaDisplay::Background);
}

}  // namespace meta
