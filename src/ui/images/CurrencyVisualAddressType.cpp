/*
 * Lists the enum's values for reflection, matching the header's declaration.
 */
#include "ui/images/CurrencyVisualAddressType.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_ENUM(CurrencyVisualAddressType, Default, Season);

} // namespace VORN::Tarnox
