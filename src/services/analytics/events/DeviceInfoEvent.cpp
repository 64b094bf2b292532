/*
 * Describes the device in one event and logs it when the game's version differs from the one kept
 * in the preferences. AttemptLog makes that check, and Configure gathers the screen, graphics,
 * processor and memory figures at the moment of the call.
 */
#include "services/analytics/events/DeviceInfoEvent.h"

#include "core/Text.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "platform/Screen.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "services/analytics/AnalyticsManager.h"

namespace VORN::Tarnox {
namespace {

using Platform::Device;

// Reduces the name to lower-case letters and digits: "Foo(TM) 12" becomes "foo12".
std::string GetTrimmedGPUName() {
    // Lower-casing comes first so that "(TM)" matches too, and the mark is cut before the brackets
    // are erased, or its letters would stay: "footm12".
    std::string name = Replace(ToLower(Device::Graphics.Name), "(tm)", "");
    // Taking the character as unsigned char matters, since std::isalnum is undefined for negative
    // values other than EOF.
    std::erase_if(name, [](unsigned char c) { return !std::isalnum(c); });
    return name;
}

} // namespace

AnalyticsDataEvent& DeviceInfoEvent::Configure() {
    return Clear()
        .AddParameter("screen_height", Screen::Height())
        .AddParameter("screen_width", Screen::Width())
        .AddParameter("screen_ppi", 0)
        .AddParameter("gpu", GetTrimmedGPUName())
        .AddParameter("gpu_ram", 0)
        .AddParameter("gpu_shader_level", 0)
        .AddParameter("gpu_api", Device::Graphics.Api)
        .AddParameter("gpu_max_texture_size", Device::Graphics.MaxTextureSize)
        .AddParameter("cpu", Device::ProcessorType())
        .AddParameter("cpu_threads", Device::ProcessorCount())
        .AddParameter("cpu_frequency", Device::ProcessorMegahertz())
        .AddParameter("system_memory", Device::MemoryMegabytes())
        .AddParameter("device_rating", !Device::Graphics.Api.empty()); // Whatever can draw the game has instancing.
}

void DeviceVersionLogging::AttemptLog() {
    using Platform::Preferences;
    if (Preferences::GetString(GameVersionKey) == AppCore::Version())
        return;
    // The version is saved before the event is logged, so a report lost after this point is not
    // repeated until the version changes.
    Preferences::SetString(GameVersionKey, AppCore::Version());
    Preferences::Save();
    AppManagers::Analytics().LogEvent(DeviceInfoEvent().Configure());
}

} // namespace VORN::Tarnox
