#pragma once

#include "engine/scene/Component.h"
#include "ui/navigation/Slice.h"

namespace VORN::Tarnox {

/// Hides its object when that is made during a run.
class DisableSettingItemDuringRun final : public Component {
    void OnCreate() override;
};

} // namespace VORN::Tarnox
