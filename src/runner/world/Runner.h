#pragma once

#include "core/Ref.h"

namespace VORN::Tarnox {

class CharacterMotor;
class MainCharacterSystem;

/// The scene's character system and its runner's motor; null in a scene that has none.
Ref<MainCharacterSystem> FindMainCharacterSystem();
Ref<CharacterMotor> FindRunnerMotor();

} // namespace VORN::Tarnox
