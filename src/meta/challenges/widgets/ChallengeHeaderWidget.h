#pragma once

#include "engine/scene/Component.h"
#include <string>
#include <string_view>

namespace VORN::Tarnox {

class ChallengeHeaderScoreWidget;
class ChallengeHeaderScoreWidgetColorSchemaReceiver;
class ChallengeHeaderWidgetColorSchemaReceiver;
class ChallengeInstanceData;
class ImageLoader;
class NumberLocalized;
class RichTextLocalized;
class UITimeIndicator;
class VORNButton;
struct ChallengeUIData;

/// The banner of a challenge: its picture, title, sub-title, time left and the player's score. It tops the challenge
/// popup and sits on the run's, revive and end screens, whose hosts call `Initialize` and then `UpdateVisuals` as
/// often as they refresh. Every part but the picture may be absent from its template. Main thread only.
class ChallengeHeaderWidget : public Component {
public:
    virtual void Initialize(const Shared<ChallengeInstanceData>& challengeInstance);
    /// `showElements` shows the title, the timer and the score; the picture shows in any case.
    void UpdateVisuals(bool showElements);
    /// The challenge's title in the current language; empty before `Initialize`.
    std::string GetLocalizedHeadline() const;

    const Shared<ChallengeInstanceData>& Challenge() const { return _challengeInstance; }

protected:
    Ref<ImageLoader> _iconLoader;
    Ref<SceneObject> _headlineParent;
    Ref<RichTextLocalized> _headline;
    Ref<UITimeIndicator> _timeIndicator;                                ///< May be unset.
    Ref<RichTextLocalized> _subTitleText;                               ///< May be unset.
    Ref<ChallengeHeaderScoreWidget> _scoreWidget;                       ///< May be unset.
    Ref<ChallengeHeaderWidgetColorSchemaReceiver> _colorSchemaReceiver; ///< May be unset.
    Shared<ChallengeInstanceData> _challengeInstance;
    Shared<ChallengeUIData> _uiData; ///< Null when the game data does not describe the challenge.

private:
    VORN_REFLECTED;

    void Update() override;

    float _sinceTimerShown = 0; ///< Real seconds since the timer was last told the time left.
};

} // namespace VORN::Tarnox
