/*
 * Gives navigation components one common entry point that concrete classes must implement.
 */
#pragma once

#include <deque>
#include <functional>
#include <set>

#include "engine/scene/Component.h"

namespace VORN::Tarnox {

class AbstractNavigation : public Component {
public:
    virtual void ExecuteNavigation() = 0;
};

} // namespace VORN::Tarnox
