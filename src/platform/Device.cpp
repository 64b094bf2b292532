/*
 * Answers questions about the machine from uname, /proc, /sys, sysconf, the environment and the
 * file system. Facts are read afresh on each call, while the identifier is made once and kept in
 * Preferences. Where a method has an entry in Override, that value wins over what the system says.
 */
#include "platform/Device.h"

#include "core/Guid.h"
#include "core/Text.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/Preferences.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sys/utsname.h>
#include <thread>
#include <unistd.h>

namespace VORN::Platform {
namespace {

constexpr int64_t BytesPerMegabyte = 1 << 20;

utsname SystemNames() {
    // Zeroed first, so the names are empty strings should uname fail.
    utsname names{};
    uname(&names);
    return names;
}

std::string ProcessorFact(std::string_view name) {
    std::ifstream facts("/proc/cpuinfo");
    for (std::string line; std::getline(facts, line);) {
        // The file repeats its facts for each processor, and the first match is enough. The value
        // follows the colon: "cpu MHz : 2400.000" gives "2400.000".
        if (line.starts_with(name)) {
            return Trim(line.substr(line.find(':') + 1));
        }
    }
    return "";
}

} // namespace

DeviceLocale DeviceLocale::Parse(std::string_view name) {
    // The encoding and modifier are cut off first: "pt_BR.UTF-8" leaves "pt" and "BR", and
    // "C.UTF-8" leaves "C".
    const auto parts = SplitAny(name.substr(0, name.find_first_of(".@")), "_-", SplitOptions::RemoveEmpty);
    if (parts.empty() || parts[0] == "C" || parts[0] == "POSIX") {
        return {};
    }
    // The last part is the region, so "zh_Hant_TW" gives "zh" and "TW". A lone "de" gets an empty
    // region, not the default "US".
    return {ToLower(parts[0]), parts.size() > 1 ? ToUpper(parts.back()) : ""};
}

std::string Device::Name() {
    return SystemNames().nodename;
}

std::string Device::Model() {
    if (Override.Model) {
        return *Override.Model;
    }
    // Trimmed because the file ends in a line break; a blank or unreadable one falls back to the
    // architecture.
    const std::string product = Trim(TryReadFile("/sys/class/dmi/id/product_name").value_or(""));
    return product.empty() ? SystemNames().machine : product;
}

std::string Device::OperatingSystem() {
    const utsname names = SystemNames();
    return std::string(names.sysname) + " " + names.release;
}

std::string Device::ProcessorType() {
    return ProcessorFact("model name");
}

int Device::ProcessorMegahertz() {
    // atoi stops at the decimal point, so "2400.000" gives 2400, and it turns an empty text into
    // 0.
    return std::atoi(ProcessorFact("cpu MHz").c_str());
}

int Device::ProcessorCount() {
    // hardware_concurrency may return 0 when the count is unknown.
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

int Device::MemoryMegabytes() {
    const int64_t bytes = sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE);
    return Override.MemoryMegabytes.value_or(static_cast<int>(bytes / BytesPerMegabyte));
}

std::string Device::UniqueIdentifier() {
    constexpr std::string_view Key = "device.id";
    if (!Preferences::HasKey(Key)) {
        Preferences::SetString(Key, Guid::NewGuid().ToCompactString());
        // Saved at once, so that the next run finds this identifier instead of making another.
        Preferences::Save();
    }
    return Preferences::GetString(Key);
}

std::pair<std::string, int> Device::StandardTimeZone() {
    tzset();
    // timezone counts seconds west of UTC, hence the minus: -3600 for Central Europe gives 60.
    return {tzname[0], static_cast<int>(-timezone / 60)};
}

DeviceLocale Device::Locale() {
    if (Override.Locale) {
        return *Override.Locale;
    }
    // In order of precedence, as POSIX has it; a variable that is set but empty is passed over.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* name = std::getenv(variable); name && *name) {
            return DeviceLocale::Parse(name);
        }
    }
    return {};
}

int64_t Device::FreeMegabytes() {
    std::error_code error;
    // With an error code, space() reports failure through it instead of throwing.
    const auto space = std::filesystem::space(Folders::Persistent(), error);
    return Override.FreeMegabytes.value_or(error ? 0 : static_cast<int64_t>(space.available / BytesPerMegabyte));
}

} // namespace VORN::Platform
