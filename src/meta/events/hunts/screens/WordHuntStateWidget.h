#pragma once

#include "core/Math.h"
#include "core/TimeSpan.h"
#include "engine/scene/Component.h"

#include <string>

namespace VORN {
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

class RewardItemWidget;
class WordHuntModel;
struct BaseWordHuntInstanceData;

/// The word of a letter hunt with its collected letters picked out, the time left and the reward of the day. The word
/// hunt's tab and banner show the daily word, the weekend panel the hunted name. The models it shows are the profile's
/// and the managers', which outlive it.
class WordHuntStateWidget final : public Component {
public:
    /// Nothing without a state; an empty word is reported, not shown.
    void SetData(Shared<WordHuntModel> wordHuntState, const BaseWordHuntInstanceData* instanceData);
    /// The word in capitals, its first `currentLetterIndex` letters in the picked colour and the rest in the missing
    /// one. An index outside the word is taken to its nearer end.
    void ShowWordProgress(const std::string& currentWord, int currentLetterIndex);

private:
    VORN_REFLECTED;
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void UpdateTimer();

    Ref<TextLabel> _frontWordText;
    Ref<TextLabel> _timeLeftText;                         ///< May be unset, as may the reward widget.
    Color _letterPickedColor{1, 0.773f, 0.192f, 1};       ///< Of the letters collected.
    Color _letterMissingColor{0.184f, 0.502f, 0.929f, 1}; ///< Of the letters still to find.
    Ref<RewardItemWidget> _currentRewardWidget;
    bool _autoFetchState = false; ///< Shows the daily word hunt by itself from its start.

    Shared<WordHuntModel> _cachedState;
    const BaseWordHuntInstanceData* _cachedInstance = nullptr;
    std::string _cachedWord;
    TimeSpan _previousTimeLeft = TimeSpan::MinValue(); ///< The minimum writes the next time left whatever it is.
};

} // namespace VORN::Tarnox
