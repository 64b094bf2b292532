/*
 * Runs the localization manager on real language tables, then tests the JSON helper and the plural
 * rules on their own. Loading is a task that finishes only over later updates, so the manager
 * tests hand their loads to the fixture and wait before they rely on the new texts. The language
 * comes from the device, the saved preference or a direct request, and it decides both the table
 * and the plural rule that picks a form.
 */
#include "content/assets/AssetManager.h"
#include "platform/Device.h"
#include "support/EngineTest.h"
#include "ui/localization/LocalizationJson.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/localization/LocalizationPrefs.h"

#include <map>
#include <sstream>
#include <utility>

namespace VORN::Tarnox {

struct Localization : EngineTest {
    // Updates the asset manager before each look at the task, so the load can move on while the
    // test waits. The result is read only once the task is complete.
    bool Finish(const Task<bool>& load) {
        RunUntil([&] {
            AssetManager::Instance().Update();
            return load.IsCompleted();
        });
        return load.Result();
    }

    // GoogleTest builds a new fixture for each test, so a table replaced here does not reach the
    // next test through this member.
    LocalizationManager texts;
};

TEST_F(Localization, StartsInTheDeviceLanguageAndKeepsTheSavedOne) {
    // The locale must be set before the default load, which reads it when no language is saved.
    Platform::Device::Override.Locale = {"de", "AT"};
    ASSERT_TRUE(Finish(texts.LoadDefault()));
    EXPECT_EQ(texts.GetString("ui.common.cancel"), "Abbrechen");
    EXPECT_EQ(texts.FormatNumber(1234567), "1.234.567");

    LocalizationPrefs::SetLanguage(Culture("ja"));
    const Task<bool> load = texts.LoadDefault();
    // The load has only started, so the German text must still be served; the old table gives way
    // when the new one is ready.
    EXPECT_EQ(texts.GetString("ui.common.cancel"), "Abbrechen");
    ASSERT_TRUE(Finish(load));
    EXPECT_EQ(texts.GetString("ui.common.cancel"), "キャンセル");
}

TEST_F(Localization, FallsBackToEnglishWhenATableIsMissing) {
    std::vector<std::string> failed;
    texts.OnLocalizationFailed.Add([&](const Culture& culture) { failed.push_back(culture.Name()); });
    // The load still counts as a success, because English takes the place of the missing table.
    // The handler is added first so that it hears of the failure.
    ASSERT_TRUE(Finish(texts.Load(Culture("sv"))));
    EXPECT_THAT(failed, testing::ElementsAre("sv"));
    EXPECT_EQ(texts.GetString("ui.common.cancel"), "Cancel");
    // The fallback is saved too, so the preference does not keep naming the language that failed.
    EXPECT_EQ(LocalizationPrefs::Language().Name(), "en");
}

TEST_F(Localization, BadTextsGiveAMessageOrTheFirstForm) {
    ASSERT_TRUE(Finish(texts.Load(Culture("ru"))));
    // Replaces only the table: the Russian rule with its three forms stays in force for the lines
    // below.
    texts.Locales = {{"pair", "{0} {1}"}, {"three", "one;few;many"}, {"two", "first;second"}};
    EXPECT_EQ(texts.FormatString("pair", 7), "Invalid format for key: pair - {0} {1} with 7 as argument.");
    // The sign does not matter: 22 ends in 2 and is not in the teens, so it takes index 1.
    EXPECT_EQ(texts.GetPluralForm("three", -22), "few");
    // Russian gives 5 the index 2, but the text has only indexes 0 and 1, so the first form is
    // used.
    EXPECT_EQ(texts.GetPluralForm("two", 5), "first");
}

// A text that counts takes the form of its count, by the language's own rule; a text of one form serves any count.
TEST_F(Localization, CountedTextsTakeTheFormOfTheirCount) {
    struct Case {
        const char* language;
        const char* key;
        int64_t count;
        const char* text;
    };
    // In Russian 21 goes with 1, while 11 takes the form for many. The count 5000000001 needs 64
    // bits: cut to 32 it would be 705032705, which ends in 5 and takes another form.
    const Case cases[] = {
        {"en", "achievements.ZodovsCompleteSingleEvent.description", 1, "Spell 1 name in one character hunt"},
        {"en", "achievements.ZodovsCompleteSingleEvent.description", 3, "Spell 3 names in one character hunt"},
        {"en", "missions.CollectCoins_None.description", 1, "Collect 1 coin"},
        {"en", "ui.common.cancel", 2, "Cancel"},
        {"fr", "missions.Jump_None.description", 0, "Saute 0 fois"},
        {"fr", "achievements.OwnBoards.description", 1, "Possède 1 planche"},
        {"de", "missions.CollectCoins_None.description", 1, "Sammle 1 Münze"},
        {"de", "missions.CollectCoins_None.description", 250, "Sammle 250 Münzen"},
        {"ru", "ui.run.objective_banner_get_points", 21, "Набери 21 очко!"},
        {"ru", "ui.run.objective_banner_get_points", 3'004, "Набери 3004 очка!"},
        {"ru", "ui.run.objective_banner_get_points", 11, "Набери 11 очков!"},
        {"ru", "ui.run.objective_banner_get_points", 5'000'000'001, "Набери 5000000001 очко!"},
        {"ja", "achievements.OwnBoards.description", 1, "ボードを1枚持つ"},
    };
    std::string loaded;
    for (const Case& c : cases) {
        // The exchange stores this case's language and returns the one before it, so a table loads
        // only when the language changes. Keep cases of one language together to avoid repeated
        // loads.
        if (std::exchange(loaded, c.language) != c.language)
            ASSERT_TRUE(Finish(texts.Load(Culture(c.language))));
        // The count is passed twice, once to choose the form and once as the argument for the
        // text.
        EXPECT_EQ(texts.FormatPlural(c.key, c.count, c.count), c.text) << c.language << ' ' << c.count;
    }
}

TEST(LocalizationJson, ReadsAndWritesATableAndThrowsOnABrokenText) {
    using Table = std::map<std::string, std::string>;
    // The second text contains quotation marks, which JSON must escape and restore.
    const Table table{{"ui.common.ok", "OK"}, {"ui.common.quote", "\"{0}\""}};
    const std::string text = LocalizationJson::Serialize(table);
    EXPECT_EQ(*LocalizationJson::Deserialize<Table>(text), table);
    EXPECT_EQ(*LocalizationJson::Deserialize<Table>(LocalizationJson::SerializeToBytes(table)), table);
    const std::string pretty = LocalizationJson::SerializePretty(table);
    EXPECT_NE(pretty, text);
    EXPECT_EQ(*LocalizationJson::Deserialize<Table>(pretty), table);
    // A JSON null gives an empty result, not an empty table, which is why the other reads go
    // through a dereference.
    EXPECT_FALSE(LocalizationJson::Deserialize<Table>("null"));
    std::stringstream stream;
    // Comparing addresses shows that the very stream passed in is returned, not a copy.
    EXPECT_EQ(&LocalizationJson::Serialize(table, stream), &stream);
    EXPECT_EQ(*LocalizationJson::Deserialize<Table>(stream), table);
    EXPECT_THROW(LocalizationJson::Deserialize<Table>("{\"ui.common.ok\": "), Vantor::ParsingException);
}

TEST(PluralRule, FollowsTheLanguage) {
    // Region and language both matter: 0 takes form 0 in pt-BR but 1 in pt-PT, and 21 takes form 0
    // in Russian but 2 in Polish.
    const std::tuple<const char*, int, int> cases[] = {
        {"en", 0, 1},   {"en", 1, 0},   {"pt-BR", 0, 0},      {"pt-PT", 0, 1}, {"ru", 21, 0},
        {"ru", 104, 1}, {"ru", 112, 2}, {"pl", 21, 2},        {"ar", 0, 5},    {"ar", 102, 3},
        {"ar", 110, 2}, {"br", 71, 4},  {"br", 1'000'000, 3}, {"zh-HK", 2, 0}, {"hr", 22, 1}};
    for (const auto& [language, number, form] : cases)
        EXPECT_EQ(CreatePluralRule(Culture(language))->GetPluralFormIndex(number), form) << language << ' ' << number;
}

TEST(PluralRule, EachRuleHasItsFormsAndChoosesAmongThem) {
    struct Case {
        int rule, forms;
        std::vector<std::pair<int, int>> numberAndForm;
    };
    // The numbers sit at the edges of the forms. Under rule 5, 119 takes form 1 by its last two
    // digits, 19, while 20 already takes form 2.
    const Case cases[] = {
        {0, 1, {{0, 0}, {1, 0}, {7, 0}}},
        {3, 3, {{0, 0}, {21, 1}, {11, 2}}},
        {4, 4, {{11, 0}, {12, 1}, {13, 2}, {0, 3}, {20, 3}}},
        {5, 3, {{1, 0}, {0, 1}, {119, 1}, {20, 2}}},
        {6, 3, {{10, 1}, {21, 0}, {11, 1}, {22, 2}}},
        {8, 3, {{1, 0}, {4, 1}, {22, 2}}},
        {10, 4, {{101, 0}, {102, 1}, {204, 2}, {11, 3}}},
        {11, 5, {{1, 0}, {2, 1}, {6, 2}, {10, 3}, {11, 4}}},
        {13, 4, {{0, 1}, {1, 0}, {110, 1}, {19, 2}, {20, 3}}},
        {15, 2, {{21, 0}, {11, 1}}},
        {16, 5, {{2, 1}, {9, 2}, {19, 4}, {2'000'001, 0}}},
        {17, 2, {{0, 0}, {1, 1}}},
        {18, 6, {{3, 3}, {6, 4}, {4, 5}, {7, 5}}},
        {19, 3, {{21, 0}, {104, 1}, {111, 2}}},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<IPluralRule> rule = CreatePluralRule(c.rule);
        // Stops here on a missing rule, because the lines below dereference it.
        ASSERT_TRUE(rule) << c.rule;
        EXPECT_EQ(rule->PluralForms(), c.forms) << c.rule;
        for (const auto& [number, form] : c.numberAndForm)
            EXPECT_EQ(rule->GetPluralFormIndex(number), form) << c.rule << ' ' << number;
    }
    // A number without a rule gives null, both in a gap and past the last rule, 19.
    EXPECT_FALSE(CreatePluralRule(14));
    EXPECT_FALSE(CreatePluralRule(20));
}

} // namespace VORN::Tarnox
