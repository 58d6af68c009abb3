#pragma once

namespace engine {

class Registry;

// Each module lists its classes and hooks in a Register.cpp of its own folder.
void RegisterPrefs(Registry& registry);
void RegisterInput(Registry& registry);
void RegisterTime(Registry& registry);
void RegisterPhysics(Registry& registry);
void RegisterNavigation(Registry& registry);
void RegisterAnimation(Registry& registry);
void RegisterCamera(Registry& registry);
void RegisterRender(Registry& registry);
void RegisterUi(Registry& registry);
void RegisterAudio(Registry& registry);
void RegisterConsole(Registry& registry);

}  // namespace engine
