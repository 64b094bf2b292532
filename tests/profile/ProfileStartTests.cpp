// The profile as the whole game loads it, from data folders that earlier starts and earlier releases left behind.

#include "drive/Driver.h"
#include "platform/Files.h"
#include "profile/ProfileManager.h"
#include "profile/imports/MorveBsonParser.h"
#include "records/AppManagers.h"
#include "records/analytics/DataConsentModel.h"
#include "records/app/RateAppModel.h"
#include "records/crew/BoardsInventoryModel.h"
#include "records/crew/CharactersInventoryModel.h"
#include "records/economy/WalletModel.h"
#include "records/events/AchievementState.h"
#include "records/events/AchievementsModel.h"
#include "records/events/MissionsModel.h"
#include "records/powers/UpgradesModel.h"
#include "records/profile/IdentityModel.h"
#include "records/profile/SettingsModel.h"
#include "records/profile/UserStatsModel.h"
#include "records/requirements/RequirementsFactory.h"
#include "services/analytics/AnalyticsManager.h"
#include "json/JsonDict.h"
#include "json/JsonValue.h"

#include <fmt/format.h>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <limits>
#include <unistd.h>

namespace VORN::Tarnox {
namespace {

namespace fs = std::filesystem;

// Runs the whole game on a temporary data folder. A test puts files down first, then calls Start,
// and calls _game->Quit before it reads back what the game saves on leaving.
class ProfileStart : public testing::Test {
protected:
    // The game goes first, while the folder is still there. Without the reset, _events and
    // _listener would be destroyed before _game, as they are declared after it, and an event sent
    // during shutdown would be appended to a dead vector.
    ~ProfileStart() override {
        _game.reset();
        fs::remove_all(_folder);
    }

    // Binary mode keeps the bytes of a partner save unchanged. The stream is a temporary, so the
    // file is complete and closed when the statement ends.
    void Put(const fs::path& name, std::string_view content) const {
        fs::create_directories((_folder / name).parent_path());
        std::ofstream(_folder / name, std::ios::binary) << content;
    }
    // The model's JSON is stored as a string inside an outer object that has the version. The flag
    // file marks the folder as one that already has a profile; tests of imports use Put alone, so
    // that no flag exists before the start.
    void PutModel(const std::string& name, int version, const std::string& data) const {
        Put("profile/profile_flag.json", "FromDefault");
        Put("profile/" + name, JsonDict{{"version", version}, {"data", data}}.Serialize());
    }
    std::string Get(const fs::path& name) const { return Platform::ReadFile(_folder / name); }
    std::string GetModel(const std::string& name) const {
        return JsonDict::Deserialize(Get("profile/" + name)).GetString("data");
    }

    // The clock is fixed at noon on 20 June 2026, which results such as an age depend on. The
    // returned profile belongs to the running game, so it must not be used once _game is reset.
    ProfileModel& Start() {
        Driver::Options options;
        options.Host.DataFolder = _folder;
        options.Clock = DateTime(2026, 6, 20, 12);
        _game.emplace(options);
        // Attached before the first frame, so that events sent while the profile loads, such as
        // account_created, are recorded too.
        AppManagers::Analytics().OnEvent.Add(&_listener, [this](const AnalyticsDataEvent& event) {
            std::string text = event.Name;
            for (const auto& [key, value] : event.GetParameters())
                text += std::visit([&](const auto& held) { return fmt::format(" {}={}", key, held); }, value);
            _events.push_back(std::move(text));
        });
        bool isLoaded = false;
        // The callback captures a local variable by reference, so it is registered under a
        // listener of the same scope and not under _listener, which outlives this call.
        struct : Trackable {
        } listener;
        _game->Frames(1);
        AppManagers::Profiles().OnProfileLoaded.Add(&listener, [&](ProfileModel&) { isLoaded = true; });
        _game->WaitUntil("the profile", [&] { return isLoaded; });
        return *AppManagers::Profiles().Current;
    }

