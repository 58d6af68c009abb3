#pragma once

#include <vector>

#include "combat/damage/DamageParameters.h"
#include "engine/data/Callbacks.h"
#include "engine/scene/Component.h"

namespace combat {
class AIFollowPlayer;
}  // namespace combat

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace game {

enum class BodyPartType { RightLeg, LeftLeg, RightArm, LeftArm, Body, Head };
ENGINE_ENUM_NAMES(BodyPartType, RightLeg, LeftLeg, RightArm, LeftArm, Body, Head)

/// A body part, and how one element shows on it.
struct DamagablePart {
    static void Describe(engine::Type<DamagablePart>& type);

    BodyPartType PartType = BodyPartType::RightLeg;
    engine::Ref<engine::Object> Effect;  ///< Shown while the element runs here.
    engine::Ref<engine::Transform> Part;
    int MaterialIndex = 0;  ///< The part's slot in the figure's renderer.
    /// The element that runs here; Earth for none.
    combat::ContinuousDamageType EffectType = combat::ContinuousDamageType::Earth;
};

/// Shows one lasting element on an enemy, part by part, and ignores the others.
///
/// Ice also sets the chase speed to the share of the parts that it leaves free, so an enemy that
/// was ever frozen never again runs faster than 1 m/s. On every part, it stops the chase.
class ContinuousDamageEffect : public engine::Component {
public:
    static void Describe(engine::Type<ContinuousDamageEffect>& type);

    combat::ContinuousDamageType Type() const { return _type; }
    const std::vector<DamagablePart>& Parts() const { return _parts; }

    /// `part` may be unset, or one that is not listed: then no part lights up.
    void TryApply(const combat::ContinuousDamageParameter& parameter,
                  engine::Ref<engine::Transform> part);
    /// `afterEffect` lets the element leave its mark on the part.
    void Finish(combat::ContinuousDamageType type, engine::Ref<engine::Transform> part,
                bool afterEffect);

    /// Lights every part.
    void FullActivate();
    /// Marks every part.
    void FullActivateAfterEffect();

private:
    DamagablePart* Find(engine::Ref<engine::Transform> part);
    void Light(DamagablePart& part, bool lit);
    void Mark(const DamagablePart& part);
    void CheckAI();

    engine::Ref<engine::Renderer> _skinnedMeshRenderer;
    engine::Ref<engine::Material> _afterEffectMaterial;
    engine::Ref<combat::AIFollowPlayer> _ai;
    combat::ContinuousDamageType _type = combat::ContinuousDamageType::Earth;
    engine::Callbacks<> _onApply;
    engine::Callbacks<> _onFinalize;
    engine::Ref<engine::Object> _fullEffect;  ///< Optional; the element on the whole body.
    std::vector<DamagablePart> _parts;
    engine::Callbacks<> _onFullEffects;  ///< When ice covers every part.
    bool _changeMaterialAfterEffect = false;
};

}  // namespace game
