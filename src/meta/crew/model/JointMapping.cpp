/*
 * Lists the two fields of a joint mapping for reflection, so that mappings can be data.
 */
#include "meta/crew/model/JointMapping.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "records/AppManagers.h"
#include "records/run/RunStatus.h"

namespace VORN::Tarnox {

VORN_REFLECT(JointMapping) {
    FIELDS(JointName, Instance);
}

} // namespace VORN::Tarnox
