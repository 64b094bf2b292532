#pragma once

#include <typeindex>
#include <unordered_map>

#include "core/Exception.h"
#include "engine/scene/Object.h"
#include "ui/navigation/StateInfo.h"

namespace VORN::Tarnox {

/// Makes a payload for navigations to a view that bring none of that type.
class DefaultNavigationContextBase : public DataAsset {
public:
    /// A new one each time; never empty.
    virtual Shared<StateInfo> GetStateInfo() const = 0;
};

} // namespace VORN::Tarnox
