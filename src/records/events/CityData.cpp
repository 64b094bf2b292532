#include "records/events/CityData.h"

#include "core/Lists.h"
#include "records/content/KeyReference.h"
#include "records/content/TypedKeyReferenceAttribute.h"
#include "records/content/TypedKeyReferences.h"

namespace VORN::Tarnox {

Shared<ProductData> CityData::UnlockProduct() const {
    return KeyReference<ProductData>::Get(UnlockProductId);
}

Shared<TimeSlotData> FeatureCityData::TimeSlot() const {
    return KeyReference<TimeSlotData>::Get(TimeSlotId);
}

Shared<CityData> CityDataCollection::GetById(std::string_view id) const {
    return FindBy(CityData, &CityData::ID, id);
}

VORN_REFLECT(AngleCoordinatesData) {
    FIELD(X, SerializedAs("xCoordinate"), RequiredAttribute());
    FIELD(Y, SerializedAs("yCoordinate"), RequiredAttribute());
}

VORN_REFLECT(CityData) {
    FIELD(ID, SerializedAs("id"), JsonKey());
    FIELD(IsActive, SerializedAs("isActive"), RequiredAttribute());
    FIELD(AngleCoordinates, SerializedAs("angleCoordinates"), RequiredAttribute());
    FIELD(UnlockProductId, SerializedAs("unlockProduct"), TypedKeyReference<ProductData>());
}

VORN_REFLECT(FeatureCityData) {
    FIELD(FeaturedCityID, SerializedAs("featuredCityID"), RequiredAttribute());
    FIELD(TimeSlotId, SerializedAs("timeSlot"), RequiredAttribute(), TypedKeyReference<TimeSlotData>());
}

VORN_REFLECT(CityDataCollection) {
    type.Attribute(ValidatableDataAttribute());
    FIELD(CityData, SerializedAs("mapCityData"), RequiredAttribute());
    FIELD(FeaturedCityData, SerializedAs("featuredCityData"), RequiredAttribute());
}

} // namespace VORN::Tarnox
