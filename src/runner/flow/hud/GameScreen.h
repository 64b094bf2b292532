#pragma once

#include "engine/animation/Tween.h"
#include "ui/navigation/Slice.h"

namespace VORN {
class CanvasGroup;
class TextLabel;
namespace Build {
struct ClientEnvironment;
}
} // namespace VORN

namespace VORN::Tarnox {

class BoosterPanel;
class ChallengeHeaderWidget;
class ChallengeObjectiveBanner;
class MilestoneWidgetController;
class PowerupIndicator;
class ScoreMultiplierEffects;
class SeasonTokenDisplayWidget;
class TextAutoSizeHelper;

/// What lies over the running game: score, coins, multiplier, the powers' bars and the pause button. Apart from that
/// button and the boosters it only reads the run, and it allocates nothing while the numbers change.
class GameScreen final : public Slice {
public:
    void PrepareShow() override;
    void UpdateContext() override;
    void PrepareHide() override;

    void PauseButtonClicked();

private:
    VORN_REFLECTED;
    static constexpr unsigned ScoreDigits = 6;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void RefreshCoins();
    void RefreshScore();
    void RefreshDebugGroup(const Shared<Build::ClientEnvironment>& environment);
    void UpdatePauseButtonState();
    void HandleIndicatorShown(Ref<PowerupIndicator> indicator);
    void HandleIndicatorHidden(Ref<PowerupIndicator> indicator);
    /// In two columns, fullest first.
    void SortActivePowerupIndicators();

    Ref<BoosterPanel> _boosterPanel;
    Ref<TextLabel> _coinsText;
    Ref<SceneObject> _pauseButton;
    Ref<CanvasGroup> _pauseButtonCanvas;
    float _fadeDuration = 0.5f; ///< Of the pause button, in real seconds.
    float _fadeDelay = 0.3f;
    Ref<TextAutoSizeHelper> _autoSizedScoreText;
    Ref<ScoreMultiplierEffects> _scoreMultiplierEffects;
    std::vector<Ref<PowerupIndicator>> _powerupIndicators;
    float _powerupsOffsetX = 646;       ///< From the first column to the second.
    float _powerupsOffsetY = 220;       ///< From row to row.
    Ref<RectTransform> _powerupBasePos; ///< Where the first indicator goes; may be unset.
    Ref<SeasonTokenDisplayWidget> _seasonTokenDisplay;
    Ref<ChallengeObjectiveBanner> _challengeObjectiveBanner;
    Ref<ChallengeHeaderWidget> _challengeHeaderWidget;
    Ref<MilestoneWidgetController> _challengeMilestoneWidget;
    /// Every ticker slot; the objective banner hands over to its challenge's own. Empty: `_challengeMilestoneWidget`.
    std::vector<Ref<MilestoneWidgetController>> _challengeMilestoneWidgets;
    Ref<SceneObject> _debugGroup;

    int _lastCoinPickup = -1; ///< What the labels show; -1 for nothing yet.
    int _lastPointsEarned = -1;
    Vec2 _basePosition{0};
    Tween _pauseButtonTween;
    std::vector<Ref<PowerupIndicator>> _activeIndicators;
    std::string _stringBuilder;
};

} // namespace VORN::Tarnox
