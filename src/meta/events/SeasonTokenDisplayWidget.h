#pragma once

#include "core/Event.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "meta/economy/currency/CurrencyCounter.h"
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

} // namespace VORN::Tarnox
