/*
 * Checks which set of game data a start uses, how it is downloaded, verified and kept, and how a
 * manifest override is merged. Publish packs a changed copy of the shipped data for the server,
 * Start sets up the helper and returns the installed key, and Server breaks or refuses the traffic
 * in between. What is on disk stays from one Start to the next within a test, so the order of
 * publishing, faults and starts matters.
 */
#include "content/gamedata/ClientManifestOverrideHandler.h"
#include "content/gamedata/GameDataManager.h"
#include "content/gamedata/ManifestExtensions.h"
#include "content/gamedata/VantorHelperAsync.h"
#include "content/vantor/DefaultVantorSettings.h"
#include "content/vantor/GamedataManifest.h"
#include "content/vantor/VantorJson.h"
#include "foundation/settings/Settings.h"
#include "game_support/FaultyServer.h"
#include "packer/Packer.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/HttpClient.h"
#include "server/ContentStore.h"
#include "support/EngineTest.h"

namespace VORN::Tarnox {
namespace {

namespace fs = std::filesystem;
using Fault = FaultyServer::Fault;
using Platform::Folders;
using testing::ElementsAre;
using testing::HasSubstr;

class GameDataUpdates : public EngineTest {
protected:
    /// Starts as the game does, and gives the key of the data that it installed.
    std::string Start(std::string variant = "default") {
        // Frees the installed data, and emplace below replaces the helper, so a later start
        // depends on what earlier ones left on disk.
        GameDataManager::Free();
        // Drops the requests noted so far, so that a test sees those of this start alone.
        Server.TakeRequests();
        Helper.emplace().Initialize(New<Platform::HttpClient>());
        Await(Helper->SetupManifestAndLoadGameData("colours", std::move(variant)));
        EXPECT_TRUE(Helper->DataReady());
        Helper->DeserializedAndApplyFirstTimeData();
        return GameDataManager::Instance().GamedataHash;
    }

    /// As the operator does: packs the shipped data with one file changed or, without content, left out.
    std::string Publish(const std::string& file, const std::string& content, Server::Release release = {}) {
        const Platform::TemporaryFolder work;
        const fs::path source = work.Path() / "assets/gamedata";
        const auto shipped =
            Vantor::Validated::Deserialize<Vantor::GamedataManifest>(BuiltIn("gamedata/manifest.json"));
        // Shipped objects are stored under the file names in the manifest. The packer is given
        // them under their plain names, such as general.json.
        for (const auto& [name, object] : shipped.Objects)
            Platform::WriteFile(source / (name + ".json"), BuiltIn("gamedata/" + object.Filename));
        // The shipped manifest holds the shipped key. It is turned back into the placeholder so
        // that the packed one names the changed set.
        Platform::WriteFile(source / "client/manifest.json",
                            Replace(BuiltIn("client/manifest.json"), BuiltInKey, "${gamedata}"));
        // Written after the shipped files, so that it replaces the one of the same name; with
        // empty content that file is then removed.
        Platform::WriteFile(source / file, content);
        if (content.empty())
            fs::remove(source / file);
        Packer(work.Path() / "assets", work.Path() / "packed").Run();
        release.Folder = work.Path() / "packed/builtin/vantor";
        return Server::Publish(Folders::Persistent(), release);
    }
    std::string PublishGroup(int group, Server::Release release = {}) {
        // Doubled braces come out as single ones: group 2 gives {"endRunGroup": 2}. Another number
        // changes the file and with it the key of the set.
        return Publish("general.json", fmt::format(R"({{"endRunGroup": {}}})", group), std::move(release));
    }

    static std::string BuiltIn(const std::string& path) {
        return Platform::ReadFile(Folders::BuiltIn() / "vantor" / path);
    }
    static void Damage(const std::string& folder) {
        // Overwrites the files with JSON that breaks off. An empty folder name stands for the
        // whole vantor folder.
        for (const fs::path& file : Packer::FilesIn(Folders::Persistent() / "vantor" / folder))
            Platform::WriteFile(file, "{\"cut");
    }
    static Vantor::DefaultVantorSettings& Configured() { return *Settings::Fetch<Vantor::DefaultVantorSettings>(); }

