#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/physics/RigidBody.h"

namespace kit {

// What tweened entities and dynamic obstacles have in common: a running time folds into a value in
// 0..1, and a motion turns that value into a pose.

enum class AutoModeLoopType {
    PingPong,  ///< Up to 1 and back over every two units of time.
    Repeat,    ///< Up to 1 over every unit, then at once from 0 again.
};
ENGINE_ENUM_NAMES(AutoModeLoopType, PingPong, Repeat)

/// None for a loop type that is no member.
std::optional<float> FoldTime(float time, AutoModeLoopType loop);

/// An obstacle follows its motion alone, so a dynamic body is made kinematic, with a warning.
void ForbidDynamics(engine::RigidBody& body);

/// What a motion may ask of whatever drives it.
class IMovable {
public:
    virtual ~IMovable() = default;

    virtual bool StartMoveFromThisPosition() const = 0;
};

class IInverseValue {
public:
    virtual ~IInverseValue() = default;

    /// The value that gives the pose which the motion found; outside 0..1 for one off its range.
    virtual float GetValue() const = 0;
};

/// Places a `Body`, which is anything with a Position and a Rotation, by a value in 0..1.
template <class Body>
class Motion : public engine::Record {
public:
    /// Only the first call counts.
    void Init(engine::Ref<Body> handle, const IMovable& executor) {
        if (!_isInit) {
            _handle = handle;
            OnInit(executor);
            _isInit = true;
        }
    }

    /// Takes up a body that it does not move yet. When the executor starts from the body's pose,
    /// gives the value of that pose; a motion that cannot tell logs `cannotTell` instead.
    std::optional<float> TakeUp(engine::Ref<Body> handle, const IMovable& executor,
                                std::string_view cannotTell) {
        if (_handle.Get() == handle.Get()) {
            return std::nullopt;
        }
        Init(handle, executor);
        if (!executor.StartMoveFromThisPosition()) {
            return std::nullopt;
        }
        if (const auto* inverse = dynamic_cast<const IInverseValue*>(this)) {
            return inverse->GetValue();
        }
        engine::Log::Warning("{}", cannotTell);
        return std::nullopt;
    }

    virtual void Update(float normalValue) = 0;
    /// It is told the body, since looking at a motion must not initialise it.
    virtual void DrawGizmos(const Body& /*handle*/) const {}

protected:
    virtual void OnInit(const IMovable& /*target*/) {}

    Body& Handle() const { return *_handle; }

private:
    engine::Ref<Body> _handle;
    bool _isInit = false;
};

/// The line between two offsets from where a body started.
class Slide : public IInverseValue {
public:
    /// 0 when the ends are equal.
    float GetValue() const final;
    // The ends in the world. They throw before the motion has taken up a body.
    engine::Vec3 GlobalMin() const { return engine::Required(_startPos) + _min; }
    engine::Vec3 GlobalMax() const { return engine::Required(_startPos) + _max; }

protected:
    void StartAt(engine::Vec3 position) { _startPos = position; }
    /// None when the ends are equal.
    std::optional<engine::Vec3> PositionAt(float value) const;
    /// Around the start, or before there is one around `position`.
    void DrawRange(engine::Vec3 position) const;

    engine::Vec3 _min;
    engine::Vec3 _max;

private:
    bool HasLength() const { return engine::Normalized(_max - _min) != engine::kZero; }

    std::optional<engine::Vec3> _startPos;
};

/// A turn about an axis, on top of the rotation that a body started with.
class Turn {
protected:
    void StartAt(engine::Quat rotation) { _startRotation = rotation; }
    engine::Quat RotationAt(float value) const {
        return _startRotation * engine::Euler(_axis * value * 360.0f);
    }

    engine::Vec3 _axis;  ///< The Euler angles, in turns, that the value 1 adds.

private:
    engine::Quat _startRotation;
};

}  // namespace kit
