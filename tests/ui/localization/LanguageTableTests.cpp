#include "app/services/AppLanguage.h"
#include "core/Text.h"
#include "engine/assets/Assets.h"
#include "support/EngineTest.h"
#include "ui/localization/PluralRule.h"
#include "json/JsonValue.h"

namespace VORN::Tarnox {

using ShippedLanguages = EngineTest;

// A new row of assets/texts/languages.yaml needs its font, its pictures and the plural rule that the game picks.
TEST_F(ShippedLanguages, HaveTheirFontPicturesAndPluralForms) {
    ASSERT_EQ(AppLanguage::AvailableLanguages().front(), "en");
    const JsonDict english = JsonDict::Deserialize(Assets::ReadBytes("localization_data_en"));
    for (const std::string& code : AppLanguage::AvailableLanguages()) {
        const Shared<LanguageData> row = AppLanguage::FindLanguage(code);
        ASSERT_TRUE(row) << code;
        EXPECT_TRUE(row->Font.empty() || Assets::KindOf(row->Font) == "asset") << code << ": " << row->Font;
        for (const std::string& picture : {"lang_" + code + "_lc", "lang_" + code + "_cm", code + "_warning"})
            EXPECT_EQ(Assets::KindOf(picture), ".png") << picture;

        const int forms = CreatePluralRule(Culture(code)).PluralForms;
        const JsonDict texts = JsonDict::Deserialize(Assets::ReadBytes("localization_data_" + code));
        for (const auto& [key, text] : english) {
            if (Contains(*text.AsString(), ";"))
                EXPECT_EQ(std::ssize(Split(texts.GetString(key), ';')), forms) << code << ": " << key;
        }
    }
}

} // namespace VORN::Tarnox
