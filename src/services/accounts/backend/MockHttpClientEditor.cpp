/*
 * Serves HTTP requests from response files below a root folder. Send fetches the service's
 * settings, waits as they ask, lets ResponseFile turn the method and path into a file name, and
 * answers with the file's content or 404. MockHttpClientEditor sets the root to the persistent
 * folder and leaves the rest to the base class.
 */
#include "services/accounts/backend/MockHttpClientEditor.h"

#include "core/Text.h"
#include "foundation/settings/Settings.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "records/economy/RewardItemData.h"
#include "services/accounts/backend/MockBackendParts.h"
#include "services/accounts/backend/RestResponse.h"

namespace VORN::Tarnox {
using namespace MockBackendParts;

MockHttpClientBase::MockHttpClientBase(std::string serviceName, std::filesystem::path root)
    : _serviceName(std::move(serviceName)), _root(std::move(root)) {}

std::filesystem::path MockHttpClientBase::ResponseFolder(const std::filesystem::path& root,
                                                         const std::string& serviceName) {
    return root / "Test" / "ServicesMockData" / serviceName;
}

std::filesystem::path MockHttpClientBase::ResponseFile(const std::filesystem::path& root,
                                                       const std::string& serviceName,
                                                       const Platform::HttpRequest& request) {
    // Other methods have no folder, so they get the empty path that Send answers with 404.
    const char* method = request.Method == Platform::HttpMethod::Get    ? "get"
                         : request.Method == Platform::HttpMethod::Post ? "post"
                                                                        : nullptr;
    if (!method)
        return {};
    std::filesystem::path file = ResponseFolder(root, serviceName);
    for (const std::string& segment : Split(PathOf(request.Url), '/')) {
        // Rejects the whole request instead of dropping the segment, so "/a/../b" isn't answered
        // with the file of "/a/b".
        if (segment == "." || segment == ".." || segment.find('\\') != std::string::npos)
            return {};
        if (!segment.empty())
            file /= segment;
    }
    return file / method / "response.json";
}

// The cancellation token goes unused, so cancelling doesn't shorten the wait.
Task<Platform::HttpResponse> MockHttpClientBase::Send(Platform::HttpRequest request, CancellationToken) {
    const AppServiceSettings& settings = SettingsOf(_serviceName);
    co_await Wait(settings);
    Platform::HttpResponse response{.StatusCode = InternalHttpStatusCode::NOT_FOUND};
    const std::filesystem::path file = ResponseFile(_root, _serviceName, request);
    if (std::optional<std::string> body = file.empty() ? std::nullopt : Platform::TryReadFile(file)) {
        response.StatusCode = InternalHttpStatusCode::OK;
        response.Headers.Set("Content-Type", "application/json; charset=utf-8");
        response.Body = std::move(*body);
    }
    // Applied after the read: with an enforced 500, an existing file still supplies the body, but
    // the status is 500.
    if (settings.EnforceStatusCode)
        response.StatusCode = settings.DefaultStatusCode;
    co_return response;
}

MockHttpClientEditor::MockHttpClientEditor(std::string serviceName)
    : MockHttpClientBase(std::move(serviceName), Platform::Folders::Persistent()) {}

} // namespace VORN::Tarnox
