/*
 * Classifies, compares and copies rewards, and defines how they and their enums are stored. `==`
 * takes ids literally, while `MatchesContent` first parses those of boards and characters, so two
 * spellings of one outfit can match there and still be unequal.
 */
#include "records/economy/RewardItemData.h"

#include "records/economy/RewardIDValidator.h"
#include "json/EnumAsString.h"
#include "json/IgnoreIfDefault.h"
#include "json/SerializedAs.h"
#include "json/schema/MinimumValueAttribute.h"
#include "json/schema/RequiredAttribute.h"

namespace VORN::Tarnox {

// Characters, boards, cities, `Powerup` and `Default` give false. A type added to the enum also
// counts as not consumable until it is listed here.
bool RewardItemData::IsConsumable() const {
    return IsCurrency() || Type == RewardType::LootBox || Type == RewardType::Trophy || Type == RewardType::Upgrade ||
           Type == RewardType::SeasonHuntToken || Type == RewardType::ScoreMultiplier;
}

bool RewardItemData::operator==(const RewardItemData& other) const {
    // `Claimed` and `RewardOrigin` are left out; `Equals` adds the first of them.
    return Type == other.Type && ID == other.ID && Value == other.Value && Multiplier == other.Multiplier;
}

bool RewardItemData::MatchesContent(const RewardItemData& other) const {
    // The amount counts but `Multiplier` does not: 5 against 10 of one currency fails here, while
    // multipliers of 0 and 2 make no difference.
    if (Type != other.Type || Value != other.Value)
        return false;
    // Both types are equal by now, so the other id can be parsed as the same kind.
    if (IsBoard())
        return GetBoardUpgradeId() == other.GetBoardUpgradeId();
    if (IsCharacter())
        return GetCharacterOutfitId() == other.GetCharacterOutfitId();
    return ID == other.ID;
}

Shared<RewardItemData> RewardItemData::Clone() const {
    auto clone = New<RewardItemData>(*this);
    // The copy above takes over every member, so the flag has to be cleared afterwards;
    // `RewardOrigin` stays as it was.
    clone->Claimed = false;
    return clone;
}

VORN_ENUM(RewardType, Default, LootBox, Currency, Character, Trophy, Hoverboard, City, Upgrade, Powerup,
          SeasonHuntToken, ScoreMultiplier);
VORN_ENUM(RewardOrigin, Default, Pickup, SeasonHunt, WordHunt, Mission, Shop, Mailbox, Promocodes, Box, BoxDuplication,
          IngameCurrencyPurchase, Achievement, RewardedVideo, SocialTwitter, SocialFacebook, SocialYoutube,
          FacebookConnect, SocialUnlock, FreeUnlock, TokenUnlock, DailyGift, FTUE, ZodovEzuzavo, Run, SurpriseGift,
          OfflineEarnings, SocialInstagram, SocialTiktok, TopRun, MissionSkip, DailyChallenge, CurrencyExchange,
          TryAnItem, SocialPartnerCampaign, Calendar, CrossPromotion);

// `RewardOrigin` has no entry, so a reward read from storage starts at `Default` again, whatever
// its origin was before.
VORN_REFLECT(RewardItemData) {
    FIELD(Type, SerializedAs("type"), EnumAsString(), IgnoreIfDefault());
    FIELD(ID, SerializedAs("id"), RewardIDValidator());
    FIELD(Value, SerializedAs("value"), MinimumValueAttribute(1));
    // The minimum is 0 and not 1 as for the value, because 0 is the default.
    FIELD(Multiplier, SerializedAs("multiplier"), IgnoreIfDefault(), MinimumValueAttribute(0));
    FIELD(Claimed, SerializedAs("claimed"), IgnoreIfDefault());
}

} // namespace VORN::Tarnox
