#pragma once

#include "engine/scene/Component.h"
#include "runner/world/route/SectionConfig.h"

namespace VORN::Tarnox {

/// For trying out one section: while it holds one, routes begin with it.
class QuickPlaySectionConfigManager final : public Component {
public:
    Ref<SectionConfig> Asset;
};

} // namespace VORN::Tarnox
