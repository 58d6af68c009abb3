/*
 * Keeps an icon in step with the active glove. Each Recharging event looks up that glove's visual
 * data and repaints only if it differs from what was shown last.
 */
#include "game/gloves/GloveWidget.h"

#include "engine/ui/Image.h"
#include "foundation/events/EventManager.h"
#include "game/attack/PlayerAttackEvents.h"
#include "game/attack/PlayerAttackLogic.h"
#include "game/attack/PlayerAttackStateMachine.h"
#include "game/gloves/Glove.h"

namespace game {

void GloveWidget::Describe(engine::Type<GloveWidget>& type) {
    type.Field("_icon", &GloveWidget::_icon);
}

void GloveWidget::OnCreate() {
    foundation::EventManager::Add(PlayerAttackEvents::Recharging, {this, &GloveWidget::Refresh})
        .AddTo(_disposal);
}

void GloveWidget::OnDestroy() {
    _disposal.Dispose();
}

void GloveWidget::Refresh() {
    const GunVisualData& visual =
        PlayerAttackStateMachine::Instance()->Logic()->GetActiveGlove()->GetVisualData();
    // An empty optional differs from any value, so the first event paints; without an icon nothing
    // is remembered.
    if (visual != _lastVisualData && _icon) {
        _icon->SetSprite(visual.Icon);
        _icon->SetColor(visual.IconColor);
        _lastVisualData = visual;
    }
}

}  // namespace game
