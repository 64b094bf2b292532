#include "runner/flow/audio/TrainAudioSystem.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(TrainAudioSystem, AssetSystem) {}

} // namespace VORN::Tarnox
