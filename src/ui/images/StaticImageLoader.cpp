/*
 * Passes the authored id to `Request` on enabling, and skips an empty id.
 */
#include "ui/images/StaticImageLoader.h"

#include "engine/ui/Image.h"

namespace VORN::Tarnox {

void StaticImageLoader::OnInnerEnabled() {
    if (!_imageId.empty())
        Request(_imageId);
}
VORN_REFLECT(StaticImageLoader, ImageLoader) {
    FIELD(_imageId);
}

} // namespace VORN::Tarnox
