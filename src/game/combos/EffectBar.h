#pragma once

#include <string_view>
#include <vector>

#include "combat/damage/DamageParameters.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace combat {
class Damageable;
}  // namespace combat

namespace engine {
class Animator;
class Image;
class Sprite;
}  // namespace engine

namespace game {

class EffectProcessor;

/// The slots over an enemy that show its combo. The enemy collects elements only while they show.
///
/// The clips behind the animator's triggers "Combo" and "OnNotCombo" must call ComboEnd as they
/// end: that is what sets the outcome off.
class EffectBar : public engine::Component {
public:
    static void Describe(engine::Type<EffectBar>& type);

    /// Does nothing once the bar is disabled.
    void Show();
    /// The enemy keeps the elements that it holds.
    void Hide();
    /// Hides the bar for good.
    void Disable();
    /// The same, as a handler of the enemy's death.
    void Hide(engine::Ref<combat::Damageable> /*damageable*/) { Disable(); }

    void OnCombo();
    void OnNotCombo();
    void ComboEnd();

    /// Draws as many slots as there are elements, and leaves the rest as they are.
    void AddEffect(const std::vector<combat::EffectParameter>& parameters);
    void Clear();

    engine::Event<> OnEffect;  ///< Raised by ComboEnd.

private:
    // The engine's animator keys its parameters by name, so a name is its key.
    static constexpr std::string_view _comboHash = "Combo";

    void OnCreate() override;
    void OnDestroy() override;

    void SetImage(engine::Image& image, combat::EffectType element) const;
    void ShowSlots(bool shown);

    engine::Ref<engine::Animator> _animator;
    engine::Ref<combat::Damageable> _damageable;
    engine::Ref<EffectProcessor> _effector;
    std::vector<engine::Ref<engine::Image>> _images;

    // An element shows its sprite, in `_fireColor` whichever it is; without one, its own colour.
    engine::Color _noneColor;  ///< White from the bar's creation, whatever data says.
    engine::Color _fireColor;
    engine::Color _iceColor;
    engine::Color _gravityColor;
    engine::Ref<engine::Sprite> _noneSprite;
    engine::Ref<engine::Sprite> _fireSprite;
    engine::Ref<engine::Sprite> _iceSprite;
    engine::Ref<engine::Sprite> _gravitySprite;

    bool _broken = false;
};

}  // namespace game
