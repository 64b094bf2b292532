/*
 * Combines several conditions into one answer and finds single ones among them. `Data` holds the
 * stored records, `RequirementsInstances` the objects that do the checking.
 */
#include "records/requirements/RequirementsCollection.h"

#include "core/Lists.h"
#include "json/EnumAsString.h"
#include "json/IgnoreIfDefault.h"
#include "json/SerializedAs.h"
#include "json/schema/RequiredAttribute.h"

namespace VORN::Tarnox {

bool RequirementsCollection::Validate() const {
    if (!RequirementsInstances)
        return true;
    const auto holds = [](const auto& instance) { return instance->Validate(); };
    // An empty list holds under `And` but not under `Or`. Checking stops at the first instance
    // that settles the answer.
    if (Operator == RequirementOperation::And)
        return std::ranges::all_of(*RequirementsInstances, holds);
    // An operator other than `And` or `Or` gives false.
    return Operator == RequirementOperation::Or && std::ranges::any_of(*RequirementsInstances, holds);
}

Shared<RequirementData> RequirementsCollection::GetByType(RequirementType type) const {
    return FindFirst(Data, [&](const RequirementData& data) { return data.Type == type; });
}

Shared<AbstractRequirementInstance> RequirementsCollection::Find(const std::type_info& type) const {
    if (!RequirementsInstances)
        return nullptr;
    // Matches the exact dynamic type: asking for a base class does not find an instance of a
    // derived one.
    return FindFirst(*RequirementsInstances, [&](const auto& instance) { return instance.GetCachedType() == type; });
}

// `RequirementsInstances` has no entry, so it is not part of the stored form.
VORN_REFLECT(RequirementsCollection) {
    FIELD(Data, SerializedAs("data"), IgnoreIfDefault());
    FIELD(Operator, SerializedAs("operator"), EnumAsString(), IgnoreIfDefault());
}

} // namespace VORN::Tarnox
