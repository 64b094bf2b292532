#pragma once

#include <memory>

namespace VORN::Platform {

/// Puts a new desktop stand-in in place of every phone service that has been used, as at the start of the process,
/// so that a game that ends leaves the next one in this process none of its services' state. The frame loop's
/// shutdown calls it. Main thread only, with no worker running.
void RestoreDefaultServices();

namespace Detail {
/// Has `RestoreDefaultServices` call `restore`.
void AddServiceRestore(void (*restore)());
} // namespace Detail

/// Base of the interface to a phone service. `Interface::CreateDefault()` makes the desktop's stand-in.
template <class Interface>
class Service {
public:
    virtual ~Service() = default;

    static Interface& Current() { return *Installed(); }
    /// Puts another implementation in its place, before any worker uses the service; null restores the default.
    static void Install(std::shared_ptr<Interface> service) {
        Installed() = service ? std::move(service) : Interface::CreateDefault();
    }

private:
    static std::shared_ptr<Interface>& Installed() {
        // Never destroyed: destructors of other statics may still report.
        static auto& installed = *new std::shared_ptr<Interface>(
            (Detail::AddServiceRestore([] { Install(nullptr); }), Interface::CreateDefault()));
        return installed;
    }
};

} // namespace VORN::Platform
