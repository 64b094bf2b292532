#include "services/accounts/backend/AppServices.h"

#include "content/gamedata/VantorHelperAsync.h"
#include "engine/scene/FrameLoop.h"
#include "foundation/logging/LogChannels.h"
#include "records/AppManagers.h"
#include "records/menus/Mail.h"
#include "ui/localization/LocalizationManager.h"
#include "json/JsonApi.h"

namespace VORN::Tarnox {

namespace {

AppServices* instance = nullptr; // Not destroyed at exit: requests may still end then.

} // namespace

AppServices& AppServices::Instance() {
    if (!instance) {
        instance = new AppServices;
        // A game that ends takes it along, so that the next one in this process starts from a new one.
        FrameLoop::DestroyAtShutdown([] { delete std::exchange(instance, nullptr); });
    }
    return *instance;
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
