#pragma once

#include "core/Reflect.h"
#include "engine/scene/Component.h"

namespace VORN::Tarnox {

/// Names the animation that goes with a panel. Only for authoring.
class SlicePanel : public Component {
public:
    const std::string& GetPanelAnimationAssociationType() const { return PanelAnimationAssociation; }

    std::string PanelAnimationAssociation;
};

} // namespace VORN::Tarnox
