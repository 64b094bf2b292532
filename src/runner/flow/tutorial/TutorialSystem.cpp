#include "runner/flow/tutorial/TutorialSystem.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(TutorialSystem, AssetSystem) {}

} // namespace VORN::Tarnox
