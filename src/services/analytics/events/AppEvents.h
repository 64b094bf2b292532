/*
 * Each event type fixes its event name in its constructor and takes its values later. The
 * Configure methods defined here call Clear() first, then chain AddParameter and return a
 * reference that can go straight to the logger. Rewarded ad events are filled in two steps
 * instead: ConfigureGeneric adds what is particular to the click or the serving, then one of the
 * ConfigureAs methods of RewardedAdEvent adds the placement. Two events translate a value on the
 * way: the save transfer turns a flag into text, and the consent event replaces one status by
 * another.
 */
#pragma once

#include "records/analytics/DataConsentModel.h"
#include "services/analytics/AnalyticsDataEvent.h"

// Analytics events of start-up, the account, privacy and the menus.

namespace VORN::Platform {
// A forward declaration is enough, as AdImpressionDataEvent::Configure takes the record by
// reference and is only declared here.
struct MediationImpression;
}

namespace VORN::Tarnox {

enum class TransferStatus { None, Requested, Failed, Successful };

struct BootstrapCompletedEvent : AnalyticsDataEvent {
    BootstrapCompletedEvent() : AnalyticsDataEvent("bootstrap_completed") {}
    // The consent status is passed as given, so Default stays Default here, unlike in
    // DataConsentEvent. att and age are adjacent ints, and swapping them at a call still compiles.
    AnalyticsDataEvent& Configure(std::string_view sequenceId, ConsentStatus consent, int att, int age,
                                  std::string_view region, bool isOnline, int64_t loadingTime) {
        return Clear()
            .AddParameter("sequence_id", sequenceId)
            .AddParameter("online", isOnline)
            .AddParameter("loading_time", loadingTime)
            .AddParameter("consent", consent)
            .AddParameter("att", att)
            .AddParameter("age", age)
            .AddParameter("region", region);
    }
};

struct NewProfileCreatedDataEvent : AnalyticsDataEvent {
    NewProfileCreatedDataEvent() : AnalyticsDataEvent("account_created") {}
    AnalyticsDataEvent& Configure(std::string_view id) { return Clear().AddParameter("user_id", id); }
};

// The flag becomes the text "Cloud" or "Local", while the status goes out as the enum value.
// Configure(true, TransferStatus::Failed) thus gives transfer "Cloud" and status Failed.
struct SaveGameTransferEvent : AnalyticsDataEvent {
    SaveGameTransferEvent() : AnalyticsDataEvent("save_game_transfer") {}
    AnalyticsDataEvent& Configure(bool isCloudTransfer, TransferStatus status) {
        return Clear().AddParameter("transfer", isCloudTransfer ? "Cloud" : "Local").AddParameter("status", status);
    }
};

struct SocialProviderLinkEvent : AnalyticsDataEvent {
    // Values meant for the status argument of Configure, which takes any text and does not check
    // it against these.
    static constexpr const char* AccountLinkedStatusDescription = "account_linked";
    static constexpr const char* AccountUnlinkedStatusDescription = "account_unlinked";
    static constexpr const char* LinkFailedStatusDescription = "linking_failed";

    // The event name is the same for linking, unlinking and a failed link; only the "status"
    // parameter tells them apart.
    SocialProviderLinkEvent() : AnalyticsDataEvent("social_link_requested") {}
    AnalyticsDataEvent& Configure(std::string_view providerId, std::string_view status) {
        return Clear().AddParameter("social_provider", providerId).AddParameter("status", status);
    }
};

struct AssetLoadCompletionDataEvent : AnalyticsDataEvent {
    AssetLoadCompletionDataEvent() : AnalyticsDataEvent("asset_load_completion") {}
    AnalyticsDataEvent& Configure(std::string_view id, bool success, int64_t milliseconds) {
        return Clear()
            .AddParameter("asset_id", id)
            .AddParameter("result", success)
            .AddParameter("latency", milliseconds);
    }
};

struct AgeDefinedDataEvent : AnalyticsDataEvent {
    AgeDefinedDataEvent() : AnalyticsDataEvent("age_gate") {}
    AnalyticsDataEvent& Configure(int age) { return Clear().AddParameter("age", age); }
};

struct DataConsentEvent : AnalyticsDataEvent {
    DataConsentEvent() : AnalyticsDataEvent("data_consent") {}
    AnalyticsDataEvent& Configure(ConsentStatus outcome) {
        // Default is reported as NotAsked, so the two cannot be told apart in the reports; any
        // other status passes through unchanged.
        return Clear().AddParameter("outcome", outcome == ConsentStatus::Default ? ConsentStatus::NotAsked : outcome);
    }
};

// The constants are the action texts for Configure, which sends whatever text it is given.
struct DataHandlingEvent : AnalyticsDataEvent {
    static constexpr const char* TermsOfUse = "TermsOfUse";
    static constexpr const char* PrivacyPolicy = "PrivacyPolicy";
    static constexpr const char* Confirm = "Confirm";

