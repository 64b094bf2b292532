#pragma once

#include <functional>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "meta/base/tooltips/SimpleTooltip.h"
#include "meta/base/tooltips/TooltipTemplate.h"
#include "meta/challenges/screens/TopRunBracketConfig.h"
#include "meta/social/widgets/ScoreWidget.h"

namespace VORN::Tarnox {

/// The brackets' looks, one config each, in a data asset that the panel and the result screen share.
class TopRunBracketVisuals : public Component {
public:
    /// Null for a bracket without one.
    const TopRunBracketConfig* FindBracketConfig(std::string_view bracketId) const;

private:
    VORN_REFLECTED;

    std::vector<TopRunBracketConfig> _bracketConfigs;
};

} // namespace VORN::Tarnox
