/*
 * Shows a city as a reward, with an icon found by the city's id and its localised name.
 */
#include "meta/store/CityRewardContainer.h"

#include "core/Reflect.h"
#include "engine/ui/Image.h"
#include "meta/multipliers/MultiplierIcon.h"
#include "ui/images/ImageLoader.h"
#include "ui/localization/LocalizationHelper.h"

namespace VORN::Tarnox {

void CityRewardContainer::SetData(const RewardItemData& reward) {
    ModularRewardContainer::SetData(reward);
    _cityId = reward.ID;
    // An id of "rome" asks for "icon_city_rome_01"; without an image to show it on, nothing is
    // requested.
    if (_iconImage && _iconLoader)
        _iconLoader->Request(Format(IconFormat, _cityId));
    SetNameText([id = _cityId] { return LocalizationHelper::GetCityName(id); });
}

VORN_REFLECT(CityRewardContainer, ModularRewardContainer) {
    FIELD(_iconLoader);
}

} // namespace VORN::Tarnox
