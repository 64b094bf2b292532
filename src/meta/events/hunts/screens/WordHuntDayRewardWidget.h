#pragma once

#include "ui/navigation/TabNavigation.h"
#include <optional>
#include <string>
#include <vector>

namespace VORN::Tarnox {

class RewardItemWidget;
class RichTextLocalized;
class WordHuntStateWidget;
struct RewardItemData;

/// One day of the word hunt's streak: its reward, "Day N" ("Day 7+" on the last), and whether it is today's or was
/// collected.
class WordHuntDayRewardWidget final : public Component {
public:
    static constexpr const char* DayKey = "ui.time.day";
    static constexpr const char* MaxStreakSuffix = "+";

    void SetData(const RewardItemData& reward, int streakTarget, bool isMaxStreak);
    void SetRewardStatus(bool isCurrentReward, bool wasCollected);

private:
    VORN_REFLECTED;

    Ref<RichTextLocalized> _dayStreakText;
    Ref<RewardItemWidget> _rewardWidget;
    bool _use3DModel = false;
    Ref<SceneObject> _currentDayElements; ///< May be unset.
    Ref<SceneObject> _collectedElements;  ///< May be unset.
};

/// What the day widgets show for a streak: which one is today's and which are collected.
struct WordHuntDayStatus {
    bool Current = false;
    bool Collected = false;
};
/// For `count` days: today's is the streak, or the streak less one once today's word is done, capped at the last day.
/// Days below the streak are collected, but the last only once today's word is done on it.
std::vector<WordHuntDayStatus> WordHuntDayStatuses(int count, int streak, bool completedToday);

} // namespace VORN::Tarnox
