#pragma once

#include "core/Ref.h"
#include "records/requirements/AbstractRequirementInstance.h"
#include "records/requirements/RequirementData.h"
#include "json/JsonDict.h"

#include <optional>
#include <typeinfo>
#include <vector>

namespace VORN::Tarnox {

/// Conditions joined by And or Or. Evaluate it through `RequirementsFactory::Validate`, which builds them first.
struct RequirementsCollection {
    /// The conditions; an empty list always holds, a null entry always holds.
    std::vector<Shared<RequirementData>> Data;
    RequirementOperation Operator = RequirementOperation::And; ///< And or Or; any other makes the collection false.
    /// One for each of `Data`, once `RequirementsFactory::Populate` has run.
    std::optional<std::vector<Shared<AbstractRequirementInstance>>> RequirementsInstances;

    /// Stops at the deciding condition. True while nothing is built.
    bool Validate() const;
    Shared<RequirementData> GetByType(RequirementType type) const;

    /// The first built condition that is exactly a `T`, or null.
    template <class T>
    Shared<T> Get() const {
        return std::static_pointer_cast<T>(Find(typeid(T)));
    }

private:
    Shared<AbstractRequirementInstance> Find(const std::type_info& type) const;
};

} // namespace VORN::Tarnox
