/*
 * Checks how loaders, loader groups and the asset manager share requests, report results and let
 * assets go, first with authored templates and then with files fetched from a test server. A
 * loader asks the manager for an id and hears the result through callbacks in later frames. Tests
 * therefore run frames and compare Heard, where the callbacks leave names in the order they came.
 * AssetDownloads brings up the network first, and its tests put files where the server finds them.
 */
#include "content/assets/AbstractAssetLoader.h"
#include "content/assets/AssetBundles.h"
#include "content/assets/AssetLoaderGroup.h"
#include "content/assets/AssetManager.h"
#include "content/assets/Catalogs.h"
#include "content/assets/SpriteAtlasRequest.h"
#include "content/assets/TextureLoader.h"
#include "content/device/AppLifeCycle.h"
#include "content/device/AppNetwork.h"
#include "core/Digest.h"
#include "core/Text.h"
#include "engine/assets/TextAsset.h"
#include "engine/scene/FrameLoop.h"
#include "game_support/FaultyServer.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "records/AppCore.h"
#include "records/accounts/MetaPlayer.h"
#include "records/accounts/SocialProviderID.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace VORN::Tarnox {
namespace {

using AssetCatalogs::Catalogs;
using AssetCatalogs::CDN;
using testing::ElementsAre;
using testing::IsEmpty;

class AssetLoaders : public EngineTest, public Trackable {
protected:
    AssetLoaders() {
        Author("things.templates.yaml", "{a: {}, b: {}, c: {}}");
        // Updates the manager at the end of each frame, so that RunFrames carries the loads
        // forward.
        FrameLoop::Add(FramePhase::EndOfFrame, {this, [] { AssetManager::Instance().Update(); }});
    }

    // Several loaders can be watched at once: their results land in one list, which shows the
    // order between them.
    template <class T>
    void Watch(AbstractAssetLoader<T>& loader) {
        loader.OnRequestSuccess.Add(this, [this](Ref<T> asset) { Heard.push_back(asset->Name()); });
        loader.OnRequestError.Add(this, [this] { Heard.push_back("error"); });
    }
    // Reads the request that the manager holds for the id, so the status can be checked after the
    // loaders have let go.
    static RequestStatus StatusOf(std::string_view id) {
        return AssetManager::Instance().GetRequest<SceneObject>(id)->Status();
    }

