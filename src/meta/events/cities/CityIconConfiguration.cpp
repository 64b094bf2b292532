/*
 * Registers CityIconConfiguration for reflection as a data asset with one field, Icon.
 */
#include "meta/events/cities/CityIconConfiguration.h"

#include "core/Reflect.h"
#include "engine/render/Sprite.h"

namespace VORN::Tarnox {

VORN_REFLECT(CityIconConfiguration, DataAsset) {
    FIELD(Icon);
}

} // namespace VORN::Tarnox
