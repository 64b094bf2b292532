/*
 * Builds and tests the dotted paths that tell which menu node a badge belongs to. The builders
 * join a category, which may itself span several levels, with nodes and ids, so a badge for a
 * detail lies below the one for its menu. FilterMatchesPath() respects the borders between
 * segments, while the family tests at the end compare plain prefixes. The class holds no state;
 * the constants are the shared spelling, and since badges are stored with their paths, changing
 * one leaves saved badges under the old path.
 */
#pragma once

#include "core/Text.h"
#include "records/crew/BoardUpgradeIdentifier.h"
#include "records/crew/CharacterOutfitIdentifier.h"

#include <string>
#include <string_view>

namespace VORN::Tarnox {

/// The vocabulary of badge paths: segments joined by dots, from the main menu downwards.
class InGameNotificationsHelper {
public:
    static constexpr std::string_view Separator = ".";
    static constexpr std::string_view CategoryHunts = "hunts";
    static constexpr std::string_view CategoryCharacters = "me.characters";
    // A sibling of "me.characters", not a node below it: the two share their first letters, but no
    // dot follows them here.
    static constexpr std::string_view CategoryCharactersMain = "me.charactersMain";
    static constexpr std::string_view CategoryBoards = "me.boards";
    static constexpr std::string_view CategoryBoardsMain = "me.boardsMain";
    static constexpr std::string_view CategoryOffers = "shop.offers";
    static constexpr std::string_view CategoryShop = "shop.store";
    static constexpr std::string_view CategoryTopRun = "topRun";
    static constexpr std::string_view CategoryAchievements = "quests.achievements";
    static constexpr std::string_view CategoryMissions = "quests.missions";
    // Lies below CategoryHunts, so a filter of "hunts" also takes in the season's badges.
    static constexpr std::string_view CategorySeasonHunt = "hunts.season";
    static constexpr std::string_view CategoryInbox = "inbox";
    static constexpr std::string_view CategoryMain = "main";
    static constexpr std::string_view CategoryChallenge = "challenge";
    static constexpr std::string_view CategoryCalendar = "calendar";
    static constexpr std::string_view NodeFreeLootbox = "freeLootbox";
    static constexpr std::string_view NodeFreeTokenboxGift = "freeTokenboxGift";
    static constexpr std::string_view NodeFreeWeeklyFacebookGift = "weeklyFacebookGift";
    static constexpr std::string_view NodeAction = "action";
    static constexpr std::string_view NodeSeasonHunt = "season";
    static constexpr std::string_view NodeCoinOrKeySale = "coinOrKeySale";
    static constexpr std::string_view NodeLeaderboards = "leaderboards";
    // Used under several categories, such as "topRun.reward" and "calendar.reward"; the category
    // in front keeps the paths apart.
    static constexpr std::string_view NodeUnclaimedReward = "reward";
    static constexpr std::string_view NodeUnclaimedMegaReward = "megaReward";
    static constexpr std::string_view NodeMail = "mail";
    static constexpr std::string_view NodeNewChallenge = "newChallenge";
    static constexpr std::string_view NodeNewChallengeAccess = "newChallengeAccess";
    static constexpr std::string_view NodeNewDailyEvent = "newDailyEvent";
    static constexpr std::string_view NodeFTUE = "nodeFTUE";
    static constexpr std::string_view NodeNewMissionSetMultiplier = "nodeNewMissionSetMultiplier";
    static constexpr std::string_view NodeMissionCompleted = "missionCompleted";

    // The segments need to live only for the call, as the result is a string of its own. They are
    // joined as they are, so a dot inside an id adds a level to the path.
    static std::string BuildNotificationPath(std::initializer_list<std::string_view> segments) {
        return Join(segments, Separator);
    }
    /// `fullPath` without `nodePath` and the dot after it.
    static std::string GetRelativePath(std::string_view fullPath, std::string_view nodePath) {
        // The empty last segment makes the joined text end in a dot: for "me.boards.b1" and
        // "me.boards" it is "me.boards.", which leaves "b1". A path equal to the node has no such
        // dot and comes back unchanged.
        return Replace(fullPath, BuildNotificationPath({nodePath, ""}), "");
    }
    /// Whether `path` is `filter` or lies below it. An empty filter matches nothing.
    static bool FilterMatchesPath(std::string_view filter, std::string_view path) {
        // The rest after the filter must be empty or start with a dot. "me.boards" thus matches
        // "me.boards.b1", where ".b1" is left, but not "me.boardsMain", where "Main" is left.
        return !filter.empty() && path.starts_with(filter) &&
               (path.size() == filter.size() || path.substr(filter.size()).starts_with(Separator));
    }

