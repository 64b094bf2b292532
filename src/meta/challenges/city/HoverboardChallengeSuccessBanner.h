#pragma once

#include <string>

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "meta/challenges/city/ChallengeSuccessBanner.h"

namespace VORN::Tarnox {

class VORNButton;
struct ChallengeUIData;

/// The banner of a challenge played on a board: a button that gets hoverboards, and a tooltip that points it out to a
/// player who has none.
class HoverboardChallengeSuccessBanner final : public ChallengeSuccessBanner {
public:
    void SetData(const Shared<ChallengeUIData>& uiData) override;
    void OnHoverboardButtonClicked();

private:
    VORN_REFLECTED;

    void OnCreate() override;
    void OnDestroy() override;
    void WaitAndShowTooltip();

    Ref<VORNButton> _buyHoverboardButton;                                   ///< May be unset.
    Ref<Transform> _noBoardsTooltipAnchor;                                  ///< Unset: no tooltip.
    std::string _tooltipLocalizationKey = "ui.challengeCity.noHoverboards"; ///< The tooltip's text key.
    float _tooltipDisplayDelay = 0.5f; ///< Seconds of game time from the banner to the tooltip; 0 is at once.
    Tween _tooltipWait;
};

} // namespace VORN::Tarnox
