/*
 * Builds and removes the 3D model of a reward and brings its details panel and balance texts in
 * step with it. PrepareForShowingReward clears the former model, hides the panel and locks the
 * balances; CreateRewardModel puts the new model under the reward root; DisplayRewardDetails fills
 * the panel and unlocks the balances. CloseRewardDetails then shuts the panel down. The model
 * lookup depends on the visuals system fetched in PrepareShow, so that has to come first.
 */
#include "meta/menus/rewards/RewardSlice.h"

#include "core/Reflect.h"
#include "engine/scene/Transform.h"
#include "foundation/common/SystemProvider.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/crew/display/MenuHoverboardContainer.h"
#include "meta/economy/currency/IntValueWidget.h"
#include "meta/events/EventCoinsMiniBar.h"
#include "meta/menus/rewards/RewardDetailsWidget.h"
#include "meta/rewards/RewardSliceStateInfo.h"
#include "meta/rewards/season/SeasonHuntRewardStateInfo.h"
#include "records/economy/RewardItemData.h"
#include "ui/images/UIItemVisualsSystem.h"

namespace VORN::Tarnox {

void RewardSlice::OnCreate() {
    BaseRewardSlice::OnCreate();
    if (_eventCoinsMiniBar)
        _eventCoinsMiniBar->Init();
}

void RewardSlice::PrepareShow() {
    const auto systems = SystemProvider::Instance();
    // Set before the base class prepares, so that models can already be looked up from there on.
    // Without it the lookups that need it give null, and no model is created.
    _itemVisualsSystem = systems ? systems->GetSystem<UIItemVisualsSystem>() : nullptr;
    BaseRewardSlice::PrepareShow();
}

// Clears the reference as well, so repeated calls are harmless.
void RewardSlice::DestroyRewardModel() {
    if (_rewardInstance)
        Destroy(_rewardInstance.Get());
    _rewardInstance = nullptr;
}

void RewardSlice::PrepareForShowingReward() {
    DestroyRewardModel();
    if (_rewardDetails)
        _rewardDetails->Owner().SetActive(false);
    // Locked until DisplayRewardDetails unlocks them; a flow that stops in between leaves the
    // texts locked.
    if (_currentCoinsText)
        _currentCoinsText->LockText();
    if (_currentKeysText)
        _currentKeysText->LockText();
}

// Coins and keys are the currencies with a balance text here; others pass through without effect.
void RewardSlice::HoldBalancesBefore(const RewardItemData& reward) {
    const CurrencyType type = reward.GetCurrencyType();
    if (type == CurrencyType::Coins && _currentCoinsText)
        _currentCoinsText->HoldBefore(reward.Value);
    else if (type == CurrencyType::Keys && _currentKeysText)
        _currentKeysText->HoldBefore(reward.Value);
}

// Replaces the stored reference without destroying an older model, so DestroyRewardModel or
// PrepareForShowingReward has to run first. Returns null when the reward has no model.
Ref<SceneObject> RewardSlice::CreateRewardModel(const RewardItemData& reward) {
    const Ref<SceneObject> model = GetRewardModel(reward);
    if (!model)
        return nullptr;
    _rewardInstance = Instantiate(model.Get(), _rewardRoot.Get());
    // Models of the run come on the world's layers; the screen's camera sees its own.
    if (_rewardRoot)
        _rewardInstance->SetLayerRecursively(_rewardRoot->Owner().Layer());
    ConfigureReward(_rewardInstance, reward);
    return _rewardInstance;
}

// Returns the template to instantiate, not an instance. Types without a case, such as City, log an
// error and give null.
Ref<SceneObject> RewardSlice::GetRewardModel(const RewardItemData& reward) const {
    const Log& log = AppLegacyLoggers::Instance().UI;
    switch (reward.Type) {
    case RewardType::Currency:
        return _itemVisualsSystem ? _itemVisualsSystem->GetCurrencyPackMenuModel(reward.GetCurrencyType(), reward.Value)
                                  : nullptr;
    case RewardType::Trophy: return _itemVisualsSystem ? _itemVisualsSystem->GetTrophyModel(reward.ID) : nullptr;
    case RewardType::Hoverboard:
        if (!_hoverboardContainerTemplate) {
            log.Error(Owner().Name() +
                      " is trying to show a hoverboard reward without an assigned hoverboard container template.");
            return nullptr;
        }
        return &_hoverboardContainerTemplate->Owner();
    case RewardType::SeasonHuntToken:
        return _itemVisualsSystem ? _itemVisualsSystem->GetSeasonTokenMenuModel() : nullptr;
    case RewardType::ScoreMultiplier:
        return _itemVisualsSystem ? _itemVisualsSystem->GetScoreMultiplierMenuModel(reward.ID) : nullptr;
    default: log.ErrorFormat("Unsupported reward format: {0}", EnumName(reward.Type)); return nullptr;
    }
}

// Hoverboards share one container template, so the board and its upgrade are chosen after
// instantiation. Other models need no setup.
void RewardSlice::ConfigureReward(const Ref<SceneObject>& rewardInstance, const RewardItemData& reward) {
    if (reward.Type != RewardType::Hoverboard || !rewardInstance)
        return;
    if (const auto container = rewardInstance->GetComponent<MenuHoverboardContainer>()) {
        const BoardUpgradeIdentifier board = reward.GetBoardUpgradeId();
        container->ShowHoverboard(board.Board, board.Upgrade);
    }
}

void RewardSlice::OnRewardDisplayed() {
    if (_stateInfo && _stateInfo->RewardDisplayedCallback)
        _stateInfo->RewardDisplayedCallback();
}

void RewardSlice::DisplayRewardDetails(const Shared<RewardItemData>& reward) {
    // The type of the state's payload marks a season hunt reward; the reward itself is not
    // consulted.
    const bool isSeasonHuntReward = static_cast<bool>(Payload<SeasonHuntRewardStateInfo>());
    if (_rewardDetails) {
        // Activated before SetData because the panel fetches its event library when enabled.
        _rewardDetails->Owner().SetActive(true);
        _rewardDetails->SetData(reward, isSeasonHuntReward);
    }
    _onRewardDisplayed.Raise();
    if (_currentCoinsText)
        _currentCoinsText->UnlockText();
    if (_currentKeysText)
        _currentKeysText->UnlockText();
}

void RewardSlice::CloseRewardDetails() {
    if (!_rewardDetails)
        return;
    // Cleanup comes first, while the panel is still active, so the offer is dismissed and its
    // events unbound before it is hidden.
    _rewardDetails->Cleanup();
    _rewardDetails->Owner().SetActive(false);
}

VORN_REFLECT(RewardSlice, BaseRewardSlice) {
    FIELDS(_rewardRoot, _currentCoinsText, _currentKeysText, _eventCoinsMiniBar, _hoverboardContainerTemplate,
           _rewardDetails, _onRewardDisplayed);
}

} // namespace VORN::Tarnox
