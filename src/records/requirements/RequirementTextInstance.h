#pragma once

#include "records/requirements/AbstractRequirementInstance.h"

#include <string>

namespace VORN::Tarnox {

/// Base for conditions that keep their value text as it is, usually an id.
class RequirementTextInstance : public AbstractRequirementInstance {
public:
    explicit RequirementTextInstance(std::string rawValue) : _rawValue(std::move(rawValue)) {}

protected:
    std::string _rawValue;
};

} // namespace VORN::Tarnox
