/*
 * Registers the tournament's bracket, rules and top-level records for reflection, with the JSON
 * key of each listed field.
 */
#include "meta/challenges/data/TopRunData.h"

#include "json/schema/JsonSchemaAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(TopRunBracketData) {
    // Keys are spelled out, so renaming a C++ member leaves the JSON format unchanged.
    FIELD(Bracket, SerializedAs("bracket"));
    FIELD(Name, SerializedAs("name"));
    FIELD(SortingOrder, SerializedAs("sortingOrder"));
    FIELD(Rewards, SerializedAs("rewards"));
}

VORN_REFLECT(TopRunRulesData) {
    FIELD(Brackets, SerializedAs("brackets"));
}

VORN_REFLECT(TopRunData) {
    type.Attribute(ValidatableDataAttribute());
    FIELD(UpdateFrequency, SerializedAs("updateFrequency"));
    FIELD(Countries, SerializedAs("countries"));
    FIELD(Rules, SerializedAs("rules"));
}

} // namespace VORN::Tarnox
