/*
 * Turns the doubler found in the installed game data into permanent upgrade modifiers.
 */
#include "profile/imports/ProfileImports.h"

#include "content/gamedata/GameDataManager.h"
#include "profile/imports/MorveCloudSave.h"
#include "profile/imports/ProfileLegacy.h"
#include "profile/storage/ProfileLocalProvider.h"
#include "records/AppCore.h"
#include "records/economy/ProductData.h"
#include "records/powers/UpgradesModel.h"
#include "json/JsonApi.h"

namespace VORN::Tarnox {

void GrantDoubleCoins(UpgradesModel& upgrades) {
    const Shared<ProductModifier> doubler = GameDataManager::Instance().Products()->Modifiers.ValueOr("doubleCoins");
    // When the game data has no "doubleCoins" entry, the upgrades stay as they were.
    if (!doubler)
        return;
    for (const auto& modifier : doubler->Modifiers)
        upgrades.SetPermanentModifier(*modifier);
}

} // namespace VORN::Tarnox
