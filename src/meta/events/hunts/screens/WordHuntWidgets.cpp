/*
 * Holds the word hunt tab's widgets: the word with its timer and reward, the single streak days,
 * and the panel that fills them. `WordHuntPanel::Show` refreshes the manager, passes model and
 * instance to the state widget, and gives each day widget its reward and status. The state widget
 * keeps both pointers and polls them each frame, redrawing just what changed. It can also bind
 * itself to the daily hunt at its start.
 */
#include "meta/events/hunts/screens/WordHuntWidgets.h"

#include "core/Format.h"
#include "core/Reflect.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/reporting/FirebaseCrashlyticsWrapper.h"
#include "meta/events/hunts/WordHuntManager.h"
#include "meta/rewards/widgets/RewardItemWidget.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppManagers.h"
#include "records/economy/RewardItemData.h"
#include "records/events/WordHuntModel.h"
#include "ui/UIHelper.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/text/Localized.h"

#include <algorithm>

namespace VORN::Tarnox {

namespace {

// Null both without a profile and for a profile without a word hunt, so callers need a single
// check. The pointer carries no ownership.
const WordHuntModel* CurrentWordHuntModel() {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current;
    return profile ? profile->WordHunt.get() : nullptr;
}

} // namespace

void WordHuntStateWidget::OnEnable() {
    // Keyed by `this`, which lets `OnDisable` remove it; the two must stay paired.
    AppManagers::Localization().OnLocalizationLoaded.Add(this, &WordHuntStateWidget::ForceTimerUpdate);
}

void WordHuntStateWidget::OnDisable() {
    AppManagers::Localization().OnLocalizationLoaded.RemoveAll(this);
}

void WordHuntStateWidget::Start() {
    if (_autoFetchState)
        BindToWordHunt();
}

void WordHuntStateWidget::BindToWordHunt() {
    // Needs no check of its own, as `SetData` ignores a null model.
    SetData(CurrentWordHuntModel(), &AppManagers::WordHunt().WordHuntInstance);
}

void WordHuntStateWidget::SetData(const WordHuntModel* state, const BaseWordHuntInstanceData* instance) {
    if (!state || !instance)
        return;
    // All caches are filled before the check for a missing word. `Update` then sees no change and
    // does not repeat the report each frame, yet a word that turns up later still differs and is
    // drawn.
    _cachedState = state;
    _cachedInstance = instance;
    _cachedWord = instance->CurrentWord;
    _cachedLetterIndex = instance->CurrentLetterIndex();
    if (!_cachedWord || _cachedWord->empty()) {
        const std::string message = Format("WordHuntState.CurrentWord is null! Letter {0}. Last checked {1}",
                                           state->CurrentLetterIndex, state->LastCheckedDate.ToString("yyyy-MM-dd"));
        FirebaseCrashlyticsWrapper::LogTarnoxException(message);
        if (_frontWordText)
            _frontWordText->SetText("");
        return;
    }
    // Without the reset, a new word with the same time left as the old one could leave the label
    // unwritten.
    ForceTimerUpdate();
    UpdateTimer();
    ShowWordProgress(*_cachedWord, _cachedLetterIndex);
    // With no current reward the widget keeps what it showed before.
    if (_currentRewardWidget && instance->CurrentReward)
        _currentRewardWidget->SetData(*instance->CurrentReward);
}

// With "hunt" and 2 the picked colour ends after "hu", leaving "nt" in the missing one. Index 9 is
// clamped to 4 and colours the whole word as picked; -1 becomes 0 and colours none of it so.
// Letters keep the case they are given in.
std::string WordHuntStateWidget::WordProgressText(std::string_view word, int letterIndex, Color picked, Color missing) {
    const size_t split = static_cast<size_t>(std::clamp(letterIndex, 0, static_cast<int>(word.size())));
    std::string text(word);
    text.insert(split, "</color>");
    return Format("<color=#{0}><color=#{1}>{2}</color>", missing.ToHex(), picked.ToHex(), text);
}

void WordHuntStateWidget::ShowWordProgress(std::string_view currentWord, int currentLetterIndex) {
    if (_frontWordText)
        _frontWordText->SetText(
            WordProgressText(currentWord, currentLetterIndex, _letterPickedColor, _letterMissingColor));
}

void WordHuntStateWidget::UpdateTimer() {
    if (!_timeLeftText || !_cachedInstance)
        return;
    const int64_t seconds = _cachedInstance->WordHuntTimeLeft();
    if (seconds < 0) {
        // The word is over; a time of the past is no timer.
        if (std::exchange(_previousTimeLeft, TimeSpan::Zero()) != TimeSpan::Zero())
            _timeLeftText->SetText("");
        return;
    }
    const TimeSpan timeLeft = TimeSpan::FromSeconds(static_cast<double>(seconds));
    if (const std::optional<std::string> text = UIHelper::TryFormatTime(_previousTimeLeft, timeLeft))
        _timeLeftText->SetText(*text);
    // Stored whether or not a text was written, so the formatter compares with the previous
    // reading, not with the last text shown.
    _previousTimeLeft = timeLeft;
}

void WordHuntStateWidget::Update() {
    if (!_cachedState || !_cachedInstance)
        return;
    // A new word comes first, because `SetData` also renews the letter index, the timer and the
    // reward; nothing is left to do after it.
    if (_cachedInstance->CurrentWord != _cachedWord) {
        SetData(_cachedState, _cachedInstance);
        return;
    }
    // A letter found within the same word redraws only the word. The `_cachedWord` test guards the
    // dereference below, as the optional is empty when the hunt has no word.
    if (const int index = _cachedInstance->CurrentLetterIndex(); index != _cachedLetterIndex && _cachedWord) {
        _cachedLetterIndex = index;
        ShowWordProgress(*_cachedWord, index);
    }
    UpdateTimer();
}

void WordHuntDayRewardWidget::SetData(const RewardItemData& reward, int streakTarget, bool isMaxStreak) {
    if (_rewardWidget)
        _rewardWidget->SetData(reward, _use3DModel, true);
    if (_dayStreakText) {
        // Built from a function, so the day word is looked up when the text is made. A target of 7
        // on the last day gives the translated word, "7" and the suffix.
        _dayStreakText->SetText([streakTarget, isMaxStreak] {
            return Format("{0} {1}", AppManagers::Localization().GetString(DayKey), streakTarget) +
                   (isMaxStreak ? MaxStreakSuffix : "");
        });
    }
}

// The two marks are independent: once today's word is done, a day can be both current and
// collected.
void WordHuntDayRewardWidget::SetRewardStatus(bool isCurrentReward, bool wasCollected) {
    if (_currentDayElements)
        _currentDayElements->SetActive(isCurrentReward);
    if (_collectedElements)
        _collectedElements->SetActive(wasCollected);
}

std::vector<WordHuntDayStatus> WordHuntDayStatuses(int count, int streak, bool completedToday) {
    std::vector<WordHuntDayStatus> statuses(static_cast<size_t>(std::max(count, 0)));
    if (statuses.empty())
        return statuses;
    const int last = count - 1;
    // Assumes that finishing today's word has already raised the streak, hence the step back:
    // streak 4 is day index 3 when done and index 4 when open. The clamp keeps longer streaks on
    // the last day, so 12 of 7 days gives index 6.
    const int current = std::clamp(completedToday ? streak - 1 : streak, 0, last);
    for (int day = 0; day < count; ++day) {
        WordHuntDayStatus& status = statuses[static_cast<size_t>(day)];
        status.Current = day == current;
        // The last day stands for every longer streak too, so `day < streak` would show it as
        // collected before today's word is done. With 7 days and a streak of 9, it is collected
        // only when `completedToday` holds.
        status.Collected = day == last ? completedToday && current == last : day < streak;
    }
    return statuses;
}

void WordHuntPanel::OnEnable() {
    TabbedPanel::OnEnable();
    Show();
}

void WordHuntPanel::Show() {
    // Without a profile there is neither game data nor progress to show.
    const WordHuntModel* model = CurrentWordHuntModel();
    if (!model)
        return;
    WordHuntManager& hunt = AppManagers::WordHunt();
    // Comes before the reads below, so that word, rewards, streak and completion all reflect the
    // refreshed hunt.
    hunt.Refresh();
    if (_wordHuntStateWidget)
        _wordHuntStateWidget->SetData(model, &hunt.WordHuntInstance);

    const std::vector<Shared<RewardItemData>> rewards = hunt.GetWordHuntRewards();
    const int shown = static_cast<int>(std::min(rewards.size(), _rewardWidgets.size()));
    const std::vector<WordHuntDayStatus> statuses =
        WordHuntDayStatuses(shown, model->CurrentStreak, hunt.HasCompletedHunt());
    for (int day = 0; day < std::ssize(_rewardWidgets); ++day) {
        const Ref<WordHuntDayRewardWidget>& widget = _rewardWidgets[static_cast<size_t>(day)];
        // A day without a reward is hidden like a spare widget, but still counts in `shown`, so
        // the other days keep their numbers.
        widget->Owner().SetActive(day < shown && rewards[static_cast<size_t>(day)]);
        if (day >= shown || !rewards[static_cast<size_t>(day)])
            continue;
        // `day` counts from 0 and the label from 1; the last shown day gets the suffix.
        widget->SetData(*rewards[static_cast<size_t>(day)], day + 1, day == shown - 1);
        widget->SetRewardStatus(statuses[static_cast<size_t>(day)].Current,
                                statuses[static_cast<size_t>(day)].Collected);
    }
}

// Lists the references, colours and switch only; the cached members are runtime state that
// `SetData` and `Update` fill.
VORN_REFLECT(WordHuntStateWidget, Component) {
    FIELDS(_frontWordText, _timeLeftText, _letterPickedColor, _letterMissingColor, _currentRewardWidget,
           _autoFetchState);
}
VORN_REFLECT(WordHuntDayRewardWidget, Component) {
    FIELDS(_dayStreakText, _rewardWidget, _use3DModel, _currentDayElements, _collectedElements);
}
VORN_REFLECT(WordHuntPanel, TabbedPanel) {
    FIELDS(_wordHuntStateWidget, _rewardWidgets);
}

} // namespace VORN::Tarnox
