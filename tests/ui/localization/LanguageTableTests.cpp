#include "app/services/AppLanguage.h"
#include "core/Format.h"
#include "core/Text.h"
#include "engine/assets/Assets.h"
#include "packer/Packer.h"
#include "platform/Files.h"
#include "support/EngineTest.h"
#include "ui/localization/PluralRule.h"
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
        EXPECT_TRUE(row->Font.empty() || Assets::KindOf(row->Font) == "asset") << code << ": " << row->Font;
        for (const std::string& picture : {"lang_" + code + "_lc", "lang_" + code + "_cm", code + "_warning"})
            EXPECT_EQ(Assets::KindOf(picture), ".png") << picture;
        table += Format("{0}: {{plural: {1}}}\n", code, row->Plural);
    }

    // Packed by the table's rule numbers, a plural text must hold as many forms as the game's rule reads.
    const Platform::TemporaryFolder work;
    Platform::WriteFile(work.Path() / "assets/texts/languages.yaml", table);
    Platform::WriteFile(work.Path() / "assets/texts/shop/en.yaml", "count: \"one;other\"\n");
    Packer(work.Path() / "assets", work.Path() / "packed").Run();
    for (const std::string& code : AppLanguage::AvailableLanguages()) {
        const JsonDict texts =
            JsonDict::Deserialize(Platform::ReadFile(work.Path() / "packed/made" / ("localization_data_" + code)));
        EXPECT_EQ(std::ssize(Split(texts.GetString("count"), ';')), CreatePluralRule(Culture(code)).PluralForms)
            << code;
    }
}

} // namespace VORN::Tarnox
