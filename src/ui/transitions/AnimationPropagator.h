#pragma once

#include "core/Reflect.h"
#include "engine/scene/Component.h"
#include "ui/transitions/RootPropagator.h"
#include "ui/transitions/SlicePanel.h"

namespace VORN::Tarnox {

/// Lists a slice's panels and propagators. Only for authoring.
class AnimationPropagator : public Component {
public:
    std::vector<Ref<SlicePanel>> Panels;
    std::vector<Ref<RootPropagator>> Propagators;
};

} // namespace VORN::Tarnox
