#pragma once

#include "content/device/AbstractNetworkCheck.h"
#include "content/device/AppNetwork.h"
#include "records/AppCore.h"

namespace VORN::Tarnox {

/// A network check that says the device is online, so that a test offline by design sees what needs a connection,
/// such as ads.
struct AlwaysOnline final : AbstractNetworkCheck {
    void Initialize(Shared<Platform::HttpClient>, Log) override {}
    bool IsAvailable() override { return true; }
    bool WasEverAvailable() const override { return true; }
    NetworkStatus CurrentNetworkStatus() const override { return {}; }
    DateTime ServerTime() const override { return {}; }
    bool HasServerTime() const override { return false; }
    Task<bool> ScheduleInternetConnectionCheck() override { return TaskFromResult(true); }

    /// Puts one in place of the game's check and tells everyone.
    static void Install() {
        const auto network = New<AlwaysOnline>();
        AppCore::Network().Initialize(network);
        network->OnChanged.Raise(true);
    }
};

} // namespace VORN::Tarnox
