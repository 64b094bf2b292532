/*
 * Turns condition records into live conditions and evaluates them. Features fill one shared
 * registry with builders by type; Validate has Populate build a collection through Generate on
 * first use, then lets the collection judge its own instances.
 */
#include "records/requirements/RequirementsFactory.h"

#include "foundation/random/VornRandom.h"
#include "records/requirements/RequirementsCollection.h"

namespace VORN::Tarnox {

bool RequirementsFactory::Validate(const Shared<RequirementsCollection>& collection, bool defaultValue) {
    if (!collection)
        return defaultValue;
    Populate(*collection);
    return collection->Validate();
}

void RequirementsFactory::Populate(RequirementsCollection& collection) {
    // An engaged optional counts as built even around an empty list, so later edits to Data go
    // unseen until it is reset.
    if (collection.RequirementsInstances)
        return;
    std::vector<Shared<AbstractRequirementInstance>> instances;
    std::ranges::transform(collection.Data, std::back_inserter(instances), Generate);
    collection.RequirementsInstances = std::move(instances);
}

Shared<AbstractRequirementInstance> RequirementsFactory::Generate(const Shared<RequirementData>& data) {
    const auto builder = data ? Builders().find(data->Type) : Builders().end();
    return builder == Builders().end() ? EmptyRequirement() : builder->second(*data);
}

VornRandom& RequirementsFactory::Random() {
    static VornRandom random;
    return random;
}

size_t RequirementsFactory::RegistrationCount(RequirementType type) {
    return Builders().count(type);
}

bool RequirementsFactory::Register(RequirementType type, Builder builder) {
    // A multimap keeps duplicates, which is what lets RegistrationCount report them.
    Builders().emplace(type, builder);
    return true;
}

std::multimap<RequirementType, RequirementsFactory::Builder>& RequirementsFactory::Builders() {
    // Created on the first call, so registrations made during static initialization work in
    // whatever order the source files are initialized.
    static std::multimap<RequirementType, Builder> builders;
    return builders;
}

} // namespace VORN::Tarnox
