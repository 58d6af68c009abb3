/*
 * Fills a popup with skin cards, a fixed number to a page. On start it makes pages and cards in
 * list order, hands the finished pages to the scroll view, and then makes one toggle for each
 * page. The page size is checked on load, because the start code divides by it.
 */
#include "meta/skins/SkinsPopup.h"

#include "engine/scene/Instantiate.h"
#include "engine/ui/PagedView.h"
#include "engine/ui/Toggle.h"
#include "meta/skins/SkinSelector.h"

namespace meta {

void SkinsPopup::Describe(engine::Type<SkinsPopup>& type) {
    type.Namespace("Main.UI.Skins");
    type.Extends<Popup>();
    type.Field("_pageTemplate", &SkinsPopup::_pageTemplate);
    type.Field("_skinsTemplate", &SkinsPopup::_skinsTemplate);
    type.Field("_pagination", &SkinsPopup::_pagination);
    type.Field("_pageToggleTemplate", &SkinsPopup::_pageToggleTemplate);
    type.Field("_pageParent", &SkinsPopup::_pageParent);
    type.Field("_scrollSnap", &SkinsPopup::_scrollSnap);
    type.Field("_skinsCountInPage", &SkinsPopup::_skinsCountInPage);
    type.Field("_skinDatas", &SkinsPopup::_skinDatas);
}

void SkinsPopup::OnLoaded() {
    if (_skinsCountInPage < 1) {
        throw engine::DataError("_skinsCountInPage must be at least 1");
    }
}

void SkinsPopup::OnPopupStart() {
    for (int index = 0; index < std::ssize(_skinDatas); ++index) {
        // A page opens at each multiple of the page size: with 4 to a page, indexes 0, 4 and 8
        // open one, so 9 skins take three pages. Index 0 is such a multiple, so back() below has a
        // page to return.
        if (index % _skinsCountInPage == 0) {
            _pages.push_back(engine::Instantiate(_pageTemplate, _pageParent));
        }
        AddCard(_skinDatas[index], *_pages.back());
    }
    _scrollSnap->SetPages(_pages);
    RebuildPagination();
}

void SkinsPopup::AddCard(engine::Ref<SkinData> skin, engine::Object& page) {
    const engine::Ref<SkinSelectionElement> card =
        engine::Instantiate(_skinsTemplate, page.GetTransform());
    card->GetObject().SetName(skin->Name());
    card->UpdateView(skin);
    // The selector is optional on the card template. A card without one still gets its name and
    // view.
    if (const engine::Ref<SkinSelector> selector = card->GetComponent<SkinSelector>()) {
        selector->SetSkin(skin.As<HandSkinData>());
    }
    _skins.push_back(card);
}

void SkinsPopup::RebuildPagination() {
    engine::Transform& dots = _pagination->GetTransform();
    // Counts down, so that removing a child does not shift the indexes still to be visited.
    for (int child = dots.ChildCount() - 1; child >= 0; --child) {
        engine::DestroyNow(dots.Child(child).GetObject());
    }
    for (std::size_t page = 0; page < _pages.size(); ++page) {
        engine::Instantiate(_pageToggleTemplate, dots);
    }
    _pagination->Rebuild();
}

}  // namespace meta