    DataHandlingEvent() : AnalyticsDataEvent("data_handling") {}
    AnalyticsDataEvent& Configure(std::string_view action) { return Clear().AddParameter("action", action); }
};

// Carries no parameters: the event's name is the whole message, and Configure only calls Clear().
struct ATTPromptShow : AnalyticsDataEvent {
    ATTPromptShow() : AnalyticsDataEvent("att_prompt_show") {}
    AnalyticsDataEvent& Configure() { return Clear(); }
};

// The status is sent as a plain int under "outcome", without translation to a name.
struct ATTPromptResponse : AnalyticsDataEvent {
    ATTPromptResponse() : AnalyticsDataEvent("att_prompt_response") {}
    AnalyticsDataEvent& Configure(int status) { return Clear().AddParameter("outcome", status); }
};

struct MailReadEvent : AnalyticsDataEvent {
    MailReadEvent() : AnalyticsDataEvent("mail_read") {}
    AnalyticsDataEvent& Configure(std::string_view id, std::string_view header, bool hasAttachment) {
        return Clear()
            .AddParameter("mail_id", id)
            .AddParameter("header", header)
            .AddParameter("has_attachment", hasAttachment);
    }
};

// The view's name goes out under Keys::ScreenNumber, the same key that PopupClosedEvent uses, so
// the two events of one popup can be matched by popup and view.
struct PopupDisplayedEvent : AnalyticsDataEvent {
    PopupDisplayedEvent() : AnalyticsDataEvent("popup_displayed") {}
    AnalyticsDataEvent& Configure(std::string_view popupId, std::string_view viewName) {
        return Clear().AddParameter(Keys::PopupId, popupId).AddParameter(Keys::ScreenNumber, viewName);
    }
};

// Adds to the popup and view of PopupDisplayedEvent how the popup was closed. The Action constants
// are the texts for that, but Configure accepts any other text too.
struct PopupClosedEvent : AnalyticsDataEvent {
    static constexpr const char* ActionDismiss = "Dismiss";
    static constexpr const char* ActionClaim = "Claim";
    static constexpr const char* ActionTimedOut = "TimedOut";
    static constexpr const char* ActionDoubleUp = "DoubleUp";

    PopupClosedEvent() : AnalyticsDataEvent("popup_closed") {}
    AnalyticsDataEvent& Configure(std::string_view popupId, std::string_view viewName, std::string_view action) {
        return Clear()
            .AddParameter(Keys::PopupId, popupId)
            .AddParameter(Keys::ScreenNumber, viewName)
            .AddParameter("action", action);
    }
};

struct SelectedMusicChangedDataEvent : AnalyticsDataEvent {
    SelectedMusicChangedDataEvent() : AnalyticsDataEvent("music_selection_updated") {}
    AnalyticsDataEvent& Configure(std::string_view id) { return Clear().AddParameter("selected_song_id", id); }
};

struct InterstitialAdServedEvent : AnalyticsDataEvent {
    InterstitialAdServedEvent() : AnalyticsDataEvent("interstitial_ad_served") {}
    AnalyticsDataEvent& Configure(std::string_view placementId, bool available) {
        return Clear().AddParameter(Keys::Placement, placementId).AddParameter(Keys::Available, available);
    }
};

struct AdImpressionDataEvent : AnalyticsDataEvent {
    AdImpressionDataEvent() : AnalyticsDataEvent("ad_impression") {}
    AnalyticsDataEvent& Configure(const Platform::MediationImpression& data);
};

struct AdLoadingTimeDataEvent : AnalyticsDataEvent {
    AdLoadingTimeDataEvent() : AnalyticsDataEvent("ad_loading_time") {}
    AnalyticsDataEvent& Configure(int64_t time) { return Clear().AddParameter("loading_ms", time); }
};

/// A sender calls the derived event's `ConfigureGeneric`, then one of these.
struct RewardedAdEvent : AnalyticsDataEvent {
    using AnalyticsDataEvent::AnalyticsDataEvent;

    // Does not call Clear(), because that would drop what ConfigureGeneric has just added. The
    // other two ConfigureAs methods end here, so the placement is written in one place.
    AnalyticsDataEvent& ConfigureAsDefault(std::string_view placement) {
        return AddParameter(Keys::Placement, placement);
    }
    // Numbers the placement from 1, counting the offer being made now: placement "revive" with 0
    // unlocked items gives "revive_1", and with 2 gives "revive_3". The placement is a std::string
    // so that it can be joined with +.
    AnalyticsDataEvent& ConfigureAsRevive(const std::string& placement, int unlockedBonusItems) {
        return ConfigureAsDefault(placement + "_" + std::to_string(unlockedBonusItems + 1));
    }
    // Numbers the ad about to be watched, and gives all ads beyond the fixed prizes one shared
    // suffix. With placement "daily" and 3 fixed prizes, 2 watched gives "daily_3" and 3 watched
    // gives "daily_extra".
    AnalyticsDataEvent& ConfigureAsDaily(const std::string& placement, int watchedToday, int fixedPrizesCount) {
        const int number = watchedToday + 1;
        return ConfigureAsDefault(placement + "_" + (number <= fixedPrizesCount ? std::to_string(number) : "extra"));
    }
};

// ConfigureGeneric returns RewardedAdEvent& so that a ConfigureAs method can be chained to it. The
// chain of AddParameter calls yields the base event type, which lacks those methods, hence the
// separate return of *this.
struct RewardedAdClickedEvent : RewardedAdEvent {
    RewardedAdClickedEvent() : RewardedAdEvent("rewarded_ad_clicked") {}
    RewardedAdEvent& ConfigureGeneric(bool isAdReady, std::string_view screen) {
        AddParameter(Keys::Available, isAdReady).AddParameter(Keys::Screen, screen);
        return *this;
    }
};

// Reports whether the ad was completed, where the click event reports whether one was ready; the
// screen and the chaining work the same way.
struct RewardedAdServedEvent : RewardedAdEvent {
    RewardedAdServedEvent() : RewardedAdEvent("rewarded_ad_served") {}
    RewardedAdEvent& ConfigureGeneric(bool completed, std::string_view screen) {
        AddParameter("completed", completed).AddParameter(Keys::Screen, screen);
        return *this;
    }
};

} // namespace VORN::Tarnox
