/*
 * Lays a runner's track out of element copies and keeps it just long enough around the player.
 * Events drive it: Generate lays the first stretch, Update extends the far end and drops the near
 * one, and Clear removes everything. The queue of elements runs from the oldest to the newest, and
 * _laidLength is where the next one goes. The player has to be set before an Update finds
 * elements, because distances are measured to it.
 */
#include "shell/levels/runner/LegacyRunnerLevelGenerator.h"

#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "foundation/events/EventManager.h"
#include "foundation/events/MainEnumEvent.h"
#include "foundation/scene/CollectionExtensions.h"
#include "foundation/scene/SceneObjectExtension.h"
#include "shell/loop/GameEvents.h"
#include "shell/loop/Player.h"

namespace shell {

using engine::Ref;
using foundation::EventManager;
using foundation::MainEnumEvent;

void LegacyRunnerLevelGenerator::Describe(engine::Type<LegacyRunnerLevelGenerator>& type) {
    using Self = LegacyRunnerLevelGenerator;
    type.Namespace("Main");
    type.Field("_root", &Self::_root);
    type.Field("_createDistance", &Self::_createDistance);
    type.Field("_destroyDistance", &Self::_destroyDistance);
    type.Field("_step", &Self::_step);
    type.Field("_data", &Self::_data);
}

void LegacyRunnerLevelGenerator::OnCreate() {
    using Self = LegacyRunnerLevelGenerator;
    // The handlers are bound to this object, so each subscription goes into _disposal, which
    // OnDestroy disposes of.
    EventManager::Add(GenerateEnumEM::Generate, {this, &Self::LayTrack}).AddTo(_disposal);
    EventManager::Add(GenerateEnumEM::Update, {this, &Self::UpdateTrack}).AddTo(_disposal);
    EventManager::Add(MainEnumEvent::Clear, {this, &Self::ClearTrack}).AddTo(_disposal);
    EventManager::Add<Ref<Player>>(GenerateEnumEM::SetPlayer, {this, &Self::SetPlayer})
        .AddTo(_disposal);
    EventManager::Add<Ref<engine::Transform>>(MainEnumEvent::SetFinishPoint,
                                              {this, &Self::SetFinishPoint})
        .AddTo(_disposal);
}

void LegacyRunnerLevelGenerator::OnDestroy() {
    _disposal.Dispose();
}

void LegacyRunnerLevelGenerator::LayTrack() {
    ShowSky();
    const LevelElementsData& elements = _data->LevelElements;
    // Starts a new track at the origin. Elements still in the queue are not removed here, so an
    // earlier track needs a Clear first.
    _laidLength = 0.0f;
    _isFinished = false;
    Append(elements.startElement);
    if (elements.randomOrder) {
        // With a create distance of 100 and a step of 10, up to 10 pieces follow the start
        // element. UpdateTrack adds the others as the player comes nearer.
        const int count = engine::FloorToInt(_createDistance / _step);
        for (int laid = 0; laid < count && !_isFinished; ++laid) {
            AppendRandomOrFinish();
        }
    } else {
        for (const Ref<GameElement>& element : elements.gameElements) {
            Append(element);
        }
        AppendFinish();
    }
}

void LegacyRunnerLevelGenerator::UpdateTrack() {
    // Taking the front or back of an empty queue is undefined. It is empty before the first
    // Generate and after a Clear.
    if (_elements.empty()) {
        return;
    }
    if (!_isFinished && DistanceToPlayer(*_elements.back()) <= _createDistance) {
        AppendRandomOrFinish();
    }
    // The distance has no sign and runs from the element's near end. It should therefore exceed an
    // element's length: with a length of 20 and a limit of 15, a piece would vanish while the
    // player is still on it.
    if (DistanceToPlayer(*_elements.front()) > _destroyDistance) {
        engine::Destroy(_elements.front()->GetObject());
        _elements.pop_front();
    }
}

void LegacyRunnerLevelGenerator::ClearTrack() {
    // The queue is emptied before the loop starts, so nothing can reach a destroyed element
    // through it.
    for (const Ref<GameElement>& element : std::exchange(_elements, {})) {
        if (element) {
            engine::Destroy(element->GetObject());
        }
    }
    // Gives listeners null in place of a point that belonged to the removed track.
    EventManager::Invoke<Ref<engine::Transform>>(MainEnumEvent::SetFinishPoint, nullptr);
}

void LegacyRunnerLevelGenerator::ShowSky() const {
    const GameViewParameters::SkyParameters& sky = _data->view.Sky;
    if (sky.enabled) {
        engine::Object& camera = engine::Camera::Main()->GetObject();
        foundation::SceneObjectExtension::GetOrAddComponent<engine::CameraSky>(camera)->SetMaterial(
            sky.material);
    }
}

GameElement& LegacyRunnerLevelGenerator::Append(Ref<GameElement> element) {
    const Ref<GameElement> copy =
        engine::Instantiate(element, engine::kForward * _laidLength, engine::kNoRotation, _root);
    _elements.push_back(copy);
    _laidLength += copy->Length();
    return *copy;
}

void LegacyRunnerLevelGenerator::AppendRandomOrFinish() {
    // The metre of slack lets a sum just short of the goal, such as 49.5 of 50, bring the finish
    // instead of one more element. At 45 another is laid, so the finish can lie beyond the
    // distance.
    if (_laidLength >= _data->distance - 1.0f) {
        AppendFinish();
    } else {
        Append(foundation::CollectionExtensions::RandomElement(_data->LevelElements.gameElements));
    }
}

void LegacyRunnerLevelGenerator::AppendFinish() {
    // Stops both the loop in LayTrack and the extension in UpdateTrack, so a track gets one
    // finish.
    _isFinished = true;
    const GameElement& finish = Append(_data->LevelElements.finishElement);
    // The point comes from the copy in the scene, not from the template, so it can be announced
    // only after Append.
    EventManager::Invoke<Ref<engine::Transform>>(MainEnumEvent::SetFinishPoint, finish.Point());
}

float LegacyRunnerLevelGenerator::DistanceToPlayer(const GameElement& element) const {
    return glm::distance(element.GetTransform().Position(), _player->GetTransform().Position());
}

}  // namespace shell
