#pragma once

#include "engine/render/Sprite.h"

namespace meta {

/// Base of an asset that says how something of the meta-game looks.
class MetaExtensionBase : public engine::Asset {
protected:
    MetaExtensionBase() = default;
};

class SimpleMetaDisplay : public MetaExtensionBase {
public:
    static void Describe(engine::Type<SimpleMetaDisplay>& type);

    engine::Ref<engine::Sprite> Icon;
    engine::Ref<engine::Sprite> Background;
};

}  // namespace meta
