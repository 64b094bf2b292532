#pragma once

#include "records/requirements/RequirementsCollection.h"

namespace VORN::Tarnox {

/// Stands for every record that names no known condition, so that such a record never blocks content.
class EmptyRequirementInstance final : public AbstractRequirementInstance {
public:
    bool Validate() override { return true; }
};

namespace RequirementsHelper {
/// Every 32-bit integer is an exact double, so one form serves both.
bool Compare(double source, double target, RequirementOperation operation);
} // namespace RequirementsHelper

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

/// For comma-separated lists; an empty one never holds. Numbers: any element may satisfy the operator. Texts: `Equal`
/// asks for membership and every other operator for its opposite, and an empty value never holds.
template <class T>
class RequirementArrayInstance : public AbstractRequirementInstance {
public:
    RequirementArrayInstance(const std::string& rawValue, RequirementOperation operation)
        : _operation(operation), _target(Convert(rawValue)) {}

    const std::vector<T>& Target() const { return _target; }
    bool Compare(const T& source) const;
    bool Contains(const T& value) const { return Compare(value); }
    static std::vector<T> Convert(const std::string& rawValue);

protected:
    RequirementOperation _operation;
    std::vector<T> _target;
};

using RequirementWithOperatorIntInstance = RequirementWithOperatorInstance<int>;
using RequirementWithOperatorDoubleInstance = RequirementWithOperatorInstance<double>;
using RequirementWithOperatorStringInstance = RequirementWithOperatorInstance<std::string>;
using RequirementIntArrayInstance = RequirementArrayInstance<int>;
using RequirementStringArrayInstance = RequirementArrayInstance<std::string>;

/// Base for conditions that keep their value text as it is, usually an id.
class RequirementTextInstance : public AbstractRequirementInstance {
public:
    explicit RequirementTextInstance(std::string rawValue) : _rawValue(std::move(rawValue)) {}

protected:
    std::string _rawValue;
};

} // namespace VORN::Tarnox