    // A set is known by the SHA-1 of its manifest file.
    const std::string BuiltInKey = Vantor::Validated::CalculateSHA1(BuiltIn("gamedata/manifest.json"));
    std::optional<VantorHelperAsync> Helper;
    FaultyServer Server;
};

TEST_F(GameDataUpdates, AFirstStartWithoutANetworkUsesWhatShips) {
    Server.Refuse();
    EXPECT_EQ(Start(), BuiltInKey);
    EXPECT_EQ(Helper->Manifest->Gamedata, BuiltInKey);
    // True although nothing was downloaded, so this flag does not tell where the data came from.
    EXPECT_TRUE(GameDataManager::Instance().IsRemoteGamedata);
}

TEST_F(GameDataUpdates, TheInstalledSetOutlivesItsParsedFiles) {
    Server.Refuse();
    const std::string key = Start();
    const Shared<SpawnData> installed = GameDataManager::Instance().SpawnData();
    // Applying a second time must neither fail nor replace anything: the spawn data compared below
    // is still the same object.
    Helper->DeserializedAndApplyFirstTimeData();
    EXPECT_TRUE(Helper->DataReady());
    EXPECT_EQ(GameDataManager::Instance().GamedataHash, key);
    EXPECT_EQ(GameDataManager::Instance().SpawnData(), installed);
}

TEST_F(GameDataUpdates, APublishedSetIsUsedAtOnceAndLastsUntilTheNextVersion) {
    const std::string key = PublishGroup(2);
    EXPECT_EQ(Start(), key);
    // Three requests are enough: the client manifest, the manifest of the set and the one object
    // that changed. The others match what ships and are not fetched.
    EXPECT_THAT(Server.TakeRequests(),
                ElementsAre(HasSubstr("/android/placeholder/manifest.json"), "/v1.0/tarnox/" + key + "/manifest.json",
                            "/v1.0/tarnox/" + key + "/general.json"));
    Start();
    // The set is on disk now, so only the client manifest is asked for.
    EXPECT_EQ(Server.TakeRequests().size(), 1u);

    Server.Refuse();
    EXPECT_EQ(Start(), key);
    // A stored set belongs to the version that fetched it. Under another version, with the server
    // refusing, the shipped data is used.
    Configured().Version = "99.0";
    EXPECT_EQ(Start(), BuiltInKey);
}

TEST_F(GameDataUpdates, AFailedUpdateLeavesThePreviousSetAndIsCompletedLater) {
    const std::string previous = PublishGroup(1);
    Start();
    const std::string next = PublishGroup(2);
    // The three steps of an update, each met by five faults, make 15 starts. After each of them
    // the previous set must still be in use.
    for (const std::string& path : {std::string("placeholder"), next + "/manifest.json", next + "/general.json"}) {
        for (const Fault fault :
             {Fault::CutShort, Fault::Html, Fault::Unauthorized, Fault::NotFound, Fault::ServerError}) {
            Server.Fail(path, fault);
            EXPECT_EQ(Start(), previous) << path << ", fault " << static_cast<int>(fault);
            Server.Heal();
        }
    }
    // The download itself succeeds here; it is the content that does not fit its hash.
    Server.Fail("general.json", Fault::WrongBytes);
    EXPECT_EQ(Start(), previous);

    Server.Heal();
    EXPECT_EQ(Start(), next);
    // Once the next set is in use, the manifest of the previous one is cleared away.
    EXPECT_FALSE(fs::exists(Folders::Persistent() / "vantor/gamedata/manifest" / previous));
}

TEST_F(GameDataUpdates, ASilentServerIsGivenUpOnWithoutLoggingTheSecret) {
    std::string log;
    const EngineLog::Hook hook([&](LogType, std::string_view line) { log += line; });
    // The slash occurs in the path of each request, so none of them gets an answer and the start
    // has to go on after a timeout.
    Server.Fail("/", Fault::Stall);
    EXPECT_EQ(Start(), BuiltInKey);
    EXPECT_THAT(log, HasSubstr("TimeoutException"));
    // The secret is a part of the requested path and is masked in the log.
    EXPECT_THAT(log, HasSubstr("/android/***/manifest.json"));
    EXPECT_THAT(log, testing::Not(HasSubstr(Configured().Secret)));
}

TEST_F(GameDataUpdates, DamagedFilesFallBackOnWhatShipsAndAreFetchedAgain) {
    const std::string key = PublishGroup(2);
    for (const char* folder : {"", "gamedata/manifest", "gamedata/objects"}) {
        // In the later rounds this start also proves the repair: the files damaged in the round
        // before are fetched again and the published key is back.
        EXPECT_EQ(Start(), key) << folder;
        Damage(folder);
        // With the server refusing, damaged files cannot be replaced, which leaves the shipped
        // set.
        Server.Refuse();
        EXPECT_EQ(Start(), BuiltInKey) << folder;
        Server.Heal();
    }
}

TEST_F(GameDataUpdates, ASetWithoutARequiredSectionIsNotUsed) {
    Publish("challenges.json", "");
    EXPECT_EQ(Start(), BuiltInKey);
}

TEST_F(GameDataUpdates, VariantsAndForcedReferencesChooseTheSet) {
    const std::string plain = PublishGroup(1);
    const std::string blue = PublishGroup(2, {.Variant = "deep blue", .Reference = "trial/2"});
    EXPECT_EQ(Start("deep blue"), blue);
    EXPECT_EQ(Helper->Experiment.Experiment, "colours");
    // No set was published for red, so the plain one is used.
    EXPECT_EQ(Start("red"), plain);

    // The default variant would give the plain set; the forced reference overrides that and leads
    // to blue.
    Configured().ForcedGamedataReference = "trial/2";
    Server.Fail("trial/2", Fault::WrongBytes); // White space after the key is harmless.
    EXPECT_EQ(Start(), blue);
}

TEST_F(GameDataUpdates, TheManifestGivesTheBackendAndMetadata) {
    Publish("client/manifest.json", fmt::format(R"({{"game": "tarnox", "secret": "placeholder", "version": "{}",
        "platform": "android", "lifecycle": "retired", "gamedata": "${{gamedata}}", "services": null, "x": [{{}}],
        "metadata": {{"sample": "10", "odd": "ten"}}}})",
                                                Configured().Version));
    Start();
    EXPECT_EQ(Helper->Manifest->Lifecycle, Vantor::ManifestLifecycle::retired);
    EXPECT_FALSE(GameDataManager::Instance().IsRemoteGamedata);
    EXPECT_EQ(ManifestExtensions::GetMetadata(Helper->Manifest, "sample", 25), 10);
    // The text "ten" is no number, so the caller's 25 is returned, while "10" above is converted.
    EXPECT_EQ(ManifestExtensions::GetMetadata(Helper->Manifest, "odd", 25), 25);

    // With another secret the published manifest is not reached. The folder is removed as well, so
    // that the retired manifest of the first start cannot be read from disk.
    Configured().Secret = "guessed";
    fs::remove_all(Folders::Persistent() / "vantor");
    Start();
    EXPECT_EQ(Helper->Manifest->Lifecycle, Vantor::ManifestLifecycle::production);
}

