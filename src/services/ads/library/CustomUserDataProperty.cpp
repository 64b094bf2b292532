/*
 * Registers the property for reflection with both of its fields.
 */
#include "services/ads/library/CustomUserDataProperty.h"

#include "core/EngineRandom.h"
#include "core/Reflect.h"

namespace VORN::Ads {

VORN_REFLECT(CustomUserDataProperty) {
    FIELDS(Key, Value);
}

} // namespace VORN::Ads
