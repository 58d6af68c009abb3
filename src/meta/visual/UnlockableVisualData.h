#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "meta/visual/VisualData.h"

namespace meta {

/// A look that may have to be earned. Its state is saved under its ID.
class UnlockableVisualData : public VisualData {
public:
    static void Describe(engine::Type<UnlockableVisualData>& type);

    bool IsLocked() const;
    void SetIsLocked(bool locked);

    /// Levels played towards it.
    int Progress() const;
    void SetProgress(int levels);

    /// The ID of the look that is being earned; "-1" for none.
    static std::string SelectedIdInProgress();
    static void SetSelectedIdInProgress(const std::string& id);

    std::string ID;
    bool IsLockedAtStart = false;
    int levelsToUnlock = 8;
    engine::Ref<engine::Sprite> sprite;
    engine::Ref<engine::Sprite> spriteBackground;

private:
    std::string LockKey() const { return ID + "_locked"; }
    std::string ProgressKey() const { return "PROGRESS_SELECTED_" + ID; }
};

}  // namespace meta
