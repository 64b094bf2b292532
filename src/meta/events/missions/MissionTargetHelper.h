#pragma once

#include "engine/scene/Component.h"

namespace VORN::Tarnox {

/// Turns what happens in a run into mission progress.
// TODO(missions): the targets.
class MissionTargetHelper : public Component {
public:
    void HandleRunTime(float delta) {}
};

} // namespace VORN::Tarnox
