#include "ui/widgets/TransformState.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(TransformState) {
    FIELDS(Position, Rotation, Scale);
}

} // namespace VORN::Tarnox
