#pragma once

#include "core/DateTime.h"
#include "core/Event.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "meta/economy/currency/CurrencyWidgets.h"
#include "meta/events/missions/screens/MissionStatusOverview.h"
#include "meta/shared/topbar/EventCoinsBar.h"

namespace VORN {
class Animation;
class CanvasGroup;
class Image;
class RectTransform;
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

class CurrencyCounter;
class SeasonHunt;
class SeasonHuntTokenImageLoader;
class UITimeUpdater;

/// The run's counter of season tokens: the token and "collected/needed" for the tier being earned. On the pickup that
/// unlocks a tier it reads the finished step in full and glows, then slides out and back in with the next step. Hidden
/// while tokens do not spawn (the season's gift not yet claimed, or no season). Lives on the game screen, which
/// updates it; it allocates nothing on a pickup.
class SeasonTokenDisplayWidget : public Component {
public:
    static constexpr char TokenSeparator = '/';
    static constexpr const char* SlideOutAnimation = "TokenSlideOut";
    static constexpr const char* SlideInAnimation = "TokenSlideIn";

    /// False when the screen shows, true after each token pickup. A pickup is shown at the end of its frame, once
    /// every listener of the pickup, the season's manager among them, has heard of it.
    void UpdateSeasonHuntDisplay(bool isPickup);

private:
    VORN_REFLECTED;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void RefreshVisibility();
    void ShowPickup();
    void UpdateToken();
    void UpdateText(const SeasonHunt& hunt, bool isPickup, bool isShowingAfterAnimation);
    void SetTimeGated(const SeasonHunt& hunt);
    void AnimateDisplay(const SeasonHunt& hunt);
    Routine Slide();

    Ref<SeasonHuntTokenImageLoader> _seasonHuntImage;
    Ref<SceneObject> _seasonHuntGroup;
    Ref<TextLabel> _seasonHuntText;
    Ref<CanvasGroup> _progressTextGroup;
    Ref<CanvasGroup> _timeGatedGroup;
    Ref<Animation> _animation;             ///< Holds "TokenSlideOut" and "TokenSlideIn".
    Ref<Animation> _rotationGlowAnimation; ///< May be unset.
    float _slideOutDelay = 1;              ///< Real seconds from the unlock to the slide; 0 or more.
    bool _debug = false;                   ///< Logs each reading.

    std::string _textBuilder;
    int _oldProgress = -1; ///< The last unlocked tier index that the counter has shown.
    bool _pickupPending = false;
    RoutineId _slide = 0;
};

/// The balance of the season's event coins with the time until they expire, which drops down under the top bar. Its
/// countdown turns to the warning colour once the season has at most `_warningThreshold` seconds left. Transparent
/// outside a running season. Main thread only; moves on real time.
class EventCoinsMiniBar : public EventCoinsBar {
public:
    /// Transparent once the season is over or while there is none; else counts down to the season's end.
    void Init() override;
    void Init(DateTime endTime);
    void UpdateTimeIndicator(DateTime endTime);
    void Show();
    /// Transparent.
    void Hide() override;
    /// Moves down to its place under the top bar over that many seconds; 0 is at once.
    void DropDown(float duration);
    /// Moves up out of sight, then hides.
    void DropUp();
    /// Drops down shown, or goes up.
    void UpdateVisibility(bool visible) override;
    void ShowImmediate() override;

private:
    VORN_REFLECTED;

    void OnCreate() override;
    RectTransform& Root() const;
    void MoveTo(float anchorY, float duration, std::function<void()> then);

    Ref<RectTransform> _root;      ///< Itself when unset.
    float _dropAnimationTs = 0.3f; ///< Seconds of a drop; 0 or more.
    Ref<UITimeUpdater> _timeIndicator;
    Ref<Image> _timerBackground;
    Color _expirationWarningColor{0.96f, 0.28f, 0.25f, 1};
    bool _showExpirationWarning = true;
    int64_t _warningThreshold = 172800; ///< Seconds before the season's end; 48 hours.
    Ref<CurrencyCounter> _currencyCounter;
    CurrencyCounterState _defaultCurrencyCounterState = CurrencyCounterState::Unlocked;
    Ref<CanvasGroup> _canvasGroups; ///< The bar's opacity.

    Color _originalColor = Colors::White;
    float _offsetY = 200; ///< The bar's height, once created.
    float _originalAnchorY = 0;
    Tween _drop;
};

} // namespace VORN::Tarnox
