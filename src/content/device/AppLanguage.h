#pragma once

#include "core/Culture.h"
#include "records/app/LanguageData.h"

namespace VORN::Tarnox {

/// Which of the game's languages the device asks for, and its region. Measured once, at construction.
class AppLanguage {
public:
    /// The codes of the game's languages in lower case, in the order of the language screen; read once from the
    /// packed table of `assets/texts/languages.yaml`.
    static const std::vector<std::string>& AvailableLanguages();
    /// That table's row of a code in lower case, or null.
    static Shared<LanguageData> FindLanguage(std::string_view code);
    static constexpr std::string_view FallbackLanguage = "en";
    static constexpr std::string_view FallbackRegion = "us";
    static constexpr std::string_view ChineseSpeaking = "zh";
    static constexpr std::string_view ChineseFallback = "zh-CN";
    static constexpr char Underscore = '_'; ///< Between language and country, as some platforms write them.
    static constexpr char Separator = '-';  ///< Between language and country in a culture name.

    AppLanguage();

    static Culture GetLanguageFromDevice();
    /// The device's language with and without its country, sanitised; empty when unknown.
    static std::string GetLanguageID();
    static std::string GetLanguage();
    /// The available language for a culture name: that culture or its parent.
    static std::optional<Culture> GetCultureInfo(std::string_view language);
    /// Turns a platform's locale name into a culture name.
    static std::string Sanitize(std::string_view baseValue);
    /// Drops what stands between the language and the last part: "zh-hans-cn" gives "zh_cn".
    static std::string SanitizeChinese(std::string_view baseValue);

    Culture DeviceCultureInfo; ///< Always an available language.
    std::string DeviceRegion;  ///< In lower case.
};

} // namespace VORN::Tarnox
