/*
 * Provides the shared silent log and registers the LogLevel flags.
 */
#include "foundation/logging/Log.h"

#include "core/Reflect.h"
#include "foundation/logging/LogChannelNull.h"
#include "foundation/logging/LogChannelSettings.h"

#include <map>
#include <mutex>

namespace VORN {

const Log& Log::Null() {
    // The channel must be passed explicitly: the default constructor calls Null() and would
    // re-enter this initialisation.
    static const Log log(std::make_shared<LogChannelNull>());
    return log;
}

VORN_FLAGS(LogLevel, None, Error, Warning, Info, Debug, All);

} // namespace VORN