using ManifestOverride = EngineTest;

// A development build's override: on with any field, its editable form only with all seven, merged over the manifest.
TEST_F(ManifestOverride, IsOnWithAnyFieldAndItsEditableFormWithAllSevenAndItMergesOverTheManifest) {
    MutableClientManifestOverride edited;
    edited.Game = "tarnox";
    EXPECT_FALSE(ClientManifestOverride().IsEnabled());
    EXPECT_TRUE(ClientManifestOverride(edited).IsEnabled());
    edited.Secret = edited.Version = edited.Platform = edited.Lifecycle = edited.GameData = "x";
    EXPECT_FALSE(edited.IsEnabled()); // six of seven
    edited.AssetBundle = "bundle";
    EXPECT_TRUE(edited.IsEnabled());
    const ClientManifestOverride stored(edited);
    EXPECT_TRUE(edited.IsEqual(stored));
    EXPECT_EQ(MutableClientManifestOverride(stored), edited);
    // Experiment is not one of the seven: it is still empty although the editable form counts as
    // enabled.
    EXPECT_EQ(stored.Experiment(), "");

    using Lifecycle = Vantor::ManifestLifecycle;
    // Names of stages match whatever their case, while an unknown one such as "sunset" leaves the
    // manifest's value. An empty text also overrides nothing.
    EXPECT_EQ(ClientManifestOverride::Apply(std::string_view("Retired"), Lifecycle::production), Lifecycle::retired);
    EXPECT_EQ(ClientManifestOverride::Apply(std::string_view("sunset"), Lifecycle::production), Lifecycle::production);
    EXPECT_EQ(ClientManifestOverride::Apply(std::string(), std::string("kept")), "kept");
    // Maps are merged by key: a takes the override's 1, and b, which the override lacks, keeps its
    // 2.
    EXPECT_EQ(ClientManifestOverride::Apply({{"a", "1"}}, {{"a", "0"}, {"b", "2"}}),
              (ClientManifestOverride::TextMap{{"a", "1"}, {"b", "2"}}));

    ClientManifestOverrideHandler handler;
    EXPECT_FALSE(handler.Override());
    handler.SaveOverride(edited);
    ASSERT_TRUE(handler.Override());
    EXPECT_EQ(handler.Override()->AssetBundle(), "bundle");
    // Read from disk to show that saving writes the file as well as setting the handler's own
    // copy.
    const std::string written = Platform::ReadFile(Folders::Persistent() / "vantor/manifestoverride");
    EXPECT_THAT(written, HasSubstr(R"("assetBundle":"bundle")"));
}

} // namespace
} // namespace VORN::Tarnox
