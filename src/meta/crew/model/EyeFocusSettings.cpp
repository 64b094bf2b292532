/*
 * Lists the eye focus settings for reflection; CharacterEyesConfig holds them and passes them on,
 * together with the graphics, when Enable is set.
 */
#include "meta/crew/model/EyeFocusSettings.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "meta/crew/model/BlendShapeListener.h"

namespace VORN::Tarnox {

VORN_REFLECT(EyeFocusSettings) {
    FIELDS(Enable, EyeMaterialIndex, FocusAreaSize, TextureOffsetLimit, OutOfFocusOffsetDecrease);
    FIELDS(MaxTimeBetweenShifts, MinTimeBetweenShifts);
}

} // namespace VORN::Tarnox
