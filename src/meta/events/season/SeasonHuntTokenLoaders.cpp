#include "meta/events/season/SeasonHuntTokenLoaders.h"

#include "core/Reflect.h"
#include "meta/events/season/SeasonHuntManager.h"
#include "records/AppManagers.h"

namespace VORN::Tarnox {

void SeasonHuntTokenImageLoader::LoadToken() {
    const Shared<SeasonHunt>& hunt = AppManagers::SeasonHunt().CurrentSeasonHunt;
    if (!hunt || !hunt->Data)
        return;
    const std::string preview = hunt->TokenPreviewId();
    RegisterAssetFallback(preview, std::string(DefaultPreviewId));
    Request(preview);
}

VORN_REFLECT(SeasonHuntTokenImageLoader, ImageLoader) {}
VORN_REFLECT(SeasonHuntTokenLoader, Component) {}

} // namespace VORN::Tarnox
