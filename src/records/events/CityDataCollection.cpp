/*
 * Holds the reflection of the city section and looks up a city by its id.
 */
#include "records/events/CityDataCollection.h"

#include "core/Lists.h"
#include "records/content/TypedKeyReferenceAttribute.h"
#include "json/SerializedAs.h"
#include "json/schema/RequiredAttribute.h"
#include "json/schema/ValidatableDataAttribute.h"

namespace VORN::Tarnox {

Shared<CityData> CityDataCollection::GetById(std::string_view id) const {
    // The first CityData is the member list; before "::" lookup skips data members, so
    // &CityData::ID names the struct's field.
    return FindBy(CityData, &CityData::ID, id);
}

VORN_REFLECT(CityDataCollection) {
    type.Attribute(ValidatableDataAttribute());
    FIELD(CityData, SerializedAs("mapCityData"), RequiredAttribute());
    FIELD(FeaturedCityData, SerializedAs("featuredCityData"), RequiredAttribute());
}

} // namespace VORN::Tarnox
