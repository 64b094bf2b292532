#pragma once

#include "core/DateTime.h"
#include "core/Event.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "meta/economy/currency/CurrencyCounter.h"
#include "meta/events/missions/screens/MissionStatusOverview.h"
#include "meta/shared/topbar/EventCoinsBar.h"

namespace VORN {
class CanvasGroup;
class Image;
class RectTransform;
} // namespace VORN

namespace VORN::Tarnox {

class CurrencyCounter;
class UITimeUpdater;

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
