#include "platform/Files.h"
#include "platform/HttpClient.h"
#include "server/CrossPromo.h"
#include "server/Database.h"
#include "server/LocalServer.h"
#include "server/ServerFolder.h"
#include "support/EngineTest.h"

namespace VORN::Server {
namespace {

class PromoServer : public EngineTest {
protected:
    PromoServer() {
        _server.emplace(_folder.Path());
        Platform::HttpNetwork::AddRoute({"*.tarnox.example", _server->Address(), _server->Certificate()});
    }
    ~PromoServer() override { Platform::HttpNetwork::ClearRoutes(); }

    Platform::HttpResponse Get(std::string url) { return Await(_client.Send({.Url = "https://" + url})); }
    int64_t Views(const std::string& id) {
        Database database(ServerFolder(_folder.Path()).DatabaseFile());
        const auto row = database.QueryOne("SELECT count FROM promo_views WHERE id = ?", {id});
        return row ? row->Integer(0) : 0;
    }

    Platform::TemporaryFolder _folder;
    Platform::TemporaryFolder _media;

private:
    std::optional<LocalServer> _server;
    Platform::HttpClient _client;
};

TEST_F(PromoServer, CountsEachShowingOfAPublishedPromotionAndServesItsMediaOnlyWhenChanged) {
    EXPECT_EQ(Get("promo.tarnox.example/v1.0/views/xp_kitewake").StatusCode, 404) << "nothing is published yet";
    Platform::WriteFile(_media.Path() / "kitewake/preview.png", "one");
    EXPECT_EQ(PublishMedia(_folder.Path(), _media.Path()), 1);
    EXPECT_EQ(Get("promo.tarnox.example/v1.0/views/xp_kitewake").StatusCode, 204);
    EXPECT_EQ(Get("promo.tarnox.example/v1.0/views/xp_kitewake").StatusCode, 204);
    EXPECT_EQ(Views("xp_kitewake"), 2);
    // Only a published game's promotion is counted, and an id names nothing but one game's folder.
    for (const std::string& id : {"xp_burrowbells", "kitewake", "xp_", "xp_kitewake%2F..", "xp_..%2Fkitewake"})
        EXPECT_GE(Get("promo.tarnox.example/v1.0/views/" + id).StatusCode, 400) << id;
    EXPECT_EQ(Get("promo.tarnox.example/v1.0/views/" + std::string(200, 'x')).StatusCode, 400);
    Database database(ServerFolder(_folder.Path()).DatabaseFile());
    EXPECT_EQ(database.QueryOne("SELECT COUNT(*) FROM promo_views")->Integer(0), 1);

    EXPECT_EQ(PublishMedia(_folder.Path(), _media.Path()), 0) << "nothing changed";
    EXPECT_EQ(Get("cdn.tarnox.example/v1.0/promo/kitewake/preview.png").Body, "one");
    Platform::WriteFile(_media.Path() / "kitewake/preview.png", "two");
    EXPECT_EQ(PublishMedia(_folder.Path(), _media.Path()), 1);
    EXPECT_EQ(Get("cdn.tarnox.example/v1.0/promo/kitewake/preview.png").Body, "two");
    EXPECT_EQ(Get("cdn.tarnox.example/v1.0/promo/kitewake/trailer.mp4").StatusCode, 404);
    EXPECT_THROW(PublishMedia(_folder.Path(), _media.Path() / "absent"), Exception);
}

} // namespace
} // namespace VORN::Server
