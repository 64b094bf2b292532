#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace VORN::Tarnox {

class ChallengeHeaderScoreWidget;
class ChallengeHeaderScoreWidgetColorSchemaReceiver;
class ChallengeInstanceData;
class NumberLocalized;
class RichTextLocalized;
class VORNButton;

/// The score part of a challenge's header: the player's score, whether it is a best run or a sum, and the info button
/// that explains the challenge. It explains a challenge by itself once per start of it.
class ChallengeHeaderScoreWidget final : public Component {
public:
    static constexpr std::string_view ChallengeHowToPlay = "ui.event_info_popup.how_to_play";

    void Initialize(const Shared<ChallengeInstanceData>& challengeInstance);
    void ShowPlayerScore(bool showElements);
    /// The info button: the challenge's pages in the info popup.
    void HandleShowOnboardingPopup();

private:
    VORN_REFLECTED;

    void OnCreate() override;
    void OnDestroy() override;

    Ref<RichTextLocalized> _scoreTypeText; ///< May be unset.
    Ref<NumberLocalized> _playerScore;
    Ref<VORNButton> _infoButton;                                     ///< May be unset.
    Ref<ChallengeHeaderScoreWidgetColorSchemaReceiver> _colorSchema; ///< May be unset.
    Shared<ChallengeInstanceData> _challengeInstance;
};

} // namespace VORN::Tarnox
