#pragma once

#include "core/OrderedMap.h"
#include "records/economy/RewardItemData.h"
#include "records/menus/PopupSeenInfo.h"
#include "records/menus/PopupType.h"
#include "records/menus/PromotionSeenInfo.h"
#include "records/profile/ModelBase.h"

#include <string>
#include <string_view>
#include <vector>

namespace VORN::Tarnox {

struct CrossPromotionPopupEntry;
/// What the player has already been shown. The get-or-create methods alone do not save.
class UISeenModel : public ModelBase {
public:
    static constexpr std::string_view FilePath = "ui_seen.json";

    std::string_view Identifier() const override { return "UISeen"; }
    std::string_view FileName() const override { return FilePath; }

    void UpdateAppUpdatedViewLastSeen();
    void AddFTUEPopup(std::string_view id);
    bool HasBeenSeen(std::string_view id) const;
    void AddSeenLocalMail(std::string_view id);
    void MarkFirstTimeWelcome();
    void SetLastSeenSeason(std::string seasonId);
    void SetLastSeenDailyEvent(std::string value);
    void MarkTooltipAsSeen(std::string_view tooltipId, DateTime nowTime);

    void MarkChallengeFTUEAsSeen(std::string_view challengeId, DateTime startDate);
    bool HasSeenChallengeFTUE(std::string_view challengeId, DateTime startDate) const;
    void MarkChallengePopupAsSeen(std::string challengeId);

    Shared<Tarnox::PopupSeenInfo> GetOrCreatePopupSeenInfo(PopupType type);
    /// Does not reset the daily count.
    void MarkPopupAsSeen(Tarnox::PopupSeenInfo& info, DateTime time, bool updateTime, bool updateCounts);
    Shared<Tarnox::PopupSeenInfo> GetOrCreateCrossPromotionPopupSeenInfo(std::string_view key);
    Shared<Tarnox::PopupSeenInfo> GetOrCreateCrossPromotionPopupSeenInfo(const CrossPromotionPopupEntry& entry);

    Shared<PromotionSeenInfo> GetOrCreatePromotionSeenInfo(std::string_view key);
    Shared<PromotionSeenInfo> CreateOrUpdatePromotionSeenInfo(std::string_view key, DateTime nowTime,
                                                              int cooldownSeconds);
    void ClearOldPromotionSeenInfos(DateTime nowTime);

    DateTime UpdateAppViewLastSeen; ///< When the update prompt was last shown; only merges read it.
    /// Ids of the first-time popups already shown; a listed id is not shown again.
    std::vector<std::string> FTUEPopupsSeen;
    bool HasSeenFirstTimeWelcome = false; ///< Whether the first-time welcome was shown; only merges read it.
    std::string LastSeenDailyEvent;       ///< The daily event last announced.
    /// The featured city that was last announced, in any letter case; another city announces again.
    std::string LastSeasonShownId;
    std::string LastChallengePopupSeen;           ///< The challenge whose popup was last shown.
    OrderedMap<std::string, bool> LocalMailsSeen; ///< By mail id; true for read. Conditions on read mail ask it.
    /// By mail id: a claim that the server may have answered before its gift was saved. The gift is granted once,
    /// from here when the server has nothing left to give, and the entry goes in the same save.
    OrderedMap<std::string, RewardList> PendingMailClaims;
    /// By promo code: the key of a redemption whose answer has not been read, or whose rewards are not yet paid. A
    /// retry sends the same key, and the entry goes in the same save as the rewards.
    OrderedMap<std::string, std::string> PendingPromoRedemptions;
    OrderedMap<std::string, DateTime> LastSeenTooltipIds; ///< By tooltip id; the tooltip waits its cooldown from then.
    /// By popup type; an unknown type name is dropped.
    OrderedMap<PopupType, Shared<Tarnox::PopupSeenInfo>> PopupSeenInfo;
    /// When the queue last opened any popup; the next waits the popups' interval, unless this is in the future.
    DateTime LastSeenPopupTime;
    /// By promotion id; a null entry is dropped at start.
    OrderedMap<std::string, Shared<PromotionSeenInfo>> PromotionsSeenInfo;
    /// By challenge id: the start of the instance that was introduced; only merges read it.
    OrderedMap<std::string, DateTime> ChallengesSeenData;
    /// By cross-promotion id.
    OrderedMap<std::string, Shared<Tarnox::PopupSeenInfo>> CrossPromotionsPopupSeen;
};

} // namespace VORN::Tarnox
