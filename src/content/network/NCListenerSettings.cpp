#include "content/network/NCListenerSettings.h"

#include "core/Reflect.h"
#include "core/Text.h"
#include "foundation/settings/SettingsAttribute.h"

namespace VORN::Network {

void NCListenerSettings::MergeSettings(const NCListenerSettings& other) {
    if (!IsBlank(other.PingHost))
        PingHost = other.PingHost;
    EnsurePingHostFormat();
    if (other.PingPort >= 1)
        PingPort = other.PingPort;
    using Self = NCListenerSettings;
    for (const auto seconds :
         {&Self::PingTimeoutInSeconds, &Self::CheckIntervalInSeconds_NoConnection,
          &Self::MinCheckIntervalInSeconds_WithConnection, &Self::MaxCheckIntervalInSeconds_WithConnection,
          &Self::CheckInternetTaskDelayInSeconds}) {
        if (other.*seconds > 0)
            this->*seconds = other.*seconds;
    }
    UserRequestedCheckResetsSystem = other.UserRequestedCheckResetsSystem;
    Offline_SecondInternetCheckDelaySeconds = other.Offline_SecondInternetCheckDelaySeconds;
}

void NCListenerSettings::EnsurePingHostFormat() {
    if (!PingHost.starts_with("http"))
        PingHost.insert(0, "https://");
}

VORN_REFLECT(NCListenerSettings) {
    type.Attribute(SettingsAttribute("vorn.network.connection.listener"));
    FIELDS(PingHost, PingPort, PingTimeoutInSeconds, CheckIntervalInSeconds_NoConnection,
           MinCheckIntervalInSeconds_WithConnection, MaxCheckIntervalInSeconds_WithConnection,
           CheckInternetTaskDelayInSeconds, UserRequestedCheckResetsSystem, Offline_SecondInternetCheckDelaySeconds);
}

} // namespace VORN::Network
