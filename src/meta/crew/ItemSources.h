#pragma once

#include "core/Event.h"
#include "core/Ref.h"
#include "records/events/SchedulerData.h"
#include "records/events/TimeSlotStatus.h"

#include <string>
#include <string_view>

namespace VORN::Tarnox {

class ChallengeInstanceData;
struct BoardData;
struct CharacterData;
struct ScheduledPromotionData;
struct SkinnableItemData;

/// What a live event tells the crew of its characters and boards: which event features one, and that event's time
/// and name.
class EventItemSource {
public:
    virtual ~EventItemSource() = default;
    /// The id of an event that features it now; empty when none does.
    virtual std::string EventOfCharacter(const CharacterData& character) const = 0;
    virtual std::string EventOfBoard(const BoardData& board) const = 0;
    /// The same, but a daily event first: the one whose name the item's banner shows.
    virtual std::string MainEventOfCharacter(const CharacterData& character) const = 0;
    virtual std::string MainEventOfBoard(const BoardData& board) const = 0;
    virtual TimeSlotStatus EventTime(std::string_view eventId) const = 0;
    /// In the current language; empty when the event has no name.
    virtual std::string EventName(std::string_view eventId) const = 0;
};

/// What the weekend hunt tells the crew: whether a character is the one that it offers now.
class HuntItemSource {
public:
    virtual ~HuntItemSource() = default;
    virtual bool IsHuntCharacter(std::string_view characterId) const = 0;
};

/// What the challenges tell the crew of its items: the challenge that requires one or rewards one, and the way to
/// that challenge's popup.
class ChallengeItemSource {
public:
    virtual ~ChallengeItemSource() = default;
    /// The first running challenge that requires the item; null when none.
    virtual Shared<ChallengeInstanceData> ChallengeRequiring(const SkinnableItemData& item) const = 0;
    /// The first running challenge that offers the outfit (or the board's upgrade) as a reward; null when none.
    virtual Shared<ChallengeInstanceData> ChallengeRewardingCharacter(std::string_view characterId,
                                                                      std::string_view outfitId) const = 0;
    virtual Shared<ChallengeInstanceData> ChallengeRewardingBoard(std::string_view boardId,
                                                                  std::string_view upgradeId) const = 0;
    /// Opens the challenge's popup, with its related challenge.
    virtual void ShowChallenge(const ChallengeInstanceData& challenge) const = 0;
};

/// What the store tells the crew of a promotion that sells an item in a bundle: the action of its popup.
class PromotionItemSource {
public:
    virtual ~PromotionItemSource() = default;
    /// Opens the promotion's popup; empty when it has none to open.
    virtual Delegate<> OpenPromotion(const Shared<ScheduledPromotionData>& promotion) const = 0;
};

/// Where the crew's items come from besides the shop: the live events, the weekend hunt, the challenges and the
/// store's promotions. The app hands one to both crew managers as it builds them; a source left unset offers nothing,
/// as in a program that builds only the crew.
struct ItemSources {
    Shared<const EventItemSource> Events;
    Shared<const HuntItemSource> Hunt;
    Shared<const ChallengeItemSource> Challenges;
    Shared<const PromotionItemSource> Promotions;
};

} // namespace VORN::Tarnox
