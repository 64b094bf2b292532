/*
 * Registers the prop's blend shape listener for reflection, with no fields beyond its base.
 */
#include "meta/crew/model/PropBlendShapeListener.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "records/run/RunStatus.h"

namespace VORN::Tarnox {

VORN_REFLECT(PropBlendShapeListener, BlendShapeListener) {}

} // namespace VORN::Tarnox
