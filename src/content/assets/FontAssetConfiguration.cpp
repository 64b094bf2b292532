/*
 * Registers both font lists for reflection under their member names.
 */
#include "content/assets/FontAssetConfiguration.h"

#include "core/Reflect.h"
#include "engine/ui/text/FontAsset.h"

namespace VORN::Tarnox {

VORN_REFLECT(FontAssetConfiguration, DataAsset) {
    FIELDS(RichTextFontAssets, Font);
}

} // namespace VORN::Tarnox
