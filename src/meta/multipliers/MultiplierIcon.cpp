/*
 * Keeps the multiplier badge current and plays the flight of a gain into it. While enabled it
 * listens to purchases, profile merges, game data and multiplier updates, and each leads to the
 * same Refresh. A flight runs from TriggerFlyToAnimation to HandleArrival, which tells the
 * listeners of OnAnimationDone.
 */
#include "meta/multipliers/MultiplierIcon.h"

#include "content/gamedata/GameDataManager.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/common/SystemProvider.h"
#include "meta/economy/ShopManager.h"
#include "meta/economy/season/SeasonStatus.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppCore.h"
#include "records/crew/BoardsInventoryModel.h"
#include "records/crew/CharactersInventoryModel.h"
#include "records/time/AppTime.h"
#include "ui/images/UIItemVisualsSystem.h"
#include "ui/text/BaseLocalized.h"
#include "ui/text/UITimeIndicator.h"
#include "ui/widgets/UIAnimation.h"
#include "ui/widgets/UIElementSpawner.h"

namespace VORN::Tarnox {

void MultiplierIcon::OnEnable() {
    // Changes made while the icon was disabled were not heard, so it catches up first.
    Refresh();
    // A flight cut short by disabling must not leave its icon and text showing.
    _flyToAnimationRoot->SetActive(false);
    AppManagers::Shop().PurchaseComplete.Add(this, &MultiplierIcon::Refresh);
    AppManagers::Profiles().OnProfileMerged.Add(this, &MultiplierIcon::Refresh);
    GameDataManager::Instance().OnGameDataProcessed.Add(this, &MultiplierIcon::Refresh);
    // The multipliers hear a change of the selected character or board and tell once they have counted it.
    AppManagers::ScoreMultiplier().OnScoreMultiplierUpdated.Add(this, &MultiplierIcon::Refresh);
}

// Mirrors OnEnable: a subscription added there needs its removal here, or it would be added again
// at the next enabling.
void MultiplierIcon::OnDisable() {
    AppManagers::Shop().PurchaseComplete.RemoveAll(this);
    AppManagers::Profiles().OnProfileMerged.RemoveAll(this);
    GameDataManager::Instance().OnGameDataProcessed.RemoveAll(this);
    AppManagers::ScoreMultiplier().OnScoreMultiplierUpdated.RemoveAll(this);
}

void MultiplierIcon::Refresh() {
    _secondaryMultiplierIcon->SetActive(AppManagers::ScoreMultiplier().HasAnyBonusMultiplier());
}

void MultiplierIcon::TriggerFlyToAnimation(int amount, ScoreMultiplierType type) {
    // Nothing flies for 0 or less, and OnAnimationDone is not raised either.
    if (amount < 1)
        return;
    // Without an icon for the type, the sprite set before stays.
    if (auto icon = SystemProvider::Instance()->GetSystem<UIItemVisualsSystem>()->GetScoreMultiplierIcon(type))
        _animatedIcon->SetSprite(std::move(icon));
    _flyToAnimationRoot->SetActive(true);
    _animatedStarText->SetText(Format("+{0}", amount));
    _uiAnimation->Play({}, {this, &MultiplierIcon::HandleArrival});
}

void MultiplierIcon::HandleArrival() {
    _flyToAnimationRoot->SetActive(false);
    if (_particleSystem)
        _particleSystem->Play();
    // Raised last, when the flying part is already hidden and the burst has started.
    OnAnimationDone.Raise();
}

VORN_REFLECT(MultiplierIcon, Component) {
    FIELDS(_secondaryMultiplierIcon, _flyToAnimationRoot, _animatedIcon, _animatedStarText, _uiAnimation,
           _particleSystem);
}

} // namespace VORN::Tarnox
