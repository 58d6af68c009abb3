/*
 * Shows points as a fill fraction, and keeps the maximum and the current points between calls.
 */
#include "shell/widgets/Progressbar.h"

#include "engine/ui/Image.h"

namespace shell {

void Progressbar::Describe(engine::Type<Progressbar>& type) {
    type.Namespace("Main.UI");
    type.Field("bar", &Progressbar::bar);
    type.Field("barBg", &Progressbar::barBg);
    type.Field("maxPoints", &Progressbar::maxPoints);
    type.Field("curPoints", &Progressbar::curPoints);
    type.Operation("UpdateProgressbar", &Progressbar::UpdateProgressbar);
}

void Progressbar::SetupProgressbar(float maximum, float points) {
    if (maximum != maxPoints) {
        // Stored before the update, which divides by it: a first setup with 50 leaves 50 points
        // and a fill of 1.
        maxPoints = maximum;
        curPoints = points == kFull ? maximum : points;
        UpdateProgressbar(curPoints);
    }
}

void Progressbar::UpdateProgressbar(float points) {
    barBg->SetActive(points > 0.0f);
    // Without a maximum only the background is switched, and the points are not stored.
    if (maxPoints != 0.0f) {
        curPoints = points;
        bar->GetObject().SetActive(points != 0.0f && points != kFull);
        bar->SetFillAmount(curPoints / maxPoints);
    }
}

}  // namespace shell
