/*
 * Stores the shared city and announces each assignment.
 */
#include "meta/events/cities/MapCityDataEventVariable.h"

#include "core/Reflect.h"
#include "engine/render/Sprite.h"

namespace VORN::Tarnox {

void MapCityDataEventVariable::SetValue(Shared<CityData> value) {
    // The value is stored before either event, so listeners already read the new city.
    const bool isAnother = std::exchange(_value, value) != value;
    OnAssigned.Raise(value);
    if (isAnother)
        OnChanged.Raise(value);
}

VORN_REFLECT(MapCityDataEventVariable, DataAsset) {}

} // namespace VORN::Tarnox
