/*
 * Passes on a texture that is already in memory, so success is reported before `PreparePlayer`
 * returns.
 */
#include "meta/ads/crosspromo/ImageDataTexture.h"

namespace VORN::CrossPromo::Data {

void ImageDataTexture::PrepareInternal(Loaders::ImageLoader& player) {
    player.SetTexture(Texture);
    OnPlayerPrepared();
}

} // namespace VORN::CrossPromo::Data
