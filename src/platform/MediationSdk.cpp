/*
 * Plays the part of an ad service with a few flags. A show is refused or handed to
 * `PlaceholderAd::Present`, and the opened event and impression follow; the screen later calls
 * back to report the ad watched or closed. Both kinds of ad share `_isShowing`, so only one can be
 * up at a time.
 */
#include "platform/MediationSdk.h"

#include "core/Guid.h"
#include "core/Threads.h"
#include "platform/Preferences.h"

namespace VORN::Platform {
namespace {

class PlaceholderMediation final : public MediationSdk, public Trackable {
public:
    void Init(const Settings& settings) override {
        // Kept for later too: it decides whether closing a video loads the next.
        _loadsByItself = !settings.ManualLoadRewardedVideo;
        if (_loadsByItself)
            LoadManualRewardedVideo();
    }

    std::string AdvertisingId() override {
        constexpr const char* Key = "AdvertisingId";
        // Made on first use and saved, so later calls give the same identifier.
        if (!Preferences::HasKey(Key)) {
            Preferences::SetString(Key, Guid::NewGuid().ToString());
            Preferences::Save();
        }
        return Preferences::GetString(Key);
    }

    bool IsRewardedVideoAvailable() const override { return _hasVideo; }
    void LoadManualRewardedVideo() override {
        // Availability is set by a task posted to the main thread, and listeners hear of it from
        // there.
        MainThread::Post(Delegate<>(this, [this] { SetHasVideo(true); }));
    }

    void ShowRewardedVideo(const std::string& placement) override {
        if (const auto error = Refusal(_hasVideo))
            return OnRewardedVideoShowFailed.Raise(error);
        PlaceholderAd::Present({
            .IsRewarded = true,
            .OnWatched = {this, [this, placement] { OnRewardedVideoRewarded.Raise(placement, "reward", 1); }},
            .OnClosed = {this, &PlaceholderMediation::CloseRewardedVideo},
        });
        // Set before any event is raised, so a listener that tries to show another ad gets error
        // 2.
        _isShowing = true;
        // Showing uses the video up, which listeners hear before they hear that it opened.
        SetHasVideo(false);
        OnRewardedVideoOpened.Raise();
        ReportImpression("rewarded_video", placement);
    }

    bool IsInterstitialReady() const override { return _hasInterstitial; }
    // Takes effect at once and raises no event. Nothing clears the flag again, so one load serves
    // every later show.
    void LoadInterstitial() override { _hasInterstitial = true; }

    // There is always a next one, so every location that was told "ready" can show its own.
    void ShowInterstitial(const std::string& placement) override {
        if (const auto error = Refusal(_hasInterstitial))
            return OnInterstitialFailed.Raise(error);
        PlaceholderAd::Present({.OnClosed = {this, &PlaceholderMediation::CloseInterstitial}});
        _isShowing = true;
        OnInterstitialOpened.Raise();
        ReportImpression("interstitial", placement);
    }

private:
    // The first reason that applies wins: with an ad showing and none loaded, the error is 2, not
    // 3. Empty means that the ad may be shown.
    std::optional<MediationError> Refusal(bool isLoaded) const {
        if (!PlaceholderAd::Present)
            return MediationError{1, "There is no screen to show an ad on"};
        if (_isShowing)
            return MediationError{2, "Another ad is showing"};
        if (!isLoaded)
            return MediationError{3, "No ad is loaded"};
        return std::nullopt;
    }

    void SetHasVideo(bool hasVideo) {
        // Raises the event on a change only, so loading while a video is already there stays
        // silent.
        if (std::exchange(_hasVideo, hasVideo) != hasVideo)
            OnRewardedVideoAvailabilityChanged.Raise(hasVideo);
    }

    void CloseRewardedVideo() {
        // Cleared before the event, so a listener may show the next ad from within it.
        _isShowing = false;
        OnRewardedVideoClosed.Raise();
        if (_loadsByItself)
            LoadManualRewardedVideo();
    }

    void CloseInterstitial() {
        _isShowing = false;
        OnInterstitialClosed.Raise();
    }

    void ReportImpression(const std::string& adUnit, const std::string& placement) {
        // Journalled before the event is raised, so the line is attempted whatever the listeners
        // do.
        _journal.Append("impression", {{"ad_unit", adUnit}, {"placement", placement}});
        OnImpressionData.Raise({.AuctionId = Guid::NewGuid().ToString(),
                                .AdUnit = adUnit,
                                .Placement = placement,
                                .AdNetwork = "placeholder"});
    }

    Journal _journal{"ads"};
    bool _loadsByItself = true;
    bool _hasVideo = false;
    bool _hasInterstitial = false;
    bool _isShowing = false;
};

} // namespace

std::shared_ptr<MediationSdk> MediationSdk::CreateDefault() {
    return std::make_shared<PlaceholderMediation>();
}

} // namespace VORN::Platform
