#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <span>
#include <string>

namespace VORN {
class CanvasGroup;
} // namespace VORN

namespace VORN::Tarnox {

class ChallengeInstanceData;
class ImageLoader;
class MilestoneColorReceiver;
class MilestoneWidgetController;
class RichTextLocalized;
struct ChallengeUIData;

/// On the run's screen as a run in a challenge starts: names the points still to get for the challenge's next tier
/// with its icon in its colours, then hands over to the challenge's ticker, which grows in where it was.
class ChallengeObjectiveBanner : public Component {
public:
    /// `challengeInstance` may be null: nothing then shows.
    void Initialize(const Shared<ChallengeInstanceData>& challengeInstance);
    /// Plays the banner when `showElements` (a run's first showing: not revived, never paused); hides it otherwise.
    void UpdateVisuals(bool showElements);
    void AssignMilestoneWidget(Ref<MilestoneWidgetController> widgetController) {
        MilestoneWidget = std::move(widgetController);
    }
    /// Empty for a challenge that counts neither a sum nor a best run.
    std::string GetLabelText(const ChallengeInstanceData& currentChallenge, int64_t score) const;
    static int64_t GetTargetScore(const ChallengeInstanceData& currentChallenge, int64_t score);
    bool Loaded() const { return _loaded; }

    Ref<MilestoneWidgetController> MilestoneWidget; ///< The ticker slot it hands over to; may be unset.
    /// The slot of the challenge's own display group among `slots`, else `MilestoneWidget`.
    void PickMilestoneWidget(std::span<const Ref<MilestoneWidgetController>> slots);

private:
    VORN_REFLECTED;

    void OnDisable() override;
    void LoadSchema(const std::string& schemaId);
    void HideIconSequence();
    /// Brings back a ticker that the banner had shrunk, when the banner stops before handing over.
    void RestoreTicker();
    void SetAlpha(const Ref<CanvasGroup>& group, float alpha);

    Ref<RichTextLocalized> _tipText;
    Ref<CanvasGroup> _canvasGroup;                                         ///< May be unset.
    Ref<CanvasGroup> _textCanvasGroup;                                     ///< May be unset.
    Ref<ImageLoader> _iconLoader;                                          ///< May be unset.
    Ref<MilestoneColorReceiver> _colorReceiver;                            ///< May be unset.
    std::string _scoreKey = "ui.run.objective_banner_get_points";          ///< Text key with {0}, for a sum.
    std::string _scoreKeySingleRun = "ui.run.objective_banner_get_points"; ///< Text key with {0}, for a best run.
    float _fadeInDuration = 0.5f;          ///< Real seconds of growing and fading in; 0 is at once.
    float _fadeOutDuration = 1;            ///< Real seconds of the text fading out; 0 is at once.
    float _fromScale = 1.3f;               ///< The scale it grows in from; 1 does not grow.
    float _waitSeconds = 2;                ///< Real seconds it stays.
    AnimationCurve _iconScaleCurve;        ///< The ease of the icon's shrinking; empty is linear.
    float _waitToShowTickerSeconds = 0.2f; ///< Real seconds from the icon's shrinking to the ticker's growing in.
    float _iconScaleDuration = 0.3f;       ///< Real seconds of the icon's shrinking; 0 is at once.

    Shared<ChallengeInstanceData> _challengeInstance;
    Shared<ChallengeUIData> _uiData; ///< Null when the game data does not describe the challenge.
    bool _loaded = false;
    bool _tickerHidden = false; ///< The banner shrank the ticker and has yet to hand over.
    Tween _sequence;
};

} // namespace VORN::Tarnox
