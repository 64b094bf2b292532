#include "content/device/AppStorageSpace.h"

#include "core/Format.h"
#include "core/Text.h"
#include "engine/assets/Assets.h"
#include "platform/Device.h"
#include "json/JsonDict.h"
#include "json/JsonValue.h"

namespace VORN::Tarnox {
namespace {

/// The alert's own texts in languages that the game has no text table for.
struct AlertRow {
    std::string_view Culture, Header, Body, Confirm;
};
constexpr AlertRow OwnRows[] = {
    {"ar", "مساحة القرص غير كافية!", "لقد نفدت مساحة القرص في جهازك. قم بتحرير مساحة حتى لا تخسر التقدم!", "موافق"},
    {"th", "พื้นที่ดิสก์น้อย!", "พื้นที่ดิสก์ในอุปกรณ์ของคุณใกล้จะเต็ม เพิ่มพื้นที่ว่างเพื่อให้ระบบดำเนินการได้อย่างต่อเนื่อง!", "ตกลง"},
};

/// The alert can come before any text table is loaded, so it reads the packed table of the language itself.
std::string AlertText(const Culture& culture, std::string_view part) {
    const std::string name = ToLower(culture.Name());
    const std::string own = "localization_data_" + name;
    if (!Assets::Contains(own)) {
        for (const AlertRow& row : OwnRows) {
            if (row.Culture == name) {
                return std::string(part == "header" ? row.Header : part == "body" ? row.Body : row.Confirm);
            }
        }
    }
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
