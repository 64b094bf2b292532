#pragma once

#include "records/requirements/AbstractRequirementInstance.h"
#include "records/requirements/RequirementData.h"

namespace VORN::Tarnox {

// Bases for conditions that compare a current value with their value text. The text is read once, whatever the
// player's language; one that is no number makes the condition false. Derive, inherit the constructor, and return
// `Compare(current value)` from `Validate`.

/// For `int`, `double` and text. An empty text is the number 0; texts are only equal or not.
template <class T>
class RequirementWithOperatorInstance : public AbstractRequirementInstance {
public:
    RequirementWithOperatorInstance(const std::string& rawValue, RequirementOperation operation)
        : RequirementWithOperatorInstance(operation, Convert(rawValue)) {}

    T Target() const { return _target.value_or(T()); }
    bool Compare(const T& source) const;
    static std::optional<T> Convert(const std::string& rawValue);

protected:
    /// For a condition that reads its text in its own way.
    RequirementWithOperatorInstance(RequirementOperation operation, std::optional<T> target)
        : _operation(operation), _target(std::move(target)) {}

    RequirementOperation _operation;
    std::optional<T> _target;
};

using RequirementWithOperatorIntInstance = RequirementWithOperatorInstance<int>;
using RequirementWithOperatorDoubleInstance = RequirementWithOperatorInstance<double>;
using RequirementWithOperatorStringInstance = RequirementWithOperatorInstance<std::string>;

} // namespace VORN::Tarnox
