#pragma once

#include <string>
#include <string_view>

#include "foundation/actions/ActionBase.h"

namespace meta {

/// Base of something in the scene that has a saved level, counted from 0.
class UpgradeBehavior : public engine::Component {
public:
    static constexpr std::string_view InternalKey = "upgrades";

    static void Describe(engine::Type<UpgradeBehavior>& type);

    std::string PrefsKey() const { return std::string(InternalKey) + "." + KeyPostfix(); }
    int Level() const;

    /// Saves and applies the next level, then fires the action.
    void Upgrade();
    /// Applies the saved level.
    void Init() { SetLevelInternal(Level()); }

protected:
    virtual std::string KeyPostfix() const = 0;
    virtual void SetLevelInternal(int levelIndex) = 0;

private:
    engine::Ref<foundation::ActionBase> _upgradeAction;
};

}  // namespace meta
