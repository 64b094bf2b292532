#pragma once

namespace VORN::Tarnox {

/// Where in the game a feature with several entrances was used.
enum class SharedFeaturePlacementType { Default, MissionMenu, PauseMenu, EndRun };

} // namespace VORN::Tarnox
