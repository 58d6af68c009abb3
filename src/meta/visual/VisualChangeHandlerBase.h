#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "meta/visual/UnlockableVisualData.h"
#include "shell/saving/SaveSystem.h"

namespace meta {

/// Base of a component that keeps which of its unlockable looks is selected.
template <std::derived_from<UnlockableVisualData> T>
class VisualChangeHandlerBase : public engine::Component {
public:
    static constexpr std::string_view Key = "Selected_Visual_ID";

    static void Describe(engine::Type<VisualChangeHandlerBase>& type) {
        type.Field("Visuals", &VisualChangeHandlerBase::Visuals);
        type.Operation("SetSelected", &VisualChangeHandlerBase::SetSelected);
        type.Operation("Unlock", &VisualChangeHandlerBase::Unlock);
    }

    /// Until one is saved, that of the first unlocked look.
    std::string SelectedId() const {
        const auto first = std::ranges::find_if_not(Visuals, &IsLocked);
        return shell::SaveSystem::Load<std::string>(Key,
                                                    first != Visuals.end() ? (*first)->ID : "");
    }

    /// Nothing happens for a look that is locked.
    void SetSelected(engine::Ref<T> look) {
        if (!IsLocked(look)) {
            SelectId(look->ID, true);
        }
    }

    /// Also selects it.
    void Unlock(engine::Ref<T> look) {
        look->SetIsLocked(false);
        SetSelected(look);
    }

    std::vector<engine::Ref<T>> Visuals;
    std::vector<engine::Ref<T>> AvailableVisuals;  ///< The unlocked ones.
    engine::Ref<T> Selected;                       ///< Unset when no look has the selected id.
    engine::Event<engine::Ref<T>> SelectedChanged;

protected:
    VisualChangeHandlerBase() = default;

    void OnCreate() override { SelectId(SelectedId(), false); }

    void SelectId(const std::string& id, bool notify) {
        shell::SaveSystem::Save(Key, id);
        const auto found =
            std::ranges::find(Visuals, id, [](engine::Ref<T> look) { return look->ID; });
        Selected = found != Visuals.end() ? *found : nullptr;
        UpdateAvailableVisuals();
        if (notify) {
            OnVisualChanged();
        }
    }

    virtual void OnVisualChanged() { SelectedChanged.Invoke(Selected); }

    virtual void UpdateAvailableVisuals() {
        AvailableVisuals = Visuals;
        std::erase_if(AvailableVisuals, &IsLocked);
    }

private:
    static bool IsLocked(engine::Ref<T> look) { return look->IsLocked(); }
};

}  // namespace meta
