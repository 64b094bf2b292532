#pragma once

#include "engine/scene/Component.h"
#include "ui/navigation/Slice.h"

namespace VORN::Tarnox {

/// Warns once in each spell without a connection, after it has lasted a while.
class MainMenuConnectionHelper final : public Component {
    VORN_REFLECTED;
    static constexpr const char* ConnectionError = "connectionError";
    static constexpr const char* CheckSettings = "checkSettings";

    void Update() override;

    float _offlineTimeThreshold = 6; ///< Real seconds.
    float _offlineTime = 0;
    bool _hasNotifiedOffline = false;
};

} // namespace VORN::Tarnox
