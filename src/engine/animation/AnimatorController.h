#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

/// Names of states or parameters, kept with their lines until all that they can mean is known. In
/// data, one name or a list.
struct WrittenNames {
    std::vector<Node> names;
};
ENGINE_PLAIN_CODEC(WrittenNames);

/// A way to a state. Sets of parameters hold one bit for each.
struct AnimatorTransition {
    static void Describe(Type<AnimatorTransition>& type);

    WrittenNames to;
    WrittenNames when;        ///< Parameters that must all be set.
    WrittenNames unless;      ///< Parameters that must all be clear.
    std::optional<float> at;  ///< The progress that the playing clip must have made.
    float fade = 0.1f;        ///< Seconds.
    bool restart = false;     ///< Whether it starts over a state that already plays.

    int state = 0;
    std::uint32_t required = 0;
    std::uint32_t forbidden = 0;
};

struct AnimatorState {
    static void Describe(Type<AnimatorState>& type);

    std::string name;
    Ref<AnimationClip> clip;
    float speed = 1.0f;
    std::vector<AnimatorTransition> transitions;
    WrittenNames ignores;  ///< Triggers that are dropped while it plays.

    std::uint32_t ignored = 0;
};

/// In data, a map by name whose order is kept. A state that is stated again is changed field by
/// field.
ENGINE_PLAIN_CODEC(std::vector<AnimatorState>);

/// The states that an Animator goes through, starting with the first. See docs/animation.md.
class AnimatorController : public Asset {
public:
    static void Describe(Type<AnimatorController>& type);

    /// Never empty.
    const std::vector<AnimatorState>& States() const { return _states; }
    /// Open from every state, and tried before that state's own.
    const std::vector<AnimatorTransition>& AnyStateTransitions() const { return _any; }

    std::optional<int> FindState(std::string_view name) const;
    /// The parameter's bit; 0 when there is none of that name.
    std::uint32_t ParameterBit(std::string_view name) const;
    std::uint32_t TriggerBits() const { return _triggerBits; }

private:
    void OnLoaded() override;

    void DeclareParameters();
    std::uint32_t Bits(const WrittenNames& parameters) const;
    void Link(AnimatorTransition& transition) const;

    WrittenNames _triggers;
    WrittenNames _bools;
    std::vector<AnimatorState> _states;
    std::vector<AnimatorTransition> _any;

    std::vector<std::string> _parameters;
    std::uint32_t _triggerBits = 0;
};

}  // namespace engine
