#include "shell/views/FillingBarZones.h"

#include <algorithm>

#include "engine/scene/Instantiate.h"

namespace shell {

void FillingBarZones::Describe(engine::Type<FillingBarZones>& type) {
    type.Field("LeftBoard", &FillingBarZones::_leftBoard);
    type.Field("RightBoard", &FillingBarZones::_rightBoard);
    type.Field("lineTemplate", &FillingBarZones::_lineTemplate);
    type.Operation("SetLines", &FillingBarZones::SetLines);
}

float FillingBarZones::SetLines(int count) {
    for (const engine::Ref<engine::Object>& line : _inGame) {
        engine::Destroy(line);
    }
    _inGame.clear();

    const engine::Vec3 left = _leftBoard->LocalPosition();
    const float width = glm::distance(left, _rightBoard->LocalPosition());
    const float step = 1.0f / (static_cast<float>(std::max(count, 0)) + 1.0f);
    for (int index = 1; index <= count; ++index) {
        const engine::Ref<engine::Object> line = engine::Instantiate(_lineTemplate, GetTransform());
        line->GetTransform().SetLocalPosition(
            {left.x + step * width * static_cast<float>(index), left.y, 0.0f});
        _inGame.push_back(line);
        line->SetActive(true);
    }
    return step;
}

}  // namespace shell
