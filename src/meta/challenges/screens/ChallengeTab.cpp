/*
 * Shows one challenge as a tab and picks the single panel that fits its state. `Initialize` only
 * stores the challenge and its surroundings; `OnEnable` binds the buttons, draws through
 * `UpdateVisuals` and starts fetching the challenge's group when none is held. The fetch runs as a
 * coroutine, and its result goes to the profile and challenge widgets. Claiming all rewards leaves
 * the screen first, then shows the rewards and ends in `FinishClaimAll`, directly or after the
 * last reward screen. `_challengeGroup` serves as the "already fetched" mark throughout.
 */
#include "meta/challenges/screens/ChallengeTab.h"

#include "content/gamedata/GameDataManager.h"
#include "core/Exception.h"
#include "core/Format.h"
#include "core/Reflect.h"
#include "foundation/common/SystemProvider.h"
#include "foundation/reporting/FirebaseCrashlyticsWrapper.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/challenges/ChallengeUIHelper.h"
#include "meta/challenges/screens/BaseChallengeWidget.h"
#include "meta/challenges/screens/ChallengeWidget.h"
#include "meta/challenges/screens/EliteChallengeOverWidget.h"
#include "meta/challenges/widgets/ChallengeHeaderWidget.h"
#include "meta/economy/RewardsManager.h"
#include "meta/economy/ShopManager.h"
#include "meta/rewards/RewardViewSystem.h"
#include "meta/shared/badges/BreadcrumbNotificationNode.h"
#include "meta/social/widgets/ProfileImageLoaderWidget.h"
#include "meta/store/promotions/PromotionsHelper.h"
#include "records/AppManagers.h"
#include "records/accounts/ChallengeMetaPlayer.h"
#include "records/accounts/MetaPlayer.h"
#include "records/challenges/ChallengeGroup.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "records/challenges/ChallengeModel.h"
#include "records/channels/LegacyEventLibrary.h"
#include "records/economy/BasePromotionDisplayData.h"
#include "records/economy/ProductData.h"
#include "records/menus/InGameNotificationsHelper.h"
#include "ui/UIManager.h"
#include "ui/flying/FlyingSpriteController.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/text/RichTextLocalized.h"
#include "ui/widgets/ToggleButton.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

namespace {

void SetShown(const Ref<SceneObject>& node, bool shown) {
    if (node)
        node->SetActive(shown);
}

// Null when the provider or the system is absent, as may happen during shutdown, so callers test
// the result.
RewardViewSystem* RewardViews() {
    const auto systems = SystemProvider::Instance();
    return systems ? systems->GetSystem<RewardViewSystem>().Get() : nullptr;
}

// A tier counts as unclaimed whether or not its ad has been seen, and the tiers of the elite
// challenge count along with the challenge's own. Null tiers are passed over.
bool HasUnclaimedTier(const ChallengeInstanceData& instance) {
    const auto unclaimed = [](const Shared<RewardTierData>& tier) {
        return tier && (tier->State == RewardState::Unclaimed || tier->State == RewardState::Unclaimed_AdSeen);
    };
    return std::ranges::any_of(instance.RewardTiers, unclaimed) ||
           (instance.EliteChallenge && std::ranges::any_of(instance.EliteChallenge->RewardTiers, unclaimed));
}

} // namespace

void ChallengeTab::OnCreate() {
    TabbedPanel::OnCreate();
    // These two subscriptions last from creation to destruction, so a disabled tab still hears
    // them. The button handlers, by contrast, are bound only while the tab is enabled.
    AppManagers::Shop().PurchaseComplete.Add(this, &ChallengeTab::HandlePurchaseComplete);
    GameDataManager::Instance().OnGameDataProcessed.Add(this, &ChallengeTab::HandleGameDataProcessed);
}

void ChallengeTab::OnDestroy() {
    // Cancelling first makes a fetch still under way stop at its token test instead of going on to
    // use the members of a destroyed tab.
    _cancellationTokenSource.Cancel();
    AppManagers::Shop().PurchaseComplete.RemoveAll(this);
    GameDataManager::Instance().OnGameDataProcessed.RemoveAll(this);
    if (RewardViewSystem* views = RewardViews())
        views->OnLastRewardShown.RemoveAll(this);
    BindButtons(false);
    TabbedPanel::OnDestroy();
}

