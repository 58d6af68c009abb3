/*
 * Turns a controller's written data into what can be tested quickly while it plays: state names
 * become indices and parameter names become bits in 32-bit masks. The codecs and Describe
 * functions load names as written, since a transition may name a state that comes later in the
 * data. OnLoaded then resolves them, and its order matters: parameters are declared first, because
 * a bit is a parameter's place in `_parameters`, and states and transitions are linked after that.
 */
#include "engine/animation/AnimatorController.h"

#include <fmt/core.h>

namespace engine {

void Codec<WrittenNames>::Read(WrittenNames& value, const Node& node, Linker&) {
    // A lone name becomes a list of one, so later code has just one shape to deal with.
    value.names = node.IsScalar() ? std::vector{node} : node.AsList();
}

Node Codec<WrittenNames>::Write(const WrittenNames& value) {
    return {.kind = Node::Kind::List, .items = value.names};
}

void Codec<std::vector<AnimatorState>>::Read(std::vector<AnimatorState>& states, const Node& node,
                                             Linker& linker) {
    for (const Node& entry : node.AsMap()) {
        // A restated state is found by name and keeps its index and the fields that are not
        // restated.
        const auto known = std::ranges::find(states, entry.key, &AnimatorState::name);
        AnimatorState& state = known != states.end() ? *known : states.emplace_back();
        state.name = entry.key;
        Codec<AnimatorState>::Read(state, entry, linker);
        // Written as a negation so that NaN is refused as well.
        if (!(state.speed >= 0.0f)) {
            entry.Fail("a state's speed cannot be negative");
        }
    }
}

Node Codec<std::vector<AnimatorState>>::Write(const std::vector<AnimatorState>&) {
    return {};
}

void AnimatorTransition::Describe(Type<AnimatorTransition>& type) {
    type.Field("to", &AnimatorTransition::to);
    type.Field("when", &AnimatorTransition::when);
    type.Field("unless", &AnimatorTransition::unless);
    type.Field("at", &AnimatorTransition::at);
    type.Field("fade", &AnimatorTransition::fade);
    type.Field("restart", &AnimatorTransition::restart);
}

void AnimatorState::Describe(Type<AnimatorState>& type) {
    type.Field("clip", &AnimatorState::clip);
    type.Field("speed", &AnimatorState::speed);
    type.Field("transitions", &AnimatorState::transitions);
    type.Field("ignores", &AnimatorState::ignores);
}

void AnimatorController::Describe(Type<AnimatorController>& type) {
    type.Field("triggers", &AnimatorController::_triggers);
    type.Field("bools", &AnimatorController::_bools);
    type.Field("states", &AnimatorController::_states);
    type.Field("any", &AnimatorController::_any);
}

std::optional<int> AnimatorController::FindState(std::string_view name) const {
    const auto found = std::ranges::find(_states, name, &AnimatorState::name);
    return found != _states.end() ? std::optional(static_cast<int>(found - _states.begin()))
                                  : std::nullopt;
}

std::uint32_t AnimatorController::ParameterBit(std::string_view name) const {
    const auto found = std::ranges::find(_parameters, name);
    // The third parameter, at index 2, gives 1 << 2 = 4. A result of 0 can stand for "none"
    // because a declared parameter sets one bit.
    return found != _parameters.end() ? 1u << (found - _parameters.begin()) : 0u;
}

void AnimatorController::OnLoaded() {
    if (_states.empty()) {
        throw DataError("a controller needs a state");
    }
    DeclareParameters();
    for (AnimatorState& state : _states) {
        // Bits accepts bools too, so the mask strips them and leaves triggers alone to be ignored.
        state.ignored = Bits(state.ignores) & _triggerBits;
        for (AnimatorTransition& transition : state.transitions) {
            Link(transition);
        }
    }
    for (AnimatorTransition& transition : _any) {
        Link(transition);
    }
}

void AnimatorController::DeclareParameters() {
    constexpr std::size_t kMostParameters = 32;
    _parameters.clear();
    // Triggers take the lowest bits: two triggers and one bool get 1, 2 and 4, and `_triggerBits`
    // becomes 3. Both lists share one namespace, so a bool cannot reuse a trigger's name.
    for (const WrittenNames* declared : {&_triggers, &_bools}) {
        for (const Node& name : declared->names) {
            if (ParameterBit(name.AsText()) != 0) {
                name.Fail(fmt::format("the parameter '{}' is declared twice", name.text));
            }
            // Tested before the push, so the 33rd name fails and the shift in ParameterBit stays
            // at 31 or less.
            if (_parameters.size() == kMostParameters) {
                name.Fail(fmt::format("a controller has at most {} parameters", kMostParameters));
            }
            _parameters.push_back(name.text);
        }
    }
    _triggerBits = Bits(_triggers);
}

std::uint32_t AnimatorController::Bits(const WrittenNames& parameters) const {
    std::uint32_t bits = 0;
    for (const Node& name : parameters.names) {
        const std::uint32_t bit = ParameterBit(name.AsText());
        if (bit == 0) {
            name.Fail(fmt::format("there is no trigger or bool '{}'", name.text));
        }
        bits |= bit;
    }
    return bits;
}

void AnimatorController::Link(AnimatorTransition& transition) const {
    if (transition.to.names.size() != 1) {
        throw DataError("a transition needs one state to go 'to'");
    }
    const Node& name = transition.to.names.front();
    const std::optional<int> state = FindState(name.AsText());
    if (!state) {
        name.Fail(fmt::format("there is no state '{}'", name.text));
    }
    transition.state = *state;
    transition.required = Bits(transition.when);
    transition.forbidden = Bits(transition.unless);
    // With no condition at all the transition would be open at once, so it waits for one full
    // length of the clip. A written `at` is kept.
    if (!transition.at && (transition.required | transition.forbidden) == 0) {
        transition.at = 1.0f;
    }
}

}  // namespace engine
