#include "services/accounts/backend/AppServices.h"

#include "content/gamedata/VantorHelperAsync.h"
#include "records/AppManagers.h"
#include "records/menus/Mail.h"
#include "ui/localization/LocalizationManager.h"
#include "json/JsonApi.h"

namespace VORN::Tarnox {

AppServices& AppServices::Instance() {
    static AppServices instance;
    return instance;
}

void AppServices::Initialize(const Shared<Platform::HttpClient>& httpClient) {
    const Log logger = LogChannels::Engine("AppServices", LogLevel::Error);
    for (AppServiceBase* service : AllServices())
        service->Setup(logger, httpClient);
    VantorHelperAsync& content = VantorHelperAsync::Instance();
    content.OnManifestLoaded.Add(this, [this, &content] { SetupEndpoint(content.MetaServiceUrl()); });
}

void AppServices::SetupEndpoint(const std::string& endpoint) {
    for (AppServiceBase* service : AllServices())
        service->Setup(endpoint);
}

} // namespace VORN::Tarnox
