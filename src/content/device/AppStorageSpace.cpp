#include "content/device/AppStorageSpace.h"

#include "core/Format.h"
#include "core/Text.h"
#include "engine/assets/Assets.h"
#include "platform/Device.h"
#include "json/JsonDict.h"
#include "json/JsonValue.h"

namespace VORN::Tarnox {
namespace {

/// The alert can come before any text table is loaded, so it reads the packed table of the language itself.
std::string AlertText(const Culture& culture, std::string_view part) {
    const std::string own = "localization_data_" + ToLower(culture.Name());
    const std::string table = Assets::Contains(own) ? own : "localization_data_en";
    return JsonDict::Deserialize(Assets::ReadBytes(table)).GetString(Format("ui.lowStorage.{0}", part));
}

} // namespace

int64_t AppStorageSpace::GetAvailableSpaceInBytes() const {
    return Platform::Device::FreeMegabytes() * MbInBytes;
}

std::string AppStorageSpace::GetWarningHeader(const Culture& culture) const {
    return AlertText(culture, "header");
}

std::string AppStorageSpace::GetWarningBody(const Culture& culture) const {
    return AlertText(culture, "body");
}

std::string AppStorageSpace::GetConfirmLabel(const Culture& culture) const {
    return AlertText(culture, "confirm");
}

std::string AppStorageSpace::GetFormattedBytes(int64_t bytes) {
    static constexpr const char* Suffixes[] = {"B", "KB", "MB", "GB", "TB"};
    double value = static_cast<double>(bytes);
    size_t unit = 0;
    for (; unit + 1 < std::size(Suffixes) && bytes >= 1024; ++unit, bytes /= 1024)
        value = static_cast<double>(bytes) / 1024;
    return Format("{0:0.00} {1}", value, Suffixes[unit]);
}

} // namespace VORN::Tarnox
