/*
 * Lists the TransferStatus values for reflection, in the enum's order.
 */
#include "services/analytics/events/SaveGameTransferEvent.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_ENUM(TransferStatus, None, Requested, Failed, Successful);

} // namespace VORN::Tarnox
