#include "records/store/BoxOpenedEventData.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(BoxOpenedEventData) {
    FIELDS(Id, Origin);
}
VORN_REFLECT(BoxOpenedEventChannel, TypedEventChannel<BoxOpenedEventData>) {}

} // namespace VORN::Tarnox
