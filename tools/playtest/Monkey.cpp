/*
 * Plays at random with two fingers, each a small state machine that alternates between resting and
 * touching. RunMonkey lets both act before each frame, so what they queue is there for that frame
 * to take. All chance comes from the game's own dice, drawn in a fixed order, so the order of the
 * fingers and of the draws is part of what makes a run repeatable. Spots over a button wired to
 * leave the game are refused on landing and checked again on lifting.
 */
#include "playtest/Monkey.h"

#include <array>

#include "engine/input/InputQueue.h"
#include "engine/ui/Button.h"
#include "engine/ui/Ui.h"

namespace playtest {

using engine::InputQueue;
using engine::Vec2;

namespace {

/// Clear of the ids that a script would give its own fingers.
constexpr int kFirstFingerId = 100;

bool LeavesTheGame(Vec2 pixels) {
    const engine::Ref<engine::Object> hit = engine::Ui::HitTest(pixels);
    const engine::Ref<engine::Button> button =
        hit ? hit->GetComponentInParent<engine::Button>() : nullptr;
    return button && (button->OnClick.IsWiredTo("Exit") || button->OnClick.IsWiredTo("OpenURL"));
}

Vec2 RandomSpot(engine::RandomStream& dice) {
    // Two statements, since C++ does not fix the order in which arguments are evaluated, and x and
    // y could trade draws.
    const float x = dice.Value();
    const float y = dice.Value();
    return Vec2(x, y) * Vec2(engine::Screen::Size() - 1);
}

/// Rests, makes one gesture, and rests again.
class Finger {
public:
    Finger(int id, float longestRest) : _id(id), _longestRest(longestRest) {}

    bool IsDown() const { return _down; }

    /// Queues this frame's part.
    void Act(Game& game) {
        if (game.Now() >= _until) {
            _down ? Lift(game) : Land(game);
        } else if (_down) {
            // Here the time is before `_until` and not before `_since`, so the divisor is above
            // zero. A tap, whose two times are equal, does not get this far.
            const auto done = static_cast<float>((game.Now() - _since) / (_until - _since));
            _position = engine::Lerp(_from, _to, done);
            InputQueue::TouchMove(_id, _position);
        }
    }

    void Lift(Game& game) {
        // A button may have slid under the finger since it landed.
        if (LeavesTheGame(_position)) {
            // Takes the finger off the screen first, so that it does not end on the button.
            InputQueue::TouchMove(_id, Vec2(-1.0f));
        }
        InputQueue::TouchUp(_id);
        _down = false;
        _until = game.Now() + game.Dice().Range(0.0f, _longestRest);
    }

private:
    void Land(Game& game) {
        constexpr float kTapShare = 0.7f;
        constexpr float kHoldShare = 0.1f;

        engine::RandomStream& dice = game.Dice();
        _position = _from = _to = RandomSpot(dice);
        if (LeavesTheGame(_position)) {
            // The finger stays up and `_until` stays in the past, so the next frame tries another
            // spot.
            return;
        }
        const float gesture = dice.Value();
        _since = game.Now();
        // Of all draws, those below 0.7 are taps, lifted at the next frame; up to 0.8 they are
        // holds, where `_to` stays equal to `_from`; the rest are drags.
        _until = _since + (gesture < kTapShare ? 0.0f : dice.Range(0.1f, 1.0f));
        if (gesture >= kTapShare + kHoldShare) {
            _to = RandomSpot(dice);
        }
        _down = true;
        InputQueue::TouchDown(_id, _position);
    }

    int _id;
    float _longestRest;  ///< Seconds.
    bool _down = false;
    double _since = 0.0;
    double _until = 0.0;  ///< When the gesture or the rest ends.
    Vec2 _from;
    Vec2 _to;
    Vec2 _position;
};

}  // namespace

void RunMonkey(Game& game, double seconds) {
    std::array fingers{Finger(kFirstFingerId, 0.25f), Finger(kFirstFingerId + 1, 1.5f)};
    for (const double end = game.Now() + seconds; game.Now() < end; game.RunFrame()) {
        for (Finger& finger : fingers) {
            finger.Act(game);
        }
    }
    for (Finger& finger : fingers) {
        if (finger.IsDown()) {
            finger.Lift(game);
        }
    }
    // One more frame, for the lifts queued just above.
    game.RunFrame();
}

}  // namespace playtest
