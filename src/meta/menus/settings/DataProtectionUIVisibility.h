#pragma once

#include "engine/scene/Component.h"
#include "ui/navigation/Slice.h"

namespace VORN::Tarnox {

/// On the way in to "My data": hides it during a run, and where the game data does not offer it.
class DataProtectionUIVisibility final : public Component {
    void OnCreate() override;
};

} // namespace VORN::Tarnox
