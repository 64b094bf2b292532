#pragma once

#include "core/OrderedMap.h"
#include "records/menus/PopupType.h"
#include "records/profile/ModelBase.h"

#include <string>
#include <string_view>
#include <vector>

namespace VORN::Tarnox {

struct CrossPromotionPopupEntry;

/// How often a popup was shown.
struct PopupSeenInfo {
    DateTime LastSeenTime;
    int TotalTimesSeen = 0;
    int DailyTimesSeen = 0;   ///< On the day of LastSeenTime.
    int SessionTimesSeen = 0; ///< Since the game started; not stored.

    /// Compares the day of the year only.
    void CheckIfNeedsDailyReset(DateTime time);
    /// Counts a display; the caller saves.
    void SetSeenAt(DateTime time);
    std::string ToString() const;
};

/// The cool-down of a promotion's popup.
struct PromotionSeenInfo {
    DateTime NextShowTime;
    DateTime RemoveAtTime;
};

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

    DateTime UpdateAppViewLastSeen;
    std::vector<std::string> FTUEPopupsSeen;
    bool HasSeenFirstTimeWelcome = false;
    std::string LastSeenDailyEvent;
    std::string LastSeasonShownId; ///< The featured city that was last announced.
    std::string LastChallengePopupSeen;
    OrderedMap<std::string, bool> LocalMailsSeen;
    OrderedMap<std::string, DateTime> LastSeenTooltipIds;
    OrderedMap<PopupType, Shared<Tarnox::PopupSeenInfo>> PopupSeenInfo;
    DateTime LastSeenPopupTime; ///< When the queue last opened any popup.
    OrderedMap<std::string, Shared<PromotionSeenInfo>> PromotionsSeenInfo;
    OrderedMap<std::string, DateTime> ChallengesSeenData; ///< The start of the instance that was introduced.
    OrderedMap<std::string, Shared<Tarnox::PopupSeenInfo>> CrossPromotionsPopupSeen;
};

} // namespace VORN::Tarnox
