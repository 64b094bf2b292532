/*
 * Loads one language's text table and fallback fonts, then answers lookups, plural choices and
 * number formatting from them. A load passes from `Load` through `TryToLoad`, which awaits a fresh
 * asset group, to `Install`, which swaps in the table and the fonts. Text lookups end in
 * `Locales`; plural choices also need the culture's rule and the delimiter character. The fresh
 * group replaces `_assets` only once `Install` has succeeded, so a failed attempt leaves the
 * earlier table and fonts in place.
 */
#include "ui/localization/LocalizationManager.h"

#include "content/assets/AssetLoaderGroup.h"
#include "content/assets/FontAssetConfiguration.h"
#include "content/device/AppLanguage.h"
#include "core/EngineLog.h"
#include "core/Reflect.h"
#include "core/Text.h"
#include "engine/assets/TextAsset.h"
#include "engine/ui/text/FontAsset.h"
#include "foundation/logging/LogChannels.h"
#include "foundation/reporting/FirebaseCrashlyticsWrapper.h"
#include "foundation/settings/Settings.h"
#include "foundation/utilities/StringUtility.h"
#include "platform/Preferences.h"
#include "records/AppCore.h"
#include "ui/localization/LocalizationPrefs.h"
#include "ui/localization/LocalizationSettings.h"
#include "json/JsonApi.h"

