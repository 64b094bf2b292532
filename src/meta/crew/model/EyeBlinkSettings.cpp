/*
 * Lists the blink settings for reflection; CharacterEyesConfig holds them and passes them to the
 * blink controller when Enable is set.
 */
#include "meta/crew/model/EyeBlinkSettings.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "meta/crew/model/BlendShapeListener.h"

namespace VORN::Tarnox {

VORN_REFLECT(EyeBlinkSettings) {
    FIELDS(Enable, BlinkDuration, MinTimeBetweenBlinks, MaxTimeBetweenBlinks);
}

} // namespace VORN::Tarnox
