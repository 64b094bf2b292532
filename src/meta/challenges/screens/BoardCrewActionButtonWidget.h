/*
 * Declares the board's action button for a challenge: it extends the general board button with a
 * cooldown state and lets the challenge decide between play, try and rest.
 */
#pragma once

#include "meta/challenges/screens/CharacterCrewActionButtonWidget.h"
#include "meta/crew/widgets/BoardActionButtonWidget.h"
#include "meta/crew/widgets/CharacterActionButtonWidget.h"
#include "meta/store/purchase/PurchaseButton.h"

namespace VORN::Tarnox {

class ImageLoader;
class UITimeUpdater;

/// The board form: plays with the inspected board, selects any board for "Try", or shows its rest.
class BoardCrewActionButtonWidget final : public BoardActionButtonWidget {
public:
    static constexpr std::string_view CooldownTextKey = "ui.challenge.cooldown";
    static constexpr std::string_view ReadyInKey = "ui.challenge.readyIn02";

    // Replaces the whole binding; the button refreshes at once if it is already bound to a board.
    void SetChallenge(CrewChallengeBinding binding);
    void UpdateButton(const std::string& state) override;

protected:
    std::string GetButtonType() override;
    void OnCreate() override;
    void OnDisable() override;
    void OnCooldownButtonPressed() override;
    void OnPlayButtonPressed() override;
    // Trying a board takes the same steps as playing: select it if needed, then travel. Ownership
    // was already weighed when the state was chosen.
    void OnTryButtonPressed() override { OnPlayButtonPressed(); }

private:
    VORN_REFLECTED;

    void ShowCooldownOffer();
    void ShowPlayIcon();
    void ShowTryIcon();
    void HandleSkipButtonResult(PurchaseButton::PurchaseButtonResult result);

    // Its expiry event is subscribed while the offer shows and dropped in OnDisable.
    Ref<UITimeUpdater> _cooldownTimerUpdater;
    Ref<PriceDisplay> _cooldownPriceDisplay;
    Ref<SceneObject> _cooldownElement;
    Ref<PurchaseButton> _alternativeCooldownSkipButton; ///< May be unset.
    Ref<TextLabel> _cooldownText;
    Ref<ImageLoader> _playChallengeIconLoader; ///< May be unset.
    Ref<ImageLoader> _tryChallengeIconLoader;  ///< May be unset.
    // Its requirements and travel handler can be unset, so both are tested before use.
    CrewChallengeBinding _challenge;
};

} // namespace VORN::Tarnox
