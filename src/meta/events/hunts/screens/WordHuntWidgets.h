#pragma once

#include "core/DateTime.h"
#include "core/Math.h"
#include "ui/navigation/Tabs.h"

#include <optional>
#include <string>
#include <vector>

namespace VORN {
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

class RewardItemWidget;
class RichTextLocalized;
class WordHuntModel;
struct BaseWordHuntInstanceData;
struct RewardItemData;

/// A letter hunt's word with its collected letters in colour, the time left and the reward that completing it pays.
/// It reads the model and the instance that it is given each frame; both belong to the hunt's manager, which lives as
/// long as the program.
class WordHuntStateWidget final : public Component {
public:
    /// Nothing without a model.
    void SetData(const WordHuntModel* state, const BaseWordHuntInstanceData* instance);
    /// The word with "</color>" after its collected letters, inside the missing colour and then the picked one, so
    /// that the collected letters show picked and the rest missing. The index is clamped to the word.
    void ShowWordProgress(std::string_view currentWord, int currentLetterIndex);
    /// The text `ShowWordProgress` shows.
    static std::string WordProgressText(std::string_view word, int letterIndex, Color picked, Color missing);

private:
    VORN_REFLECTED;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void UpdateTimer();
    void ForceTimerUpdate() { _previousTimeLeft = TimeSpan::MinValue(); }
    void BindToWordHunt();

    Ref<TextLabel> _frontWordText; ///< May be unset.
    Ref<TextLabel> _timeLeftText;  ///< May be unset; empty once the word's time is up.
    Color _letterPickedColor{1, 0.773f, 0.192f, 1};
    Color _letterMissingColor{0.231f, 0.51f, 0.855f, 1};
    Ref<RewardItemWidget> _currentRewardWidget; ///< May be unset.
    bool _autoFetchState = false;               ///< Shows the daily word hunt without being told.

    const WordHuntModel* _cachedState = nullptr;
    const BaseWordHuntInstanceData* _cachedInstance = nullptr;
    std::optional<std::string> _cachedWord;
    int _cachedLetterIndex = -1;
    TimeSpan _previousTimeLeft = TimeSpan::MinValue();
};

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

/// The word hunt's tab: today's word, its time and reward, and a widget for each day of the streak.
class WordHuntPanel final : public TabbedPanel {
public:
    /// Refreshes the hunt and shows it again.
    void Show();

private:
    VORN_REFLECTED;

    void OnEnable() override;

    Ref<WordHuntStateWidget> _wordHuntStateWidget;
    std::vector<Ref<WordHuntDayRewardWidget>> _rewardWidgets; ///< One for each streak day shown.
};

} // namespace VORN::Tarnox
