/*
 * Answers backend requests locally, at two levels. MockRequestResolver hands out records made by
 * registered factories, while MockHttpClientBase reads response files from disk. Both look up the
 * service's settings by its id, wait, and then answer, with 404 when they have nothing that fits.
 * PathOf strips an address to its path for both, so host and query play no part in the match. The
 * derived classes only add test mail data or choose the root folder.
 */
#include "services/accounts/backend/MockBackends.h"

#include "core/Text.h"
#include "foundation/settings/Settings.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "records/economy/RewardItemData.h"
#include "records/menus/Mail.h"
#include "services/accounts/backend/ServiceRecords.h"

namespace VORN::Tarnox {
namespace {

const AppServiceSettings& SettingsOf(std::string_view id) {
    // Fetched at the first call and then kept for the rest of the process, so later calls read the
    // same settings object.
    static const Shared<AppServicesSettings> settings = Settings::Fetch<AppServicesSettings>();
    return settings->Get(id);
}

/// Every mock answers on a later frame, as a real request would.
Task<> Wait(const AppServiceSettings& settings) {
    // Yields even when the delay is zero, so that callers can't come to rely on an answer within
    // the same call.
    co_await Yield();
    if (settings.DelayInMS > 0)
        co_await Delay(settings.DelayInMS / 1000.0);
}

/// The path of an address, without its query: "/v1.0/mail" of "https://host/v1.0/mail?x=1".
std::string_view PathOf(std::string_view url) {
    if (const size_t scheme = url.find("://"); scheme != std::string_view::npos) {
        url.remove_prefix(scheme + 3);
        const size_t path = url.find('/');
        url = path == std::string_view::npos ? std::string_view() : url.substr(path);
    }
    return url.substr(0, url.find_first_of("?#"));
}

} // namespace

MockRequestResolver::MockRequestResolver(std::string id, Log logger, Shared<Platform::HttpClient> httpClient)
    : RequestResolver(std::move(logger), std::move(httpClient)), _id(std::move(id)) {}

std::pair<Platform::HttpMethod, std::string> MockRequestResolver::Key(Platform::HttpMethod method,
                                                                      std::string_view url) {
    std::string_view name = PathOf(url);
    if (const size_t slash = name.rfind('/'); slash != std::string_view::npos)
        name.remove_prefix(slash + 1);
    return {method, std::string(name.substr(0, name.find('.')))};
}

// The pointer leads into the map's own entry, so a later registration under the same key changes
// the factory it points to.
const MockRequestResolver::Factory* MockRequestResolver::Get(Platform::HttpMethod method, std::string_view url) const {
    const auto found = _resolvers.find(Key(method, url));
    return found == _resolvers.end() ? nullptr : &found->second.Make;
}

// The lookup comes after the wait, so a factory registered meanwhile still counts. The content and
// the token flag are ignored.
Task<> MockRequestResolver::Resolve(std::string url, Platform::HttpMethod method, std::optional<std::string>, bool,
                                    Shared<ResponseRecord> record) {
    co_await Wait(SettingsOf(_id));
    const auto found = _resolvers.find(Key(method, url));
    // Factories return untyped pointers, so this comparison is what ensures that Replace gets a
    // record of the type the caller holds.
    if (found != _resolvers.end() && found->second.RecordType == &record->RecordType()) {
        record->Replace(found->second.Make());
        co_return;
    }
    // A factory of the wrong type is logged and then answered like a missing one.
    if (found != _resolvers.end())
        _logger.ErrorFormat("The mock of {0} makes a {1} for {2}, not the {3} asked for", _id,
                            found->second.RecordType->Name, url, record->RecordType().Name);
    record->Reset();
    // Set after the reset, so that the reset can't undo it.
    record->Transport().StatusCode = InternalHttpStatusCode::NOT_FOUND;
}

MockMailBoxServiceResolver::MockMailBoxServiceResolver(std::string id, Log logger,
                                                       Shared<Platform::HttpClient> httpClient)
    : MockRequestResolver(std::move(id), std::move(logger), std::move(httpClient)) {
    // Builds a new list at each call, so that no two answers share a reward object. The factories
    // capture it by copy because they outlive this constructor.
    const auto attachments = [] { return RewardList{New<RewardItemData>(RewardType::Currency, "Coins", 100)}; };
    RegisterResolver<MailResponse>(Platform::HttpMethod::Get, "mail", [attachments] {
        auto mail = New<Mail>();
        mail->ID = "test_mail";
        mail->Header = "Test header";
        mail->Body = "Test body";
        mail->Attachments = attachments();
        MailResponse response;
        // The factory's record replaces the caller's whole one, so success and status have to be
        // filled in here.
        response.IsSuccess = true, response.StatusCode = InternalHttpStatusCode::OK;
        response.Mailbox = std::vector{mail};
        return response;
    });
    RegisterResolver<MailClaimResponse>(Platform::HttpMethod::Post, "claim", [attachments] {
        MailClaimResponse response;
        response.IsSuccess = true, response.StatusCode = InternalHttpStatusCode::OK;
        response.Attachments = attachments();
        return response;
    });
}

MockHttpClientBase::MockHttpClientBase(std::string serviceName, std::filesystem::path root)
    : _serviceName(std::move(serviceName)), _root(std::move(root)) {}

std::filesystem::path MockHttpClientBase::ResponseFolder(const std::filesystem::path& root,
                                                         const std::string& serviceName) {
    return root / "Test" / "ServicesMockData" / serviceName;
}

std::filesystem::path MockHttpClientBase::ResponseFile(const std::filesystem::path& root,
                                                       const std::string& serviceName,
                                                       const Platform::HttpRequest& request) {
    const char* method = request.Method == Platform::HttpMethod::Get    ? "get"
                         : request.Method == Platform::HttpMethod::Post ? "post"
                                                                        : nullptr;
    if (!method)
        return {};
    std::filesystem::path file = ResponseFolder(root, serviceName);
    for (const std::string& segment : Split(PathOf(request.Url), '/')) {
        // Windows takes a backslash as a separator, so a segment such as "a\.." would hide a step
        // upwards from the plain comparison.
        if (segment == "." || segment == ".." || segment.find('\\') != std::string::npos)
            return {};
        if (!segment.empty())
            file /= segment;
    }
    return file / method / "response.json";
}

Task<Platform::HttpResponse> MockHttpClientBase::Send(Platform::HttpRequest request, CancellationToken) {
    const AppServiceSettings& settings = SettingsOf(_serviceName);
    co_await Wait(settings);
    // Starts as 404 and turns to 200 only once a file has been read. An empty path, meaning a
    // request that can't be answered, skips the read.
    Platform::HttpResponse response{.StatusCode = InternalHttpStatusCode::NOT_FOUND};
    const std::filesystem::path file = ResponseFile(_root, _serviceName, request);
    if (std::optional<std::string> body = file.empty() ? std::nullopt : Platform::TryReadFile(file)) {
        response.StatusCode = InternalHttpStatusCode::OK;
        response.Headers.Set("Content-Type", "application/json; charset=utf-8");
        response.Body = std::move(*body);
    }
    // Comes last so that the forced status wins over both 200 and 404; a body that was read stays
    // in place.
    if (settings.EnforceStatusCode)
        response.StatusCode = settings.DefaultStatusCode;
    co_return response;
}

MockHttpClientEditor::MockHttpClientEditor(std::string serviceName)
    : MockHttpClientBase(std::move(serviceName), Platform::Folders::Persistent()) {}

MockHttpClientStreamingAssets::MockHttpClientStreamingAssets(std::string serviceName)
    : MockHttpClientBase(std::move(serviceName), Platform::Folders::BuiltIn()) {}

} // namespace VORN::Tarnox
