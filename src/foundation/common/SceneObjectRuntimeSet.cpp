#include "foundation/common/SceneObjectRuntimeSet.h"

namespace VORN {

VORN_REFLECT(SceneObjectRuntimeSet, RuntimeSet<Ref<SceneObject>>) {}

} // namespace VORN
