#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "meta/challenges/screens/ChallengeTierColorSchemaReceiver.h"

namespace VORN::Tarnox {

class ScrollListSnapping;

/// Points an eligible player at the join button with a tooltip while the list is scrolled down through its middle;
/// a tap on it scrolls up to the header. Added to the tier list at run time; one a list.
class EliteChallengeJoinReminder : public Component {
public:
    void Setup(Shared<ChallengeInstanceData> challengeInstance, Ref<ScrollListSnapping> scrollSnapping,
               Ref<Transform> anchorPoint, Ref<Transform> tooltipContainer);
    bool IsShowingTooltip() const { return _eliteTooltipId != -1; }

private:
    VORN_REFLECTED;

    void Update() override;
    void OnDestroy() override;
    void ShowTooltip();
    void HideTooltip();
    void OnTooltipClicked();

    int32_t _eliteTooltipId = -1;
    bool _updateCheck = false;
    float _tooltipScrollWait = 0;
    Ref<ScrollListSnapping> _scrollSnapping;
    Shared<ChallengeInstanceData> _challengeInstance;
    Ref<Transform> _anchorPoint;
    Ref<Transform> _tooltipContainer;
};

} // namespace VORN::Tarnox
