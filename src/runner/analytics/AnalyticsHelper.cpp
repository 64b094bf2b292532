#include "runner/analytics/AnalyticsHelper.h"

#include "core/Reflect.h"
#include "records/AppManagers.h"
#include "runner/character/CharacterInfo.h"
#include "runner/character/MainCharacterSystem.h"
#include "runner/flow/CoreRunnerManager.h"

namespace VORN::Tarnox {

void AnalyticsHelper::Reset() {
    Stats.Reset(); // TODO(challenges): then list the city's active sets in `ChallengeSetsActive`.
    HasSentRunFinishedEvent = false;
}

void AnalyticsHelper::HandleRevive(ReviveChoiceType type) {
    Stats.TotalKeyRevives += type == ReviveChoiceType::Key;
    Stats.TotalAdRevives += type == ReviveChoiceType::Ad;
    Stats.StartNewRun();
    HasSentRunFinishedEvent = false;
}

void AnalyticsHelper::UpdateRunEndStats() {
    const Ref<SystemProvider> systems = SystemProvider::Instance();
    const Ref<MainCharacterSystem> characters = systems ? systems->GetSystem<MainCharacterSystem>() : nullptr;
    const Ref<CharacterInfo> character = characters ? characters->MainCharacter() : nullptr;
    if (!character)
        return;
    Stats.CurrentRunStats.RunSpeed = Stats.TotalRunStats.RunSpeed = static_cast<int>(character->Motor()->Velocity.z);
    Stats.CurrentRunStats.AvgFps = AppManagers::CoreRunner().PerformanceTracker.AverageFps();
}

VORN_REFLECT(AnalyticsHelper, AssetSystem) {}

} // namespace VORN::Tarnox
