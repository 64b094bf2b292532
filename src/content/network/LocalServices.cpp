#include "content/network/LocalServices.h"

#include "core/EngineLog.h"
#include "core/Format.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/HttpClient.h"
#include "server/CrossPromo.h"
#include "server/LocalServer.h"
#include "server/Routes.h"

namespace VORN::Network {
namespace {

using Platform::HttpNetwork;

void RouteHostsTo(std::string address, std::string certificate) {
    HttpNetwork::AddRoute({Format("*.{0}", Server::Domain), std::move(address), std::move(certificate)});
}

} // namespace

LocalServices::LocalServices(const Options& options) {
    HttpNetwork::SetOffline(options.Offline);
    if (options.Offline)
        return;

    const std::filesystem::path folder = Platform::Folders::Persistent();
    if (!options.Server.empty()) {
        const auto certificate = Platform::TryReadFile(folder / CertificateFile);
        if (!certificate || certificate->empty())
            throw IOException(Format("Copy the server's certificate.pem to {0}.", folder / CertificateFile));
        RouteHostsTo(options.Server, *certificate);
        return;
    }

    _started = std::async(std::launch::async, [this, folder] {
        try {
            _server = std::make_unique<Server::LocalServer>(folder);
            // The promotions' media that ship with the game, for its own server to serve.
            if (const auto media = Platform::Folders::BuiltIn() / "promo"; std::filesystem::is_directory(media))
                Server::PublishMedia(folder, media);
            RouteHostsTo(_server->Address(), _server->Certificate());
        } catch (const std::exception& error) {
            EngineLog::Error(Format("The local services did not start: {0}", error));
        }
    });
    HttpNetwork::HoldRequestsUntil(_started);
}

LocalServices::~LocalServices() {
    if (_started.valid())
        _started.wait();
    HttpNetwork::ClearRoutes(); // Closes the idle connections, which the server would wait for.
    // As before the game: with no route, its hosts stay out of reach all the same.
    HttpNetwork::SetOffline(false);
}

} // namespace VORN::Network
