/*
 * Tests a current value against a comma-separated list that the constructor has parsed through
 * `Convert`. Numbers go element by element to `RequirementsHelper::Compare`, while texts are
 * looked up in the list as a whole.
 */
#include "records/requirements/RequirementArrayInstance.h"

#include "core/Lists.h"
#include "core/Text.h"
#include "records/requirements/RequirementsHelper.h"

namespace VORN::Tarnox {

template <class T>
bool RequirementArrayInstance<T>::Compare(const T& source) const {
    if constexpr (std::is_arithmetic_v<T>) {
        // With the list "3,7" and `Lower`, a value of 5 holds: 5 < 3 fails, but 5 < 7 succeeds.
        return std::ranges::any_of(_target,
                                   [&](T target) { return RequirementsHelper::Compare(source, target, _operation); });
    } else {
        if (_target.empty() || source.empty())
            return false;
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
            // One bad element drops the whole list: "1,x,3" gives no targets, so the condition is
            // false instead of half applied.
            targets.push_back(*number);
        } else {
            targets.push_back(Trim(piece));
        }
    }
    return targets;
}

template class RequirementArrayInstance<int>;
template class RequirementArrayInstance<std::string>;

} // namespace VORN::Tarnox
