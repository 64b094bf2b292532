#pragma once

#include <memory>

namespace VORN::Platform {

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
        static auto& installed = *new std::shared_ptr<Interface>(Interface::CreateDefault());
        return installed;
    }
};

} // namespace VORN::Platform
