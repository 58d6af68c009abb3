/*
 * Declares a popup that builds its pages, cards and page toggles from templates when it starts.
 * The templates, page size and skin list come from registered fields, while the lists of pages and
 * cards are filled at run time.
 */
#pragma once

#include <vector>

#include "shell/popups/Popup.h"

namespace engine {
class PagedView;
class PageToggles;
class Toggle;
}  // namespace engine

namespace meta {

class SkinData;
class SkinSelectionElement;

/// Lays skins out in pages, a card each. A card is named after its skin.
class SkinsPopup : public shell::Popup {
public:
    static void Describe(engine::Type<SkinsPopup>& type);

private:
    void OnLoaded() override;
    void OnPopupStart() override;

    void AddCard(engine::Ref<SkinData> skin, engine::Object& page);
    void RebuildPagination();

    engine::Ref<engine::Object> _pageTemplate;
    engine::Ref<SkinSelectionElement> _skinsTemplate;
    engine::Ref<engine::PageToggles> _pagination;
    engine::Ref<engine::Toggle> _pageToggleTemplate;
    engine::Ref<engine::Transform> _pageParent;
    engine::Ref<engine::PagedView> _scrollSnap;
    // At least 1, which OnLoaded enforces by throwing.
    int _skinsCountInPage = 4;
    std::vector<engine::Ref<engine::Object>> _pages;
    std::vector<engine::Ref<SkinSelectionElement>> _skins;
    // The order here is the order of the cards, and so decides which page a skin lands on.
    std::vector<engine::Ref<SkinData>> _skinDatas;
};

}  // namespace meta
