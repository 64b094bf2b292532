/*
 * Holds three sources of plural forms to one another: the shipped language table, the rules the
 * game creates and the texts the packer writes. The first test compares the rule number in each
 * row with the rule picked from the language code, and copies code and number into a small table.
 * Both tests write such a table and one English text to a temporary folder, run the packer there
 * and count the forms that come out.
 */
#include "content/device/AppLanguage.h"
#include "core/Format.h"
#include "core/Text.h"
#include "engine/assets/Assets.h"
#include "packer/Packer.h"
#include "platform/Files.h"
#include "support/EngineTest.h"
#include "ui/localization/IPluralRule.h"
#include "json/JsonDict.h"
#include "json/JsonValue.h"

namespace VORN::Tarnox {

using ShippedLanguages = EngineTest;

// A new row of assets/texts/languages.yaml needs its font, its pictures and the plural rule that the game picks.
TEST_F(ShippedLanguages, HaveTheirFontPicturesAndPluralForms) {
    ASSERT_EQ(AppLanguage::AvailableLanguages().front(), "en");
    std::string table;
    for (const std::string& code : AppLanguage::AvailableLanguages()) {
        const Shared<LanguageData> row = AppLanguage::FindLanguage(code);
        ASSERT_TRUE(row) << code;
        // An empty font name is accepted, but a named font must be known as an asset.
        EXPECT_TRUE(row->Font.empty() || Assets::KindOf(row->Font) == "asset") << code << ": " << row->Font;
        for (const std::string& picture : {"lang_" + code + "_lc", "lang_" + code + "_cm", code + "_warning"})
            EXPECT_EQ(Assets::KindOf(picture), ".png") << picture;
        const std::unique_ptr<IPluralRule> listed = CreatePluralRule(row->Plural);
        const std::unique_ptr<IPluralRule> picked = CreatePluralRule(Culture(code));
        ASSERT_TRUE(listed) << code << ": " << row->Plural;
        // A run to 1000 passes every pair of last digits ten times, and the assert stops at the
        // first count where the rules differ.
        for (int64_t number = 0; number <= 1000; ++number)
            ASSERT_EQ(listed->GetPluralFormIndex(number), picked->GetPluralFormIndex(number)) << code << ' ' << number;
        table += Format("{0}: {{plural: {1}}}\n", code, row->Plural);
    }

    // Packed by the table's rule numbers, a plural text must hold as many forms as the rule reads.
    const Platform::TemporaryFolder work;
    Platform::WriteFile(work.Path() / "assets/texts/languages.yaml", table);
    // Two forms are the only input, so a language whose rule reads another number of forms shows
    // whether packing resized the text.
    Platform::WriteFile(work.Path() / "assets/texts/shop/en.yaml", "count: \"one;other\"\n");
    Packer(work.Path() / "assets", work.Path() / "packed").Run();
    for (const std::string& code : AppLanguage::AvailableLanguages()) {
        const JsonDict texts =
            JsonDict::Deserialize(Platform::ReadFile(work.Path() / "packed/made" / ("localization_data_" + code)));
        EXPECT_EQ(std::ssize(Split(texts.GetString("count"), ';')), CreatePluralRule(Culture(code))->PluralForms())
            << code;
    }
}

// Packing sizes plural texts by the rule's number, without the game's rules: its counts must be theirs.
TEST(TextPacking, GivesEachRuleTheFormsOfTheGamesRule) {
    const Platform::TemporaryFolder work;
    std::string table = "en: {plural: 1}\n";
    for (int number = 0; number < 20; ++number) {
        // Rule numbers have gaps: 14 creates nothing and so gets no row, while 3 gives "rule3:
        // {plural: 3}".
        if (CreatePluralRule(number))
            table += Format("rule{0}: {{plural: {0}}}\n", number);
    }
    Platform::WriteFile(work.Path() / "assets/texts/languages.yaml", table);
    Platform::WriteFile(work.Path() / "assets/texts/shop/en.yaml", "count: \"one;other\"\n");
    Packer(work.Path() / "assets", work.Path() / "packed").Run();
    for (int number = 0; number < 20; ++number) {
        // Skips the same gaps as above, since no row asked for a table under those numbers.
        if (const std::unique_ptr<IPluralRule> rule = CreatePluralRule(number)) {
            const std::string packed =
                Platform::ReadFile(work.Path() / Format("packed/made/localization_data_rule{0}", number));
            EXPECT_EQ(std::ssize(Split(JsonDict::Deserialize(packed).GetString("count"), ';')), rule->PluralForms())
                << number;
        }
    }
}

} // namespace VORN::Tarnox
