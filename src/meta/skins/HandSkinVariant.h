#pragma once

#include "engine/scene/Component.h"
#include "meta/skins/SkinData.h"

namespace meta {

/// Keeps its object switched on exactly while its skin is worn. The object must start active.
class HandSkinVariant : public engine::Component {
public:
    static void Describe(engine::Type<HandSkinVariant>& type);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void OnSkinSelected(engine::Ref<SkinData> skin);

    engine::Ref<HandSkinData> _attachedSkin;
};

}  // namespace meta
