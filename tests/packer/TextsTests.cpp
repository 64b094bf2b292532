/*
 * Packs a small texts folder and checks both the JSON made from it and the message for each kind
 * of mistake. Every test goes through Pack, which writes the same English texts each time and
 * turns an AssetException into a string.
 */
#include "engine/assets/Assets.h"
#include "packer/Packer.h"
#include "platform/Files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace VORN {
namespace {

namespace fs = std::filesystem;

/// Packs a texts folder of a table and English and Russian texts; gives the error, empty when it packed.
std::string Pack(const Platform::TemporaryFolder& work, const std::string& table,
                 const std::string& russian = "count: \"one;few;many\"\n") {
    Platform::WriteFile(work.Path() / "assets/texts/languages.yaml", table);
    Platform::WriteFile(work.Path() / "assets/texts/shop/en.yaml", "count: \"one;other\"\ntitle: Shop\n");
    Platform::WriteFile(work.Path() / "assets/texts/shop/ru.yaml", russian);
    try {
        Packer(work.Path() / "assets", work.Path() / "packed").Run();
        return "";
    } catch (const AssetException& error) {
        return error.what();
    }
}

TEST(TextPacking, ALanguageIsItsRowAndItsTexts) {
    const Platform::TemporaryFolder work;
    // The Russian texts lack a title, and the row has a name that the packed table below does not
    // carry.
    ASSERT_EQ(Pack(work, "en: {plural: 1}\nru: {plural: 7, font: font_ru, name: Русский}\n"), "");
    Assets::Mount(work.Path() / "packed");
    // Comparing parsed JSON leaves the order of keys and the spacing free. A row without a font
    // gets an empty one.
    EXPECT_EQ(nlohmann::json::parse(Assets::ReadBytes("languages")),
              nlohmann::json::parse(R"({"languages": [{"code": "en", "font": "", "plural": 1},
                                                      {"code": "ru", "font": "font_ru", "plural": 7}]})"));
    const auto russian = nlohmann::json::parse(Assets::ReadBytes("localization_data_ru"));
    EXPECT_EQ(russian["count"], "one;few;many");
    EXPECT_EQ(russian["title"], "Shop"); // filled from English
}

TEST(TextPacking, RefusesABrokenTableOrTextsOfNoLanguage) {
    // Russian has three forms of count in each case, so the last one fails because rule 1 takes
    // two.
    const std::pair<std::string, std::string> cases[] = {
        {"en: {plural: 1}\nru: {plural: 14}\n", "languages.yaml:2: plural: needs the number of its plural rule"},
        {"en: {plural: 1}\nru: {plural: 20}\n", "plural: needs the number of its plural rule"},
        {"en: {plural: 1}\nru: {font: font_ru}\n", "languages.yaml:2: ru: needs the number of its plural rule"},
        {"en: {plural: 1}\nRU: {plural: 7}\n", "RU: a language is a map under its code in lower case"},
        {"ru: {plural: 7}\n", "lists no en"},
        {"en: {plural: 1}\n", "shop/ru.yaml: is not named after a language in languages.yaml"},
        {"en: {plural: 1}\nru: {plural: 1}\n", "a text with ';' holds plural forms, and needs 2 here"},
    };
    for (const auto& [table, error] : cases) {
        // A new folder for each case, so nothing packed earlier can affect the result.
        const Platform::TemporaryFolder work;
        // A table that packs gives an empty string, which contains none of these messages and
        // fails too.
        EXPECT_THAT(Pack(work, table), testing::HasSubstr(error)) << table;
    }
}

} // namespace
} // namespace VORN
