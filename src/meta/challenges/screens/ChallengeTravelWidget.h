#pragma once

#include "engine/scene/Component.h"
#include "meta/challenges/ChallengeManager.h"

#include <string>
#include <string_view>

namespace VORN {
class Graphic;
} // namespace VORN

namespace VORN::Tarnox {

class ChallengeInstanceData;
class PriceDisplay;
class RichTextLocalized;
class VORNButton;
struct ParticipationCost;

/// The button block that takes the player to a challenge's city: free travel, buy access, travel while bought time
/// is left, or a disabled button that explains itself in a tooltip, chosen from the challenge's access state.
/// Travelling checks the crew first, then opens the city loading screen, whose answer makes the challenge current or
/// gives back a paid entry. Lives in a card, the challenge's cost row or the completed popup; its owner calls
/// `Dismiss` when it goes. Main thread only.
class ChallengeTravelWidget final : public Component {
public:
    static constexpr std::string_view UnlockForFormatKey = "ui.challenge.unlockFor";
    static constexpr std::string_view TravelErrorHeadlineKey = "ui.common.downloadFailed";
    static constexpr std::string_view TravelErrorMessageKey = "ui.errors.description_02";
    static constexpr std::string_view PlayButtonKey = "ui.flow.play";
    static constexpr std::string_view EnterButtonKey = "ui.buttonTexts.enter";
    static constexpr std::string_view StartButtonKey = "ui.common.start";
    static constexpr std::string_view StageButtonKey = "ui.buttonTexts.startStage";
    static constexpr std::string_view TooltipClaimStage = "ui.challengeCity.tooltip_claim_stage";
    static constexpr std::string_view TooltipGatedStage = "ui.challengeCity.tooltip_gated_stage";

    /// `sourceView` is the view it lives in; `forceTravel` travels even to a completed challenge.
    void Initialize(Shared<ChallengeInstanceData> challengeInstance, bool forceTravel, std::string sourceView);
    /// Shows the button of that access state.
    void UpdateVisuals(AccessState state);
    /// Lets go of the buttons' handlers.
    void Dismiss();

    // Buttons and the travel's steps.
    void HandleTryToTravel();
    void HandleTryPurchaseAccess();
    void HandleTooltip();
    void HandleSelectCrew();
    void HandleSelectedCrew();
    void HandleTravel();
    // The trip outlives the card that began it (the list recycles its cards): these hold what they need.
    static void HandleLoadCitySuccess(const Shared<ChallengeInstanceData>& challenge);
    /// `paidAccess` is null for a free one.
    static void HandleLoadCityFailure(const Shared<ChallengeInstanceData>& challenge,
                                      const Shared<ParticipationCost>& paidAccess);
    /// The same for this card's challenge and access.
    void HandleLoadCityFailure() { HandleLoadCityFailure(_challengeInstance, PaidAccess()); }
    Shared<ParticipationCost> PaidAccess() const { return IsFreeAccess() ? nullptr : _participationCost; }
    void NavigateToMainMenu();

    AccessState State() const { return _state; }

private:
    VORN_REFLECTED;

    void OnDestroy() override { Dismiss(); }
    void SetButtonTexts();
    bool IsFreeAccess() const;
    /// "default" or empty stands for the featured city, else the built-in one.
    static std::string ResolveCity(std::string_view targetCity);

    Ref<VORNButton> _purchaseButton;
    Ref<RichTextLocalized> _travelPurchaseText;
    Ref<PriceDisplay> _travelPriceDisplay;
    Ref<VORNButton> _travelButton;
    Ref<RichTextLocalized> _travelDurationText;
    Ref<VORNButton> _freeTravelButton;
    Ref<RichTextLocalized> _travelButtonText;
    Ref<VORNButton> _disabledButton;
    Ref<RichTextLocalized> _disabledButtonText;
    bool _showWhenGated = false;      ///< Shows the disabled button while the next stage waits; else the block hides.
    std::string _customTextButtonKey; ///< A text key for the travel button; empty for the state's own.
    Ref<Graphic> _parentBgImage;      ///< May be unset; switched off for the everyday challenge.
    Ref<SceneObject> _parentGradient; ///< May be unset; hidden for the everyday challenge.
    Ref<Transform> _anchorPoint;      ///< Where the tooltip points; the widget itself when unset.
    Ref<Transform> _tooltipContainer; ///< May be unset: then no tooltip shows.

    AccessState _state = AccessState::None;
    Shared<ParticipationCost> _participationCost;
    Shared<ChallengeInstanceData> _challengeInstance;
    bool _forceTravel = false;
    std::string _sourceView;
};

} // namespace VORN::Tarnox
