/*
 * Keeps the open skins and the worn one of a hand in a saved record. Data() loads the record on
 * first use and hands out the cached copy, and each method that changes it calls Save()
 * afterwards. The left and right services differ only in their save key and their config, so the
 * two hands never share progress.
 */
#include "meta/skins/HandSkinService.h"

#include <algorithm>

#include "shell/saving/SaveSystem.h"

namespace meta {

void HandSkinService::SaveData::Describe(engine::Type<SaveData>& type) {
    type.Namespace("Main.Meta.Skins");
    type.Field("OpenedIndexes", &SaveData::OpenedIndexes);
    type.Field("NextItemProgress", &SaveData::NextItemProgress);
    type.Field("SelectedIndex", &SaveData::SelectedIndex);
}

void HandSkinService::SetSelectedSkinIndex(int index) {
    Data().SelectedIndex = index;
    Save();
    // The event comes last, so listeners that ask the service already see the new index. The index
    // is stored as given, but SelectedSkin() loops it: with 5 skins, 7 is saved as 7 and worn as
    // skin 0.
    SelectedSkinChange.Invoke(SelectedSkin());
}

bool HandSkinService::IsSkinOpen(int index) const {
    return std::ranges::count(Data().OpenedIndexes, index) > 0;
}

void HandSkinService::OpenSkin(int index) {
    // An index must not be listed twice, because OpenedCount() is the length of the list and
    // IsAllSkinOpened() relies on it.
    if (!IsSkinOpen(index)) {
        Data().OpenedIndexes.push_back(index);
        Save();
    }
}

void HandSkinService::OpenAll() {
    for (int index = 0; index < std::ssize(Config().GetAllSkins()); ++index) {
        OpenSkin(index);
    }
}

void HandSkinService::SetNextSkinProgress(float progress) {
    Data().NextItemProgress = progress;
    Save();
}

HandSkinService::SaveData& HandSkinService::Data() const {
    if (!_data) {
        // The config must be available by the first use of the record, as the starting skin comes
        // from it.
        const int first = Config().UnlockFromStartIndex;
        const SaveData firstRun{.OpenedIndexes = {first}, .SelectedIndex = first};
        _data = shell::SaveSystem::LoadOrCreate(SaveDataKey(), firstRun);
    }
    return *_data;
}

void HandSkinService::Save() const {
    shell::SaveSystem::Save(SaveDataKey(), Data());
}

// Tries each place at most once, so it ends even with nothing open. With 5 skins and only 3 open,
// a search from 4 forwards tries 4, 0, 1, 2, 3. The step must be 1 or -1, since LoopIndex would
// skip places on larger ones.
int HandSkinService::FindOpen(int index, int step) const {
    const HandSkinConfiguration& config = Config();
    for (std::size_t tried = 0; tried < config.GetAllSkins().size(); ++tried) {
        index = config.LoopIndex(index);
        if (IsSkinOpen(index)) {
            return index;
        }
        index += step;
    }
    return config.UnlockFromStartIndex;
}

const HandSkinConfiguration& LeftHandSkinService::Config() const {
    return LeftHandSkinConfig::Instance()->Configuration;
}

const HandSkinConfiguration& RightHandSkinService::Config() const {
    return RightHandSkinConfig::Instance()->Configuration;
}

}  // namespace meta
