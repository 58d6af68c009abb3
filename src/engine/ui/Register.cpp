/*
 * Makes the interface's component types known to a registry and hooks the interface into the
 * frame: pointer routing at the input moment, canvas layout at the layout moment, and a pass added
 * last.
 */
#include "engine/Register.h"

#include "engine/core/Global.h"
#include "engine/data/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PagedView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/internal/PointerRouter.h"
#include "engine/ui/internal/UiPass.h"

namespace engine {
namespace {

Global<PointerRouter> pointerRouter;

void LayOutCanvases() {
    for (const Ref<Canvas>& canvas : Canvas::All()) {
        // Ui's queries refresh canvases too, so a canvas may already have been refreshed when this
        // moment comes.
        canvas->Refresh();
    }
}

}  // namespace

void RegisterUi(Registry& registry) {
    registry.Add<Canvas>();
    registry.Add<CanvasGroup>();
    registry.Add<ClipRect>();
    registry.Add<UiRect>();
    registry.Add<Row>();
    registry.Add<Column>();
    registry.Add<Grid>();
    registry.Add<Image>();
    registry.Add<RawImage>();
    registry.Add<Text>();
    registry.Add<Button>();
    registry.Add<Toggle>();
    registry.Add<Slider>();
    registry.Add<Scrollbar>();
    registry.Add<InputField>();
    registry.Add<PagedView>();
    registry.Add<PageToggles>();
    registry.Add<Joystick>();

    // Captures nothing: the global router is looked up when the hook runs, not at registration.
    RunAt(Moment::Input, [] { pointerRouter->Update(); });
    RunAt(Moment::Layout, &LayOutCanvases);
    AddUiPass();
}

}  // namespace engine
