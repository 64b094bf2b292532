#pragma once

#include "foundation/signals/EventVariable.h"

namespace VORN {
class Sprite;
}

namespace VORN::Tarnox {

struct CityData;

/// A city that screens share.
class MapCityDataEventVariable final : public DataAsset {
public:
    const Shared<CityData>& Value() const { return _value; }
    void SetValue(Shared<CityData> value);

    Event<Shared<CityData>> OnAssigned;
    Event<Shared<CityData>> OnChanged; ///< Only for another city than before.

private:
    Shared<CityData> _value;
};

} // namespace VORN::Tarnox
