// What a player keeps of their things and settings when two devices meet. A field that is not named stays the device's.

#include "profile/versioning/MergeGameSnapshot.h"
#include "profile/versioning/MergeRules.h"
#include "profile/versioning/ModelMergers.h"
#include "records/ads/AdPlacementsModel.h"
#include "records/analytics/DataConsentModel.h"
#include "records/app/RateAppModel.h"
#include "records/crew/BoardsInventoryModel.h"
#include "records/crew/CharactersInventoryModel.h"
#include "records/economy/LootRolledModel.h"
#include "records/economy/RewardedPopupModel.h"
#include "records/economy/ShopModel.h"
#include "records/economy/WalletModel.h"
#include "records/menus/InGameNotificationsModel.h"
#include "records/menus/UISeenModel.h"
#include "records/powers/UpgradesModel.h"
#include "records/profile/IdentityModel.h"
#include "records/profile/SettingsModel.h"
#include "records/profile/UserStatsModel.h"
#include "records/run/TutorialModel.h"

namespace VORN::Tarnox {
namespace {

using namespace MergeRules;

/// Of boards or characters. A trial on this device becomes a possession when the cloud owns the item for good.
template <class Item>
void MergeInventory(OrderedMap<std::string, ExpirableValue<Shared<Item>>>& current,
                    const OrderedMap<std::string, ExpirableValue<Shared<Item>>>& other) {
    // The map key goes unread: entries are matched by the item's own ID. The current map gains
    // entries during the loop, so it must not be the same map as the other one.
    for (const auto& [key, theirs] : other) {
        // This check has to come before the lookup below, because indexing the map creates an
        // entry. An item without a value or ID would otherwise leave a blank one behind.
        if (!theirs.Value || theirs.Value->ID.empty())
            continue;
        ExpirableValue<Shared<Item>>& ours = current[theirs.Value->ID];
        // An empty slot is either new from the lookup or had no item before. It takes the whole
        // wrapper, so a cloud trial arrives with its own expiry.
        if (!ours.Value) {
            ours = theirs;
            continue;
        }
        ours.Value->Merge(*theirs.Value);
        // The merge above covers only the item, not how long it is owned. Permanence goes one way:
        // a cloud trial neither takes away a permanent item here nor changes the expiry of a trial
        // that the device already has.
        if (theirs.IsPermanent())
            ours.MakePermanent();
    }
}

// Amounts are compared per currency, not added, because both copies may hold the same earnings.
// With 300 coins here and 500 in the cloud the player ends with 500, not 800, and merging the same
// copy again changes nothing. The price is that coins earned separately on two devices do not add
// up.
class WalletModelMerger final : public TypedModelMerger<WalletModel> {
    void MergeInner(Model& source, const Model& other, const MergeGameSnapshot&) const override {
        MergeOrKeepHighest(source.Currencies, other.Currencies);
        MergeOrKeepTrue(source.CurrencyAllowedInRun, other.CurrencyAllowedInRun);
        MergeOrKeepHighest(source.LootBoxesOpened, other.LootBoxesOpened);
        MergeUnion(source.OwnedOnlyBuyOnceProducts, other.OwnedOnlyBuyOnceProducts);
        source.LootboxQueue.Merge(other.LootboxQueue);
    }
};

/// The answers that were given first hold.
class DataConsentModelMerger final : public TypedModelMerger<DataConsentModel> {
    void MergeInner(Model& source, const Model& other, const MergeGameSnapshot&) const override {
        if (other.RegistrationDate == DateTime() || other.Age == 0 || other.RegistrationDate > source.RegistrationDate)
            return;
        // Age, consent and date move as one set, so that a consent is not kept next to the age or
        // date of another answer.
        Take(source, other, &Model::Age, &Model::Consent, &Model::RegistrationDate);
        // Not determined is the iOS status before the player has answered the tracking prompt, so
        // it must not replace an answer that the device already holds.
        if (other.ATTAuthorizationStatus !=
            Ads::ATTrackingManagerAuthorizationStatus::ATTrackingManagerAuthorizationStatusNotDetermined)
            source.ATTAuthorizationStatus = other.ATTAuthorizationStatus;
    }
};

// A switch stays on only if it is on in both copies: music on here and off in the cloud gives off.
// Turning something off on one device therefore carries over, while turning it on again lasts only
// once both copies agree.
class SettingsModelMerger final : public TypedModelMerger<SettingsModel> {
    void MergeInner(Model& source, const Model& other, const MergeGameSnapshot&) const override {
        source.RemindersEnabled &= other.RemindersEnabled;
        source.TopRunFriendsVisible &= other.TopRunFriendsVisible;
        source.MusicEnabled &= other.MusicEnabled;
        source.SoundEnabled &= other.SoundEnabled;
        // An empty choice in the cloud copy leaves the device's track in place. Otherwise the
        // cloud's choice wins, with no comparison of which one is newer.
        if (!other.SelectedMusic.value_or("").empty())
            source.SelectedMusic = other.SelectedMusic;
    }
};

// Totals take the higher figure rather than the sum, as both copies may count the same runs: 40
// here and 55 in the cloud give 55, not 95. For the date fields the highest is the latest. Each
// field is settled on its own, so the result can mix figures from both copies.
class UserStatsModelMerger final : public TypedModelMerger<UserStatsModel> {
    void MergeInner(Model& source, const Model& other, const MergeGameSnapshot&) const override {
        KeepHighestOf(source, other, &Model::TotalRuns, &Model::TotalTimeInRuns, &Model::NumSessions,
                      &Model::DaysPlayed, &Model::TotalIAPs, &Model::TotalIAPCurrencySpent, &Model::LastIAPTier,
                      &Model::Highscore, &Model::LastStoredDailyLogin, &Model::LastDatePlayed,
                      &Model::PrevDateLastPlayed, &Model::LastIAPDate);
    }
};

/// The older account's identity wins.
class IdentityModelMerger final : public TypedModelMerger<IdentityModel> {
    void MergeInner(Model& source, const Model& other, const MergeGameSnapshot&) const override {
        // The date and the ID change together, because the date tells how old that very account
        // is. If the device's account was made on day 10 and the cloud's on day 4, the cloud's
        // pair is taken; on equal dates the device keeps its own.
        if (!other.ProfileID.empty() && other.CreationDate < source.CreationDate)
            Take(source, other, &Model::CreationDate, &Model::ProfileID);
        // Both flags are cleared whichever identity was kept, since a merge means that the account
        // already has a history.
        source.IsNewAccount = false;
        source.HasBeenMigratedFromMorve = false;
        // The name and picture do not follow the age check above: the cloud's are taken whenever
        // they are not empty, even if the device's account is the older one.
        if (!other.Name.empty())
            source.Name = other.Name;
        if (!other.ProfilePictureUrl.value_or("").empty())
            source.ProfilePictureUrl = other.ProfilePictureUrl;
    }
};

class BoardsInventoryModelMerger final : public TypedModelMerger<BoardsInventoryModel> {
    void MergeInner(Model& source, const Model& other, const MergeGameSnapshot&) const override {
        MergeInventory(source.OwnedBoards, other.OwnedBoards);
    }
};

class CharactersInventoryModelMerger final : public TypedModelMerger<CharactersInventoryModel> {
    void MergeInner(Model& source, const Model& other, const MergeGameSnapshot&) const override {
        MergeInventory(source.OwnedCharacters, other.OwnedCharacters);
    }
};

/// Whoever has a cloud copy has played before.
class TutorialModelMerger final : public TypedModelMerger<TutorialModel> {
    void MergeInner(Model& source, const Model& other, const MergeGameSnapshot& gameSnapshot) const override {
        // When the device has finished the tutorial, only the completion time is still open, and
        // the earlier one is kept. The hoverboard flags stay as they are.
        if (source.RunTutorialCompleted) {
            source.TutorialCompletionTime = GetOldest(source.TutorialCompletionTime, other.TutorialCompletionTime);
            return;
        }
        // The cloud's own tutorial flag is not consulted, as having a cloud copy is enough. All
        // three flags are set together, so that the player is not left with a finished tutorial
        // but a locked hoverboard. The time is that of the merge snapshot, not the cloud's.
        source.RunTutorialCompleted = source.HoverboardAllowed = source.FinalHoverboardNudgeShown = true;
        source.TutorialCompletionTime = gameSnapshot.DateTime;
    }
};

class InGameNotificationsMerger final : public TypedModelMerger<InGameNotificationsModel> {
    void MergeInner(Model& source, const Model& other, const MergeGameSnapshot&) const override {
        for (const auto& theirs : other.CurrentNotifications) {
            if (!theirs)
                continue;
            // Path and type together identify a notification, so two types under one path stay
            // separate. A match is merged in place, which keeps its position in the list; the rest
            // go to the end.
            if (const auto ours = source.GetById(theirs->Path, theirs->Type))
                ours->Merge(*theirs);
            else
                source.CurrentNotifications.push_back(theirs);
        }
    }
};

// Both answers are final once given on either device, so a true in one copy is enough and a merge
// cannot reset them.
class RateAppModelMerger final : public TypedModelMerger<RateAppModel> {
    void MergeInner(Model& source, const Model& other, const MergeGameSnapshot&) const override {
        source.HasRated |= other.HasRated;
        source.NeverAskForRating |= other.NeverAskForRating;
    }
};

class AdPlacementModelMerger final : public TypedModelMerger<AdPlacementsModel> {
    void MergeInner(Model& source, const Model& other, const MergeGameSnapshot&) const override {
        // The count belongs to its timestamp, so both are replaced together. With 3 revives at
        // time 10 here and 1 at time 20 in the cloud, the result is 1 at time 20; taking the
        // highest of each would give 3 at time 20, which neither device recorded.
        if (other.MultipleReviveTimestamp > source.MultipleReviveTimestamp)
            Take(source, other, &Model::MultipleReviveTimestamp, &Model::MultipleReviveCount);

        const DateTime ourReset = source.AdPlacementsDailyViews.LastCapReset;
        const DateTime theirReset = other.AdPlacementsDailyViews.LastCapReset;
        if (theirReset < ourReset || (theirReset == ourReset && other.TotalDailyCount > source.TotalDailyCount)) {
            Take(source, other, &Model::TotalDailyCount, &Model::DailyVideoRewardIndex, &Model::DailyVideoRewardsSeed,
                 &Model::AdPlacementsDailyViews);
        }
    }
};

// The later of each time is kept, so merging an older cloud copy cannot move either one back.
class RewardedPopupModelMerger final : public TypedModelMerger<RewardedPopupModel> {
    void MergeInner(Model& source, const Model& other, const MergeGameSnapshot&) const override {
        KeepHighestOf(source, other, &Model::LastTryItemReset, &Model::LastTimeOfflineEarningsGiven);
    }
};

class UISeenModelMerger final : public TypedModelMerger<UISeenModel> {
    void MergeInner(Model& source, const Model& other, const MergeGameSnapshot&) const override {
        // For the welcome flag the highest means that having seen it on one device is enough.
        KeepHighestOf(source, other, &Model::UpdateAppViewLastSeen, &Model::LastSeenPopupTime,
                      &Model::HasSeenFirstTimeWelcome);
        MergeUnion(source.FTUEPopupsSeen, other.FTUEPopupsSeen);
        MergeOrKeepNewest(source.ChallengesSeenData, other.ChallengesSeenData);
        MergeOrKeepTrue(source.LocalMailsSeen, other.LocalMailsSeen);
        // The map holds pointers, hence the dereferencing. The three figures are settled one by
        // one: 2 daily and 9 total views here against 3 and 7 in the cloud give 3 and 9.
        MergeOrKeepCustom(source.PopupSeenInfo, other.PopupSeenInfo, [](auto& ours, const auto& theirs) {
            KeepHighestOf(*ours, *theirs, &PopupSeenInfo::DailyTimesSeen, &PopupSeenInfo::TotalTimesSeen,
                          &PopupSeenInfo::LastSeenTime);
        });
        MergeOrKeepCustom(source.PromotionsSeenInfo, other.PromotionsSeenInfo, [](auto& ours, const auto& theirs) {
            KeepHighestOf(*ours, *theirs, &PromotionSeenInfo::NextShowTime, &PromotionSeenInfo::RemoveAtTime);
        });
        MergeOrKeepNewest(source.LastSeenTooltipIds, other.LastSeenTooltipIds);
    }
};

class ShopModelMerger final : public TypedModelMerger<ShopModel> {
    void MergeInner(Model& source, const Model& other, const MergeGameSnapshot&) const override {
        MergeUnion(source.SocialMediaRewardsClaimed, other.SocialMediaRewardsClaimed);
        KeepHighestOf(source, other, &Model::LastCollectedFreeLootboxTime, &Model::LastWeekFacebookGiftWasCollected,
                      &Model::FreeTokenBoxClaimed);
        // The record with the later offer time replaces ours as a whole, so its fields are not
        // mixed with those of an earlier offer. On equal times the device's stays.
        MergeOrKeepCustom(source.ResolvedPromotions, other.ResolvedPromotions, [](auto& ours, const auto& theirs) {
            if (theirs->OfferTime > ours->OfferTime)
                *ours = *theirs;
        });
    }
};

class UpgradesModelMerger final : public TypedModelMerger<UpgradesModel> {
    void MergeInner(Model& source, const Model& other, const MergeGameSnapshot&) const override {
        // When this callback decides, the modifier with the greater value is taken complete with
        // whatever else it carries. On a tie the device's stays.
        MergeOrKeepLongest(source.ActiveModifiers, other.ActiveModifiers, [](auto& ours, const auto& theirs) {
            if (theirs.Value > ours.Value)
                ours = theirs;
        });
        MergeOrKeepHighest(source.PowerupLevels, other.PowerupLevels);
    }
};

// The cloud's sync time is taken without a comparison, even if it is the earlier one.
class CloudSyncModelMerger final : public TypedModelMerger<CloudSyncModel> {
    void MergeInner(Model& source, const Model& other, const MergeGameSnapshot&) const override {
        source.LastSync = other.LastSync;
    }
};

// Rolled loot is matched by ID, and the record with the later update day wins whole: day 12 here
// against day 15 in the cloud takes the cloud's, while equal days keep the device's.
class LootRolledMerger final : public TypedModelMerger<LootRolledModel> {
    void MergeInner(Model& source, const Model& other, const MergeGameSnapshot&) const override {
        auto& entries = source.LootRolledEntries;
        for (const auto& theirs : other.LootRolledEntries) {
            if (!theirs)
                continue;
            bool isKnown = false;
            // There is no early exit, so each of our entries with this ID is brought up to date,
            // not just the first.
            for (const auto& ours : entries) {
                if (!ours || ours->Id != theirs->Id)
                    continue;
                isKnown = true;
                if (ours->LastUpdateDay < theirs->LastUpdateDay)
                    *ours = *theirs;
            }
            // Adding waits until the inner loop is done, because growing the list while it is
            // being walked would invalidate the iterators. Later rounds see the new entry, so an
            // ID that the cloud lists twice is added only once.
            if (!isKnown)
                entries.push_back(theirs);
        }
    }
};

} // namespace

// Registers all mergers up front, so the object is ready for use once it is constructed.
ModelMergers::ModelMergers() {
    AddPlayerMergers();
    AddEventMergers();
}

// A merger takes effect only through this list. The classes are local to this file, so a new one
// that is not added here still compiles but is never used.
void ModelMergers::AddPlayerMergers() {
    Add<WalletModelMerger, DataConsentModelMerger, SettingsModelMerger, UserStatsModelMerger, IdentityModelMerger,
        BoardsInventoryModelMerger, CharactersInventoryModelMerger, TutorialModelMerger, InGameNotificationsMerger,
        RateAppModelMerger, AdPlacementModelMerger, RewardedPopupModelMerger, UISeenModelMerger, ShopModelMerger,
        UpgradesModelMerger, CloudSyncModelMerger, LootRolledMerger>();
}

} // namespace VORN::Tarnox