namespace VORN::Tarnox {

namespace {

constexpr std::string_view NumberFormatter = "n0";
constexpr char32_t NonBreakingSpaceCodes[] = {255, 160};

Culture English() {
    return Culture(AppLanguage::FallbackLanguage);
}

// Gives "localization_data_de" for "de". Registering and fetching the table both go through here,
// so the two ids cannot drift apart.
std::string TableId(const std::string& language) {
    return "localization_data_" + language;
}

/// Empty for a language that the display face covers.
std::string FallbackFontId(std::string_view language) {
    const Shared<LanguageData> row = AppLanguage::FindLanguage(language);
    return row ? row->Font : "";
}

// Skips characters the font already has, so a face that brings its own glyph keeps it. The
// constructor treats the default and global fonts, and `Install` those of each language.
void FixBreakingSpaces(FontAsset& font) {
    for (const char32_t code : NonBreakingSpaceCodes) {
        if (!font.HasCharacter(code))
            font.AddBlankGlyph(code, 15);
    }
}

// The font must already be owned by a shared pointer; otherwise `shared_from_this` throws.
Shared<FontAsset> Share(FontAsset& font) {
    return std::static_pointer_cast<FontAsset>(font.shared_from_this());
}

/// Empty unless the text is one flat object of texts.
std::optional<OrderedMap<std::string, std::string>> ParseTable(std::string_view json) {
    const JsonValue table = JsonApi::DeserializeDom(json);
    if (!table.AsDict())
        return std::nullopt;
    OrderedMap<std::string, std::string> texts;
    texts.reserve(table.AsDict()->size());
    for (const auto& [key, text] : *table.AsDict()) {
        // One value that is not a text, such as a number or a nested object, rejects the whole
        // table rather than leaving a gap in it.
        if (!text.AsString())
            return std::nullopt;
        texts[key] = *text.AsString();
    }
    return texts;
}

// Two arguments 3 and 5 read "3 & 5 as arguments"; none, or more than three, are only counted, as
// in "4 arguments".
std::string DescribeArguments(std::span<const FormatArgument> arguments) {
    if (arguments.empty() || arguments.size() > 3)
        return Format("{0} arguments", arguments.size());
    return Join(arguments, " & ", [](const FormatArgument& argument) { return argument.ToString(); }) +
           (arguments.size() == 1 ? " as argument" : " as arguments");
}
} // namespace

LocalizationManager::LocalizationManager()
    : _log(LogChannels::Engine("LocalizationManager", LogLevel::Error | LogLevel::Warning)) {
    const std::string delimiter = Settings::Fetch<LocalizationSettings>()->PluralizationDelimiter;
    // Just the first character counts: a setting of ";|" splits at ';', and an empty one falls
    // back to a comma.
    _pluralDelimiter = delimiter.empty() ? ',' : delimiter.front();
    FixBreakingSpaces(FontAsset::Default());
    for (const Shared<FontAsset>& font : FontAsset::GlobalFallbacks())
        FixBreakingSpaces(*font);
}

LocalizationManager::~LocalizationManager() = default;

Task<bool> LocalizationManager::LoadDefault() {
    Culture culture = LocalizationPrefs::HasSavedLanguage() ? LocalizationPrefs::Language()
                                                            : AppCore::Instance().Language().DeviceCultureInfo;
    // The name is lowered before an exact comparison, so "de-AT" matches only an entry "de-at",
    // not a plain "de".
    if (std::ranges::count(AppLanguage::AvailableLanguages(), ToLower(culture.Name())) == 0)
        culture = English();
    LocalizationPrefs::SetLanguage(culture);
    return Load(culture);
}

Task<bool> LocalizationManager::Load(Culture culture) {
    // Runs at most twice. If "de" fails, listeners hear of it, English is saved as the preference
    // and tried next; if English fails as well, listeners are told again and the loop ends.
    while (!co_await TryToLoad(culture)) {
        _log.Error("Failed to load assets - Fallback to english");
        OnLocalizationFailed.Raise(culture);
        if (culture == English()) {
            _log.Error("Failed to load the fallback language - Game not bootable");
            co_return false;
        }
        culture = English();
        LocalizationPrefs::SetLanguage(culture);
    }
    // Set before the event, so that listeners already find the manager loaded.
    IsLoaded = true;
    Guarded([this] { OnLocalizationLoaded.Raise(); });
    co_return true;
}

Task<bool> LocalizationManager::TryToLoad(Culture culture) {
    const std::string language = ToLower(culture.Name());
    // Set ahead of the loading, so that a crash report from that phase carries the language being
    // tried.
    FirebaseCrashlyticsWrapper::SetLanguage(language);
    CurrentCulture = culture;
    _pluralRule = CreatePluralRule(culture);

    const auto next = New<AbstractAssetLoaderGroup>(this);
    const TaskSource<> reported;
    next->OnRequestsSuccess.Add([reported] { MainThread::Post([reported] { reported.TrySetResult(); }); });
    // Success and error share one handler because either must wake the coroutine; `IsFullyLoaded`
    // tells them apart afterwards.
    next->OnRequestsError = next->OnRequestsSuccess; // Posted, as the group may not be dropped inside its own report.
    next->Register<TextAsset>(TableId(language));
    if (const std::string fonts = FallbackFontId(language); !fonts.empty())
        next->Register<FontAssetConfiguration>(fonts);
    next->Load();
    co_await reported.GetTask();

    if (!next->IsFullyLoaded() || !Install(*next, language))
        co_return false;
    // Dropping the earlier group has to wait until here, since `Install` still takes that group's
    // fonts out of the global fallbacks.
    _assets = next;
    co_return true;
}

// The table is parsed before anything is changed, so a broken one returns false with the old texts
// and fonts untouched.
bool LocalizationManager::Install(const AbstractAssetLoaderGroup& assets, const std::string& language) {
    auto table = ParseTable(assets.GetAsset<TextAsset>(TableId(language))->Text);
    if (!table)
        return false;
    Locales = std::move(*table);

    // The old language's fonts leave the global list while `_fallbackFonts` still names them;
    // after the reassignment below they could no longer be found.
    if (_fallbackFonts) {
        for (const Ref<FontAsset>& font : _fallbackFonts->RichTextFontAssets)
            FontAsset::RemoveGlobalFallback(Share(*font));
    }
    const std::string fonts = FallbackFontId(language);
    _fallbackFonts = fonts.empty() ? nullptr : assets.GetAsset<FontAssetConfiguration>(fonts);
    if (_fallbackFonts) {
        // Every face is drawn by the one text shader, so a fallback needs no material of the display face's.
        for (const Ref<FontAsset>& font : _fallbackFonts->RichTextFontAssets) {
            FixBreakingSpaces(*font);
            FontAsset::AddGlobalFallback(Share(*font));
        }
    }
    return true;
}

const std::string& LocalizationManager::GetString(std::string_view key) const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string missing;
    const std::string* text = Locales.Find(key);
    return text ? *text : missing;
}

