/*
 * Offers an existing texture as the content of an image renderer and shares its ownership. A null
 * one is not caught here; it surfaces as the loader's error in `Prepare`.
 */
#pragma once

#include "engine/render/Texture.h"
#include "engine/video/VideoPlayer.h"
#include "meta/ads/crosspromo/ImageLoader.h"
#include "meta/ads/crosspromo/RendererData.h"

namespace VORN::CrossPromo::Data {

class ImageDataTexture final : public ImageData {
public:
    explicit ImageDataTexture(Shared<Texture> texture) : Texture(std::move(texture)) {}
    Shared<VORN::Texture> Texture;

private:
    void PrepareInternal(Loaders::ImageLoader& player) override;
};

} // namespace VORN::CrossPromo::Data