    // The process id keeps test processes that run side by side out of each other's folder.
    const fs::path _folder = fs::temp_directory_path() / ("tarnox-profile-" + std::to_string(getpid()));
    std::optional<Driver> _game;
    struct : Trackable {
    } _listener;
    std::vector<std::string> _events; ///< "name key=value ..."
};

// Copies the number's bytes in the machine's own order. BSON is little-endian, so on such a
// machine 20 becomes 14 00 00 00.
std::string Int32(int32_t value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}
// The zero is added as a char, since inside a string literal it would just end the literal.
// Element(0x10, "a", Int32(1)) gives 10 61 00 01 00 00 00.
std::string Element(char kind, const std::string& key, const std::string& value) {
    return kind + key + '\0' + value;
}
// The length before the text counts the closing zero as well: "swift" is written with 6.
std::string Text(const std::string& key, const std::string& text) {
    return Element(0x02, key, Int32(static_cast<int>(text.size()) + 1) + text + '\0');
}
// The size covers the whole document: 4 bytes for itself, the elements and 1 closing zero. An
// empty document is therefore 05 00 00 00 00.
std::string Document(const std::string& elements) {
    return Int32(static_cast<int>(elements.size()) + 5) + elements + '\0';
}

TEST_F(ProfileStart, AFreshInstallIsANewPlayerAndKeepsAChangeJustBeforeQuitting) {
    ProfileModel& profile = Start();
    EXPECT_EQ(profile.Characters->SelectedCharacter.ToString(), "brisk.default");
    EXPECT_EQ(profile.Boards->SelectedBoard, "default");
    EXPECT_EQ(profile.Wallet->GetCurrency(CurrencyType::Keys), 5);
    EXPECT_EQ(profile.Wallet->GetCurrency(CurrencyType::Hoverboards), 3);
    EXPECT_THAT(_events,
                testing::Contains(testing::StartsWith("account_created user_id=" + profile.Identity->ProfileID + ' ')));
    profile.Settings->SetMusicEnabled(false);
    _game->Quit();
    EXPECT_NE(GetModel("user_settings.json").find(R"("musicEnabled":false)"), std::string::npos);
}

// No wallet.json is put down, so the 37 coins can come only from the interrupted run. After
// quitting, the run's file holds 0 and the wallet holds 37, which leaves nothing for another start
// to pay.
TEST_F(ProfileStart, AnInterruptedRunIsPaidOutOnce) {
    PutModel("identity.json", 1, R"({"profileID":"returning"})");
    PutModel("wallet_on_run.json", 1, R"({"coins":37})");
    EXPECT_EQ(Start().Wallet->GetCurrency(CurrencyType::Coins), 37);
    _game->Quit();
    EXPECT_EQ(JsonDict::Deserialize(GetModel("wallet_on_run.json")).GetInt("coins"), 0);
    EXPECT_NE(GetModel("wallet.json").find(":37"), std::string::npos);
}

TEST_F(ProfileStart, AnUnreadableFileIsSetAsideAndTheRestLoads) {
    PutModel("user_stats.json", 1, R"({"totalRuns":12})");
    // The currencies are a string where an object belongs, so this file can't be read as a wallet,
    // while user_stats.json beside it can.
    PutModel("wallet.json", 3, R"({"currencies":"precious"})");
    EXPECT_EQ(Start().Stats->TotalRuns, 12);
    _game->Quit();
    // Looks for the old content under whatever name it was given. wallet.json itself doesn't
    // count, as the content has to survive apart from the wallet in use.
    EXPECT_TRUE(std::ranges::any_of(fs::directory_iterator(_folder / "profile"), [](const fs::path& file) {
        return file.filename() != "wallet.json" && Platform::ReadFile(file).find("precious") != std::string::npos;
    }));
}

TEST_F(ProfileStart, ImportsAPartnerSave) {
    // Before the document stand a counted block of 20 bytes and a zero count; the next test has
    // the zero count alone. An array is a document with the keys "0", "1", "2". The coins are the
    // sum of both amounts, 100 + 20 = 120, and the unknown "nobody" doesn't make the import fail.
    Put("morve/Save/cloud",
        Int32(20) + std::string(20, '#') + Int32(0) +
            Document(Element(0x10, "obfuscatedCoins", Int32(100)) +
                     Element(0x10, "obfuscatedUnrewardedCoins", Int32(20)) +
                     Element(0x10, "completedRunCount", Int32(7)) +
                     Element(0x04, "unlockedCharacters",
                             Document(Text("0", "swift") + Text("1", "bolt") + Text("2", "nobody")))));
    const ProfileModel& profile = Start();
    EXPECT_EQ(profile.Wallet->GetCurrency(CurrencyType::Coins), 120);
    EXPECT_TRUE(profile.Characters->GetCharacter("brisk"));
    EXPECT_TRUE(profile.Characters->GetCharacter("boltbot"));
    EXPECT_THAT(_events,
                testing::Contains(testing::StartsWith("save_game_transfer transfer=Local status=Successful ")));
    // An imported player already existed, so the start must not report a new account.
    EXPECT_THAT(_events, testing::Not(testing::Contains(testing::StartsWith("account_created "))));
    // The 17 lies 10 past the 7 completed runs of the save.
    EXPECT_EQ(profile.RateApp->AskAfterRunNumber, 17);
    EXPECT_EQ(Get("profile/profile_flag.json"), "FromMorvo");
}

TEST_F(ProfileStart, APartnerSaveOutOfEveryRangeImportsWhatItCan) {
    // Two amounts of this size would overflow when added as 32-bit numbers. The sum stops at the
    // maximum instead, and the negative number of keys becomes 0.
    constexpr int Most = std::numeric_limits<int32_t>::max();
    Put("morve/Save/cloud",
        Int32(0) + Document(Element(0x10, "obfuscatedCoins", Int32(Most)) +
                            Element(0x10, "obfuscatedUnrewardedCoins", Int32(Most)) +
                            Element(0x10, "obfuscatedKeys", Int32(-5)) +
                            Element(0x10, "missionSetCompletedCount", Int32(Most)) +
                            Element(0x04, "currentMissionProgress",
                                    Document(Element(0x10, "0", Int32(4)) + Element(0x10, "1", Int32(9))))));
    const ProfileModel& profile = Start();
    EXPECT_EQ(profile.Wallet->GetCurrency(CurrencyType::Coins), Most);
    EXPECT_EQ(profile.Wallet->GetCurrency(CurrencyType::Keys), 0);
    // The imported progress stays where the set can take it; the manager fills in the rest of the set.
    ASSERT_EQ(profile.Missions->ActiveMissions.size(), 3u);
    // The entry with the key "1" arrives at index 1. The save has progress for two missions, so
    // the third of the set comes without any.
    EXPECT_EQ(profile.Missions->ActiveMissions[1]->Progress, 9);
    EXPECT_EQ(Get("profile/profile_flag.json"), "FromMorvo");
}

TEST_F(ProfileStart, ImportsTheSingleFileProfileWithoutAgeingAChild) {
    Put("Pemba/local_storage.json", R"({"MusicEnabled":false,"DataConsent":{"birthYear":2016,"birthMonth":3},
        "Profile":{"totalRuns":5,"wallet":{"currencies":{"Coins":900}}}})");
    const ProfileModel& profile = Start();
    EXPECT_EQ(profile.Wallet->GetCurrency(CurrencyType::Coins), 900);
    EXPECT_FALSE(profile.Settings->MusicEnabled);
    // Born in March 2016, the player is 10 on the fixed date in June 2026.
    EXPECT_EQ(profile.DataConsent->GetAge(), 10);
    EXPECT_EQ(Get("profile/profile_flag.json"), "FromLegacy");

