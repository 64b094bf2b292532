/*
 * Requests the preview picture of the running season's token, and does nothing without a season or
 * its data.
 */
#include "meta/rewards/season/SeasonHuntTokenImageLoader.h"

#include "core/Reflect.h"
#include "meta/economy/season/SeasonStatus.h"
#include "records/AppManagers.h"

namespace VORN::Tarnox {

void SeasonHuntTokenImageLoader::LoadToken() {
    const Shared<SeasonHunt>& hunt = AppManagers::Season().CurrentSeasonHunt;
    if (!hunt || !hunt->Data)
        return;
    const std::string preview = hunt->TokenPreviewId();
    // The fallback is registered first, so it is known before the request can fail.
    RegisterAssetFallback(preview, std::string(DefaultPreviewId));
    Request(preview);
}

VORN_REFLECT(SeasonHuntTokenImageLoader, ImageLoader) {}

} // namespace VORN::Tarnox
