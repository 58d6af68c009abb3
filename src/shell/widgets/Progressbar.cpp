#include "shell/widgets/Progressbar.h"

#include "engine/ui/Image.h"

namespace shell {

void Progressbar::Describe(engine::Type<Progressbar>& type) {
    type.Namespace("Main.UI");
    type.Field("bar", &Progressbar::_bar);
    type.Field("barBg", &Progressbar::_barBg);
    type.Field("maxPoints", &Progressbar::_maxPoints);
    type.Field("curPoints", &Progressbar::_curPoints);
    type.Operation("UpdateProgressbar", &Progressbar::UpdateProgressbar);
}

void Progressbar::SetupProgressbar(float maxPoints, float curPoints) {
    if (maxPoints == _maxPoints) {
        return;
    }
    _maxPoints = maxPoints;
    _curPoints = curPoints == kFull ? maxPoints : curPoints;
    UpdateProgressbar(_curPoints);
}

void Progressbar::UpdateProgressbar(float points) {
    _barBg->SetActive(points > 0.0f);
    if (_maxPoints != 0.0f) {
        _curPoints = points;
        _bar->GetObject().SetActive(points != 0.0f && points != kFull);
        _bar->SetFillAmount(_curPoints / _maxPoints);
    }
}

}  // namespace shell
