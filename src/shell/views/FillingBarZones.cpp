/*
 * Spreads clones of a template line evenly between two boards, keeping them in inGame so that the
 * next call can remove them.
 */
#include "shell/views/FillingBarZones.h"

#include <algorithm>

#include "engine/scene/Instantiate.h"

namespace shell {

void FillingBarZones::Describe(engine::Type<FillingBarZones>& type) {
    type.Field("LeftBoard", &FillingBarZones::LeftBoard);
    type.Field("RightBoard", &FillingBarZones::RightBoard);
    type.Field("lineTemplate", &FillingBarZones::lineTemplate);
    type.Operation("SetLines", &FillingBarZones::SetLines);
}

float FillingBarZones::SetLines(int count) {
    for (const engine::Ref<engine::Object>& line : inGame) {
        engine::Destroy(line);
    }
    inGame.clear();

    const engine::Vec3 left = LeftBoard->LocalPosition();
    const float width = glm::distance(left, RightBoard->LocalPosition());
    const float step = 1.0f / (static_cast<float>(std::max(count, 0)) + 1.0f);
    for (int index = 1; index <= count; ++index) {
        const engine::Ref<engine::Object> line = engine::Instantiate(lineTemplate, GetTransform());
        line->GetTransform().SetLocalPosition(
            {left.x + step * width * static_cast<float>(index), left.y, 0.0f});
        inGame.push_back(line);
        line->SetActive(true);
    }
    return step;
}

}  // namespace shell
