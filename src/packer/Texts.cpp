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

/// The forms of each numbered plural rule, as the game's rules have them; 0 marks 14, which no rule has.
constexpr size_t FormsOfRule[] = {1, 2, 2, 3, 4, 3, 3, 3, 3, 3, 4, 5, 6, 4, 0, 2, 5, 2, 6, 3};

struct Language {
    std::string name;
    int rule = 1;
    std::string font; ///< Empty when the display face covers the language.

    size_t PluralForms() const { return FormsOfRule[rule]; }
};

constexpr std::string_view TableFile = "languages.yaml";

/// The rows of `texts/languages.yaml`, in its order; its other fields are the art's.
std::vector<Language> ReadLanguages(const Packer& packer, const fs::path& file) {
    const std::string source = packer.SourceName(file);
    const auto fail = [&](const DataNode& node, std::string_view problem) {
        throw AssetException(fmt::format("{}:{}: {}: {}", source, node.Line, node.Key, problem));
    };
    std::vector<Language> languages;
    for (const DataNode& row : ParseYaml(Packer::Read(file), source).Items) {
        if (!row.IsMap() || row.Key != ToLower(row.Key))
            fail(row, "a language is a map under its code in lower case");
        const DataNode& plural = row["plural"];
        const std::string& rule = plural.Text;
        const bool isNumber =
            !rule.empty() && rule.size() <= 2 && std::ranges::all_of(rule, [](char c) { return c >= '0' && c <= '9'; });
        if (!plural.IsScalar() || !isNumber || std::stoul(rule) >= std::size(FormsOfRule) ||
            FormsOfRule[std::stoul(rule)] == 0)
            fail(plural.IsNull() ? row : plural, "needs the number of its plural rule, 0 to 19 but not 14");
        languages.push_back({row.Key, std::stoi(rule), row["font"].Text});
    }
    if (std::ranges::none_of(languages, [](const Language& language) { return language.name == "en"; }))
        throw AssetException(source + ": lists no en, which the others fall back to");
    return languages;
}

/// What the game reads of the table: the codes in order, each with its font and its plural rule.
std::string LanguagesJson(const std::vector<Language>& languages) {
    auto rows = nlohmann::json::array();
    for (const Language& language : languages)
        rows.push_back({{"code", language.name}, {"font", language.font}, {"plural", language.rule}});
    return nlohmann::json{{"languages", rows}}.dump();
}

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
    if (IsPlural(english) && Split(entry.text, ';').size() != language.PluralForms())
        Fail(key, entry, fmt::format("a text with ';' holds plural forms, and needs {} here", language.PluralForms()));
}

/// The English text, with as many plural forms as the language needs.
std::string FillGap(const Entry& english, const Language& language) {
    if (!IsPlural(english))
        return english.text;
    const std::vector<std::string> given = Split(english.text, ';');
    std::vector<std::string> forms(language.PluralForms(), given.back());
    if (forms.size() > 1)
        forms.front() = given.front();
    return Join(forms, ";");
}

void PackTexts(Packer& packer, const fs::path& folder) {
    if (!fs::exists(folder))
        return; // A set of game data to publish has no texts.
    const std::vector<Language> languages = ReadLanguages(packer, folder / TableFile);
    packer.AddBytes("languages", LanguagesJson(languages), folder);
    std::vector<fs::path> files = Packer::FilesIn(folder);
    std::erase(files, folder / TableFile);
    for (const fs::path& file : files) {
        if (std::ranges::none_of(languages, [&](const Language& language) { return file.stem() == language.name; }))
            throw AssetException(packer.SourceName(file) + ": is not named after a language in " +
                                 std::string(TableFile));
    }

    const Table english = ReadTable(packer, files, "en");
    for (const Language& language : languages) {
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
                std::printf("%s: %s has no %s text\n", entry.place.c_str(), key.c_str(), language.name.c_str());
        }
        packer.AddBytes(fmt::format("localization_data_{}", language.name), json.dump(), folder);
    }
}

const PackStep step("texts", &PackTexts);

} // namespace
} // namespace VORN
