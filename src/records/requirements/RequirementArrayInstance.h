#pragma once

#include "records/requirements/AbstractRequirementInstance.h"
#include "records/requirements/RequirementData.h"

namespace VORN::Tarnox {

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

using RequirementIntArrayInstance = RequirementArrayInstance<int>;
using RequirementStringArrayInstance = RequirementArrayInstance<std::string>;

} // namespace VORN::Tarnox
