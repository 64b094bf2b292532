/*
 * Registers the blend shape connection and its source enum for reflection, leaving out Disabled,
 * which is run-time state.
 */
#include "meta/crew/model/BlendShapeConnection.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "records/run/RunStatus.h"

namespace VORN::Tarnox {

VORN_ENUM(BlendShapeControlParameter, Position_X, Position_Y, Position_Z, Rotation_X, Rotation_Y, Rotation_Z, Scale_X,
          Scale_Y, Scale_Z);
VORN_REFLECT(BlendShapeConnection) {
    FIELDS(Source, TargetIndex);
}

} // namespace VORN::Tarnox
