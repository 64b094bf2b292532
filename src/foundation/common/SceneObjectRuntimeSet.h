#pragma once

#include "foundation/common/RuntimeSet.h"

namespace VORN {

class SceneObjectRuntimeSet : public RuntimeSet<Ref<SceneObject>> {};

} // namespace VORN
