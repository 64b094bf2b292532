#include "content/device/AppStorageSpace.h"

#include "core/Format.h"
#include "core/Text.h"
#include "platform/Device.h"

#include <algorithm>

namespace VORN::Tarnox {
namespace {

struct Warning {
    std::string_view culture;
    const char* header;
    const char* body;
    const char* confirmLabel;
};

// In code, because the alert comes before any text table is loaded.
constexpr Warning Warnings[] = {
    {"ar", "مساحة القرص غير كافية!", "لقد نفدت مساحة القرص في جهازك. قم بتحرير مساحة حتى لا تخسر التقدم!", "موافق"},
    {"de", "Geringer Speicherplatz!",
     "Dein Gerät verfügt nur noch über wenig Speicherplatz. Schaffe etwas Platz, damit dein Spielfortschritt nicht "
     "verloren geht!",
     "Okay"},
    {"en", "Low disk space!", "Your device is running out of disk space. Free up some space to avoid losing progress!",
     "Ok"},
    {"es-mx", "¡Poco espacio de almacenamiento!",
     "Te estás quedando sin almacenamiento en el dispositivo. ¡Libera espacio para no perder progreso!", "Ok"},
    {"es", "¡Poco espacio de almacenamiento!",
     "Te estás quedando sin almacenamiento en el dispositivo. ¡Libera espacio para no perder progreso!", "Vale"},
    {"fr", "Espace disque insuffisant !",
     "Ton appareil manque d’espace disque. Libère de l’espace pour ne pas perdre ta progression !", "Ok"},
    {"id", "Ruang disk hampir habis!",
     "Perangkatmu kehabisan ruang disk. Kosongkan sebagian ruang agar progres tidak hilang!", "Ok"},
    {"it", "Spazio insufficiente!",
     "Il tuo dispositivo non ha abbastanza spazio di archiviazione. Libera spazio per non rischiare di perdere i "
     "progressi!",
     "Ok"},
    {"ja", "ディスク容量の不足！",
     "ご利用端末のディスクの空き容量が少なくなっています。進行状況を失わないように空き容量を増やしてください！", "OK"},
    {"ko", "디스크 공간 부족!",
     "사용 중인 기기의 디스크 공간이 부족합니다. 공간이 부족해 진행 상황이 삭제될 수 있으니 디스크 공간을 확보하세요!",
     "확인"},
    {"nl", "Weinig ruimte op harde schijf!",
     "Je apparaat heeft te weinig harde schijf-ruimte. Maak ruimte vrij om geen voortgang te verliezen!", "Oké"},
    {"pt-br", "Pouco espaço em disco!",
     "Seu dispositivo está ficando sem espaço em disco. Libere algum espaço para evitar perder seu progresso!", "OK"},
    {"pt-pt", "Pouco espaço no disco!",
     "O teu dispositivo está a ficar sem espaço no disco. Liberta algum espaço para não perderes o teu progresso!",
     "OK"},
    {"ru", "Мало свободного места на диске!",
     "На диске вашего устройства заканчивается свободное место. Освободите память, чтобы не потерять прогресс "
     "прохождения!",
     "ОК"},
    {"th", "พื้นที่ดิสก์น้อย!", "พื้นที่ดิสก์ในอุปกรณ์ของคุณใกล้จะเต็ม เพิ่มพื้นที่ว่างเพื่อให้ระบบดำเนินการได้อย่างต่อเนื่อง!", "ตกลง"},
    {"tr", "Az depolama alanı!", "Cihazındaki depolama alanı dolmak üzere. İlerleme durumunu kaybetmemek için yer aç.",
     "Tamam"},
    {"zh-cn", "存储空间不足！", "您设备的存储空间即将耗尽。清理一些存储空间以免进度丢失吧！", "好的"},
    {"zh-hk", "磁碟空間不足！", "你的裝置快沒有磁碟空間了。空出儲存空間以避免丟失進度！", "確定"},
};

const Warning& GetLabel(const Culture& culture) {
    const Warning* found = std::ranges::find(Warnings, ToLower(culture.Name()), &Warning::culture);
    return found != std::end(Warnings) ? *found : *std::ranges::find(Warnings, "en", &Warning::culture);
}

} // namespace

int64_t AppStorageSpace::GetAvailableSpaceInBytes() const {
    return Platform::Device::FreeMegabytes() * MbInBytes;
}

std::string AppStorageSpace::GetWarningHeader(const Culture& culture) const {
    return GetLabel(culture).header;
}

std::string AppStorageSpace::GetWarningBody(const Culture& culture) const {
    return GetLabel(culture).body;
}

std::string AppStorageSpace::GetConfirmLabel(const Culture& culture) const {
    return GetLabel(culture).confirmLabel;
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
