#pragma once

#include "platform/HttpClient.h"
#include "services/accounts/backend/AppServicesSettings.h"

#include <filesystem>

namespace VORN::Tarnox {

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

} // namespace VORN::Tarnox
