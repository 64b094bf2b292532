/*
 * Turns the values kept in a navigation context into the payload that the background slice reads.
 * Each call builds a new ModularBackgroundStateInfo from the two reflected fields.
 */
#include "meta/menus/backgrounds/ModularBackgroundContext.h"

#include "engine/render/effects/ParticleSystem.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/events/achievements/AchievementRewardStateInfo.h"
#include "meta/menus/backgrounds/ModularBackgroundStateInfo.h"
#include "meta/rewards/RewardSliceStateInfo.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeData.h"
#include "records/challenges/ChallengeUIData.h"
#include "records/economy/RewardItemData.h"
#include "ui/schemas/ChallengeHeaderWidgetColorSchemaReceiver.h"

namespace VORN::Tarnox {

Shared<StateInfo> ModularBackgroundContext::GetStateInfo() const {
    const auto info = New<ModularBackgroundStateInfo>();
    // The settings object is shared with the payload, so a later change to it shows through
    // payloads already given out; the id below is a separate string.
    info->DynamicBackgroundSettings = DynamicBackgroundSettings;
    info->SchemaId = BackgroundSchemaId;
    return info;
}
VORN_REFLECT(ModularBackgroundContext, DefaultNavigationContextBase) {
    FIELDS(DynamicBackgroundSettings, BackgroundSchemaId);
}

} // namespace VORN::Tarnox