void ChallengeTab::Initialize(Shared<ChallengeInstanceData> challengeInstance, Ref<ToggleButton> challengeButton,
                              Ref<Camera> renderCamera, Ref<Transform> renderModelsRoot, bool accessEnabled) {
    _challengeInstance = std::move(challengeInstance);
    _challengeId = _challengeInstance ? _challengeInstance->ChallengeID : std::string();
    if (_challengeHeaderWidget)
        _challengeHeaderWidget->Initialize(_challengeInstance);
    _accessEnabled = accessEnabled;
    TabButton = std::move(challengeButton);
    _renderCamera = std::move(renderCamera);
    _renderModelsRoot = std::move(renderModelsRoot);
    // A press is ignored from here until `OnEnable` binds the buttons again, so a tab that is
    // already enabled has to be switched off and on after this call.
    BindButtons(false);
}

// Old handlers are removed in both directions, so binding twice still leaves one handler for each
// button and unbinding twice does no harm.
void ChallengeTab::BindButtons(bool bind) {
    if (_multiplierBundleButton) {
        _multiplierBundleButton->OnClick.RemoveAll(this);
        if (bind)
            _multiplierBundleButton->OnClick.Add(this, &ChallengeTab::OpenMultiplierBundle);
    }
    if (_claimAllButton) {
        _claimAllButton->OnClick.RemoveAll(this);
        if (bind)
            _claimAllButton->OnClick.Add(this, &ChallengeTab::HandleClaimAllPressed);
    }
}

void ChallengeTab::OnEnable() {
    TabbedPanel::OnEnable();
    BindButtons(true);
    // A tab enabled before `Initialize` has neither a challenge nor an id and draws nothing yet.
    if (!_challengeInstance && _challengeId.empty())
        return;
    ChallengeManager& challenges = AppManagers::Challenges();
    // The first enable, and a later one without an available challenge, draws everything.
    // Otherwise only the related challenge is drawn again, and not even that while an earlier
    // challenge waits to be claimed.
    if (HasAvailableChallenge() && _hasCreatedTabContent) {
        if (challenges.NeedsToClaimPreviousChallenge(_challengeInstance))
            return;
        DisplayRelatedChallenge();
    } else {
        _hasCreatedTabContent = true;
        UpdateVisuals();
    }
    TryToFetchGroup();
}

void ChallengeTab::OnDisable() {
    TabbedPanel::OnDisable();
    _cancellationTokenSource.Cancel();
    // A cancelled source stays cancelled, so a fresh one takes its place. The stopped fetch has
    // stored no group, which lets the next `OnEnable` try again.
    _cancellationTokenSource = CancellationSource();
    BindButtons(false);
}

void ChallengeTab::UpdateVisuals() {
    if (_challengeHeaderWidget)
        _challengeHeaderWidget->UpdateVisuals(HasAvailableChallenge() || _alwaysShow);
    PickBottomArea();
    UpdateNotification();
    // A group that is already held is passed on again here, because `TryToFetchGroup` will not
    // fetch it a second time and `HandleGroup` would not run.
    if (_challengeGroup && _challengeWidget)
        _challengeWidget->HandleChallengeGroupUpdated(_challengeGroup);
}

bool ChallengeTab::IsRunning() const {
    return _challengeInstance && AppManagers::Challenges().IsRunning(*_challengeInstance);
}

std::string ChallengeTab::GetLockedText() const {
    // The header text built from this method is evaluated later as well, when the tab may have
    // lost its challenge, hence the test.
    if (!_challengeInstance)
        return {};
    const int required =
        _challengeInstance->Requirements ? _challengeInstance->Requirements->GetRequiredMultiplier() : 0;
    return AppManagers::Localization().FormatString(ChallengeManager::NotEnoughMultiplier, required,
                                                    ChallengeUIHelper::GetChallengeTitle(*_challengeInstance));
}