    std::vector<std::string> Heard;
};

TEST_F(AssetLoaders, ClientsShareOneLoadAndTheLastOneUnloadsIt) {
    AbstractAssetLoader<SceneObject> first(this, true);
    auto second = std::make_unique<AbstractAssetLoader<SceneObject>>(this, true);
    Watch(first);
    Watch(*second);
    first.Request("a");
    // The ids differ only in case, and both loaders end up on the request for a.
    second->Request("A");
    // Request itself reports nothing; results come with later frames.
    EXPECT_THAT(Heard, IsEmpty());
    RunFrames(3);
    EXPECT_THAT(Heard, ElementsAre("a", "a"));

    // This reference does not keep the asset alive. It turns false once the last client has gone,
    // which is how the test sees the unload.
    const Ref<Object> asset = AssetManager::Instance().GetRequest<SceneObject>("a")->Asset();
    first.ClearRequest();
    RunFrames(2);
    EXPECT_TRUE(asset);
    // Destroying a loader gives up its claim just as ClearRequest does.
    second.reset();
    RunFrames(2);
    EXPECT_FALSE(asset);
    EXPECT_EQ(StatusOf("a"), RequestStatus::Idle);
}

TEST_F(AssetLoaders, AnIdHeldAsAnotherKindFailsToLoadWithAWarning) {
    AbstractAssetLoader<SceneObject> first(this, true);
    AbstractAssetLoader<TextAsset> other(this, true);
    Watch(first);
    Watch(other);
    first.Request("a");
    other.Request("a");
    LogCapture log;
    RunFrames(3);
    // The mismatch is reported before the load of a ends, and does not disturb that load.
    EXPECT_THAT(Heard, ElementsAre("error", "a"));
    // No error object comes with this failure; the log line is what gives the reason.
    EXPECT_EQ(other.RequestError(), nullptr);
    EXPECT_THAT(log.Lines, ElementsAre(testing::HasSubstr("'a' is held as another kind")));

    AbstractAssetLoaderGroup group(this);
    group.OnRequestsError.Add(this, [&] { Heard.push_back("group error"); });
    group.Register<TextAsset>("a");
    group.Load();
    RunFrames(3);
    EXPECT_THAT(Heard, ElementsAre("error", "a", "group error"));
    EXPECT_EQ(group.GetFirstFailed(), "a");
    EXPECT_EQ(group.GetAsset<TextAsset>("a"), nullptr);
    // The capture has been running since the first mismatch, so the group's attempt adds the
    // second line.
    EXPECT_THAT(log.Lines, testing::SizeIs(2));
}

TEST_F(AssetLoaders, APlayersAssetIsReleasedByItsProviderAndUid) {
    Author("players.templates.yaml", "{playgames_ab7: {}}");
    AbstractAssetLoader<SceneObject> loader(this, true);
    loader.Request("PlayGames_AB7");
    RunFrames(3);
    const Ref<Object> asset = AssetManager::Instance().GetRequest<SceneObject>("playgames_ab7")->Asset();
    ASSERT_TRUE(asset);

    MetaPlayer player;
    // The uid keeps its capitals. The release has to form the id from provider and uid and still
    // reach playgames_ab7.
    player.uid = "AB7";
    // The loader does not clear its own request; it is named here as the client whose claim ends.
    AssetManager::Instance().ReleaseRequest(SocialProviderID::PlayGames, player, &loader);
    RunFrames(2);
    EXPECT_FALSE(asset);
    EXPECT_EQ(StatusOf("playgames_ab7"), RequestStatus::Idle);
}

TEST_F(AssetLoaders, AClientThatJoinsInsideACallbackIsTold) {
    AbstractAssetLoader<SceneObject> holder(this, true), late(this, true), later(this, true);
    holder.Request("a");
    RunFrames();
    Watch(later);
    // Here later joins the request while its callbacks are being raised. Only later is watched, so
    // the one entry in Heard proves that it was told, and told once.
    late.OnRequestSuccess.Add(this, [&] { later.Request("a"); });
    late.Request("a");
    RunFrames(4);
    EXPECT_THAT(Heard, ElementsAre("a"));
}

TEST_F(AssetLoaders, ALoadThatWasSkippedStartsAgainForANewClient) {
    // Takes the free slots for SceneObject, so that the next request has to wait. The count is
    // checked first because Wait on an empty semaphore would block.
    AsyncSemaphore& slots = AssetManager::Instance().GetSemaphore(AssetType::Of<SceneObject>());
    while (slots.CurrentCount() > 0)
        slots.Wait();
    AbstractAssetLoader<SceneObject> loader(this, true);
    Watch(loader);
    loader.Request("a");
    EXPECT_EQ(StatusOf("a"), RequestStatus::WaitingForLoadingSlot);
    // The only client leaves while the request waits. The slot released next goes to a load that
    // nobody wants, which is skipped and ends as Failed.
    loader.ClearRequest();
    slots.Release();
    ASSERT_TRUE(RunUntil([] { return StatusOf("a") == RequestStatus::Failed; }));

    // Failed is not final: a new client starts the load again. Heard holds no error from the
    // skipped load, because its client had already left.
    loader.Request("a");
    RunFrames(3);
    EXPECT_THAT(Heard, ElementsAre("a"));
}

TEST_F(AssetLoaders, FallbacksAreFollowedButNotInCircles) {
    AbstractAssetLoader<SceneObject> loader(this, true);
    Watch(loader);
    // Two steps are needed: x falls back on y, and y on b. The loader reports b alone, with no
    // error for the ids tried on the way.
    loader.RegisterAssetFallback("x", "y");
    loader.RegisterAssetFallback("y", "b");
    loader.Request("x");
    RunFrames(5);
    EXPECT_TRUE(loader.IsFallback());

    // Registering y again replaces b, so y leads to x and x back to y. The circle ends in a single
    // error instead of going round for ever.
    loader.RegisterAssetFallback("y", "x");
    loader.Request("y");
    RunFrames(10);
    EXPECT_THAT(Heard, ElementsAre("b", "error"));
}

TEST_F(AssetLoaders, AGroupReportsOnceAfterAllItsAssets) {
    AbstractAssetLoaderGroup group;
    group.OnRequestSingleSuccess.Add([&](Ref<AssetRequest> request) { Heard.push_back(request->AssetId()); });
    group.OnRequestSingleError.Add([&](Ref<AssetRequest> request) { Heard.push_back("no " + request->AssetId()); });
    group.OnRequestsSuccess.Add([&] { Heard.push_back("success"); });
    group.OnRequestsError.Add([&] { Heard.push_back("error"); });
    // Registers the same three ids at each call and empties Heard as it returns it, so the two
    // loads can be compared separately.
    const auto load = [&] {
        for (const char* id : {"a", "x", "b"})
            group.Register<SceneObject>(id);
        group.Load();
        RunFrames(5);
        return std::exchange(Heard, {});
    };

    // The missing x does not stop b from loading, and the group's own verdict comes last.
    EXPECT_THAT(load(), ElementsAre("a", "no x", "b", "error"));
    EXPECT_EQ(group.GetFirstFailed(), "x");

    group.ReleaseAll();
    RunFrames(2);
    // Registered under a capital X, the fallback still serves x, and c is then reported under its
    // own id.
    group.RegisterFallback<SceneObject>("X", "c");
    EXPECT_THAT(load(), ElementsAre("a", "b", "c", "success"));
    const Ref<SceneObject> fallback = group.GetAsset<SceneObject>("x");
    EXPECT_EQ(fallback->Name(), "c");
    // The fallback joins the group as a fourth asset: x, in second place, and c, in last place,
    // give the same object.
    EXPECT_THAT(group.GetRawAssets<SceneObject>(), ElementsAre(testing::_, fallback, testing::_, fallback));
}

TEST_F(AssetLoaders, AnAtlasAnswersThoseWhoWaitedAndThoseWhoComeLater) {
    Author("menu.asset.yaml", "{type: SpriteAtlasAsset}");
    const auto ask = [&](std::string tag) {
        SpriteAtlasAsset::Requested.Raise(tag, [this, tag] { Heard.push_back(tag); });
    };
    AssetManager::Instance().LoadSpriteAtlas("menu");
    // Asked before the atlas has loaded, this question has to wait for the next frame.
    ask("Menu");
    EXPECT_THAT(Heard, IsEmpty());
    RunFrames();
    // With the atlas loaded the answer comes within the call, as no frame is run before the check.
    // Tags match whatever their case.
    ask("MENU");
    EXPECT_THAT(Heard, ElementsAre("Menu", "MENU"));
}

class AssetDownloads : public AssetLoaders {
protected:
    AssetDownloads() {
        // AppCore is shared by the tests of a run, so a life cycle may already be there from an
        // earlier one.
        if (!AppCore::Instance().LifeCycle) {
            AppCore::Instance().LifeCycle = SceneObject::Create("Loader")->AddComponent<AppLifeCycle>();
        }
        AppCore::Network().Initialize();
        EXPECT_TRUE(Await(AppCore::Network().ScheduleInternetConnectionCheck()));
        // Comes after the network, whose client the manager is given for its downloads.
        Await(AssetManager::Instance().Initialize(AppCore::Network().HttpClient));
    }