    using enum RequirementType;
    using enum RequirementOperation;
    // The conditions are checked against the profile just imported. With 5 total runs, "more than
    // 5" holds and "more than 6" doesn't, so the run count they see is 6. Values that can't be
    // read, such as "five", "1,0" or "0.x.1", make a condition fail instead of throwing. A
    // character condition takes a comma-separated list, and one match is enough for Equal.
    const struct {
        RequirementData Condition;
        bool Holds;
    } cases[] = {
        {{RunCounts, Greater, "5", {}}, true},
        {{RunCounts, Greater, "6", {}}, false},
        {{RunCounts, Greater, "five", {}}, false},
        {{AccountCreationTime, Lower, "0.25", {}}, true},
        {{AccountCreationTime, GreaterEqual, "0.25", {}}, false},
        {{HasCurrency, Equal, "Coins:900", {}}, true},
        {{HasCurrency, Equal, "Coins:901", {}}, false},
        {{RandomChance, Equal, "1", {}}, true},
        {{RandomChance, Equal, "0", {}}, false},
        {{RandomChance, Equal, "1,0", {}}, false},
        {{PreviousGameVersion, Greater, "0.x.1", {}}, false},
        {{SelectedCharacter, Equal, "cy," + profile.Characters->SelectedCharacter.Character, {}}, true},
        {{SelectedCharacter, NonEqual, profile.Characters->SelectedCharacter.Character, {}}, false},
        {{SelectedHoverboard, Equal, profile.Boards->SelectedBoard, {}}, true},
        {{SelectedHoverboard, Equal, "cy", {}}, false},
    };
    for (const auto& [condition, holds] : cases)
        EXPECT_EQ(RequirementsFactory::Generate(New<RequirementData>(condition))->Validate(), holds) << condition.Value;
}

TEST_F(ProfileStart, ImportsTheInnerRecordOfTheSingleFileProfileBlockByBlock) {
    // Here the products stand directly in the profile, not in a wallet block, and the achievements
    // have numbers for types. Number 5 becomes "CompleteDailyInRow", while 26 stands for no
    // achievement.
    Put("Pemba/local_storage.json", R"({"Profile":{"ownedOnlyBuyOnceProducts":["pemba_coin_doubler_ios"],
        "achievementsState":{"achievements":[{"type":5,"progress":4,"tier":1},{"type":26,"progress":9}]}}})");
    const ProfileModel& profile = Start();
    EXPECT_THAT(profile.Wallet->OwnedOnlyBuyOnceProducts, testing::ElementsAre("coin_doubler"));
    // Every other achievement is filled in at its start; the number that names none is dropped.
    const auto& achievements = profile.Achievements->Achievements;
    // The list holds pointers, hence Pointee. Both fields have to match on the same achievement.
    EXPECT_THAT(achievements, testing::Contains(testing::Pointee(
                                  testing::AllOf(testing::Field(&AchievementState::Type, "CompleteDailyInRow"),
                                                 testing::Field(&AchievementState::Progress, 4)))));
    // Progress 9 was given to the unknown type alone, so finding it anywhere would mean that the
    // entry was kept.
    EXPECT_THAT(achievements,
                testing::Not(testing::Contains(testing::Pointee(testing::Field(&AchievementState::Progress, 9)))));
    EXPECT_FALSE(profile.Identity->ProfileID.empty());
    EXPECT_EQ(Get("profile/profile_flag.json"), "FromLegacy");
}

