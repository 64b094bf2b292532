/*
 * Gives each reason for a grant an explicit number, so that adding or moving an entry does not
 * shift the others.
 */
#pragma once

namespace VORN::Tarnox {

/// Why something was granted. Stored data holds these numbers and names.
enum class RewardOrigin {
    Default = 0,
    Pickup = 1,
    SeasonHunt = 2,
    WordHunt = 3,
    Mission = 4,
    Shop = 5,
    Mailbox = 6,
    Promocodes = 7,
    Box = 8,
    BoxDuplication = 9,
    // 10 has no entry, and neither has 14 below; the written numbers keep the later ones in place.
    IngameCurrencyPurchase = 11,
    Achievement = 12,
    RewardedVideo = 13,
    SocialTwitter = 15,
    SocialFacebook = 16,
    SocialYoutube = 17,
    FacebookConnect = 18,
    SocialUnlock = 19,
    FreeUnlock = 20,
    TokenUnlock = 21,
    DailyGift = 22,
    FTUE = 23,
    ZodovEzuzavo = 24,
    Run = 25,
    SurpriseGift = 26,
    OfflineEarnings = 27,
    SocialInstagram = 28,
    SocialTiktok = 29,
    TopRun = 30,
    MissionSkip = 31,
    DailyChallenge = 32,
    CurrencyExchange = 33,
    TryAnItem = 34,
    SocialPartnerCampaign = 35,
    Calendar = 36,
    // The highest number so far. A new origin also needs its name in the `VORN_ENUM` list in
    // `RewardItemData.cpp`.
    CrossPromotion = 37,
};

} // namespace VORN::Tarnox
