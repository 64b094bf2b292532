/*
 * Registers the content image interface for reflection, with no fields of its own.
 */
#include "meta/crew/preview/IContentRenderImage.h"

#include "engine/render/Camera.h"
#include "meta/crew/display/MenuCharacter.h"
#include "ui/images/RenderImage.h"

namespace VORN::Tarnox {

VORN_REFLECT(IContentRenderImage) {}

} // namespace VORN::Tarnox
