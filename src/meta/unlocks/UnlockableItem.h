#pragma once

#include <optional>
#include <string>

#include "engine/core/Handler.h"
#include "meta/unlocks/UnlockConditions.h"

namespace meta {

/// Something that the player has yet to get, and its reward. Neither is ever taken back.
class IUnlockable {
public:
    virtual ~IUnlockable() = default;

    virtual const UnlockConditionList& UnlockConditions() const = 0;

    /// Counts only while nothing is saved.
    virtual bool IsUnlockFromStart() const = 0;
    virtual void SetIsUnlockFromStart(bool unlocked) = 0;
    /// Unlocks when every condition holds, also a second time.
    virtual bool TryUnlock() = 0;
    /// Also has the next level show the tap hint again.
    virtual void ForceUnlock() = 0;
    virtual bool IsUnlocked() const = 0;

    /// Counts only while nothing is saved.
    virtual bool IsEarnedFromStart() const = 0;
    virtual void SetIsEarnedFromStart(bool earned) = 0;
    virtual void ForceEarnReward() = 0;
    /// Gives the reward once, and only when unlocked.
    virtual bool TryEarnReward() = 0;
    virtual bool IsEarnedReward() const = 0;
};

/// The saved unlock state of one thing. It is read once, so nothing else may write its key.
class UnlockableItem : public IUnlockable {
public:
    struct SaveData {
        static void Describe(engine::Type<SaveData>& type);

        bool IsUnlocked = false;
        bool IsRewardEarned = false;
    };

    UnlockableItem(std::string savingKey, UnlockConditionList conditions, bool isUnlockFromStart,
                   bool isEarnedFromStart, engine::Action earnRewardCallback);

    const std::string& SavingKey() const { return _savingKey; }
    const UnlockConditionList& UnlockConditions() const override { return _conditions; }

    bool IsUnlockFromStart() const override { return _fromStart.IsUnlocked; }
    void SetIsUnlockFromStart(bool unlocked) override { _fromStart.IsUnlocked = unlocked; }
    bool TryUnlock() override;
    void ForceUnlock() override;
    bool IsUnlocked() const override { return Data().IsUnlocked; }

    bool IsEarnedFromStart() const override { return _fromStart.IsRewardEarned; }
    void SetIsEarnedFromStart(bool earned) override { _fromStart.IsRewardEarned = earned; }
    /// Throws when there is no callback to give the reward.
    void ForceEarnReward() override;
    bool TryEarnReward() override;
    bool IsEarnedReward() const override { return Data().IsRewardEarned; }

private:
    SaveData& Data() const;

    std::string _savingKey;
    UnlockConditionList _conditions;
    SaveData _fromStart;
    mutable std::optional<SaveData> _data;
    engine::Action _earnRewardCallback;
};

}  // namespace meta
