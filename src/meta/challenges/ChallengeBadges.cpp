/*
 * Rebuilds the challenge notifications of a profile and dates the event badges on crew items.
 * TellBadges clears the old notifications, asks the manager about one challenge after another, and
 * broadcasts once at the end. WatchBadges hooks the two manager events after which a caller should
 * tell the badges again. The item overloads share one helper, which takes its end time from the
 * challenge that the manager finds for the item.
 */
#include "meta/challenges/ChallengeBadges.h"

#include "meta/challenges/ChallengeManager.h"
#include "meta/shared/badges/InGameNotificationsManager.h"
#include "records/AppCore.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "records/crew/BoardData.h"
#include "records/crew/CharacterData.h"
#include "records/menus/InGameNotificationsHelper.h"
#include "records/time/AppTime.h"

namespace VORN::Tarnox {

void ChallengeBadges::TellBadges(InGameNotificationsManager& badges) {
    using Helper = InGameNotificationsHelper;
    if (!badges.HasProfile())
        return;
    // Clearing comes first, so a badge whose reason has gone is simply not added again. Entries
    // without a path go too.
    badges.RemoveNotifications([](const InGameNotificationInstance& instance) {
        return Helper::IsChallengeNotificationPath(instance.Path) || instance.Path.empty();
    });
    const std::vector<Shared<ChallengeInstanceData>> challenges = _challenges.GetAllChallenges();
    const DateTime now = AppCore::Time().ClientTime();
    // Finds another challenge that names this one as related. If A names B, B gets A and A gets
    // null, so only A of the pair can wear the badge for a new challenge.
    const auto namedAsRelatedBy = [&](const ChallengeInstanceData& challenge) -> Shared<ChallengeInstanceData> {
        for (const Shared<ChallengeInstanceData>& other : challenges)
            if (other.get() != &challenge && !other->RelatedChallenge.empty() &&
                other->RelatedChallenge == challenge.ChallengeID)
                return other;
        return nullptr;
    };
    for (const Shared<ChallengeInstanceData>& challenge : challenges) {
        const Shared<ChallengeInstanceData> relatedBy = namedAsRelatedBy(*challenge);
        if (_challenges.DoesPlayerQualify(*challenge) && challenge->IsRunning(now) && !relatedBy &&
            !challenge->MarkAsSeen)
            badges.AddOrUpdateNotification(Helper::NewChallengeAccessNotification(challenge->ChallengeID),
                                           UINotificationType::Generic, DateTime(), true);
        // When both of a pair have an exclusive reward waiting, the badge goes to the one that
        // names the other.
        if (challenge->HasUnclaimedExclusiveReward() && relatedBy && relatedBy->HasUnclaimedExclusiveReward())
            continue;
        // An unclaimed elite reward calls for action only once the challenge is over; an exclusive
        // one does so at once.
        const bool action = challenge->HasUnclaimedExclusiveReward() ||
                            (challenge->HasUnclaimedEliteReward() && !challenge->IsRunning(now)) ||
                            _challenges.IsEliteEligible(*challenge);
        if (action)
            badges.AddOrUpdateNotification(Helper::ChallengeActionPath(challenge->ChallengeID),
                                           UINotificationType::Generic, DateTime(), false);
    }
    badges.TryToBroadcastChange();
}

void ChallengeBadges::WatchBadges(Trackable& badges, const std::function<void()>& changed) {
    _challenges.OnEliteChallengeJoined.Add(&badges, [changed] { changed(); });
    _challenges.OnUpdateChallengeNotifications.Add(&badges, [changed] { changed(); });
}

namespace {

/// A challenge's item wears its badge until the challenge ends, while the player does not own it.
ItemBadgeTime ChallengeItemBadge(const ChallengeManager& challenges, const SkinnableItemData& item, bool owned) {
    if (owned)
        return {};
    const Shared<ChallengeInstanceData> challenge = challenges.GetChallengeForItem(item);
    return challenge ? ItemBadgeTime{.Decides = true, .Until = challenge->EndDate} : ItemBadgeTime();
}

} // namespace

ItemBadgeTime ChallengeBadges::EventBadgeOn(const CharacterData& character, bool owned) const {
    return ChallengeItemBadge(_challenges, character, owned);
}

ItemBadgeTime ChallengeBadges::EventBadgeOn(const BoardData& board, bool owned) const {
    return ChallengeItemBadge(_challenges, board, owned);
}

} // namespace VORN::Tarnox
