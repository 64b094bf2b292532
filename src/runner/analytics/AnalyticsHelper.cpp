/*
 * Keeps the statistics of the game being played, for the current segment and for the whole game.
 * Reset begins a game, HandleRevive begins another segment of it, and both reopen the report of a
 * finished run.
 */
#include "runner/analytics/AnalyticsHelper.h"

#include "core/Reflect.h"
#include "meta/challenges/ChallengeKindSetsMapping.h"
#include "meta/challenges/ChallengeManager.h"
#include "records/AppManagers.h"
#include "runner/character/CharacterInfo.h"
#include "runner/character/MainCharacterSystem.h"
#include "runner/session/CoreRunnerManager.h"
#include "runner/world/route/RouteGenerationSystem.h"
#include "runner/world/themes/ThemeSystem.h"

namespace VORN::Tarnox {

void AnalyticsHelper::Reset() {
    Stats.Reset();
    // Set after the reset, which could otherwise wipe it.
    Stats.ChallengeSetsActive = SetChallengesSetMapping();
    HasSentRunFinishedEvent = false;
}

std::string AnalyticsHelper::SetChallengesSetMapping() {
    std::string text;
    // Mappings "a" with set 1 and "b" with set 2 give "a.1,b.2"; none give an empty text.
    for (const ChallengeKindSetsMapping& mapping :
         AppManagers::Challenges().GetChallengeKindActiveSetMapping(ThemeSystem::Instance().CurrentCity()))
        text += (text.empty() ? "" : ",") + mapping.ID + "." + mapping.SetsID;
    return text;
}

void AnalyticsHelper::HandleRevive(ReviveChoiceType type) {
    // Each comparison adds 1 or 0, so a revive of another type raises neither count.
    Stats.TotalKeyRevives += type == ReviveChoiceType::Key;
    Stats.TotalAdRevives += type == ReviveChoiceType::Ad;
    Stats.StartNewRun();
    HasSentRunFinishedEvent = false;
}

void AnalyticsHelper::UpdateRunEndStats() {
    const Ref<SystemProvider> systems = SystemProvider::Instance();
    const Ref<MainCharacterSystem> characters = systems ? systems->GetSystem<MainCharacterSystem>() : nullptr;
    const Ref<CharacterInfo> character = characters ? characters->MainCharacter() : nullptr;
    // Without the track there is no run whose speed the segment could report.
    if (!character || !systems->GetSystem<RouteGenerationSystem>())
        return;
    // The cast drops the fraction, so 18.9 is stored as 18. Speed goes to both groups, the frame
    // rate to the segment alone.
    Stats.CurrentRunStats.RunSpeed = Stats.TotalRunStats.RunSpeed = static_cast<int>(character->Motor()->Velocity.z);
    Stats.CurrentRunStats.AvgFps = AppManagers::CoreRunner().PerformanceTracker.AverageFps();
}

VORN_REFLECT(AnalyticsHelper, AssetSystem) {}

} // namespace VORN::Tarnox
