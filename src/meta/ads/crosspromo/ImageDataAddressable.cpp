/*
 * Sets the loaded texture before reporting success, so the callback finds the loader already
 * configured.
 */
#include "meta/ads/crosspromo/ImageDataAddressable.h"

namespace VORN::CrossPromo::Data {

void ImageDataAddressable::OnAddressablePrepared(Loaders::ImageLoader& player, Shared<Texture> asset) {
    player.SetTexture(std::move(asset));
    OnPlayerPrepared();
}

} // namespace VORN::CrossPromo::Data
