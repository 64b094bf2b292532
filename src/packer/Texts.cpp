#include "core/Text.h"
#include "packer/Packer.h"
#include "packer/Yaml.h"

#include <cstdio>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

// Texts are written as assets/texts/<feature>/<language>.yaml, a flat map of keys, and joined into one table for each
// language. A missing key would show nothing in the game, so a gap is filled from English and listed.

namespace VORN {
namespace {

namespace fs = std::filesystem;

struct Language {
    const char* name;
    size_t pluralForms;
};

constexpr Language Languages[] = {{"en", 2}, {"es", 2}, {"es-mx", 2}, {"pt-br", 2}, {"pt-pt", 2}, {"fr", 2},
                                  {"de", 2}, {"it", 2}, {"nl", 2},    {"id", 2},    {"ru", 3},    {"tr", 1},
                                  {"ja", 1}, {"ko", 1}, {"zh-cn", 1}, {"zh-hk", 1}};

struct Entry {
    std::string text;
    std::string place; ///< File and line.
};
using Table = std::map<std::string, Entry>;

[[noreturn]] void Fail(const std::string& key, const Entry& entry, std::string_view problem) {
    throw AssetException(fmt::format("{}: {}: {}", entry.place, key, problem));
}

Table ReadTable(const Packer& packer, const std::vector<fs::path>& files, std::string_view language) {
    Table table;
    for (const fs::path& file : files) {
        if (file.stem() != language)
            continue;
        const std::string source = packer.SourceName(file);
        for (const DataNode& node : ParseYaml(Packer::Read(file), source).Items) {
            const Entry entry{node.Text, fmt::format("{}:{}", source, node.Line)};
            if (!node.IsScalar())
                Fail(node.Key, entry, "expected a text; quote one that starts with a brace");
            // Two features may both need a text, as long as they agree on the English; the first one's is used.
            const auto [other, isNew] = table.emplace(node.Key, entry);
            if (!isNew && language == "en" && other->second.text != entry.text)
                Fail(node.Key, entry, "this key has another text at " + other->second.place);
        }
    }
    return table;
}

/// The argument numbers that a text uses.
std::set<char> Placeholders(std::string_view text) {
    std::set<char> numbers;
    for (size_t at = 0; (at = text.find('{', at)) != text.npos && at + 1 < text.size(); at += 2) {
        if (text[at + 1] != '{')
            numbers.insert(text[at + 1]);
    }
    return numbers;
}

bool IsPlural(const Entry& english) {
    return Contains(english.text, ";");
}

void CheckTranslation(const std::string& key, const Entry& entry, const Entry& english, const Language& language) {
    if (Placeholders(entry.text) != Placeholders(english.text))
        Fail(key, entry, "its placeholders differ from the English ones");
    if (IsPlural(english) && Split(entry.text, ';').size() != language.pluralForms)
        Fail(key, entry, fmt::format("a text with ';' holds plural forms, and needs {} here", language.pluralForms));
}

/// The English text, with as many plural forms as the language needs.
std::string FillGap(const Entry& english, const Language& language) {
    if (!IsPlural(english))
        return english.text;
    const std::vector<std::string> given = Split(english.text, ';');
    std::vector<std::string> forms(language.pluralForms, given.back());
    if (forms.size() > 1)
        forms.front() = given.front();
    return Join(forms, ";");
}

void PackTexts(Packer& packer, const fs::path& folder) {
    const std::vector<fs::path> files = Packer::FilesIn(folder);
    for (const fs::path& file : files) {
        if (std::ranges::none_of(Languages, [&](const Language& language) { return file.stem() == language.name; }))
            throw AssetException(packer.SourceName(file) + ": is not named after a language");
    }

    const Table english = ReadTable(packer, files, "en");
    for (const Language& language : Languages) {
        const Table table = ReadTable(packer, files, language.name);
        for (const auto& [key, entry] : table) {
            if (!english.contains(key))
                Fail(key, entry, "there is no English text for this key");
            CheckTranslation(key, entry, english.at(key), language);
        }

        auto json = nlohmann::json::object();
        for (const auto& [key, entry] : english) {
            const auto translated = table.find(key);
            json[key] = translated != table.end() ? translated->second.text : FillGap(entry, language);
            if (translated == table.end())
                std::printf("%s: %s has no %s text\n", entry.place.c_str(), key.c_str(), language.name);
        }
        packer.AddBytes(fmt::format("localization_data_{}", language.name), json.dump(), folder);
    }
}

const PackStep step("texts", &PackTexts);

} // namespace
} // namespace VORN
