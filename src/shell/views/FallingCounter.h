#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "shell/views/CounterViewBase.h"

namespace shell {

/// A text that a FallingCounter lets go of.
class FallingText : public engine::Component {
public:
    static void Describe(engine::Type<FallingText>& type);

    void SetText(const std::string& text) { _text->SetText(text); }
    void SetColor(engine::Color color) { _text->SetColor(color); }
    void FadeOut() { _animator->Play(_stateName); }

private:
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::Animator> _animator;
    std::string _stateName = "text_fade";
};

/// Shows each value as a short-lived text of its own, somewhere near a point.
class FallingCounter : public CounterViewBase {
public:
    struct SpawnParameters {
        /// The least and the greatest offset along each of the world's axes.
        struct Ranges {
            static void Describe(engine::Type<Ranges>& type);

            engine::Vec3 RandomOffset() const;

            engine::Vec2 x{-1.5f, 1.5f};
            engine::Vec2 y{0.0f, 0.5f};
            engine::Vec2 z{-1.5f, 1.5f};
        };

        static void Describe(engine::Type<SpawnParameters>& type);

        engine::Ref<FallingText> textTemplate;
        engine::Ref<engine::Transform> spawnPoint;
        Ranges ranges;
    };

    struct OptionalSettings {
        static void Describe(engine::Type<OptionalSettings>& type);

        engine::Color color = engine::kWhite;
    };

    static void Describe(engine::Type<FallingCounter>& type);

    void UpdateValue(int value) override;

private:
    float _duration = 0.7f;  ///< A text's life, in seconds of game time.
    SpawnParameters _spawn;
    OptionalSettings _optional;
};

}  // namespace shell
