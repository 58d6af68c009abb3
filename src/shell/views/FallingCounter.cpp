/*
 * Makes a new text object for every value, places it at a random offset from the spawn point and
 * has it fade. The counter keeps no reference to the texts, so several can be on screen at once,
 * and each is scheduled for destruction as soon as it is made.
 */
#include "shell/views/FallingCounter.h"

#include "engine/core/Random.h"
#include "engine/scene/Instantiate.h"

namespace shell {

void FallingText::Describe(engine::Type<FallingText>& type) {
    type.Namespace("Main.UI.Counters");
    type.Field("_text", &FallingText::_text);
    type.Field("_animator", &FallingText::_animator);
    type.Field("_stateName", &FallingText::_stateName);
    type.Operation("SetText", &FallingText::SetText);
    type.Operation("SetColor", &FallingText::SetColor);
    type.Operation("FadeOut", &FallingText::FadeOut);
}

void FallingCounter::SpawnParameters::Ranges::Describe(engine::Type<Ranges>& type) {
    type.Field("x", &Ranges::x);
    type.Field("y", &Ranges::y);
    type.Field("z", &Ranges::z);
}

// Each axis is drawn on its own, with the range's first component as the least value and its
// second as the greatest. The default ranges around a spawn point at (2, 1, 0) give x from 0.5 to
// 3.5, y from 1 to 1.5 and z from -1.5 to 1.5.
engine::Vec3 FallingCounter::SpawnParameters::Ranges::RandomOffset() const {
    engine::Vec3 offset;
    offset.x = engine::Random().Range(x[0], x[1]);
    offset.y = engine::Random().Range(y[0], y[1]);
    offset.z = engine::Random().Range(z[0], z[1]);
    return offset;
}

void FallingCounter::SpawnParameters::Describe(engine::Type<SpawnParameters>& type) {
    // The data name differs from the member's because template is a reserved word in C++.
    type.Field("template", &SpawnParameters::textTemplate);
    type.Field("spawnPoint", &SpawnParameters::spawnPoint);
    type.Field("ranges", &SpawnParameters::ranges);
}

void FallingCounter::OptionalSettings::Describe(engine::Type<OptionalSettings>& type) {
    type.Field("color", &OptionalSettings::color);
}

void FallingCounter::Describe(engine::Type<FallingCounter>& type) {
    type.Namespace("Main.UI.Counters");
    type.Extends<CounterViewBase>();
    type.Field("_duration", &FallingCounter::_duration);
    type.Field("_spawn", &FallingCounter::_spawn);
    type.Field("_optional", &FallingCounter::_optional);
}

void FallingCounter::UpdateValue(int value) {
    const engine::Vec3 position = _spawn.spawnPoint->Position() + _spawn.ranges.RandomOffset();
    const engine::Ref<FallingText> text = engine::Instantiate(
        _spawn.textTemplate, position, _spawn.textTemplate->GetTransform().Rotation());
    // Destruction is delayed by _duration, so the text can still be set up below. The delay
    // doesn't depend on the fade's length, so a longer fade is cut off.
    engine::Destroy(text->GetObject(), _duration);
    text->SetText(PrepareValue(value));
    text->SetColor(_optional.color);
    text->FadeOut();
}

}  // namespace shell
