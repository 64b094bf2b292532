#include "records/challenges/TopRunData.h"

#include "json/schema/ValidatableDataAttribute.h"

namespace VORN::Tarnox {

VORN_REFLECT(TopRunBracketData) {
    FIELD(Bracket);
    FIELD(Name);
    FIELD(SortingOrder);
    FIELD(Rewards);
}

VORN_REFLECT(TopRunRulesData) {
    FIELD(Brackets);
}

VORN_REFLECT(TopRunData) {
    type.Attribute(ValidatableDataAttribute());
    FIELD(UpdateFrequency);
    FIELD(Countries);
    FIELD(Rules);
}

} // namespace VORN::Tarnox
