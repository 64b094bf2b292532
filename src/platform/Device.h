#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace VORN::Platform {

/// The language and region that the player has set.
struct DeviceLocale {
    std::string Language = "en";
    std::string Region = "US"; ///< May be empty.

    /// Reads a name such as "pt_BR.UTF-8"; "C", "POSIX" and nothing give American English.
    static DeviceLocale Parse(std::string_view name);
    /// "pt_BR", or "pt" without a region.
    std::string LanguageId() const { return Region.empty() ? Language : Language + "_" + Region; }
};

/// What the graphics driver says of itself; empty while nothing is drawn.
struct GraphicsInfo {
    std::string Name;
    std::string Api;
    int MaxTextureSize = 0;
};

/// Facts about the machine, for any thread.
class Device {
public:
    /// What a test wants the machine to say instead. Set it before any worker starts.
    struct Overrides {
        std::optional<DeviceLocale> Locale;
        std::optional<int64_t> FreeMegabytes;
        std::optional<std::string> Model;
        std::optional<int> MemoryMegabytes;
        std::optional<bool> IsDateTimeAuto;
    };
    static inline Overrides Override;
    /// Set by the renderer as it starts. Main thread only.
    static inline GraphicsInfo Graphics;

    static std::string Name();            ///< The host name.
    static std::string Model();           ///< The maker's product name, else the processor architecture.
    static std::string OperatingSystem(); ///< "Linux 6.1.0".
    static std::string ProcessorType();   ///< Empty when the system does not say.
    static int ProcessorMegahertz();      ///< 0 when the system does not say.
    static int ProcessorCount();
    static int MemoryMegabytes();
    /// 32 hexadecimal digits, made at random for this data folder, so they tell nothing about the machine.
    static std::string UniqueIdentifier();

    /// From LC_ALL, LC_MESSAGES or LANG.
    static DeviceLocale Locale();
    /// The zone's name and its minutes ahead of UTC, both without summer time.
    static std::pair<std::string, int> StandardTimeZone();
    /// The room left for the data folder, in whole units of 1,048,576 bytes; 0 when it cannot be told.
    static int64_t FreeMegabytes();
    /// Whether the clock is set from the network. A desktop has no one switch to ask, and is taken to be.
    static bool IsDateTimeAuto() { return Override.IsDateTimeAuto.value_or(true); }
};

} // namespace VORN::Platform