    // Writes the bytes into the folder for CDN files and gives the address under which to request
    // them.
    static std::string Serve(const std::string& path, std::string_view bytes) {
        Platform::WriteFile(Platform::Folders::Persistent() / "server/cdn" / path, bytes);
        return Format("{0}/{1}", CDN::DefaultBaseURI, path);
    }
    // Empties the list as it reads it, so each call judges the requests made since the last one.
    // Two results would show up as one text with a comma.
    std::string Outcome() {
        RunUntil([&] { return !Heard.empty(); });
        return Join(std::exchange(Heard, {}), ",");
    }

    FaultyServer Server;
};

TEST_F(AssetDownloads, APictureIsFetchedOnceAndThenShownFromItsFile) {
    // Three by two pixels of four bytes make 24, all 255: an opaque white picture.
    const auto png = Bitmap{3, 2, std::vector<uint8_t>(24, 255)}.EncodePng();
    const std::string url = Serve("face.png", {reinterpret_cast<const char*>(png.data()), png.size()});
    const Ref<SceneObject> object = Spawn("{rect: fill, RawImage: , TextureLoader: {image: $}}");
    const Ref<TextureLoader> loader = object->GetComponent<TextureLoader>();
    const Ref<RawImage> image = object->GetComponent<RawImage>();

    // The server refuses from the end of the first round, so in the second the picture can come
    // only from the file that the first one left.
    for (int round = 0; round < 2; ++round) {
        loader->RequestExternal("..\\..\\face", url);
        // The image stays transparent until its texture has arrived, and then turns opaque.
        EXPECT_EQ(image->GetColor().a, 0);
        ASSERT_TRUE(RunUntil([&] { return image->GetColor().a == 1; }));
        EXPECT_EQ(image->GetTexture()->Width(), 3);
        loader->Clean();
        RunFrames(2);
        Server.Refuse();
    }
    // Each backslash of the id has become an underscore, which leaves one file name inside the
    // folder instead of a path that climbs out of it.
    EXPECT_TRUE(std::filesystem::exists(Platform::Folders::Cache() / "temp_session_files" / ".._.._face"));
}

TEST_F(AssetDownloads, APictureOverEightMegabytesIsNotTaken) {
    // 1600 x 1400 x 4 gives 8,960,000 bytes, above the 8,388,608 of eight megabytes. Noise hardly
    // compresses, so the PNG stays above too, and the fixed starting state gives the same bytes in
    // each run.
    std::vector<uint8_t> noise(1600 * 1400 * 4);
    uint32_t state = 1;
    for (uint8_t& byte : noise)
        byte = static_cast<uint8_t>((state = state * 1664525u + 1013904223u) >> 24);
    const auto png = Bitmap{1600, 1400, std::move(noise)}.EncodePng();
    ASSERT_GT(png.size(), size_t{8} << 20);
    const std::string url = Serve("huge.png", {reinterpret_cast<const char*>(png.data()), png.size()});
    AbstractAssetLoader<Texture> loader(this, true);
    Watch(loader);
    loader.RequestExternal("huge", url);
    EXPECT_EQ(Outcome(), "error");
}

TEST_F(AssetDownloads, BadAddressesAndBadBytesFail) {
    const std::string notAPicture = Serve("note.txt", "hello");
    AbstractAssetLoader<Sprite> loader(this, true);
    Watch(loader);
    // Three ways to fail: bytes that are no picture, a file that does not exist, and an address
    // that is not HTTP. The address is also the id, so each round makes a new request.
    for (const std::string& url : {notAPicture, notAPicture + ".missing", std::string("file:///etc/hostname")}) {
        loader.RequestExternal(url, url);
        EXPECT_EQ(Outcome(), "error") << url;
    }
}

TEST_F(AssetDownloads, ANewContentTagBringsItsCatalogAndBundles) {
    using enum Catalogs::CatalogUpdateStatus;
    AssetManager::Instance().Bundles().InternalIdTransform = &CDN::InternalIdTransformFunc;
    Await(AssetManager::Instance().Bundles().Initialize(AppCore::Network().HttpClient, "b7"));
    CDN::SetForceCatalogTag("2.0");
    EXPECT_EQ(Await(Catalogs::GetCatalogUpdateStatus("b7", "2.0")), NewBuild);
    // No catalog is served yet. The failed update must leave the status at NewBuild, so that the
    // same update can succeed below.
    EXPECT_THROW(Await(Catalogs::Update("b7", "2.0")), IOException);
    EXPECT_EQ(Await(Catalogs::GetCatalogUpdateStatus("b7", "2.0")), NewBuild);

    // The catalog gives the SHA-1 of each file. For forged.txt it holds the hash of "true" while
    // "false" is served, so that download arrives but is turned down.
    Serve("tarnox/b7/catalog/2.0/catalog.json",
          fmt::format(R"({{"news.txt": "{0}", "forged.txt": "{1}"}})", ToHex(Sha1("hello")), ToHex(Sha1("true"))));
    Serve("tarnox/b7/bundle/2.0/news.txt", "hello");
    Serve("tarnox/b7/bundle/2.0/forged.txt", "false");
    Await(Catalogs::Update("b7", "2.0"));
    EXPECT_EQ(Await(Catalogs::GetCatalogUpdateStatus("b7", "2.0")), None);
    // Once build b7 has a catalog, another tag for it counts as ContentTag and no longer as
    // NewBuild.
    EXPECT_EQ(Await(Catalogs::GetCatalogUpdateStatus("b7", "2.1")), ContentTag);

    AbstractAssetLoader<TextAsset> loader(this, true);
    loader.OnRequestSuccess.Add(this, [this](Ref<TextAsset> text) { Heard.push_back(text->Text); });
    loader.OnRequestError.Add(this, [this] { Heard.push_back("error"); });
    loader.Request("news.txt");
    EXPECT_EQ(Outcome(), "hello");
    loader.Request("forged.txt");
    EXPECT_EQ(Outcome(), "error");
}

TEST_F(AssetDownloads, ABundleOnItsWayTellsHowMuchOfItHasCome) {
    AssetManager::Instance().Bundles().InternalIdTransform = &CDN::InternalIdTransformFunc;
    Await(AssetManager::Instance().Bundles().Initialize(AppCore::Network().HttpClient, "b7"));
    CDN::SetForceCatalogTag("2.0");
    const std::string body(64 << 10, 'x');
    Serve("tarnox/b7/catalog/2.0/catalog.json", fmt::format(R"({{"big.txt": "{0}"}})", ToHex(Sha1(body))));
    Serve("tarnox/b7/bundle/2.0/big.txt", body);
    Await(Catalogs::Update("b7", "2.0"));
    // The server sends 32 of the 64 KiB and then stalls, so progress rests at 0.5 while the test
    // reads it.
    Server.Fail("big.txt", FaultyServer::Fault::HalfThenStall);

    AbstractAssetLoader<TextAsset> loader(this, true);
    EXPECT_EQ(loader.GetProgress(), 0);
    loader.Request("big.txt");
    ASSERT_TRUE(RunUntil([&] { return loader.GetProgress() > 0; }));
    EXPECT_FLOAT_EQ(loader.GetProgress(), 0.5f);
}

} // namespace
} // namespace VORN::Tarnox
