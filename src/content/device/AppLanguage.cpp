/*
 * Works out the device's language and region, and narrows the language to one that the packed
 * table lists. The platform's answer is first put into a common form by `Sanitize`, then
 * `GetCultureInfo` tries the culture itself, its parent and a special case for Chinese. The table
 * is loaded on first use and kept, so the list of codes is built once as well. Errors from the
 * platform bridge are reported and replaced by fallbacks, but a broken table throws.
 */
#include "content/device/AppLanguage.h"

#include "core/Lists.h"
#include "core/Text.h"
#include "engine/assets/Assets.h"
#include "foundation/reporting/FirebaseCrashlyticsWrapper.h"
#include "platform/LocaleBridge.h"
#include "json/JsonApi.h"

#include <algorithm>

namespace VORN::Tarnox {
namespace {

constexpr std::pair<std::string_view, std::string_view> JavaDeprecatedCodes[] = {
    {"iw", "he"}, {"in", "id"}, {"ji", "yi"}};

bool IsAvailable(const Culture& culture) {
    // Only the culture's name is lowered here, so a code must be in lower case in the table to be
    // found.
    return std::ranges::count(AppLanguage::AvailableLanguages(), ToLower(culture.Name())) > 0;
}

const LanguageTable& Table() {
    // If this throws, the static stays uninitialised and the next call reads the table again.
    static const LanguageTable table = [] {
        const Shared<LanguageTable> packed = JsonApi::Deserialize<LanguageTable>(Assets::ReadBytes("languages"));
        if (!packed || packed->Languages.empty())
            throw AssetException("the packed table 'languages' is broken or lists no language");
        return *packed;
    }();
    return table;
}

} // namespace

const std::vector<std::string>& AppLanguage::AvailableLanguages() {
    static const std::vector<std::string> codes = [] {
        std::vector<std::string> all;
        for (const Shared<LanguageData>& language : Table().Languages)
            all.push_back(language->Code);
        return all;
    }();
    return codes;
}

Shared<LanguageData> AppLanguage::FindLanguage(std::string_view code) {
    return FindBy(Table().Languages, &LanguageData::Code, code);
}

AppLanguage::AppLanguage() : DeviceCultureInfo(GetLanguageFromDevice()) {
    try {
        DeviceRegion = ToLower(Platform::LocaleBridge::Region());
    } catch (...) {
        FirebaseCrashlyticsWrapper::LogTarnoxException("Error when trying to fetch locale", std::current_exception());
    }
    // Covers both a bridge that threw and one that answered with nothing.
    if (DeviceRegion.empty())
        DeviceRegion = FallbackRegion;
}

Culture AppLanguage::GetLanguageFromDevice() {
    // The full id comes first because it can tell regional variants apart. The plain language is
    // asked for only when neither the id nor its parent is listed.
    if (const auto exact = GetCultureInfo(GetLanguageID()))
        return *exact;
    return GetCultureInfo(GetLanguage()).value_or(Culture(FallbackLanguage));
}

std::string AppLanguage::GetLanguageID() {
    // Runs in the constructor's initialiser list, outside its `try`, so an exception let out here
    // would stop the object from being made.
    try {
        return Sanitize(Platform::LocaleBridge::LanguageId());
    } catch (...) {
        FirebaseCrashlyticsWrapper::LogTarnoxException("Error when trying to fetch language ID",
                                                       std::current_exception());
        return {};
    }
}

std::string AppLanguage::GetLanguage() {
    try {
        return Sanitize(Platform::LocaleBridge::Language());
    } catch (...) {
        FirebaseCrashlyticsWrapper::LogTarnoxException("Error when trying to fetch language", std::current_exception());
        return {};
    }
}

std::optional<Culture> AppLanguage::GetCultureInfo(std::string_view language) {
    const auto culture = Culture::TryCreate(language);
    // Returns in two cases: no value for a code that makes no culture, and the culture itself when
    // it is listed.
    if (!culture || IsAvailable(*culture))
        return culture;
    const Culture parent = culture->Parent();
    if (IsAvailable(parent))
        return parent;
    // Chinese that is listed neither as itself nor by its parent still gets the Chinese fallback;
    // another language gives no value, and the caller moves on.
    return parent.Name() == ChineseSpeaking ? Culture::TryCreate(ChineseFallback) : std::nullopt;
}

std::string AppLanguage::Sanitize(std::string_view baseValue) {
    const std::string lower = ToLower(baseValue);
    std::string name = lower.starts_with(ChineseSpeaking) ? SanitizeChinese(lower) : std::string(baseValue);
    std::ranges::replace(name, Underscore, Separator);
    if (name == ChineseSpeaking)
        return std::string(ChineseFallback);
    // The whole name must match: "iw" becomes "he", but a code with a region stays as it is.
    for (const auto& [deprecated, current] : JavaDeprecatedCodes) {
        if (name == deprecated)
            return std::string(current);
    }
    return name;
}

std::string AppLanguage::SanitizeChinese(std::string_view baseValue) {
    // Keeps the first and last parts, so language, script and region shrink to language and
    // region. `Sanitize` then replaces the underscore put between them.
    const auto parts = Split(baseValue, baseValue.find(Underscore) != std::string_view::npos ? Underscore : Separator);
    return parts.size() < 2 ? std::string(baseValue) : parts.front() + Underscore + parts.back();
}

} // namespace VORN::Tarnox
