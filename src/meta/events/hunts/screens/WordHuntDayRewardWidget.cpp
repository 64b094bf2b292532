/*
 * Shows one day of the streak and works out the marks for a whole row of days.
 * `WordHuntDayStatuses` is a pure function of its arguments; its two flags for a day are what
 * `SetRewardStatus` takes.
 */
#include "meta/events/hunts/screens/WordHuntDayRewardWidget.h"
#include "meta/events/hunts/screens/WordHuntStateWidget.h"

#include "core/Format.h"
#include "core/Reflect.h"
#include "meta/events/hunts/WordHuntManager.h"
#include "meta/rewards/widgets/RewardItemWidget.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppManagers.h"
#include "records/economy/RewardItemData.h"
#include "records/events/WordHuntModel.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/text/RichTextLocalized.h"

#include <algorithm>

namespace VORN::Tarnox {

void WordHuntDayRewardWidget::SetData(const RewardItemData& reward, int streakTarget, bool isMaxStreak) {
    if (_rewardWidget)
        _rewardWidget->SetData(reward, _use3DModel, true);
    if (_dayStreakText) {
        // The lambda holds copies of both values and looks the day word up when it runs, so it
        // does not depend on this call's arguments.
        _dayStreakText->SetText([streakTarget, isMaxStreak] {
            return Format("{0} {1}", AppManagers::Localization().GetString(DayKey), streakTarget) +
                   (isMaxStreak ? MaxStreakSuffix : "");
        });
    }
}

void WordHuntDayRewardWidget::SetRewardStatus(bool isCurrentReward, bool wasCollected) {
    if (_currentDayElements)
        _currentDayElements->SetActive(isCurrentReward);
    if (_collectedElements)
        _collectedElements->SetActive(wasCollected);
}

// With 7 days and a streak of 3, days 0 to 2 are collected; today's is day 3, or day 2 once the
// word is done. With a streak of 7 and the word still open, today's is day 6, and it is not yet
// collected.
std::vector<WordHuntDayStatus> WordHuntDayStatuses(int count, int streak, bool completedToday) {
    std::vector<WordHuntDayStatus> statuses(static_cast<size_t>(std::max(count, 0)));
    // Also keeps `std::clamp` from getting an upper bound of -1, below its lower one, which is
    // undefined.
    if (statuses.empty())
        return statuses;
    const int last = count - 1;
    const int current = std::clamp(completedToday ? streak - 1 : streak, 0, last);
    for (int day = 0; day < count; ++day) {
        WordHuntDayStatus& status = statuses[static_cast<size_t>(day)];
        status.Current = day == current;
        status.Collected = day == last ? completedToday && current == last : day < streak;
    }
    return statuses;
}

VORN_REFLECT(WordHuntDayRewardWidget, Component) {
    FIELDS(_dayStreakText, _rewardWidget, _use3DModel, _currentDayElements, _collectedElements);
}

} // namespace VORN::Tarnox
