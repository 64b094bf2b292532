#pragma once

#include "records/requirements/EmptyRequirementInstance.h"
#include "records/requirements/RequirementsCollection.h"

#include <map>

namespace VORN {
class VornRandom;
}

namespace VORN::Tarnox {

/// Builds and evaluates the conditions of game data. Each feature brings its own kinds, at the foot of its .cpp:
///
///     class RequirementLastIAPTier final : public RequirementWithOperatorIntInstance {
///     public:
///         using RequirementWithOperatorInstance::RequirementWithOperatorInstance;
///         bool Validate() override { return Compare(Stats().LastIAPTier); }
///     };
///     VORN_REQUIREMENT(LastIAPTier, RequirementLastIAPTier);
///
/// Main thread only.
class RequirementsFactory {
public:
    /// `defaultValue` when there is no collection.
    static bool Validate(const Shared<RequirementsCollection>& collection, bool defaultValue);
    /// Builds the collection's conditions, once.
    static void Populate(RequirementsCollection& collection);
    /// A type that no feature has registered gives a condition that always holds.
    static Shared<AbstractRequirementInstance> Generate(const Shared<RequirementData>& data);

    /// The one instance of a kind without parameters.
    template <class T>
    static Shared<AbstractRequirementInstance> GetCached() {
        static const Shared<AbstractRequirementInstance> instance = New<T>();
        return instance;
    }

    /// The shared condition that always holds.
    static Shared<AbstractRequirementInstance> EmptyRequirement() { return GetCached<EmptyRequirementInstance>(); }

    /// For random-chance conditions.
    static VornRandom& Random();

    /// `T` is made from as much of (value, operation, meta) as its constructor takes.
    template <class T>
    static bool Register(RequirementType type) {
        return Register(type, [](const RequirementData& data) -> Shared<AbstractRequirementInstance> {
            if constexpr (requires { T(data.Value, data.Operation, data.Meta); })
                return New<T>(data.Value, data.Operation, data.Meta);
            else if constexpr (requires { T(data.Value, data.Operation); })
                return New<T>(data.Value, data.Operation);
            else if constexpr (requires { T(data.Value); })
                return New<T>(data.Value);
            else
                return GetCached<T>();
        });
    }
    using Builder = Shared<AbstractRequirementInstance> (*)(const RequirementData&);
    /// For a kind that needs more than its record to be made.
    static bool Register(RequirementType type, Builder builder);
    /// How many kinds claim `type`; more than one is a mistake.
    static size_t RegistrationCount(RequirementType type);

private:
    static std::multimap<RequirementType, Builder>& Builders();
};

#define VORN_REQUIREMENT(type, Class)                                                                                  \
    [[maybe_unused]] static const bool requirementIsRegistered##type =                                                 \
        ::VORN::Tarnox::RequirementsFactory::Register<Class>(::VORN::Tarnox::RequirementType::type)

} // namespace VORN::Tarnox