const std::string& LocalizationManager::GetString(std::string_view space, std::string_view entry,
                                                  std::string_view field) const {
    fmt::memory_buffer key;
    // "ui", "months" and "march" become "ui.months.march". The key is built in a buffer that needs
    // no heap memory while it is short.
    fmt::format_to(std::back_inserter(key), "{1}{0}{2}{0}{3}", Separator, space, entry, field);
    return GetString({key.data(), key.size()});
}

std::string LocalizationManager::GetOrDefault(std::string_view key, std::string fallback) const {
    return Locales.ValueOr(key, std::move(fallback));
}

std::string LocalizationManager::FormatStringList(std::string_view key,
                                                  std::span<const FormatArgument> arguments) const {
    try {
        return FormatList(GetString(key), arguments);
    } catch (const FormatException&) {
        const std::string message =
            Format("Invalid format for key: {0} - {1} with {2}.", key, GetString(key), DescribeArguments(arguments));
        _log.Error(message);
        return message;
    }
}

std::string LocalizationManager::FormatPluralList(std::string_view key, int64_t count,
                                                  std::span<const FormatArgument> arguments) const {
    // A text of one form serves every count, in any language.
    const std::string& text = GetString(key);
    std::string form = text;
    // Without a delimiter the text is used whole and the rule is not asked. With a rule of two
    // forms, "a,b" is split and the index for the count picks one; "a,b,c" does not match and
    // takes the branch below.
    if (_pluralRule && text.find(_pluralDelimiter) != std::string::npos) {
        const std::vector<std::string> forms = Split(text, _pluralDelimiter);
        // `GetPluralFormIndex` is asked only when the numbers of forms agree, which keeps its
        // index inside `forms`. A count of -3 is looked up as 3.
        if (std::ssize(forms) == _pluralRule->PluralForms())
            form = forms[_pluralRule->GetPluralFormIndex(count < 0 ? -count : count)];
        else
            form = GetPluralForm(key, 0); // Logs the mismatch, and gives the first form.
    }
    try {
        return FormatList(form, arguments);
    } catch (const FormatException&) {
        const std::string message =
            Format("Invalid format for key: {0} - {1} with {2}.", key, form, DescribeArguments(arguments));
        _log.Error(message);
        return message;
    }
}

std::string LocalizationManager::FormatNumber(const FormatArgument& number) const {
    return StringExtensions::WithoutNonBreakingSpaces(number.ToString(NumberFormatter, CurrentCulture));
}

const std::string& LocalizationManager::GetMonthText(int month) const {
    static constexpr std::array<std::string_view, 12> Months = {"january",   "february", "march",    "april",
                                                                "may",       "june",     "july",     "august",
                                                                "september", "october",  "november", "december"};
    // March is 3 and reads index 2. A month outside 1 to 12 makes `at` throw `std::out_of_range`,
    // 0 included, as -1 turns into a huge index.
    return GetString("ui", "months", Months.at(month - 1));
}

std::string LocalizationManager::FormatDateSimplified(DateTime date) const {
    // The month comes first in every language, as the order is fixed here and not taken from the
    // table.
    return Format("{0} {1}", GetMonthText(date.Month()), date.Day());
}

std::string LocalizationManager::GetPluralForm(std::string_view key, int number) const {
    if (!_pluralRule)
        return {};
    const std::vector<std::string> forms = Split(GetString(key), _pluralDelimiter);
    // Unlike `FormatPluralList`, this has no exception for a text of one form: under a rule of two
    // forms it is logged as a mismatch and returned whole.
    if (std::ssize(forms) == _pluralRule->PluralForms())
        return forms[_pluralRule->GetPluralFormIndex(std::abs(int64_t{number}))];
    _log.ErrorFormat("Wrong amount of pluralizations. Expected {0}. Got {1}. Returning first pluralization",
                     _pluralRule->PluralForms(), forms.size());
    return forms.front();
}

} // namespace VORN::Tarnox