    static std::string CharactersPath() { return std::string(CategoryCharacters); }
    static std::string CharacterNotification(std::string_view characterId) {
        return BuildNotificationPath({CategoryCharacters, characterId});
    }
    // Lies below the character's own path, so a filter for the character also matches the badges
    // of its outfits.
    static std::string OutfitNotification(std::string_view characterId, std::string_view outfitId) {
        return BuildNotificationPath({CategoryCharacters, characterId, outfitId});
    }
    static std::string MeCharactersMainPath() { return std::string(CategoryCharactersMain); }
    static std::string BoardsPath() { return std::string(CategoryBoards); }
    static std::string BoardNotification(std::string_view boardId) {
        return BuildNotificationPath({CategoryBoards, boardId});
    }
    // Gives "me.boards.b1.u1" for board "b1" and upgrade "u1"; the board comes first, so equal
    // upgrade ids on two boards stay apart.
    static std::string BoardUpgradeNotification(std::string_view boardId, std::string_view upgradeId) {
        return BuildNotificationPath({CategoryBoards, boardId, upgradeId});
    }
    static std::string MeBoardsMainPath() { return std::string(CategoryBoardsMain); }
    // Offers have a category beside the store, so IsStoreNotificationPath() is false for this
    // path.
    static std::string OffersFreeNonConsumable(std::string_view productId) {
        return BuildNotificationPath({CategoryOffers, productId});
    }
    static std::string ShopNotification(std::string_view elementId) {
        return BuildNotificationPath({CategoryShop, elementId});
    }
    // Gives the same path as ShopNotification(), so for one element the two badges can be told
    // apart only by their type.
    static std::string StoreLimitedTimeProducts(std::string_view elementId) {
        return BuildNotificationPath({CategoryShop, elementId});
    }
    static std::string FreeLootboxNotification() { return BuildNotificationPath({CategoryShop, NodeFreeLootbox}); }
    static std::string CoinOrKeySaleNotification() { return BuildNotificationPath({CategoryShop, NodeCoinOrKeySale}); }
    static std::string FreeTokenBoxGift() { return BuildNotificationPath({CategoryShop, NodeFreeTokenboxGift}); }
    static std::string WeeklyFacebookGift() {
        return BuildNotificationPath({CategoryShop, NodeFreeWeeklyFacebookGift});
    }
    // The same node as in FreeTokenBoxGift() but under "main": the paths differ, so removing the
    // badge at one leaves the other in place.
    static std::string FreeTokenBoxMain() { return BuildNotificationPath({CategoryMain, NodeFreeTokenboxGift}); }
    static std::string TopRunUnclaimedReward() { return BuildNotificationPath({CategoryTopRun, NodeUnclaimedReward}); }
    static std::string AchievementNotification(std::string_view id) {
        return BuildNotificationPath({CategoryAchievements, id});
    }
    // The index is a segment of its own: 2 gives "quests.missions.missionCompleted.2", and a
    // filter without the number matches every index.
    static std::string MissionCompletedNotification(int index) {
        return BuildNotificationPath({CategoryMissions, NodeMissionCompleted, std::to_string(index)});
    }
    // Tier 3 gives "hunts.season.reward.3", so each tier has its own badge.
    static std::string SeasonHuntRewardNotification(int tier) {
        return BuildNotificationPath({CategorySeasonHunt, NodeUnclaimedReward, std::to_string(tier)});
    }
    static std::string NewDailyEventNotification() { return BuildNotificationPath({CategoryHunts, NodeNewDailyEvent}); }
    static std::string NewChallengeNotification() {
        return BuildNotificationPath({CategoryChallenge, NodeNewChallenge});
    }
    // The id comes last, so a filter ending at the node before it covers this kind of badge for
    // all challenges.
    static std::string NewChallengeAccessNotification(std::string_view challengeID) {
        return BuildNotificationPath({CategoryChallenge, NodeNewChallengeAccess, challengeID});
    }
    static std::string ChallengeActionPath(std::string_view challengeID) {
        return BuildNotificationPath({CategoryChallenge, NodeAction, challengeID});
    }
    static std::string CalendarDailyGiftUnclaimed() {
        return BuildNotificationPath({CategoryCalendar, NodeUnclaimedReward});
    }
    static std::string CalendarMegaRewardUnclaimed() {
        return BuildNotificationPath({CategoryCalendar, NodeUnclaimedMegaReward});
    }
    // The count is added to the last segment without a dot: 3 gives "inbox.mail3". Another count
    // is therefore another path, and a filter has to be "inbox" to match them all, as "inbox.mail"
    // stops inside a segment.
    static std::string MailNotificationPath(int count) {
        return BuildNotificationPath({CategoryInbox, NodeMail}) + std::to_string(count);
    }
    // Goes below any path given, so a filter for that path matches this badge too.
    static std::string NotificationFTUE(std::string_view path) { return BuildNotificationPath({path, NodeFTUE}); }
    static std::string OutfitNotification(const CharacterOutfitIdentifier& id) {
        return OutfitNotification(id.Character, id.Outfit);
    }
    static std::string BoardUpgradeNotification(const BoardUpgradeIdentifier& id) {
        return BoardUpgradeNotification(id.Board, id.Upgrade);
    }

    // These take whole families, so "me.charactersMain" counts among the characters.
    static bool IsCharactersNotificationPath(std::string_view path) { return path.starts_with(CategoryCharacters); }
    static bool IsBoardsNotificationPath(std::string_view path) { return path.starts_with(CategoryBoards); }
    // Covers "shop.store" alone; a path under "shop.offers" does not count.
    static bool IsStoreNotificationPath(std::string_view path) { return path.starts_with(CategoryShop); }
    static bool IsAchievementNotificationPath(std::string_view path) { return path.starts_with(CategoryAchievements); }
    static bool IsSeasonHuntNotificationPath(std::string_view path) { return path.starts_with(CategorySeasonHunt); }
    static bool IsChallengeNotificationPath(std::string_view path) { return path.starts_with(CategoryChallenge); }
    // Tests the category and not the mail node, so it holds whatever count the path ends in.
    static bool IsMailNotificationPath(std::string_view path) { return path.starts_with(CategoryInbox); }
};

} // namespace VORN::Tarnox
