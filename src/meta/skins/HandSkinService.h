#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "meta/skins/HandSkinConfig.h"

namespace meta {

/// Which skins of one hand are open, and which is worn. Indexes are those of Config.
///
/// The saved record is read once, so nothing else may write its key.
class HandSkinService {
public:
    struct SaveData {
        static void Describe(engine::Type<SaveData>& type);

        std::vector<int> OpenedIndexes;
        float NextItemProgress = 0.0f;
        int SelectedIndex = 0;
    };

    virtual ~HandSkinService() = default;

    virtual std::string_view SaveDataKey() const = 0;
    virtual const HandSkinConfiguration& Config() const = 0;

    int SelectedSkinIndex() const { return Data().SelectedIndex; }
    /// Takes any index, open or not. Saves, then raises SelectedSkinChange, also for no change.
    void SetSelectedSkinIndex(int index);
    engine::Ref<HandSkinData> SelectedSkin() const { return Config().GetSkin(SelectedSkinIndex()); }

    int OpenedCount() const { return static_cast<int>(Data().OpenedIndexes.size()); }
    bool IsSkinOpen(int index) const;
    bool IsAllSkinOpened(int skinCount) const { return OpenedCount() >= skinCount; }
    /// Does not select it.
    void OpenSkin(int index);
    void OpenAll();

    /// The first open skin from `index` on, round the list; with none open, the first-run skin.
    int GetNextAvailable(int index) const { return FindOpen(index, 1); }
    /// The same, backwards.
    int GetPreviousAvailable(int index) const { return FindOpen(index, -1); }

    float NextSkinProgress() const { return Data().NextItemProgress; }
    void SetNextSkinProgress(float progress);

    engine::Event<engine::Ref<SkinData>> SelectedSkinChange;

private:
    SaveData& Data() const;
    void Save() const;
    int FindOpen(int index, int step) const;

    mutable std::optional<SaveData> _data;
};

class LeftHandSkinService : public HandSkinService {
public:
    std::string_view SaveDataKey() const override { return "LeftHandSkins"; }
    const HandSkinConfiguration& Config() const override;
};

class RightHandSkinService : public HandSkinService {
public:
    std::string_view SaveDataKey() const override { return "RightHandSkins"; }
    const HandSkinConfiguration& Config() const override;
};

/// What a keeper of any other kind of skin would offer.
class ISkinService {
public:
    virtual ~ISkinService() = default;

    virtual engine::Ref<SkinData> SelectedSkin() const = 0;
    virtual int SelectedSkinIndex() const = 0;
    virtual void SetSelectedSkinIndex(int index) = 0;
    virtual int OpenedCount() const = 0;
    virtual bool IsSkinOpen(int index) const = 0;
    virtual void OpenSkin(int index) = 0;
    virtual int GetNextAvailable(int index) const = 0;
    virtual int GetPreviousAvailable(int index) const = 0;
};

}  // namespace meta
