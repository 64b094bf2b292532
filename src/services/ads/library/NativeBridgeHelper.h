#pragma once

#include "core/Event.h"
#include "engine/scene/Component.h"

namespace VORN::Ads {

/// Where a plug-in's answers arrive.
class NativeBridgeHelper : public Component {
public:
    void OnActionComplete(const std::string& json) const { OnReceivedResponse.Raise(json); }

    Event<std::string> OnReceivedResponse;
};

} // namespace VORN::Ads
