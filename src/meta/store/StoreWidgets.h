#pragma once

#include "engine/scene/Component.h"

namespace VORN::Tarnox {

/// The offer at the foot of the end screen.
// TODO(promotions): the offers.
class EndRunBanner : public Component {
public:
    void Initialize(bool /*doRefresh*/) {}
    void Refresh() {}
};

} // namespace VORN::Tarnox
