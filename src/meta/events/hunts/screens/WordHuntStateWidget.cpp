/*
 * Shows a hunt's word, time left and reward from a model and an instance that it keeps between
 * frames. `SetData` stores both and draws everything; `Update` then polls the instance, calling
 * `SetData` again for a new word and otherwise refreshing only the timer. `_previousTimeLeft` is
 * the time last written, and its minimum value forces the next write.
 */
#include "meta/events/hunts/screens/WordHuntStateWidget.h"

#include "core/Reflect.h"
#include "core/Text.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/reporting/FirebaseCrashlyticsWrapper.h"
#include "meta/events/hunts/BaseWordHuntInstanceData.h"
#include "meta/events/hunts/WordHuntManager.h"
#include "meta/rewards/widgets/RewardItemWidget.h"
#include "profile/ProfileManager.h"
#include "records/AppManagers.h"
#include "records/economy/RewardItemData.h"
#include "records/events/WordHuntModel.h"
#include "ui/UIHelper.h"
#include "ui/localization/LocalizationManager.h"

namespace VORN::Tarnox {

// The profile is looked for just once here. If there is none yet, the widget stays idle until
// something calls `SetData`.
void WordHuntStateWidget::Start() {
    if (!_autoFetchState || !AppManagers::Profiles().Current)
        return;
    SetData(AppManagers::Profiles().Current->WordHunt, &AppManagers::WordHunt().WordHuntInstance);
}

void WordHuntStateWidget::OnEnable() {
    // A new language writes the time left anew.
    AppManagers::Localization().OnLocalizationLoaded.Add(this, [this] { _previousTimeLeft = TimeSpan::MinValue(); });
}

void WordHuntStateWidget::OnDisable() {
    AppManagers::Localization().OnLocalizationLoaded.RemoveAll(this);
}

// The state is taken by value because `Update` passes `_cachedState` itself: the move below then
// works on a copy, not on the member being assigned.
void WordHuntStateWidget::SetData(Shared<WordHuntModel> wordHuntState, const BaseWordHuntInstanceData* instanceData) {
    if (!wordHuntState || !instanceData)
        return;
    _cachedState = std::move(wordHuntState);
    _cachedInstance = instanceData;
    _cachedWord = instanceData->CurrentWord.value_or("");
    // The caches are already set at this point, so `Update` finds the same empty word and does not
    // report it on each frame. Once a word arrives it differs, and `SetData` runs in full.
    if (_cachedWord.empty()) {
        const std::string message = Format("WordHuntState.CurrentWord is null! Letter {0}. Last checked {1}",
                                           _cachedState->CurrentLetterIndex, _cachedState->LastCheckedDate.Date());
        FirebaseCrashlyticsWrapper::LogTarnoxException(message);
        if (_frontWordText)
            _frontWordText->SetText("");
        return;
    }
    // Reset first, so the new word's time is written even if it equals the old one.
    _previousTimeLeft = TimeSpan::MinValue();
    UpdateTimer();
    // The hunt's own count, which reads a closed day's word as complete.
    ShowWordProgress(_cachedWord, instanceData->CurrentLetterIndex());
    if (_currentRewardWidget && instanceData->CurrentReward)
        _currentRewardWidget->SetData(*instanceData->CurrentReward);
}

// For "hunt" and index 2, the inner, picked colour is closed after "HU", and "NT" falls back to
// the outer, missing colour. The split is measured on the capitalised text, the one it is inserted
// into.
void WordHuntStateWidget::ShowWordProgress(const std::string& currentWord, int currentLetterIndex) {
    if (!_frontWordText)
        return;
    std::string word = ToUpper(currentWord);
    // A stored index may lie outside the word, as after a skip past the end of a hunt.
    const size_t split = static_cast<size_t>(std::clamp(currentLetterIndex, 0, static_cast<int>(word.size())));
    word.insert(split, UIHelper::ColorTagClose);
    _frontWordText->SetText(
        Format("<color=#{0}><color=#{1}>{2}</color>", _letterMissingColor.ToHex(), _letterPickedColor.ToHex(), word));
}

void WordHuntStateWidget::Update() {
    if (!_cachedState || !_cachedInstance)
        return;
    if (_cachedInstance->CurrentWord.value_or("") != _cachedWord)
        SetData(_cachedState, _cachedInstance);
    else
        UpdateTimer();
}

void WordHuntStateWidget::UpdateTimer() {
    if (!_timeLeftText || !_cachedInstance)
        return;
    const int64_t seconds = _cachedInstance->WordHuntTimeLeft();
    // A word whose end has passed, or has none, shows no time rather than a negative one.
    if (seconds < 0) {
        _timeLeftText->SetText("");
        _previousTimeLeft = TimeSpan::MinValue();
        return;
    }
    const TimeSpan current = TimeSpan::FromSeconds(static_cast<double>(seconds));
    if (const auto text = UIHelper::TryFormatTime(_previousTimeLeft, current, 2)) {
        _timeLeftText->SetText(*text);
        // Moves only when a text was written, so the next comparison is with the time on the
        // label, not with the last frame's.
        _previousTimeLeft = current;
    }
}

VORN_REFLECT(WordHuntStateWidget, Component) {
    FIELDS(_frontWordText, _timeLeftText, _letterPickedColor, _letterMissingColor, _currentRewardWidget,
           _autoFetchState);
}

} // namespace VORN::Tarnox
