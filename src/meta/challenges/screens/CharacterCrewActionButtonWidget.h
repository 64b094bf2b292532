#pragma once

#include "meta/crew/widgets/BoardActionButtonWidget.h"
#include "meta/crew/widgets/CharacterActionButtonWidget.h"
#include "meta/store/purchase/PurchaseButton.h"

namespace VORN::Tarnox {

class ChallengeRequirements;
class ImageLoader;
class NotEnoughCurrencySystem;
class UITimeUpdater;
struct ChallengeUIData;

/// What the select-crew screen gives its crew buttons from its payload.
struct CrewChallengeBinding {
    Delegate<> HandleTravel; ///< What "Play" does once the item is selected.
    Shared<ChallengeRequirements> ChallengeRequirements;
    std::string ChallengeID;
    Shared<Tarnox::ChallengeUIData> ChallengeUIData; ///< May be null; its icon shows on "Play" and "Try".
};

/// Under the inspected character of the select-crew screen: plays with it, tries it for one run, or shows its rest
/// with the offers to skip it. Falls back to the ordinary states for a character that is neither owned nor tryable.
class CharacterCrewActionButtonWidget final : public CharacterActionButtonWidget {
public:
    static constexpr std::string_view CooldownTextKey = "ui.challenge.cooldown";

    void SetChallenge(CrewChallengeBinding binding);
    void UpdateButton(const std::string& state) override;

protected:
    std::string GetButtonType() override;
    void OnCreate() override;
    void OnDisable() override;
    void OnCooldownButtonPressed() override;
    void OnPlayButtonPressed() override;
    void OnTryButtonPressed() override;

private:
    VORN_REFLECTED;

    void ShowCooldownOffer();
    void ShowPlayIcon();
    void ShowTryIcon();
    void HandleSkipButtonResult(PurchaseButton::PurchaseButtonResult result);
    void HandleRegularSkipButtonResult(PurchaseButton::PurchaseButtonResult result);

    Ref<UITimeUpdater> _cooldownTimerUpdater;
    Ref<PriceDisplay> _cooldownPriceDisplay;
    Ref<SceneObject> _totalCooldownElement; ///< May be unset.
    Ref<SceneObject> _cooldownElement;
    Ref<TextLabel> _cooldownText;
    Ref<PurchaseButton> _skipCooldownButton;        ///< May be unset.
    Ref<PurchaseButton> _skipCooldownWithAdsButton; ///< May be unset.
    Ref<ImageLoader> _playChallengeIconLoader;      ///< May be unset.
    Ref<ImageLoader> _tryChallengeIconLoader;       ///< May be unset.
    CrewChallengeBinding _challenge;
};

} // namespace VORN::Tarnox
