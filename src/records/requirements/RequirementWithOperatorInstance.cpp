/*
 * Compares a current value with a single target taken from the condition's text. The constructor
 * stores what `Convert` returns, and an absent target makes every later `Compare` false.
 */
#include "records/requirements/RequirementWithOperatorInstance.h"

#include "core/Text.h"
#include "records/requirements/RequirementsHelper.h"

namespace VORN::Tarnox {

template <class T>
bool RequirementWithOperatorInstance<T>::Compare(const T& source) const {
    if (!_target)
        return false;
    if constexpr (std::is_arithmetic_v<T>)
        return RequirementsHelper::Compare(source, *_target, _operation);
    else
        return _operation == (source == *_target ? RequirementOperation::Equal : RequirementOperation::NonEqual);
}

// Static because the constructor calls it before the object's members exist.
template <class T>
std::optional<T> RequirementWithOperatorInstance<T>::Convert(const std::string& rawValue) {
    if (rawValue.empty())
        return T();
    if constexpr (std::is_integral_v<T>)
        return TryParseInt(rawValue);
    else if constexpr (std::is_floating_point_v<T>)
        return TryParseDouble(rawValue);
    else
        return rawValue;
}

// The template bodies are in this source file, so a further value type needs its own line here to
// link.
template class RequirementWithOperatorInstance<int>;
template class RequirementWithOperatorInstance<double>;
template class RequirementWithOperatorInstance<std::string>;

} // namespace VORN::Tarnox
