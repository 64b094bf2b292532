/*
 * Takes one purchase at a time from request to outcome. DoPurchase stores how the reward is to be
 * shown, puts up the thinking overlay and hands the product to the shop, whose result comes back
 * to EndPurchaseFlow. From there a failure is explained and reported to the caller, and a success
 * is reported at once or after the reward view. Tick limits only how long the overlay stays, not
 * the purchase.
 */
#include "meta/shared/purchase/PurchaseFlowController.h"

#include "foundation/common/SystemProvider.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "foundation/reporting/FirebaseCrashlyticsWrapper.h"
#include "meta/economy/ShopManager.h"
#include "meta/shared/banners/DropdownPanel.h"
#include "records/AppManagers.h"
#include "records/economy/ProductData.h"
#include "ui/InteractionBlocker.h"
#include "ui/ThinkingOverlay.h"
#include "ui/UIManager.h"
#include "ui/localization/LocalizationManager.h"

namespace VORN::Tarnox {
namespace {

// Lets the log lines name a product that may be null; the id is empty then.
std::string IdOf(const Shared<ProductData>& product) {
    return product ? product->Id : std::string();
}

} // namespace

void PurchaseFlowController::DoPurchase(Shared<ProductData> productData, Delegate<> onPurchaseSucceeded,
                                        Delegate<> onPurchaseFailed, RewardOrigin origin,
                                        RewardPlacement rewardPlacement, bool showRewardViewAfterPurchase) {
    // A second request fails at once, before the fields below are written, so the running purchase
    // keeps its own origin and placement.
    if (std::exchange(_purchaseInProgress, true)) {
        AppLegacyLoggers::Instance().Meta.WarningFormat(
            " Attempt to purchase product {0} when there is another purchase in progress", IdOf(productData));
        return onPurchaseFailed();
    }
    _rewardPlacement = rewardPlacement;
    _rewardOrigin = origin;
    _showRewardViewAfterPurchase = showRewardViewAfterPurchase;
    UpdateOverlay(true);
    // A wallet short of the price offers what is missing, with the product; closing that offer dismisses it.
    AppManagers::Shop().TryPurchaseProduct(
        std::move(productData),
        {this,
         [=, this](const PurchaseEventData& result) {
             // The lambda holds copies of both callbacks, as the result may come after DoPurchase
             // has returned.
             EndPurchaseFlow(result, onPurchaseSucceeded, onPurchaseFailed);
         }},
        // Not tied to this controller: the offer is dismissed even when the screen that bought is gone by then.
        {.Show = true,
         .Closed = [unpause = ShouldUnpauseAfterFlow] { AppManagers::Shop().DismissShortfallOffer(unpause); }});
}

void PurchaseFlowController::UpdateOverlay(bool isThinking) {
    // Restarts the time even when the state stays the same, so a repeated request for the overlay
    // gets the full timeout.
    _thinkingOverlayTimer = 0;
    // Only a real change goes further: the overlay and the input block are switched once each way,
    // even when the timeout has hidden them before the result comes.
    if (std::exchange(_isThinking, isThinking) == isThinking)
        return;
    if (isThinking)
        ThinkingOverlay::Show();
    else
        ThinkingOverlay::Hide();
    InteractionBlocker::SetIsBlocking(isThinking);
}

void PurchaseFlowController::Tick() {
    if (!_isThinking)
        return;
    // Unscaled time runs on while the game's time is slowed or stopped.
    _thinkingOverlayTimer += Time::UnscaledDeltaTime();
    // Gives the player the controls back, but _purchaseInProgress stays set: new purchases are
    // refused until the result arrives, and its callbacks still run.
    if (_thinkingOverlayTimer > ThinkingOverlayTimeout)
        UpdateOverlay(false);
}

void PurchaseFlowController::EndPurchaseFlow(const PurchaseEventData& result, const Delegate<>& onSucceeded,
                                             const Delegate<>& onFailed) {
    // Cleared before the callbacks, so that one of them can start the next purchase, such as a
    // retry from onFailed.
    _purchaseInProgress = false;
    UpdateOverlay(false);
    if (result.Status != PurchaseStatus::Success) {
        ExplainFailure(result);
        onFailed();
    } else if (_showRewardViewAfterPurchase) {
        // A successful result must carry its product here, as it is dereferenced.
        ShowReward(*result.Product, onSucceeded);
    } else {
        onSucceeded();
    }
}

void PurchaseFlowController::ShowReward(const ProductData& product, const Delegate<>& onSucceeded) {
    // Only an unspecified origin is replaced; DoPurchase sets the field anew for the next
    // purchase.
    if (_rewardOrigin == RewardOrigin::Default)
        _rewardOrigin = RewardOrigin::IngameCurrencyPurchase;
    const Ref<RewardViewSystem> views = SystemProvider::Instance()->GetSystem<RewardViewSystem>();
    // Drops a listener left by an earlier purchase, whose success would otherwise be reported
    // again with this one.
    views->OnLastRewardShown.RemoveAll(this);
    // Added before the view is asked for, so that its end cannot be missed. The caller hears of
    // success only after the last reward has been shown.
    views->OnLastRewardShown.Add(this, [this, views, onSucceeded] {
        views->OnLastRewardShown.RemoveAll(this);
        onSucceeded();
    });
    views->ShowRewardViewForProduct(product, _rewardPlacement, {}, _rewardOrigin);
}

void PurchaseFlowController::ExplainFailure(const PurchaseEventData& result) {
    // Every status but success is logged, while only Error also gets a banner.
    FirebaseCrashlyticsWrapper::Log(Format("[PurchaseFlowController] Error purchasing a product: {0}. Status: {1}",
                                           IdOf(result.Product), result.Status));
    if (result.Status == PurchaseStatus::Error) {
        const LocalizationManager& texts = AppManagers::Localization();
        // Goes through the panel's usual rules, so the warning is dropped while banners are not
        // allowed. The error must be set for this status; its code follows the description after a
        // space.
        UIManager::Instance()->DropdownPanel->HandleUserWarning(
            {.Header = texts.GetString(result.Error->HeaderLocalizationKey),
             .Description = Format("{0} {1}", texts.GetString(result.Error->DescriptionLocalizationKey),
                                   result.Error->GetInternalCodeFormatted())});
    }
}

} // namespace VORN::Tarnox