// Everything is hidden first and then the first matching case wins: no challenge, player not
// qualified, elite challenge over, earlier rewards to claim, and last the challenge itself. The
// order matters where several hold at once; a new case must be placed with that in mind.
void ChallengeTab::PickBottomArea() {
    SetShown(_noCurrentChallengeUI, false);
    SetShown(_notEnoughModifierUI, false);
    SetShown(_challengeUI, false);
    SetShown(_claimAllRewardsUI, false);
    if (_eliteChallengeOverUI)
        _eliteChallengeOverUI->Owner().SetActive(false);
    ChallengeManager& challenges = AppManagers::Challenges();
    if (!_challengeInstance)
        return SetShown(_noCurrentChallengeUI, true);
    if (!challenges.DoesPlayerQualify(*_challengeInstance)) {
        SetShown(_notEnoughModifierUI, true);
        const int required =
            _challengeInstance->Requirements ? _challengeInstance->Requirements->GetRequiredMultiplier() : 0;
        if (_notEnoughModifierText)
            _notEnoughModifierText->SetText([this] { return GetLockedText(); });
        // A required multiplier of 5 reads "x5"; a challenge without requirements gives "x0".
        if (_notEnoughModifierIconText)
            _notEnoughModifierIconText->SetTextDirectly(Format("x{0}", required));
        // The offer button depends on an active bundle, the same id that `OpenMultiplierBundle`
        // looks up again when pressed.
        if (_multiplierBundleButton)
            _multiplierBundleButton->Owner().SetActive(!challenges.GetActiveBundleId().empty());
        return;
    }
    const bool running = IsRunning();
    // Applies once the challenge has stopped running and the player had joined its elite part. It
    // stands before the general claim panel, so it wins when both would fit. Its claim button
    // takes the same path as the tab's own.
    if (!running && _challengeInstance->HasJoinedEliteChallenge()) {
        if (!_eliteChallengeOverUI)
            return;
        _eliteChallengeOverUI->Owner().SetActive(true);
        return _eliteChallengeOverUI->Initialize(
            _challengeInstance, [this] { HandleClaimAllPressed(); }, _renderCamera, _renderModelsRoot);
    }
    if (!running && challenges.NeedsToClaimPreviousChallenge(_challengeInstance))
        return SetShown(_claimAllRewardsUI, true);
    // The panel appears even for a challenge that is not running, but its widgets are filled only
    // while it runs.
    SetShown(_challengeUI, true);
    if (running && _challengeWidget) {
        DisplayChallenge(_challengeInstance, *_challengeWidget);
        DisplayRelatedChallenge();
    }
}

void ChallengeTab::DisplayChallenge(const Shared<ChallengeInstanceData>& challengeInstance,
                                    BaseChallengeWidget& widget) {
    // The test is on the challenge passed in, not only the tab's own: a related challenge may have
    // ended while the main one still runs. The widget then keeps what it showed.
    if (_challengeInstance && challengeInstance && AppManagers::Challenges().IsRunning(*challengeInstance))
        widget.DisplayChallenge(challengeInstance, _renderCamera, _renderModelsRoot, _accessEnabled);
}

void ChallengeTab::DisplayRelatedChallenge() {
    if (!_coinMeterWidget || !_challengeInstance)
        return;
    // An empty id and an id that finds no challenge both hide the coin meter. A challenge that is
    // found shows it, and `DisplayChallenge` fills it if that challenge is running.
    if (_challengeInstance->RelatedChallenge.empty())
        return _coinMeterWidget->Owner().SetActive(false);
    const Shared<ChallengeInstanceData> related =
        AppManagers::Challenges().GetChallenge(_challengeInstance->RelatedChallenge);
    _coinMeterWidget->Owner().SetActive(related != nullptr);
    if (related)
        DisplayChallenge(related, *_coinMeterWidget);
}

void ChallengeTab::UpdateNotification() {
    const auto node = NotificationNode().As<BreadcrumbNotificationNode>();
    if (!node || !_challengeInstance)
        return;
    // A reward waiting to be claimed goes before the notice of new access. The path is set before
    // the check, which would otherwise work on the previous path.
    node->SetPath(HasUnclaimedTier(*_challengeInstance)
                      ? InGameNotificationsHelper::ChallengeActionPath(_challengeId)
                      : InGameNotificationsHelper::NewChallengeAccessNotification(_challengeId));
    node->CheckForNotifications();
}

