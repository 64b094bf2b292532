#pragma once

#include "meta/ads/crosspromo/ImageLoader.h"
#include "meta/ads/crosspromo/RendererData.h"

#include <string>

namespace VORN::CrossPromo::Data {

/// A web address or a local file; the loader decides which it may read.
class ImageDataUrl final : public ImageData {
public:
    explicit ImageDataUrl(std::string url) : Url(std::move(url)) {}
    std::string Url;

private:
    void PrepareInternal(Loaders::ImageLoader& player) override;
};

} // namespace VORN::CrossPromo::Data
