/*
 * Fits the catalog-asset source to textures and the image loader: the base class requests the
 * asset and handles errors, and this class supplies only the step that passes it on.
 */
#pragma once

#include "engine/render/Texture.h"
#include "engine/video/VideoPlayer.h"
#include "meta/ads/crosspromo/ImageLoader.h"
#include "meta/ads/crosspromo/RendererDataAddressable.h"

namespace VORN::CrossPromo::Data {

class ImageDataAddressable final : public RendererDataAddressable<Loaders::ImageLoader, Texture> {
public:
    using RendererDataAddressable<Loaders::ImageLoader, Texture>::RendererDataAddressable;

private:
    void OnAddressablePrepared(Loaders::ImageLoader& player, Shared<Texture> asset) override;
};

} // namespace VORN::CrossPromo::Data