// Swaps the challenge of a tab in use. Unlike `Initialize` it leaves the camera, the access flag
// and the button bindings alone, and it redraws at once.
void ChallengeTab::RefreshChallengeInstance(Shared<ChallengeInstanceData> challengeInstance) {
    _challengeInstance = std::move(challengeInstance);
    _challengeId = _challengeInstance ? _challengeInstance->ChallengeID : std::string();
    if (_challengeHeaderWidget)
        _challengeHeaderWidget->Initialize(_challengeInstance);
    // The challenge is marked as seen before `UpdateVisuals`, so the notification check made there
    // comes after the mark.
    MarkAsSeen(true);
    UpdateVisuals();
    TryToFetchGroup();
}

void ChallengeTab::MarkAsSeen(bool seen) {
    if (!_challengeInstance)
        return;
    if (ChallengeModel* model = AppManagers::Challenges().Model())
        model->MarkAsSeen(*_challengeInstance, seen);
}

// Says only that the player qualifies for a known challenge; it may still be over or not yet
// begun, which `IsRunning` tells.
bool ChallengeTab::HasAvailableChallenge() const {
    return !_challengeId.empty() && _challengeInstance &&
           AppManagers::Challenges().DoesPlayerQualify(*_challengeInstance);
}

void ChallengeTab::TryToFetchGroup() {
    // A held group blocks another fetch. `FinishClaimAll` and `HandleGameDataProcessed` drop it to
    // allow a new one, and a fetch that returned null leaves the way open too.
    if (_challengeGroup || !IsRunning())
        return;
    GetChallengeGroup();
}

Task<> ChallengeTab::GetChallengeGroup() {
    // Any earlier fetch is cancelled, so only the newest can store its group. The token is kept in
    // a local because the member source may be replaced while this coroutine waits.
    _cancellationTokenSource.Cancel();
    _cancellationTokenSource = CancellationSource();
    const CancellationToken token = _cancellationTokenSource.Token();
    try {
        Shared<ChallengeGroup> group = co_await AppManagers::Challenges().FetchChallengeGroup(_challengeId, token);
        // Anything may have happened to the tab during the wait. The token is tested first, since
        // it belongs to the coroutine and can be read even if the tab is gone; `OnDestroy` cancels
        // it.
        if (token.IsCancellationRequested() || !IsAlive())
            co_return;
        _challengeGroup = group;
        if (group)
            HandleGroup(group);
    } catch (const OperationCanceledException&) {
    } catch (...) {
        // `TryToFetchGroup` does not await the task, so nobody else would learn of an error. A
        // cancelled fetch is ordinary and is dropped silently above.
        FirebaseCrashlyticsWrapper::LogTarnoxException("ChallengeWidget::GetChallengeGroup", std::current_exception());
    }
}

void ChallengeTab::HandleGroup(const Shared<ChallengeGroup>& group) {
    // The group must not be null; the caller tests it. Null players are skipped and the first one
    // marked as the local player is used.
    if (_mainUserProfileWidget)
        for (const Shared<ChallengeMetaPlayer>& player : group->Players)
            if (player && player->IsMe) {
                _mainUserProfileWidget->SetData(player, true);
                break;
            }
    if (_challengeWidget)
        _challengeWidget->HandleChallengeGroupUpdated(group);
}

