#include "game_support/FaultyServer.h"

#include "core/Text.h"
#include "platform/Folders.h"
#include "platform/HttpClient.h"
#include "server/LocalServer.h"
#include "server/Routes.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

namespace VORN {
namespace {

using Fault = FaultyServer::Fault;

constexpr int ClosedPort = 1;
constexpr auto SlowReply = std::chrono::seconds(5);
/// As many as the requests that one game makes at once.
constexpr size_t Readers = 4;

void Twist(nlohmann::json& value) {
    if (value.is_structured()) {
        for (nlohmann::json& member : value)
            Twist(member);
        if (value.is_array())
            value.push_back(nullptr);
    } else if (value.is_string()) {
        value = std::numeric_limits<uint64_t>::max();
    } else if (value.is_number()) {
        value = "-1e999";
    } else {
        value = nlohmann::json::object();
    }
}

/// The whole body of an answer, which the server may send from a file a piece at a time: a fault spoils it as a whole.
std::string TakeBody(httplib::Response& response) {
    if (!response.content_provider_)
        return std::exchange(response.body, {});
    std::string body;
    httplib::DataSink sink;
    sink.write = [&body](const char* bytes, size_t count) { return body.append(bytes, count), true; };
    sink.is_writable = [] { return true; };
    while (body.size() < response.content_length_) {
        const size_t before = body.size();
        if (!response.content_provider_(before, response.content_length_ - before, sink) || body.size() == before)
            break;
    }
    if (response.content_provider_resource_releaser_)
        response.content_provider_resource_releaser_(true);
    response.content_provider_ = nullptr;
    response.content_provider_resource_releaser_ = nullptr;
    response.content_length_ = 0;
    return body;
}

void Spoil(httplib::Response& response, Fault fault) {
    switch (fault) {
    case Fault::Stall:
    case Fault::Slow:
    case Fault::HalfThenStall: break;
    case Fault::Hostile: {
        nlohmann::json body = nlohmann::json::parse(response.body, nullptr, false);
        if (!body.is_discarded())
            Twist(body), response.body = body.dump();
        break;
    }
    case Fault::CutShort:
        response.set_content_provider(std::exchange(response.body, {}).size() + 2, "application/json",
                                      [](size_t, size_t, httplib::DataSink& sink) { return !sink.write("{", 1); });
        break;
    case Fault::WrongBytes: response.body += ' '; break;
    case Fault::Html: response.status = 200, response.body = "<html>Sign in to this network</html>"; break;
    case Fault::Unauthorized: response.status = 401; break;
    case Fault::NotFound: response.status = 404; break;
    case Fault::ServerError: response.status = 500; break;
    case Fault::Unavailable: response.status = 503, response.body = R"({"error":"down"})"; break;
    }
}

} // namespace

FaultyServer::FaultyServer() : _folder(Platform::Folders::Persistent()), _databases(_folder.DatabaseFile(), Readers) {
    Server::RouteFamily::CreateTables(_databases.Writer());
    _folder.EnsureCertificate();
    _http = std::make_unique<httplib::SSLServer>(_folder.CertificateFile().c_str(), _folder.KeyFile().c_str());

    const auto answer = [this, stopping = _stopping.get_future().share()](const auto& request, auto& response) {
        const std::optional<Fault> fault = Note(request.path);
        if (fault == Fault::Stall)
            return std::shared_future(stopping).wait();
        if (fault == Fault::Slow && std::shared_future(stopping).wait_for(SlowReply) == std::future_status::ready)
            return;
        if (const std::optional<std::string> file = Served(request.path)) {
            response.set_content(*file, "application/octet-stream");
            return;
        }
        Server::Answer(_databases, _folder, request, response);
        if (fault == Fault::HalfThenStall) {
            auto body = std::make_shared<std::string>(TakeBody(response));
            response.set_content_provider(body->size(), "application/octet-stream",
                                          [body, stopping](size_t offset, size_t, httplib::DataSink& sink) {
                                              if (offset < body->size() / 2)
                                                  return sink.write(body->data(), body->size() / 2);
                                              std::shared_future(stopping).wait();
                                              return false;
                                          });
        } else if (fault) {
            response.body = TakeBody(response);
            Spoil(response, *fault);
        }
    };
    _http->Get(".*", answer).Post(".*", httplib::Server::Handler(answer)).set_tcp_nodelay(true);
    _http->set_keep_alive_timeout(1);
    _http->new_task_queue = [] { return new httplib::ThreadPool(16); };
    _port = _http->bind_to_any_port("127.0.0.1");
    _listener = std::thread([this] { _http->listen_after_bind(); });
    while (!_http->is_running())
        std::this_thread::yield();
    Route(_port);
}

FaultyServer::~FaultyServer() {
    _stopping.set_value();
    Workers::WaitUntilIdle();
    Platform::HttpNetwork::ClearRoutes();
    _http->stop();
    _listener.join();
}

void FaultyServer::Fail(std::string part, Fault fault) {
    const std::scoped_lock lock(_mutex);
    _faults[std::move(part)] = fault;
}

void FaultyServer::Serve(std::string path, std::string body) {
    const std::scoped_lock lock(_mutex);
    _files[std::move(path)] = std::move(body);
}

std::optional<std::string> FaultyServer::Served(const std::string& path) {
    const std::scoped_lock lock(_mutex);
    const auto found = _files.find(path);
    return found != _files.end() ? std::optional(found->second) : std::nullopt;
}

void FaultyServer::Refuse() {
    Route(ClosedPort);
}

void FaultyServer::Heal() {
    Route(_port);
    const std::scoped_lock lock(_mutex);
    _faults.clear();
}

std::vector<std::string> FaultyServer::TakeRequests() {
    const std::scoped_lock lock(_mutex);
    return std::exchange(_requests, {});
}

std::optional<Fault> FaultyServer::Note(const std::string& path) {
    const std::scoped_lock lock(_mutex);
    _requests.push_back(path);
    const auto found = std::ranges::find_if(_faults, [&](const auto& rule) { return Contains(path, rule.first); });
    return found != _faults.end() ? std::optional(found->second) : std::nullopt;
}

void FaultyServer::Route(int port) const {
    Platform::HttpNetwork::ClearRoutes();
    Platform::HttpNetwork::AddRoute({fmt::format("*.{}", Server::Domain), fmt::format("127.0.0.1:{}", port),
                                     Server::ReadFile(_folder.CertificateFile()).value()});
}

} // namespace VORN
