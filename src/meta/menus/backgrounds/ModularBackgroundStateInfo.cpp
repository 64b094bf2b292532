/*
 * Picks the background's schema and particle direction by looking at which other payloads the
 * navigation context carries. The slice asks for both while it rebuilds itself, and a null context
 * leads to the plain answers: this payload's schema or the default, and no reversal.
 */
#include "meta/menus/backgrounds/ModularBackgroundStateInfo.h"

#include "engine/render/effects/ParticleSystem.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/challenges/GetResultStateInfo.h"
#include "meta/challenges/TravelingStateInfo.h"
#include "meta/events/achievements/AchievementRewardStateInfo.h"
#include "meta/rewards/RewardSliceStateInfo.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeData.h"
#include "records/challenges/ChallengeUIData.h"
#include "records/economy/RewardItemData.h"
#include "ui/schemas/ChallengeHeaderWidgetColorSchemaReceiver.h"

namespace VORN::Tarnox {
namespace {

// One match among the three payloads is enough, and an absent payload simply does not match. The
// tier must equal 3 exactly, so an achievement at tier 2 is not epic.
bool CarriesEpicPrize(const NavigationContext& context) {
    constexpr std::array EpicBrackets = {"diamond", "champion", "champion2", "superchampion"};
    constexpr int HighestTier = 3;
    const auto result = context.TryGet<GetResultStateInfo>();
    const auto achievement = context.TryGet<AchievementRewardStateInfo>();
    const auto reward = context.TryGet<RewardSliceStateInfo>();
    return (result && std::ranges::find(EpicBrackets, result->Result.BracketId) != EpicBrackets.end()) ||
           (achievement && achievement->CurrentTier == HighestTier) ||
           (reward && reward->RewardData && (reward->RewardData->IsCharacter() || reward->RewardData->IsBoard()));
}
} // namespace

std::string ModularBackgroundStateInfo::GetSchemaByContext(const NavigationContext* context) const {
    if (context && CarriesEpicPrize(*context))
        return EpicSchemaId;
    // Null passes down this chain, so a missing travel payload, challenge or UI record ends at the
    // fallback below.
    const auto travel = context ? context->TryGet<TravelingStateInfo>() : nullptr;
    const auto challenge = travel ? travel->GetTargetChallengeOrDefault() : nullptr;
    const auto ui = challenge ? AppManagers::Challenges().GetChallengeUIData(challenge->ChallengeID) : nullptr;
    // A challenge without a colour of its own must not return an empty id, so it falls through
    // too.
    if (ui && !ui->LoadingColorSchema.empty())
        return ui->LoadingColorSchema;
    return SchemaId.empty() ? DefaultSchemaId : SchemaId;
}

bool ModularBackgroundStateInfo::CheckReverseParticlesByContext(const NavigationContext* context) {
    const auto travel = context ? context->TryGet<TravelingStateInfo>() : nullptr;
    return travel && !travel->IsReturning();
}

} // namespace VORN::Tarnox