// The number in creationDate spoils the whole profile, not just that field: the runs and coins
// beside it are well formed, yet both come out as 0.
TEST_F(ProfileStart, ASingleFileProfileOfTheWrongShapeCountsAsNoneInsteadOfStoppingTheStart) {
    Put("Pemba/local_storage.json",
        R"({"Profile":{"totalRuns":5,"creationDate":5,"wallet":{"currencies":{"Coins":900}}}})");
    const ProfileModel& profile = Start();
    EXPECT_EQ(profile.Stats->TotalRuns, 0);
    EXPECT_EQ(profile.Wallet->GetCurrency(CurrencyType::Coins), 0);
}

TEST_F(ProfileStart, TheCoinDoublerStoredUnderItsProductTakesTheNameDoubleCoinsAndStandsLast) {
    PutModel("identity.json", 1, R"({"profileID":"returning"})");
    // Both names of the doubler are present with different values. The entry stored as
    // "coin_doubler" wins with its 3, replaces the 2 under "doubleCoins" and moves behind
    // magnet_boost.
    PutModel("upgrades.json", 2, R"({"activeModifiers":{
        "doubleCoins":{"value":{"id":"doubleCoins","type":0,"subType":0,"value":2}},
        "coin_doubler":{"value":{"id":"coin_doubler","type":0,"subType":0,"value":3}},
        "magnet_boost":{"value":{"id":"magnet_boost","type":0,"subType":1,"value":1}}}})");
    const ProfileModel& profile = Start();
    std::vector<std::string> ids;
    // Shows the key and the id inside the modifier side by side, since both have to be renamed.
    // ElementsAre then checks the order too.
    for (const auto& [id, modifier] : profile.Upgrades->ActiveModifiers)
        ids.push_back(id + '=' + modifier.Value.Id + ':' + std::to_string(static_cast<int>(modifier.Value.Value)));
    EXPECT_THAT(ids, testing::ElementsAre("magnet_boost=magnet_boost:1", "doubleCoins=doubleCoins:3"));
}

