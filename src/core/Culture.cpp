#include "core/Culture.h"

#include "core/Exception.h"
#include "core/Text.h"

#include <memory>
#include <unicode/decimfmt.h>
#include <unicode/locid.h>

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

NumberFormat NumbersOf(icu::Locale locale) {
    UErrorCode status = U_ZERO_ERROR;
    locale.setKeywordValue("numbers", "latn", status); // digits are always 0 to 9, so take the separators for those
    const std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createInstance(locale, status));
    const auto* decimal = dynamic_cast<const icu::DecimalFormat*>(format.get());
    if (!decimal || decimal->getGroupingSize() <= 0) {
        return {};
    }
    const icu::DecimalFormatSymbols& symbols = *decimal->getDecimalFormatSymbols();
    const int secondary = decimal->getSecondaryGroupingSize();
    return {
        .DecimalSeparator = Narrow(symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol)),
        // Few fonts have the narrow no-break space.
        .GroupSeparator =
            Replace(Narrow(symbols.getSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol)), "\u202F", "\u00A0"),
        .GroupSize = decimal->getGroupingSize(),
        .SecondaryGroupSize = secondary > 0 ? secondary : decimal->getGroupingSize(),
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
