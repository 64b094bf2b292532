#include "content/assets/AssetManager.h"
#include "platform/Device.h"
#include "support/EngineTest.h"
#include "ui/localization/LocalizationManager.h"

namespace VORN::Tarnox {

struct Localization : EngineTest {
    bool Finish(const Task<bool>& load) {
        RunUntil([&] {
            AssetManager::Instance().Update();
            return load.IsCompleted();
        });
        return load.Result();
    }

    LocalizationManager texts;
};

TEST_F(Localization, StartsInTheDeviceLanguageAndKeepsTheSavedOne) {
    Platform::Device::Override.Locale = {"de", "AT"};
    ASSERT_TRUE(Finish(texts.LoadDefault()));
    EXPECT_EQ(texts.GetString("ui.common.cancel"), "Abbrechen");
    EXPECT_EQ(texts.FormatNumber(1234567), "1.234.567");

    LocalizationPrefs::SetLanguage(Culture("ja"));
    const Task<bool> load = texts.LoadDefault();
    EXPECT_EQ(texts.GetString("ui.common.cancel"), "Abbrechen");
    ASSERT_TRUE(Finish(load));
    EXPECT_EQ(texts.GetString("ui.common.cancel"), "キャンセル");
}

TEST_F(Localization, FallsBackToEnglishWhenATableIsMissing) {
    std::vector<std::string> failed;
    texts.OnLocalizationFailed.Add([&](const Culture& culture) { failed.push_back(culture.Name()); });
    ASSERT_TRUE(Finish(texts.Load(Culture("sv"))));
    EXPECT_THAT(failed, testing::ElementsAre("sv"));
    EXPECT_EQ(texts.GetString("ui.common.cancel"), "Cancel");
    EXPECT_EQ(LocalizationPrefs::Language().Name(), "en");
}

TEST_F(Localization, BadTextsGiveAMessageOrTheFirstForm) {
    ASSERT_TRUE(Finish(texts.Load(Culture("ru"))));
    texts.Locales = {{"pair", "{0} {1}"}, {"three", "one;few;many"}, {"two", "first;second"}};
    EXPECT_EQ(texts.FormatString("pair", 7), "Invalid format for key: pair - {0} {1} with 7 as argument.");
    EXPECT_EQ(texts.GetPluralForm("three", -22), "few");
    EXPECT_EQ(texts.GetPluralForm("two", 5), "first");
}

TEST(PluralRule, FollowsTheLanguage) {
    const std::tuple<const char*, int, int> cases[] = {
        {"en", 0, 1},   {"en", 1, 0},   {"pt-BR", 0, 0},      {"pt-PT", 0, 1}, {"ru", 21, 0},
        {"ru", 104, 1}, {"ru", 112, 2}, {"pl", 21, 2},        {"ar", 0, 5},    {"ar", 102, 3},
        {"ar", 110, 2}, {"br", 71, 4},  {"br", 1'000'000, 3}, {"zh-HK", 2, 0}};
    for (const auto& [language, number, form] : cases)
        EXPECT_EQ(CreatePluralRule(Culture(language)).GetPluralFormIndex(number), form) << language << ' ' << number;
}

} // namespace VORN::Tarnox
