/*
 * Reads the device's locale on each call and checks the parts asked for before giving them out.
 */
#include "platform/LocaleBridge.h"

#include "core/Exception.h"
#include "platform/Device.h"

#include <algorithm>
#include <cctype>

namespace VORN::Platform::LocaleBridge {
namespace {

// An empty part passes. As a region, "BR" and "419" pass, but "B1" does not.
bool IsWellFormed(std::string_view part, bool region) {
    const auto all = [&](int (*test)(int)) {
        // The cast matters: `isalpha` and `isdigit` are undefined for negative values, which bytes
        // beyond ASCII can be in a plain `char`.
        return std::ranges::all_of(part, [test](char each) { return test(static_cast<unsigned char>(each)) != 0; });
    };
    if (part.empty()) {
        return true;
    }
    if (region) {
        return (part.size() == 2 && all(&isalpha)) || (part.size() == 3 && all(&isdigit));
    }
    return (part.size() == 2 || part.size() == 3) && all(&isalpha);
}

// Gives back its own argument by reference, so a caller that passes a temporary must copy the
// result within the same expression.
const std::string& Checked(const std::string& part, bool region) {
    if (!IsWellFormed(part, region)) {
        throw FormatException("The locale's " + std::string(region ? "region" : "language") + " '" + part +
                              "' is not well formed.");
    }
    return part;
}

} // namespace

std::string LanguageId() {
    // One reading serves both checks and the result, so they cannot disagree.
    const DeviceLocale locale = Device::Locale();
    Checked(locale.Language, false);
    Checked(locale.Region, true);
    return locale.LanguageId();
}

std::string Language() {
    return Checked(Device::Locale().Language, false);
}

std::string Region() {
    return Checked(Device::Locale().Region, true);
}

} // namespace VORN::Platform::LocaleBridge
