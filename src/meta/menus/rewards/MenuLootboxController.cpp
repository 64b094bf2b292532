/*
 * Turns the loot box screen's requests into triggers and speed on the box model's animator, and
 * does nothing when no animator is set. OpenLootboxSlice looks for this component on each model it
 * instantiates and calls it as the box is pressed, opened and replaced.
 */
#include "meta/menus/rewards/MenuLootboxController.h"

#include "core/Reflect.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Transform.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/crew/CharactersManager.h"
#include "meta/economy/RewardsManager.h"
#include "meta/events/hunts/CharacterHuntManager.h"
#include "meta/rewards/RewardViewSystem.h"
#include "profile/ProfileManager.h"
#include "records/channels/LegacyEventLibrary.h"
#include "records/economy/LootTableData.h"
#include "records/economy/WalletModel.h"
#include "records/events/CharacterHuntModel.h"
#include "records/store/BoxOpenedEventData.h"
#include "ui/UIManager.h"
#include "ui/images/UIItemVisualsSystem.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/text/BaseLocalized.h"

namespace VORN::Tarnox {

void MenuLootboxController::SqueezeBox() {
    if (_animator)
        _animator->SetTrigger("Squeeze");
}

void MenuLootboxController::OpenBox() {
    if (_animator)
        _animator->SetTrigger("Open");
}

void MenuLootboxController::OverrideOnSpeedup() {
    // The rate is set, not multiplied, so calling this twice still gives 3 with the default.
    if (_animator)
        _animator->Speed = _animatorBoostSpeed;
}

VORN_REFLECT(MenuLootboxController, Component) {
    FIELDS(_animator, _animatorBoostSpeed, _hasStars);
}

} // namespace VORN::Tarnox
