/*
 * Checks how the delivery service decides that an update is available, and how one group of
 * settings is merged over another. The service compares the key of the set in use with the key
 * named by the downloaded manifest. Tests therefore set BuiltInKey, call UpdateManifest and then
 * complete Download by hand, which lets them look at the service while the download is still open.
 */
#include "content/vantor/DefaultVantorSettings.h"
#include "content/vantor/UnavailableException.h"
#include "content/vantor/VantorException.h"
#include "content/vantor/VantorService.h"
#include "foundation/storage/FileStorage.h"
#include "platform/Folders.h"
#include "support/EngineTest.h"

namespace VORN::Vantor {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// A manifest download that ends when the test says so.
class HeldManifests : public IClientManifestManager {
public:
    Task<ClientManifest> Load(ClientIdentifier, CancellationToken) override { co_return ClientManifest{}; }
    // Hands out the task of the current Download, so a further round needs a new source before the
    // service pulls again.
    Task<std::optional<ClientManifest>> Pull(ClientIdentifier, CancellationToken) override {
        return Download.GetTask();
    }

    TaskSource<std::optional<ClientManifest>> Download;
};

/// Ships the set `BuiltInKey`; an empty key is a game that ships none it can name.
class BuiltInOnly : public IGamedataManager {
public:
    Task<std::string> ReadManifestKey(CancellationToken) override {
        // Counted so that a test can tell when the key was read, and that it was read once.
        ++KeyReads;
        co_return BuiltInKey;
    }
    Task<std::pair<GamedataSet, GamedataObjects>> Load(GamedataIdentifier, ObjectNames, CancellationToken) override {
        // This function is no coroutine, so the exception leaves the call itself and not an
        // awaited task. Pull below does the same.
        throw UnavailableException("Nothing to load here");
    }
    Task<GamedataSet> Pull(GamedataIdentifier, CancellationToken) override {
        throw UnavailableException("Nothing to pull here");
    }
    Task<> Prune(GamedataIdentifier, CancellationToken) override { co_return; }
    Task<> ClearCache(CancellationToken) override { co_return; }

    std::string BuiltInKey = "built-in";
    int KeyReads = 0;
};

// Gives back the identifier unchanged, so the key that a manifest names is the key that the
// service compares.
class AsItIs : public IGamedataResolver {
public:
    Task<GamedataIdentifier> Resolve(GamedataIdentifier identifier, CancellationToken) override {
        co_return identifier;
    }
};

class ContentDelivery : public EngineTest {
protected:
    // Each call makes a new service, but Manifests, Gamedata and the state folder are shared by
    // those of one test.
    Shared<DefaultVantorService> NewService() {
        const auto state = New<FileStorage>((Platform::Folders::Persistent() / "vantor/configuration").string());
        return New<DefaultVantorService>(Log(), ClientIdentifier{"tarnox", "1.0", "android", "secret"}, Manifests,
                                         Gamedata, New<AsItIs>(), DefaultStateManager(Log(), state),
                                         DefaultVantorService::Configuration{});
    }
    static ClientManifest Naming(std::string key) {
        ClientManifest manifest;
        manifest.Gamedata = std::move(key);
        return manifest;
    }

    Shared<HeldManifests> Manifests = New<HeldManifests>();
    Shared<BuiltInOnly> Gamedata = New<BuiltInOnly>();
};

TEST_F(ContentDelivery, AnUpdateLearnsWhatIsInUseWhileTheManifestDownloads) {
    const auto service = NewService();
    auto update = service->UpdateManifest();
    EXPECT_EQ(Gamedata->KeyReads, 1) << "the data in use is read before the download ends";

    Manifests->Download.TrySetResult(Naming("newer"));
    const auto result = Await(update);
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->UpdateAvailable);
    // Still 1: the comparison used the key read at the beginning and did not read it again.
    EXPECT_EQ(Gamedata->KeyReads, 1);
}

TEST_F(ContentDelivery, AnUpdateIsAvailableOnlyWhenTheManifestNamesAnotherSet) {
    struct Case {
        std::string inUse; ///< Empty: the set in use cannot be named.
        std::string named;
        bool available;
    };
    for (const auto& [inUse, named, available] : {Case{"built-in", "built-in", false}, Case{"built-in", "newer", true},
                                                  Case{"", "newer", true}, Case{"", "", false},
                                                  // Nothing could be staged: the set in use stays, and says so.
                                                  Case{"built-in", "", false}}) {
        Gamedata->BuiltInKey = inUse;
        // A source can be completed only once, so each case gets a fresh one before the service
        // asks for its task.
        Manifests->Download = {};
        const auto service = NewService();
        auto update = service->UpdateManifest();
        Manifests->Download.TrySetResult(Naming(named));
        EXPECT_EQ(Await(update)->UpdateAvailable, available) << "in use '" << inUse << "', named '" << named << "'";
        // Without a named set nothing is pending, and staging must say so by throwing.
        if (named.empty())
            EXPECT_THAT([&] { Await(service->StageGamedataUpdate()); },
                        ThrowsMessage<VantorException>(HasSubstr("No pending gamedata update")));
    }
}

TEST(ContentDeliverySettings, AFileReplacesOnlyWhatItSays) {
    DefaultVantorSettings settings;
    settings.Game = "tarnox";
    DefaultVantorSettings file;
    // Blank text counts as not given, whether it is white space or empty, and so does the platform
    // Default. Of these fields only Secret replaces anything.
    file.Game = " \t";
    file.Secret = "s3";
    file.Version = "";
    file.PersistantPath = "";
    file.Platform = DefaultVantorSettingsPlatform::Kind::Default;
    settings.MergeSettings(file);
    EXPECT_EQ(settings.Game, "tarnox");
    EXPECT_EQ(settings.Secret, "s3");
    EXPECT_EQ(settings.Version, DefaultVantorSettings().Version);
    EXPECT_EQ(settings.PersistantPath, "vantor");
    // Neither side has chosen a platform, and Default comes out as android.
    EXPECT_EQ(settings.MakeClientIdentifier().Platform, "android");

    // A platform that is named does replace the earlier one.
    file.Platform = DefaultVantorSettingsPlatform::Kind::IOS;
    settings.MergeSettings(file);
    EXPECT_EQ(settings.MakeClientIdentifier().Platform, "ios");
    EXPECT_EQ(DefaultVantorSettings::Merge("kept", " "), "kept");
}

} // namespace
} // namespace VORN::Vantor
