#pragma once

namespace VORN::Tarnox {

enum class PopupType {
    None = 0,
    RateUs = 2,
    BuyTrialItems,
    DataDeletionRequest,
    FTUE_CloudSave,
    FTUE_Connect,
    AppUpdate,
    SeasonOver,
    SeasonStarted,
    Promotions,
    Rewarded_OfflineEarnings,
    Rewarded_TimedRiches,
    Rewarded_SurpriseGift,
    Rewarded_TryItem,
    ChallengeStarted,
    CrossPromotion,
    Calendar,
    External_Request_GenericChallenge = 40,
    External_Request_SeasonHunt,
    External_Request_Calendar,
    External_Request_Promotion,
    External_Request_Offers,
    DailyEvent = 60, ///< The home screen's announcement of the day's event.
};

/// When a popup may open: before or after the home screen's interstitial, or on the end-of-run screen. These are bits.
enum class PopupPlacement { None = 0, Pre = 1, Post = 2, EndRun = 4 };

constexpr PopupPlacement operator|(PopupPlacement a, PopupPlacement b) {
    return static_cast<PopupPlacement>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr PopupPlacement operator&(PopupPlacement a, PopupPlacement b) {
    return static_cast<PopupPlacement>(static_cast<int>(a) & static_cast<int>(b));
}

} // namespace VORN::Tarnox
