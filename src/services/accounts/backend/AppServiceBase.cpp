#include "services/accounts/backend/AppServiceBase.h"

#include "foundation/settings/Settings.h"
#include "platform/Folders.h"
#include "records/AppManagers.h"
#include "services/accounts/AuthManager.h"
#include "services/accounts/backend/AppServiceSettings.h"
#include "services/accounts/backend/AppServicesSettings.h"
#include "services/accounts/backend/DefaultRequestResolver.h"
#include "services/accounts/backend/MockHttpClientEditor.h"
#include "services/accounts/backend/MockHttpClientStreamingAssets.h"
#include "services/accounts/backend/MockMailBoxServiceResolver.h"
#include "services/accounts/backend/MockRequestResolver.h"
#include "json/JsonApi.h"

namespace VORN::Tarnox {

void AppServiceBase::Setup(Log logger, Shared<Platform::HttpClient> httpClient) {
    _logger = std::move(logger);
    _httpClient = std::move(httpClient);
    if (_resolver)
        return;
    switch (Settings::Fetch<AppServicesSettings>()->Get(_id).Mock) {
    case AppServiceMockStrategy::None: _resolver = New<DefaultRequestResolver>(_logger, _httpClient); break;
    case AppServiceMockStrategy::HttpClient: {
        // A developer's own files, else those that ship.
        Shared<Platform::HttpClient> mock;
        if (std::filesystem::is_directory(MockHttpClientBase::ResponseFolder(Platform::Folders::Persistent(), _id)))
            mock = New<MockHttpClientEditor>(_id);
        else
            mock = New<MockHttpClientStreamingAssets>(_id);
        _resolver = New<DefaultRequestResolver>(_logger, std::move(mock));
        break;
    }
    case AppServiceMockStrategy::Resolver:
        if (_id == "mailbox")
            _resolver = New<MockMailBoxServiceResolver>(_id, _logger, _httpClient);
        else
            _resolver = New<MockRequestResolver>(_id, _logger, _httpClient);
        break;
    }
}

Task<> AppServiceBase::RefreshIdentity() {
    return AppManagers::Auth().RefreshIdentityAfterExpiration();
}

std::string AppServiceBase::ToJson(const void* data, const Type& type) {
    return JsonApi::Serialize(data, type);
}

} // namespace VORN::Tarnox
