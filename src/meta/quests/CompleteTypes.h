#pragma once

#include "meta/tracking/VariableData.h"

namespace meta {

/// How a quest measures its variable. `start` is the record when the quest was given, `current` the
/// record now.
class ICompleteType {
public:
    virtual ~ICompleteType() = default;

    /// Above 0.
    virtual float TargetScore() const = 0;
    /// What the variable's figure is counted from.
    virtual float StartValue(const VariableData& start, const VariableData& current) const = 0;
    /// How much of the target is done.
    virtual float Value(const VariableData& start, const VariableData& current) const = 0;

    /// 1 or more when the quest is done.
    virtual float Progress(const VariableData& start, const VariableData& current) const {
        return Value(start, current) / TargetScore();
    }
};

/// Gain, or lose, a sum.
class GetScore : public engine::Record, public ICompleteType {
public:
    static void Describe(engine::Type<GetScore>& type);

    float TargetScore() const override { return _targetScore; }
    float StartValue(const VariableData&, const VariableData&) const override { return 0.0f; }
    float Value(const VariableData& start, const VariableData& current) const override;

    bool IsPositiveOrNegative = true;  ///< True counts increases, false decreases.

private:
    float _targetScore = 0.0f;
};

/// Bring the variable's highest value up to a mark.
class MaxScore : public engine::Record, public ICompleteType {
public:
    static void Describe(engine::Type<MaxScore>& type);

    float TargetScore() const override { return _targetScore; }
    float StartValue(const VariableData& start, const VariableData& current) const override;
    float Value(const VariableData& start, const VariableData& current) const override;

private:
    float _targetScore = 0.0f;
    bool _isAttachedToStartScore = false;  ///< The target comes on top of the best so far.
};

}  // namespace meta
