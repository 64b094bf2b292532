#pragma once

#include "meta/base/popups/PopupCollection.h"
#include "meta/base/popups/PopupManager.h"
#include "ui/dialogs/UIFeedbackQueue.h"
#include "ui/navigation/TabbedPanel.h"
#include "ui/navigation/TabbedSlice.h"

#include <optional>

namespace VORN::Tarnox {

class ChallengeHeaderWidget;
class ChallengeInstanceData;
class ConnectSocialProviderWidget;
class EndRunBanner;
class EndRunInterstitialsControl;
class EndRunSequence;
class MenuCharacter;
class RichTextLocalized;
class VORNButton;

/// The screen after a run. It plays its feedback steps one by one, during which it takes no input, and then lets the
/// player run again or go home. Its tabs are the rankings.
class EndRunSlice final : public TabbedSlice {
public:
    void PrepareShow() override;
    void UpdateContext() override;
    void ViewFullyShown() override;
    void PrepareHide() override;

    bool IsShowingFeedback() const { return _inputBlocker->ActiveSelf(); }
    bool CanLeave() const { return !IsShowingFeedback(); }

    void QuitButton_OnClicked();
    void PlayButton_OnClicked();
    void BoosterButton_OnClicked();
    /// Leaves the challenge's city for the usual one.
    void HandleTryToTravel();

private:
    VORN_REFLECTED;
    using Handler = void (EndRunSlice::*)();

    void UpdateControls();
    /// The back key is heard by every screen that listens: an offer over this screen takes it for itself.
    void HandleBackKey();
    void ShowChallengePlayButton(const Shared<ChallengeInstanceData>& challenge);
    void Offer(VORNButton& button, Handler onClick);
    std::array<Ref<VORNButton>, 7> Buttons() const;
    void ShowCharacter();
    void RefreshFacebookWidget();
    void ProcessFeedback();
    void QueueMissionsFeedback();
    void HandleFeedbackDone();
    /// Whether the challenge needs a screen of its own before the next run.
    bool TryOpenChallengeView(const ChallengeInstanceData& challenge);
    void StartRun();
    void ReRun();
    void RaiseStartedRun();

    Handler _leave = nullptr; ///< What the back key does here: leave for home, or the challenge's city for home.
    Ref<EndRunSequence> _endRunSequence;
    Ref<EndRunInterstitialsControl> _interstitialControl;
    Ref<MenuCharacter> _menuCharacterTemplate;
    Ref<Transform> _menuCharacterRoot;
    Ref<Transform> _characterEyeFocusPoint;
    Ref<ConnectSocialProviderWidget> _facebookWidget;
    Ref<EndRunBanner> _lowerBanner;
    Ref<TabbedPanel> _topRunTab;
    Ref<TabbedPanel> _leaderboardsTab;
    Ref<SceneObject> _groupLeaderboardRoot;
    /// Where the runner stands: beside the leaderboard group as authored, in the middle while the group is hidden.
    /// May be unset: the runner then stays where it is authored.
    Ref<RectTransform> _stageRoot;
    Ref<SceneObject> _inputBlocker; ///< Active while the feedback steps run.
    Ref<ChallengeHeaderWidget> _challengeHeaderWidget;
    bool _characterEventActive = false; ///< Gives the character its stars whatever its multiplier.
    Ref<VORNButton> _homeButton;
    Ref<VORNButton> _playButton;
    Ref<VORNButton> _boostsButton;
    Ref<VORNButton> _continueButton;
    Ref<VORNButton> _visitCityHomeButton;
    Ref<VORNButton> _visitCityPlayButton;
    Ref<VORNButton> _visitCityExpiredButton;
    Ref<RichTextLocalized> _travelTimeLeftText;
    Ref<RichTextLocalized> _travelTimeExpiredText;

    PopupCollection _eligiblePopups;
    Ref<MenuCharacter> _menuCharacter;
    UIFeedbackQueue _feedbackQueue;
    std::optional<float> _stageBesideX; ///< The stage's authored x, taken when it first moves.
};

} // namespace VORN::Tarnox
