#pragma once

#include "foundation/common/AssetSystem.h"
#include "platform/Input.h"

#include <string>

namespace VORN {
class EventChannel;
}

namespace VORN::Tarnox {

/// Standing by for the run's debug keys; in this build it does nothing.
class RunDebugSystem : public AssetSystem {
public:
    struct InputEventWrapper {
        Key KeyCode = Key::Other;
        Ref<EventChannel> Event;
        std::string SpawnID;
    };

    void UpdateRun() {}

private:
    VORN_REFLECTED;
};

} // namespace VORN::Tarnox
