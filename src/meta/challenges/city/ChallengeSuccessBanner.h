#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

#include <string>

namespace VORN::Tarnox {

class RichTextLocalized;
class VORNButton;
struct ChallengeUIData;

/// Under the header of a city's home screen: what the challenge asks of the next run, from its "tap to play" tip.
class ChallengeSuccessBanner : public Component {
public:
    /// `uiData` may be null: the tip is then empty.
    virtual void SetData(const Shared<ChallengeUIData>& uiData);
    std::string GetLocalizedTip() const;

protected:
    Shared<ChallengeUIData> _challengeUIData;

private:
    VORN_REFLECTED;
    Ref<RichTextLocalized> _tipText; ///< May be unset.
};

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