void ChallengeTab::HandleClaimAllPressed() {
    if (!_challengeInstance)
        return;
    // The screen closes before the rewards appear. Disabling the tab unbinds its buttons but not
    // the reward handler added below, so the claim can still finish.
    UIManager::Navigation().GoBack();
    if (const auto systems = SystemProvider::Instance())
        if (const auto channels = systems->GetSystem<LegacyEventLibrary>(); channels && channels->PlayUnlockTierEvent)
            channels->PlayUnlockTierEvent->Raise();
    const RewardList rewards = AppManagers::Challenges().GetClaimAllRewards(_challengeInstance);
    if (rewards.empty())
        return FinishClaimAll();
    // A character or a board, and a box too, which has no sprite to fly and would otherwise be given unseen, is
    // shown with all the rest on the reward screens.
    const bool unseenOtherwise = std::ranges::any_of(
        rewards, [](const Shared<RewardItemData>& reward) { return reward && !reward->HasFlyingFeedback(); });
    // One such reward sends the whole list to the reward screens: coins that could fly, claimed
    // together with a box that cannot, are shown there too. Without a `RewardViewSystem` the code
    // falls through to the flying sprites.
    if (RewardsManager::ContainsNotConsumableReward(rewards) || unseenOtherwise) {
        if (RewardViewSystem* views = RewardViews()) {
            _waitingForRewardViews = true;
            // Subscribed before the views are started, so an event raised at once is not missed.
            views->OnLastRewardShown.Add(this, &ChallengeTab::FinishClaimAll);
            views->ShowMultipleRewardViews(rewards, RewardPlacement::ChallengeRewards);
            return;
        }
    }
    if (_flyingCurrencyOutset)
        if (const auto ui = UIManager::Instance(); ui && ui->FlyingSprite)
            for (const Shared<RewardItemData>& reward : rewards)
                if (reward && reward->HasFlyingFeedback())
                    ui->FlyingSprite->TriggerFlyingSprite(*reward, *_flyingCurrencyOutset);
    FinishClaimAll();
}

void ChallengeTab::FinishClaimAll() {
    // The flag tells whether this call follows the reward screens. It is cleared as it is read,
    // and the handler is removed so that reward screens opened later by others do not finish this
    // claim again.
    if (std::exchange(_waitingForRewardViews, false))
        if (RewardViewSystem* views = RewardViews())
            views->OnLastRewardShown.Remove(this, &ChallengeTab::FinishClaimAll);
    _challengeGroup = nullptr;
    ChallengeManager& challenges = AppManagers::Challenges();
    // The challenge is removed before the notice goes out, so listeners find the manager already
    // up to date.
    challenges.RemoveIfNeeded(_challengeInstance);
    challenges.NotifyOnClearChallenge(_challengeInstance);
}

void ChallengeTab::OpenMultiplierBundle() {
    const std::string productId = AppManagers::Challenges().GetActiveBundleId();
    // The bundle may have ended since the button was drawn; without an id, a promotion or an
    // action the press does nothing.
    if (productId.empty())
        return;
    const Shared<ScheduledPromotionData> promotion = AppManagers::Shop().FindPromotionOf(productId);
    if (!promotion)
        return;
    if (const PromotionsHelper::Action action =
            PromotionsHelper::GetAction(nullptr, CallToActionType::OpenPopup, nullptr, promotion, false))
        action();
}

void ChallengeTab::HandlePurchaseComplete(Shared<ProductData> product) {
    // The redraw asks again whether the player qualifies, so the locked panel can give way to the
    // challenge. Other products and a null one change nothing here.
    if (product && (product->Id == ChallengeManager::MultiplierPack || product->Id == ChallengeManager::WelcomePack))
        UpdateVisuals();
}

void ChallengeTab::HandleGameDataProcessed() {
    // The group belongs to the data from before, and while it is held `TryToFetchGroup` would not
    // ask for a new one.
    _challengeGroup = nullptr;
    UIManager::Navigation().GoBack();
}

VORN_REFLECT(ChallengeTab, TabbedPanel) {
    FIELDS(_alwaysShow, _challengeHeaderWidget, _noCurrentChallengeUI, _notEnoughModifierUI, _challengeUI,
           _claimAllRewardsUI, _eliteChallengeOverUI, _notEnoughModifierText, _notEnoughModifierIconText,
           _multiplierBundleButton, _claimAllButton, _challengeWidget, _coinMeterWidget, _mainUserProfileWidget,
           _flyingCurrencyOutset);
    METHOD(OpenMultiplierBundle);
    METHOD(HandleClaimAllPressed);
}

} // namespace VORN::Tarnox
