#include "ui/widgets/ImageState.h"

#include "core/Reflect.h"
#include "engine/ui/Image.h"

namespace VORN::Tarnox {

VORN_REFLECT(ImageState) {
    FIELDS(Target, Color, Sprite);
}

} // namespace VORN::Tarnox
