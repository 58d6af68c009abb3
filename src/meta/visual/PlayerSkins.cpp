/*
 * Walks a list of outfits by index and keeps each outfit's lock as a saved flag. OnStart turns the
 * saved skin ID into an index; after that a step moves the index and UpdateSelected acts on it.
 * Stepping onto a locked outfit saves nothing, so the last unlocked choice stands.
 */
#include "meta/visual/PlayerSkins.h"

#include <algorithm>

#include "meta/visual/SavedFlag.h"
#include "shell/saving/GlobalParameters.h"

namespace meta {
namespace {

using shell::GlobalParameters;

// The ID is part of the save key, so an outfit whose ID changes loses its saved lock. Outfit 3 is
// kept under "SKIN_LOCKED_3".
std::string LockKey(int id) {
    return "SKIN_LOCKED_" + std::to_string(id);
}

}  // namespace

void SkinPartContainer::Describe(engine::Type<SkinPartContainer>& type) {
    type.Field("go", &SkinPartContainer::go);
    type.Field("renderer", &SkinPartContainer::renderer);
    type.Field("material", &SkinPartContainer::material);
}

void SkinContainer::Describe(engine::Type<SkinContainer>& type) {
    type.Field("ID", &SkinContainer::ID);
    type.Field("skinPack", &SkinContainer::skinPack);
    type.Field("isStartLocked", &SkinContainer::isStartLocked);
    type.Field("price", &SkinContainer::price);
    type.Field("Name", &SkinContainer::Name);
}

// isStartLocked decides only while no flag is saved for this ID.
bool SkinContainer::IsLocked() const {
    return LoadFlag(LockKey(ID), isStartLocked);
}

void SkinContainer::SetIsLocked(bool locked) const {
    SaveFlag(LockKey(ID), locked);
}

void PlayerSkins::Describe(engine::Type<PlayerSkins>& type) {
    type.Field("containers", &PlayerSkins::containers);
    type.Field("allDeactivateObjects", &PlayerSkins::allDeactivateObjects);
    type.Field("selectedIndex", &PlayerSkins::selectedIndex);
    type.Operation("NextSkin", &PlayerSkins::NextSkin);
    type.Operation("PreviousSkin", &PlayerSkins::PreviousSkin);
    type.Operation("UpdateSelected", &PlayerSkins::UpdateSelected);
}

void PlayerSkins::UpdateSelected() {
    const SkinContainer& outfit = containers.at(selectedIndex);
    // Switching off comes first because a part may also be in this list, and would otherwise be
    // hidden just after it was shown. A part that is missing from the list stays on when the
    // outfit changes.
    for (const engine::Ref<engine::Object>& object : allDeactivateObjects) {
        if (object) {
            object->SetActive(false);
        }
    }
    if (!outfit.IsLocked()) {
        GlobalParameters::SetSkinID(outfit.ID);
        return;
    }
    for (const SkinPartContainer& part : outfit.skinPack) {
        part.go->SetActive(true);
        part.renderer->SetMaterial(part.material);
        part.renderer->OwnMaterial();  // Makes the copy, which the renderer then keeps and frees.
    }
}

// The reference points into containers, so it holds only until that list is changed.
std::pair<const SkinContainer&, int> PlayerSkins::GetSkinData() const {
    return {containers.at(selectedIndex), selectedIndex};
}

void PlayerSkins::OnStart() {
    const auto saved =
        std::ranges::find(containers, GlobalParameters::SkinID(), &SkinContainer::ID);
    // A saved ID that no outfit has falls back to the first outfit, and the next line saves that
    // one instead. An empty list makes at() throw.
    selectedIndex = saved != containers.end() ? static_cast<int>(saved - containers.begin()) : 0;
    GlobalParameters::SetSkinID(containers.at(selectedIndex).ID);
}

void PlayerSkins::Step(int by) {
    // At least 1, so that an empty list does not lead to a division by zero.
    const int count = std::max(static_cast<int>(containers.size()), 1);
    // Adding count keeps the left side from going negative, since % keeps the sign. With 4
    // outfits, a step back from 0 gives (0 - 1 + 4) % 4 = 3.
    selectedIndex = (selectedIndex + by + count) % count;
    UpdateSelected();
}

void SkinSwitcher::Describe(engine::Type<SkinSwitcher>& type) {
    type.Field("_skinSelector", &SkinSwitcher::_skinSelector);
    type.Field("_nextButton", &SkinSwitcher::_nextButton);
    type.Field("_previousButton", &SkinSwitcher::_previousButton);
    type.Field("_onChanged", &SkinSwitcher::_onChanged);
    type.Field("_lastSelectedSkinIndex", &SkinSwitcher::_lastSelectedSkinIndex);
}

void SkinSwitcher::OnStart() {
    _nextButton->GetObject().SetActive(false);
    _previousButton->GetObject().SetActive(false);
}

}  // namespace meta
