#pragma once

namespace engine {

/// Takes the oldest load of Scenes::LoadInBackground one frame further.
void AdvanceBackgroundLoads();

}  // namespace engine
