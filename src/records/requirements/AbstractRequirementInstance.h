#pragma once

#include <typeinfo>

namespace VORN::Tarnox {

/// One condition, built from its record. It reads the game's state anew each time it is asked.
class AbstractRequirementInstance {
public:
    virtual ~AbstractRequirementInstance() = default;
    virtual bool Validate() = 0;

    const std::type_info& GetCachedType() const { return typeid(*this); }
};

} // namespace VORN::Tarnox
