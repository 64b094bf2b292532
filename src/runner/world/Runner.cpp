#include "runner/world/Runner.h"

#include "runner/character/CharacterInfo.h"
#include "runner/character/MainCharacterSystem.h"

namespace VORN::Tarnox {

Ref<MainCharacterSystem> FindMainCharacterSystem() {
    const Ref<SystemProvider> provider = SystemProvider::Instance();
    return provider ? provider->GetSystem<MainCharacterSystem>() : nullptr;
}

Ref<CharacterMotor> FindRunnerMotor() {
    const Ref<MainCharacterSystem> system = FindMainCharacterSystem();
    const Ref<CharacterInfo> runner = system ? system->MainCharacter() : nullptr;
    return runner ? runner->Motor() : nullptr;
}

} // namespace VORN::Tarnox
