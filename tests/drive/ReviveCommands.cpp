#include "content/gamedata/GameDataManager.h"
#include "drive/Script.h"
#include "foundation/common/SystemProvider.h"
#include "records/AppManagers.h"
#include "records/run/RunConfigurationData.h"
#include "runner/powers/revive/ReviveSystem.h"
#include "runner/session/CoreRunnerManager.h"
#include "runner/session/RunSessionData.h"
#include "runner/session/RunVariableMilestoneProvider.h"

// The commands that set up what a death offers.

namespace VORN::Tarnox {
namespace {

using Line = const ScriptLine&;

/// As a release of the game data would: the offers that follow show several bonuses, or one.
void ReviveBonuses(Line line) {
    GameDataManager::Instance().RunConfiguration()->ReviveCosts->ReviveWithMultipleAdsEnabled =
        line.Choice(0, "single|multiple") == 1;
}

/// The next milestone, as the revive screen's hint shows it. Give it after the death, before the offer opens.
void ReviveHint(Line line) {
    const Ref<ReviveSystem> revives = SystemProvider::Instance()->GetSystem<ReviveSystem>();
    const auto milestone = New<Milestone>();
    milestone->Target = milestone->ConvertedTarget = line.Int(0);
    revives->CurrentMilestoneProvider =
        MilestoneProviderFactory::GetProvider(milestone, AppManagers::CoreRunner().RunSessionData);
}

const ScriptCommand commands[] = {
    {"revive-bonuses single|multiple", &ReviveBonuses},
    {"revive-hint POINTS", &ReviveHint},
};

} // namespace
} // namespace VORN::Tarnox
