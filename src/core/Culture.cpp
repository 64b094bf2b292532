#include "core/Culture.h"

#include "core/Exception.h"
#include "core/Text.h"

#include <initializer_list>
#include <memory>
#include <unicode/locid.h>
#include <unicode/ures.h>

namespace VORN {
namespace {

icu::Locale LocaleOf(const std::string& name) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = icu::Locale::forLanguageTag(name, status);
    if (U_FAILURE(status)) {
        locale.setToBogus();
    }
    return locale;
}

std::string Narrow(const icu::UnicodeString& text) {
    std::string bytes;
    text.toUTF8String(bytes);
    return bytes;
}

std::string DisplayName(const icu::Locale& locale, const icu::Locale& inLanguage) {
    icu::UnicodeString name;
    return Narrow(locale.getDisplayName(inLanguage, name));
}

std::string Narrow(const UChar* text, int32_t length) {
    return Narrow(icu::UnicodeString(text, length));
}

/// The text at that path of keys in this bundle alone, none when the bundle leaves it to a parent.
std::optional<std::string> OwnText(const UResourceBundle& bundle, std::initializer_list<const char*> path) {
    UErrorCode status = U_ZERO_ERROR;
    const UResourceBundle* table = &bundle;
    std::unique_ptr<UResourceBundle, decltype(&ures_close)> item(nullptr, &ures_close);
    for (const char* key : path) {
        item.reset(ures_getByKey(table, key, nullptr, &status));
        table = item.get();
    }
    int32_t length = 0;
    const UChar* text = ures_getString(item.get(), &length, &status);
    return U_SUCCESS(status) ? std::optional(Narrow(text, length)) : std::nullopt;
}

/// The text at that path of keys as the locale has it, inheriting from its parents and then from the root as the
/// locale data's own rules say: a bundle may stand for another ("zh_TW" for "zh_Hant_TW"), name its parent ("en_IN"
/// inherits from "en_001"), or else inherit from its name without the last part.
std::string InheritedText(std::string name, std::initializer_list<const char*> path) {
    for (;;) {
        UErrorCode status = U_ZERO_ERROR;
        const std::unique_ptr<UResourceBundle, decltype(&ures_close)> bundle(
            ures_openDirect(nullptr, name.empty() ? "root" : name.c_str(), &status), &ures_close);
        std::optional<std::string> parent;
        if (U_SUCCESS(status)) {
            if (auto text = OwnText(*bundle, path))
                return std::move(*text);
            parent = OwnText(*bundle, {"%%Parent"});
            if (const char* actual = ures_getLocaleByType(bundle.get(), ULOC_ACTUAL_LOCALE, &status);
                U_SUCCESS(status) && actual)
                name = actual;
        }
        if (name.empty() || name == "root")
            return {};
        if (parent)
            name = std::move(*parent);
        else if (const size_t last = name.rfind('_'); last != std::string::npos)
            name.resize(last);
        else
            name.clear();
    }
}

/// The separators and grouping of the digits 0 to 9 in the locale's data, as its decimal pattern gives them
/// ("#,##,##0.###" groups by three and then by two).
NumberFormat NumbersOf(const icu::Locale& locale) {
    const std::string name = locale.getBaseName();
    const std::string pattern = InheritedText(name, {"NumberElements", "latn", "patterns", "decimalFormat"});
    const std::string_view whole = std::string_view(pattern).substr(0, pattern.find_first_of(".;"));
    const size_t last = whole.rfind(',');
    if (last == std::string_view::npos || last + 1 == whole.size()) {
        return {};
    }
    const int group = static_cast<int>(whole.size() - last - 1);
    const size_t before = last > 0 ? whole.rfind(',', last - 1) : std::string_view::npos;
    const int secondary =
        before != std::string_view::npos && before + 1 < last ? static_cast<int>(last - before - 1) : group;
    std::string decimal = InheritedText(name, {"NumberElements", "latn", "symbols", "decimal"});
    std::string separator = InheritedText(name, {"NumberElements", "latn", "symbols", "group"});
    return {
        .DecimalSeparator = decimal.empty() ? "." : std::move(decimal),
        // Few fonts have the narrow no-break space.
        .GroupSeparator = Replace(separator.empty() ? "," : separator, "\u202F", "\u00A0"),
        .GroupSize = group,
        .SecondaryGroupSize = secondary,
    };
}

} // namespace

Culture::Culture(std::string_view name) {
    auto culture = TryCreate(name);
    if (!culture) {
        throw ArgumentException("Culture name " + std::string(name) + " is not supported.");
    }
    *this = std::move(*culture);
}

std::optional<Culture> Culture::TryCreate(std::string_view name) {
    Culture culture;
    if (name.empty()) {
        return culture;
    }
    const icu::Locale locale = LocaleOf(Replace(name, "_", "-"));
    if (locale.isBogus() || *locale.getISO3Language() == '\0') {
        return std::nullopt;
    }
    std::vector<std::string> subtags{locale.getLanguage(), locale.getScript(), locale.getCountry()};
    std::erase(subtags, "");
    culture._name = Join(subtags, "-");
    culture._numbers = NumbersOf(locale);
    return culture;
}

const Culture& Culture::Invariant() {
    static const Culture invariant;
    return invariant;
}

Culture Culture::Parent() const {
    const size_t lastHyphen = _name.rfind('-');
    if (lastHyphen == std::string::npos) {
        return {};
    }
    std::string parent = _name.substr(0, lastHyphen);
    if (parent == "zh" && !IsNeutral()) {
        // A Chinese region implies a script, and texts are kept by script.
        icu::Locale locale = LocaleOf(_name);
        UErrorCode status = U_ZERO_ERROR;
        locale.addLikelySubtags(status);
        parent += std::string("-") + locale.getScript();
    }
    return Culture(parent);
}

std::string Culture::LanguageCode() const {
    return IsInvariant() ? "iv" : _name.substr(0, _name.find('-'));
}

std::string Culture::RegionCode() const {
    return LocaleOf(_name).getCountry();
}

std::string Culture::EnglishName() const {
    return DisplayName(LocaleOf(_name), icu::Locale::getEnglish());
}

std::string Culture::NativeName() const {
    const icu::Locale locale = LocaleOf(_name);
    return DisplayName(locale, locale);
}

std::string Culture::ToUpper(std::string_view text) const {
    return Narrow(icu::UnicodeString::fromUTF8(text).toUpper(LocaleOf(_name)));
}

std::string Culture::ToLower(std::string_view text) const {
    return Narrow(icu::UnicodeString::fromUTF8(text).toLower(LocaleOf(_name)));
}

} // namespace VORN
