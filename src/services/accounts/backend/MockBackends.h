#pragma once

#include "platform/HttpClient.h"
#include "services/accounts/backend/AppServicesSettings.h"
#include "services/accounts/backend/RequestResolver.h"

#include <filesystem>
#include <map>

// Development stand-ins for the backend's services, which the settings "app_services_settings" put in place of the
// real ones. Nothing uses them unless a developer's settings ask for them, or a test.

namespace VORN::Tarnox {

/// A development stand-in for one backend service: answers from records that registered factories make, keyed by
/// method and by the last segment of the path without its extension ("claim" for ".../mail/claim"). Anything else is
/// answered 404 with an empty record. Sends nothing and needs no identity. Main thread only.
class MockRequestResolver : public RequestResolver {
public:
    /// Makes the whole record, its transport fields included.
    using Factory = std::function<std::shared_ptr<void>()>;

    /// `id` is the service's; its entry of "app_services_settings" gives the delay.
    MockRequestResolver(std::string id, Log logger, Shared<Platform::HttpClient> httpClient);

    /// Replaces what answers there.
    template <class T>
    void RegisterResolver(Platform::HttpMethod method, std::string_view url, std::function<T()> resolver) {
        _resolvers[Key(method, url)] = {&TypeOf<T>(), [resolver = std::move(resolver)] {
                                            return std::shared_ptr<void>(std::make_shared<T>(resolver()));
                                        }};
    }
    /// Null when nothing is registered there.
    const Factory* Get(Platform::HttpMethod method, std::string_view url) const;

protected:
    Task<> Resolve(std::string url, Platform::HttpMethod method, std::optional<std::string> content, bool addAuthToken,
                   Shared<ResponseRecord> record) override;

private:
    struct Registered {
        const Type* RecordType = nullptr;
        Factory Make;
    };

    static std::pair<Platform::HttpMethod, std::string> Key(Platform::HttpMethod method, std::string_view url);

    std::string _id;
    std::map<std::pair<Platform::HttpMethod, std::string>, Registered> _resolvers;
};

/// The mail box with one test mail, whose claim pays its 100 coins.
class MockMailBoxServiceResolver : public MockRequestResolver {
public:
    MockMailBoxServiceResolver(std::string id, Log logger, Shared<Platform::HttpClient> httpClient);
};

/// A development stand-in for the HTTP client of one backend service: answers a GET or a POST of a path with the file
/// "Test/ServicesMockData/<service>/<path>/get/response.json" (or ".../post/..."), status 200, or 404 when that file
/// cannot be read. The service's entry of "app_services_settings" may force the status and delay the answer.
/// Main thread only.
class MockHttpClientBase : public Platform::HttpClient {
public:
    Task<Platform::HttpResponse> Send(Platform::HttpRequest request, CancellationToken token = {}) override;

    /// Where the files of a service's answers are, below `root`.
    static std::filesystem::path ResponseFolder(const std::filesystem::path& root, const std::string& serviceName);
    /// Of the answer to `request`, below `root`; empty for a request that it cannot answer, such as one whose path
    /// climbs out of the service's folder.
    static std::filesystem::path ResponseFile(const std::filesystem::path& root, const std::string& serviceName,
                                              const Platform::HttpRequest& request);

protected:
    MockHttpClientBase(std::string serviceName, std::filesystem::path root);

private:
    std::string _serviceName;
    std::filesystem::path _root;
};

/// Answers from the files in the player's data folder, which a developer edits.
class MockHttpClientEditor : public MockHttpClientBase {
public:
    explicit MockHttpClientEditor(std::string serviceName);
};

/// Answers from the files that ship in the built-in read-only data.
class MockHttpClientStreamingAssets : public MockHttpClientBase {
public:
    explicit MockHttpClientStreamingAssets(std::string serviceName);
};

} // namespace VORN::Tarnox
