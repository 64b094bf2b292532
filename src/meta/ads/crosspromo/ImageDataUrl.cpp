/*
 * Stores the address in the loader; success here means configured, not downloaded, as the download
 * starts in the loader's `Prepare`.
 */
#include "meta/ads/crosspromo/ImageDataUrl.h"

namespace VORN::CrossPromo::Data {

void ImageDataUrl::PrepareInternal(Loaders::ImageLoader& player) {
    player.SetUrl(Url);
    OnPlayerPrepared();
}

} // namespace VORN::CrossPromo::Data
