#pragma once

#include "foundation/settings/Settings.h"

namespace VORN::Network {

struct NCListenerSettings final : ISettingsMergable<NCListenerSettings> {
    void MergeSettings(const NCListenerSettings& other) override;
    void EnsurePingHostFormat();

    std::string PingHost = "https://api.tarnox.example/ping";
    int PingPort = 443; ///< Not used by the check.
    float PingTimeoutInSeconds = 2;
    float CheckIntervalInSeconds_NoConnection = 3;
    float MinCheckIntervalInSeconds_WithConnection = 3; ///< The interval grows by this with each online result.
    float MaxCheckIntervalInSeconds_WithConnection = 30;
    float CheckInternetTaskDelayInSeconds = 0.5f; ///< Between two looks at whether a check is due.
    bool UserRequestedCheckResetsSystem = true;
    float Offline_SecondInternetCheckDelaySeconds = 0.1f; ///< Before the check that confirms a lost connection.
};

} // namespace VORN::Network