TEST(Requirements, EveryTypeHasOneKind) {
    // A count of 0 would mean a type that can't be generated, and 2 a type registered twice. The
    // loop ends at Platform, so a type numbered after it needs a new bound here.
    for (int type = 0; type <= static_cast<int>(RequirementType::Platform); ++type)
        if (type != static_cast<int>(RequirementType::Unused))
            EXPECT_EQ(RequirementsFactory::RegistrationCount(static_cast<RequirementType>(type)), 1u)
                << EnumName(static_cast<RequirementType>(type));
}

TEST(MorveBsonParser, ReadsEachKindAsItsText) {
    // Sixteen different bytes, a0 to af, so that a swapped or reordered group would show in the
    // text.
    std::string uuid;
    for (int byte = 0; byte < 16; ++byte)
        uuid += static_cast<char>(0xa0 + byte);
    // A date is 8 bytes of milliseconds: zeros give the start of 1970, and a value far beyond the
    // calendar stops at the end of 9999. Binary data has a length, a subtype byte and the bytes.
    // Subtype 4 with 16 bytes is written as a UUID; with 2 bytes it falls back to plain hex like
    // the other subtype.
    const struct {
        std::string Element;
        std::string Text;
    } cases[] = {
        {Element(0x09, "a", std::string(8, '\0')), "1970-01-01T00:00:00Z"},
        {Element(0x09, "a", std::string(7, '\x7f') + '\x7f'), "9999-12-31T23:59:59.999Z"},
        {Element(0x05, "a", Int32(16) + '\x04' + uuid), "a0a1a2a3-a4a5-a6a7-a8a9-aaabacadaeaf"},
        {Element(0x05, "a", Int32(2) + '\x00' + "\x01\xff"), "01ff"},
        {Element(0x05, "a", Int32(2) + '\x04' + "\x01\xff"), "01ff"},
    };
    for (const auto& [element, text] : cases)
        EXPECT_EQ(MorveBsonParser::Parse(Document(element)).GetString("a"), text);
}

TEST(MorveBsonParser, NamesTheElementThatItCannotRead) {
    // The position is the one just after the key: 4 bytes of size, 1 of kind, 2 for "re" and its
    // closing zero make 8.
    const struct {
        char Kind;
        std::string Message;
    } cases[] = {
        {0x0B, "Unsupported element key=re kind=0xB pos=0x8"},
        {0x06, "Deprecated element kind, key=re kind=0x6 pos=0x8"},
        {0x20, "Unknown element key=re kind=0x20 pos=0x8"},
    };
    for (const auto& [kind, message] : cases) {
        // EXPECT_THROW would not show the message, so the exception is caught by hand. ADD_FAILURE
        // is reached only if Parse returns.
        try {
            MorveBsonParser::Parse(Document(Element(kind, "re", "")));
            ADD_FAILURE() << message;
        } catch (const std::exception& error) {
            EXPECT_EQ(error.what(), message);
        }
    }
}

TEST(MorveBsonParser, RefusesWhatIsNotAWholeDocument) {
    // Each level wraps the last in 8 more bytes, so 1000 levels take just 8005 bytes. The sizes
    // are all correct, and it is the depth that must be refused, before recursion could use up the
    // stack.
    std::string deep = Document("");
    for (int level = 0; level < 1000; ++level)
        deep = Document(Element(0x03, "a", deep));
    // After the deep one come a string that claims 2^30 bytes, binary data of length -1, an
    // unsupported kind, a document that claims 100 bytes but has 8, and no bytes at all. Lengths
    // must be checked against what is really there before anything is read or allocated.
    for (const std::string& bytes :
         {deep, Document(Element(0x02, "a", Int32(1 << 30))), Document(Element(0x05, "a", Int32(-1) + '\0')),
          Document(Element(0x0B, "a", "")), Int32(100) + "\x10key", std::string()})
        EXPECT_THROW(MorveBsonParser::Parse(bytes), std::exception);
}

} // namespace
} // namespace VORN::Tarnox
