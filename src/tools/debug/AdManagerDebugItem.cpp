/*
 * Drives the ad services by hand and writes each outcome into labels. A rewarded video runs in
 * stages: TriggerRV requests it, OnAdResponse plays it once loaded, and the listener callbacks
 * report how it ended. The interstitial is prepared at creation and shown on demand. Impressions
 * are followed only while the item is enabled, and disabling it also cancels a pending video
 * request.
 */
#include "tools/debug/AdManagerDebugItem.h"

#include "core/Format.h"
#include "core/Instance.h"
#include "core/Reflect.h"
#include "engine/scene/RectTransform.h"
#include "meta/ads/AdPlacementsManager.h"
#include "platform/FacebookSdk.h"
#include "records/AppManagers.h"
#include "services/ads/AdManager.h"
#include "services/ads/library/ImpressionData.h"
#include "services/ads/library/Placement.h"
#include "tools/debug/DebugPanelParts.h"
#include "ui/text/BaseLocalized.h"

namespace VORN::Tarnox {

namespace {

using DebugPanelParts::SetActive;
using DebugPanelParts::SetText;

// Names the placement both when the video is requested and when the ad is created, so what was
// loaded is what gets played.
constexpr const char* DebugVideoPlacement = "DailyVideo";

constexpr const char* ReturnToMainPlacement = "ReturnToMain";

const char* NameOf(Ads::AdStatus status) {
    switch (status) {
    case Ads::AdStatus::Ready: return "Ready";
    case Ads::AdStatus::Loading: return "Loading";
    case Ads::AdStatus::Playing: return "Playing";
    case Ads::AdStatus::Success: return "Success";
    case Ads::AdStatus::Failure: return "Failure";
    }
    // Reached only by a value outside the cases above. With no default case, compilers can warn
    // when an enumerator is added but not handled.
    return "Unknown";
}

const char* NameOf(Ads::ResponseStatus status) {
    switch (status) {
    case Ads::ResponseStatus::Timeout: return "Timeout";
    case Ads::ResponseStatus::Success: return "Success";
    case Ads::ResponseStatus::Cancel: return "Cancel";
    }
    return "Unknown";
}

} // namespace

void AdManagerDebugItem::OnCreate() {
    BaseDebugItem::OnCreate();
    // Asked for early, so that an interstitial can be ready by the time TriggerInsterstitial
    // checks for it.
    AppManagers::AdPlacements().PrepareInterstitials({InterstitialLocation::ReturnToMain}, nullptr);
}

void AdManagerDebugItem::Start() {
    SetText(_labelAppId, "-");
    SetText(_labelSegment, "-");
    SetActive(_userDataWarning, false);
    const bool loggedIn = Platform::FacebookSdk::Current().IsLoggedIn();
    SetActive(_toggleFacebook, loggedIn);
    SetActive(_labelFacebookLogin, !loggedIn);
    // Has to follow the SetActive calls, as the height counts only the rows that are active.
    Resize();
}

void AdManagerDebugItem::Resize() {
    if (!_panelLayoutGroup)
        return;
    float height = 0;
    for (const Transform* child : _panelLayoutGroup->GetTransform().Children()) {
        // Skips children that are not rectangles or are switched off. Two active rows of 40 and 60
        // with a spacing of 10 give 50 + 70 = 120, so the last row also has spacing below it; with
        // no active row the height is 0.
        if (const auto* row = dynamic_cast<const RectTransform*>(child); row && row->Owner().ActiveSelf())
            height += row->Size().y + _panelLayoutGroup->Spacing();
    }
    GetRectTransform().SetSizeOnAxis(1, height);
}

void AdManagerDebugItem::OnEnable() {
    Ads::AdManager::Instance().OnAdImpressionSuccess.Add(this, &AdManagerDebugItem::OnImpression);
}

void AdManagerDebugItem::OnDisable() {
    Ads::AdManager::Instance().OnAdImpressionSuccess.RemoveAll(this);
    // The member is emptied before Cancel runs, so code reached from the cancellation finds no
    // request pending, and disabling again has nothing to cancel.
    if (_rewardedVideoTokenSource)
        std::exchange(_rewardedVideoTokenSource, std::nullopt)->Cancel();
}

// Impressions are raised on the main thread here, so the label is written at once.
void AdManagerDebugItem::OnImpression(const Ads::ImpressionData& impression) {
    SetText(_lastAdapter, impression.AdNetwork);
}

void AdManagerDebugItem::SetInfo(std::string text) {
    SetText(_lastInfoAboutAds, std::move(text));
}

void AdManagerDebugItem::ValidateIntegration() {
    Ads::AdManager::Instance().ValidateIntegration();
}

void AdManagerDebugItem::TriggerInsterstitial() {
    // Checked separately so that the label tells an ad that is not loaded from one that was ready
    // but refused to show.
    if (!BaseInterstitialAd::IsReady(ReturnToMainPlacement))
        return SetInfo("Insterstitial Not Ready");
    SetInfo(_interstitialAd.TryShowInterstitial(ReturnToMainPlacement) ? "Insterstitial Shown"
                                                                       : "Insterstitial Not Shown");
}

void AdManagerDebugItem::TriggerRV() {
    // Written before the request, so an answer that arrives during the call replaces this text and
    // is not overwritten by it.
    SetInfo("RV Requested");
    // Only one request is kept at a time. The earlier one is cancelled before emplace destroys its
    // source and builds a fresh one for the new request.
    if (_rewardedVideoTokenSource)
        _rewardedVideoTokenSource->Cancel();
    _rewardedVideoTokenSource.emplace();
    AppManagers::AdPlacements().RequestRewardedVideo(DebugVideoPlacement, Ads::RequestType::Multiple,
                                                     *_rewardedVideoTokenSource,
                                                     {this, &AdManagerDebugItem::OnAdResponse}, true);
}

void AdManagerDebugItem::OnAdResponse(const Ads::AdResponse& response) {
    // Anything but success ends the attempt with the status on the label, for example "RV Load
    // Status: Timeout".
    if (response.Status != Ads::ResponseStatus::Success)
        return SetInfo(Format("RV Load Status: {0}", NameOf(response.Status)));
    Ads::AdManager& ads = Ads::AdManager::Instance();
    // Passing this item as listener brings the end of the video back to OnRewardedAdClosed or
    // OnRewardedAdWatchFailure. When playing starts, the label keeps its earlier text until one of
    // them is called.
    if (!ads.Play(ads.CreateRewardedAd(DebugVideoPlacement, this)))
        SetInfo("RV Not shown");
}

void AdManagerDebugItem::OnRewardedAdClosed(Ads::RewardedAdStatus status, const std::optional<Ads::Placement>&) {
    SetInfo(Format("RV Closed with {0}", NameOf(status)));
}

void AdManagerDebugItem::OnRewardedAdWatchFailure() {
    SetInfo("RV Failed");
}

VORN_REFLECT(AdManagerDebugItem, BaseDebugItem) {
    FIELDS(_panelLayoutGroup, _labelAppId, _labelSegment, _userDataWarning, _toggleFacebook, _labelFacebookLogin,
           _lastInfoAboutAds, _lastAdapter);
    METHODS(Resize, ValidateIntegration, TriggerInsterstitial, TriggerRV);
}

} // namespace VORN::Tarnox
