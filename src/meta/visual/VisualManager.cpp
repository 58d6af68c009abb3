/*
 * Keeps the selected look as an index into the configured list and announces changes through one
 * shared event. Each query reads the save again, so no cached selection has to be kept in step.
 * Reordering the list changes which look an existing save selects.
 */
#include "meta/visual/VisualManager.h"

#include <algorithm>
#include <stdexcept>

#include "meta/visual/VisualConfig.h"
#include "shell/saving/SaveSystem.h"

namespace meta {
namespace {

engine::Global<engine::Event<engine::Ref<VisualData>>> visualChanged;

const std::vector<engine::Ref<VisualData>>& Looks() {
    return VisualConfig::Instance()->AllVisualVatiantsInGame;
}

std::optional<int> PlaceOf(engine::Ref<VisualData> visual) {
    const auto found = std::ranges::find(Looks(), visual);
    if (found == Looks().end()) {
        return std::nullopt;
    }
    return static_cast<int>(found - Looks().begin());
}

}  // namespace

engine::Ref<VisualData> VisualManager::SelectedVisual() {
    const int place = shell::SaveSystem::Load(Key, -1);
    // Catches both the -1 for nothing saved and an index past the end of a list that has become
    // shorter.
    if (place < 0 || place >= std::ssize(Looks())) {
        return VisualConfig::Instance()->SelectedFromStart;
    }
    return Looks()[place];
}

void VisualManager::SetSelectedVisual(engine::Ref<VisualData> visual) {
    const std::optional<int> place = PlaceOf(visual);
    if (!place) {
        throw std::invalid_argument("виузал " + visual->Name() +
                                    " не задан в конфигах как используемый в игре!");
    }
    // Saved before the event is raised, because VisualVariant's handler reads the selection back
    // instead of using its argument.
    shell::SaveSystem::Save(Key, *place);
    visualChanged->Invoke(visual);
}

void VisualManager::NextVisual() {
    // A starting look outside the list counts as place 0, so place 1 follows. With 3 looks, place
    // 2 gives 3, which wraps to 0.
    const int next = PlaceOf(SelectedVisual()).value_or(0) + 1;
    SetSelectedVisual(Looks().at(next < std::ssize(Looks()) ? next : 0));
}

engine::Event<engine::Ref<VisualData>>& VisualManager::OnChangeVisual() {
    return *visualChanged;
}

}  // namespace meta
