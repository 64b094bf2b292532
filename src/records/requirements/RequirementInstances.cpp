/*
 * Holds the comparison rules shared by conditions that weigh a current value against their value
 * text. `Convert` turns the text into one target or a list when the instance is built, and
 * `Compare` then tests each current value against the result. Numbers end up in
 * `RequirementsHelper::Compare`; texts know only equality or membership.
 */
#include "records/requirements/RequirementInstances.h"

#include "core/Lists.h"
#include "core/Text.h"

namespace VORN::Tarnox {

bool RequirementsHelper::Compare(double source, double target, RequirementOperation operation) {
    using enum RequirementOperation;
    switch (operation) {
    // Exact equality, with no tolerance: a computed 0.1 + 0.2 does not equal a target of 0.3.
    case Equal: return source == target;
    case NonEqual: return source != target;
    // A current value of 10 meets `Greater` 10. For whole numbers, strictly more than 10 has to be
    // written as 11.
    case Greater:
    case GreaterEqual: return source >= target;
    case Lower: return source < target;
    case LowerEqual: return source <= target;
    // `Not`, `And` and `Or` do not compare two values, so they end here.
    default: return false;
    }
}

template <class T>
bool RequirementWithOperatorInstance<T>::Compare(const T& source) const {
    // No target means the text did not parse. This comes before the operator is looked at, so even
    // `NonEqual` fails.
    if (!_target)
        return false;
    if constexpr (std::is_arithmetic_v<T>)
        return RequirementsHelper::Compare(source, *_target, _operation);
    else
        return _operation == (source == *_target ? RequirementOperation::Equal : RequirementOperation::NonEqual);
}

template <class T>
std::optional<T> RequirementWithOperatorInstance<T>::Convert(const std::string& rawValue) {
    // An empty text is a real target, unlike one that fails to parse: with `GreaterEqual` it means
    // at least 0.
    if (rawValue.empty())
        return T();
    if constexpr (std::is_integral_v<T>)
        return TryParseInt(rawValue);
    else if constexpr (std::is_floating_point_v<T>)
        return TryParseDouble(rawValue);
    else
        return rawValue;
}

template <class T>
bool RequirementArrayInstance<T>::Compare(const T& source) const {
    if constexpr (std::is_arithmetic_v<T>) {
        return std::ranges::any_of(_target,
                                   [&](T target) { return RequirementsHelper::Compare(source, target, _operation); });
    } else {
        if (_target.empty() || source.empty())
            return false;
        // Both sides are truth values. A listed text gives true, which matches only `Equal`; an
        // unlisted one gives false, which matches every other operator.
        return Includes(_target, source) == (_operation == RequirementOperation::Equal);
    }
}

template <class T>
std::vector<T> RequirementArrayInstance<T>::Convert(const std::string& rawValue) {
    std::vector<T> targets;
    if (rawValue.empty())
        return targets;
    for (const std::string& piece : Split(rawValue, ',')) {
        if constexpr (std::is_arithmetic_v<T>) {
            const auto number = TryParseInt(piece);
            if (!number)
                return {};
            targets.push_back(*number);
        } else {
            targets.push_back(Trim(piece));
        }
    }
    return targets;
}

template class RequirementWithOperatorInstance<int>;
template class RequirementWithOperatorInstance<double>;
template class RequirementWithOperatorInstance<std::string>;
template class RequirementArrayInstance<int>;
template class RequirementArrayInstance<std::string>;

} // namespace VORN::Tarnox
