#include "meta/social/PromoCodesManager.h"

#include "core/Guid.h"
#include "foundation/common/SystemProvider.h"
#include "meta/economy/RewardsManager.h"
#include "meta/rewards/RewardViewSystem.h"
#include "meta/social/PromoCodeRedeemResult.h"
#include "platform/HttpClient.h"
#include "profile/ProfileManager.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/menus/UISeenModel.h"
#include "services/accounts/backend/AppServices.h"
#include "services/analytics/attribution/AppUserAttribution.h"
#include "ui/ThinkingOverlay.h"
#include "ui/dialogs/UIDialogWindowStateInfo.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/SliceViewConfigMapping.h"
#include "ui/navigation/ViewConfigLibrary.h"

namespace VORN::Tarnox {

namespace {

/// What the wallet can take: a known type, a known currency, a value of at least one.
bool CanGrant(const Shared<RewardItemData>& reward) {
    if (!reward || reward->Type == RewardType::Default || reward->Value < 1)
        return false;
    return !reward->IsCurrency() || reward->GetCurrencyType() != CurrencyType::None;
}

UISeenModel* Seen() {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current;
    return profile ? profile->UISeen.get() : nullptr;
}

/// Until the model's changes so far are on disk, or a write of it has failed.
class SaveWaiter final : public Trackable {
public:
    explicit SaveWaiter(const ModelBase& model) : _model(&model) {
        AppManagers::Profiles().OnModelSaved.Add(
            this, [this](ModelBase& saved, bool written) { Done |= &saved == _model && (!written || !saved.Dirty); });
    }

    bool Done = false;

private:
    const ModelBase* _model;
};
} // namespace

void PromoCodesManager::Initialize() {
    if (const Shared<AppUserAttribution> attribution = AppCore::Instance().UserAttribution)
        attribution->RegisterToAttributionReceived({this, &PromoCodesManager::OnAttributionReceived});
}

void PromoCodesManager::OnAttributionReceived() {
    AppUserAttribution& attribution = *AppCore::Instance().UserAttribution;
    if (std::string code; attribution.TryGetAttribution(RedeemCodeAttributionKey, code))
        _pendingCodeToRedeem = std::move(code);
    if (_lazyClaiming && HasPendingRedeems()) {
        attribution.ClearAttribution(RedeemCodeAttributionKey);
        LazyClaim();
    }
}

Task<> PromoCodesManager::RedeemAllPending() {
    if (HasPendingRedeems()) {
        AppCore::Instance().UserAttribution->ClearAttribution(RedeemCodeAttributionKey);
        // Taken before the wait, so that a code arriving meanwhile is neither sent twice nor dropped.
        const std::string code = std::exchange(_pendingCodeToRedeem, {});
        _pendingToClaim.push_back(co_await Redeem(code));
    } else {
        co_await Yield();
    }
    _lazyClaiming = true;
}

Task<std::string> PromoCodesManager::KeyFor(std::string code) {
    UISeenModel* const seen = Seen();
    if (!seen)
        co_return std::string();
    if (const std::string* key = seen->PendingPromoRedemptions.Find(code))
        co_return *key;
    std::string key = Guid::NewGuid().ToCompactString();
    seen->PendingPromoRedemptions[code] = key;
    // On disk before the server is asked, so that a kill after the server has acted still finds the key. A write that
    // fails still leaves it for a retry in this process.
    const SaveWaiter waiter(*seen);
    seen->NotifyChanges();
    AppManagers::Profiles().ExecuteLocalSavePoint();
    co_await WaitUntil([&waiter] { return waiter.Done; });
    co_return key;
}

void PromoCodesManager::Forget(const std::string& code, const std::string& key) {
    UISeenModel* const seen = Seen();
    if (!seen || key.empty() || seen->PendingPromoRedemptions.ValueOr(code) != key)
        return;
    seen->PendingPromoRedemptions.erase(code);
    seen->NotifyChanges();
}

Task<PromoCodeRedeemResult> PromoCodesManager::Redeem(std::string code) {
    const std::string key = co_await KeyFor(code);
    const PromoCodeRedeemResponse answer = co_await AppServices::Instance().PromoCodes.RedeemPromoCode(code, key);
    if (!answer.IsSuccess) {
        _logger.ErrorFormat(" Error redeeming the code. - Status Code: {0} - Error: {1}",
                            Platform::StatusName(answer.StatusCode), answer.RawResponse);
        // A request that got no answer (offline, say), or one that the server failed, is the server being out of
        // reach, not a bad code. The server may have granted it all the same, so its key stays for the next try.
        const bool unanswered = answer.StatusCode >= InternalHttpStatusCode::INTERNAL_SERVER_ERROR;
        if (!unanswered)
            Forget(code, key);
        co_return PromoCodeRedeemResult::AsFailure(unanswered ? InternalHttpStatusCode::SERVER_UNAVAILABLE
                                                              : answer.StatusCode);
    }
    RewardList rewards;
    for (const Shared<RewardItemData>& reward : answer.Attachments) {
        if (CanGrant(reward))
            rewards.push_back(reward);
        else
            _logger.WarningFormat("The code {0} brought a reward that cannot be granted; it is skipped.", code);
    }
    if (answer.Attachments.empty()) {
        Forget(code, key);
        co_return PromoCodeRedeemResult::AsFailure(InternalHttpStatusCode::BAD_REQUEST);
    }
    CodeRedeemed.Raise(code);
    co_return PromoCodeRedeemResult{std::move(rewards), PromoCodeResultCode::Success, std::move(code), key};
}

Task<> PromoCodesManager::LazyClaim() {
    ThinkingOverlay::Show();
    co_await RedeemAllPending();
    ThinkingOverlay::Hide();
    if (HasPendingClaims())
        ConsumePending();
}

void PromoCodesManager::ConsumePending() {
    if (!_showing)
        ShowNext();
}

void PromoCodesManager::ShowNext() {
    _showing = !_pendingToClaim.empty();
    if (!_showing)
        return;
    const PromoCodeRedeemResult result = std::move(_pendingToClaim.front());
    _pendingToClaim.pop_front();
    // Each result waits for the one before it: a dialog opened over another would replace it.
    if (result.Result != PromoCodeResultCode::Success) {
        const std::string header = AppManagers::Localization().GetString(
            LocalizationHelper::NAMESPACE_UI, LocalizationHelper::ENTRY_PROMOCODES, "promoFailed");
        ViewConfigLibrary::ShowDialog(UIDialogWindowStateInfo::AsMessage(
            header, result.GetMessage(), UIDialogWindowHelper::DefaultOKText(), false, UIDialogWindowResult::Positive,
            {this, [this](UIDialogWindowResult) { ShowNext(); }}));
        return;
    }
    if (!result.Key.empty()) {
        // A second answer to the same attempt has been paid by the first. The entry goes in the rewards' save.
        UISeenModel* const seen = Seen();
        if (!seen || seen->PendingPromoRedemptions.ValueOr(result.Code) != result.Key) {
            ShowNext();
            return;
        }
        Forget(result.Code, result.Key);
    }
    AppManagers::Rewards().AddRewardsToWallet(result.Attachments, RewardOrigin::Promocodes);
    RewardViewSystem& rewardViews = *SystemProvider::Instance()->GetSystem<RewardViewSystem>();
    // The pass keeps the listeners that stood when it began.
    rewardViews.OnLastRewardShown.Add(this, &PromoCodesManager::ShowNext);
    rewardViews.ShowMultipleRewardViews(result.Attachments, RewardPlacement::Default);
    rewardViews.OnLastRewardShown.RemoveAll(this);
}

} // namespace VORN::Tarnox
