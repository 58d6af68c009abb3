#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/render/FigureRenderer.h"
#include "engine/ui/Button.h"
#include "shell/NewestInstance.h"

namespace meta {

struct SkinPartContainer {
    static void Describe(engine::Type<SkinPartContainer>& type);

    engine::Ref<engine::Object> go;
    engine::Ref<engine::FigureRenderer> renderer;
    engine::Ref<engine::Material> material;
};

/// One outfit of the player's figure.
struct SkinContainer {
    static void Describe(engine::Type<SkinContainer>& type);

    bool IsLocked() const;
    void SetIsLocked(bool locked) const;

    int ID = 0;
    std::vector<SkinPartContainer> skinPack;
    bool isStartLocked = false;
    int price = 0;
    std::string Name;
};

/// Steps through the outfits of the player's figure. A locked one is put on show; an unlocked one
/// is saved as the player's, and leaves every part switched off.
class PlayerSkins : public engine::Component, public shell::NewestInstance<PlayerSkins> {
public:
    static void Describe(engine::Type<PlayerSkins>& type);

    // Both go round the list.
    void NextSkin() { Step(1); }
    void PreviousSkin() { Step(-1); }
    void UpdateSelected();

    /// The current outfit and its index.
    std::pair<const SkinContainer&, int> GetSkinData() const;

    std::vector<SkinContainer> containers;
    std::vector<engine::Ref<engine::Object>> allDeactivateObjects;
    int selectedIndex = 0;

private:
    void OnCreate() override { BecomeInstance(); }
    void OnStart() override;

    void Step(int by);
};

/// The two buttons of an outfit picker, which it hides: they have no effect.
class SkinSwitcher : public engine::Component {
public:
    static void Describe(engine::Type<SkinSwitcher>& type);

private:
    void OnStart() override;

    engine::Ref<PlayerSkins> _skinSelector;
    engine::Ref<engine::Button> _nextButton;
    engine::Ref<engine::Button> _previousButton;
    engine::Callbacks<> _onChanged;
    int _lastSelectedSkinIndex = 0;
};

}  // namespace meta
