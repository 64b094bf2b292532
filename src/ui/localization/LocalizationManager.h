#pragma once

#include "core/DateTime.h"
#include "core/Event.h"
#include "core/OrderedMap.h"
#include "core/Task.h"
#include "foundation/logging/Log.h"
#include "ui/localization/IPluralRule.h"

namespace VORN::Tarnox {

class AbstractAssetLoaderGroup;
class FontAssetConfiguration;

/// The texts of the current language by dotted key, and its way with numbers and plurals. Reached as
/// `AppManagers::Localization()`. While another language loads, the old texts still answer. Main thread only.
class LocalizationManager : public Trackable {
public:
    static constexpr char Separator = '.';

    LocalizationManager();
    ~LocalizationManager();

    /// Loads the saved language, else the device's, else English, and saves that choice.
    Task<bool> LoadDefault();
    /// Falls back to English. Ends with false only when that fails too. One load at a time.
    Task<bool> Load(Culture culture);

    /// Empty for a missing key. Good until another language has loaded.
    const std::string& GetString(std::string_view key) const;
    const std::string& GetString(std::string_view space, std::string_view entry, std::string_view field) const;
    std::string GetOrDefault(std::string_view key, std::string fallback) const;
    bool HasKey(std::string_view key) const { return Locales.contains(key); }

    /// The key's text with its placeholders filled. A text that does not fit the arguments gives a logged message.
    template <class... Args>
    std::string FormatString(std::string_view key, const Args&... args) const {
        return FormatStringList(key, std::array<FormatArgument, sizeof...(Args)>{FormatArgument(args)...});
    }
    std::string FormatStringList(std::string_view key, std::span<const FormatArgument> arguments) const;
    /// Grouped as the language does, without decimals.
    std::string FormatNumber(const FormatArgument& number) const;
    /// "March 7".
    std::string FormatDateSimplified(DateTime date) const;
    /// 1 to 12.
    const std::string& GetMonthText(int month) const;
    /// The form of the key's text that fits `number`, still unfilled. Empty before the first load.
    std::string GetPluralForm(std::string_view key, int number) const;
    /// The form of a text that counts something which fits `count`, with its placeholders filled, as `FormatString`
    /// fills them. Such a text holds the plural forms of its language, however many that has; one of a single form
    /// serves every count.
    template <class... Args>
    std::string FormatPlural(std::string_view key, int64_t count, const Args&... args) const {
        return FormatPluralList(key, count, std::array<FormatArgument, sizeof...(Args)>{FormatArgument(args)...});
    }
    std::string FormatPluralList(std::string_view key, int64_t count, std::span<const FormatArgument> arguments) const;

    OrderedMap<std::string, std::string> Locales;
    Culture CurrentCulture; ///< Of the load that was started last.
    bool IsLoaded = false;

    Event<> OnLocalizationLoaded;
    Event<Culture> OnLocalizationFailed;

private:
    Task<bool> TryToLoad(Culture culture);
    bool Install(const AbstractAssetLoaderGroup& assets, const std::string& language);

    Log _log;
    std::unique_ptr<IPluralRule> _pluralRule; ///< Null before the first load.
    char _pluralDelimiter;
    Shared<AbstractAssetLoaderGroup> _assets; ///< Holds the table and the fonts that are in use.
    Ref<FontAssetConfiguration> _fallbackFonts;
};

} // namespace VORN::Tarnox
