#pragma once

#include "records/requirements/AbstractRequirementInstance.h"

namespace VORN::Tarnox {

/// Stands for every record that names no known condition, so that such a record never blocks content.
class EmptyRequirementInstance final : public AbstractRequirementInstance {
public:
    bool Validate() override { return true; }
};

} // namespace VORN::Tarnox
