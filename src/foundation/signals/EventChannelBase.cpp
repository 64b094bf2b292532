/*
 * Writes the asset's name to the log when a channel is raised, provided that the asset has logging
 * switched on.
 */
#include "foundation/signals/EventChannelBase.h"

#include "core/EngineLog.h"

namespace VORN {

void EventChannelBase::LogRaise() const {
    if (_outputEventRaised) {
        EngineLog::Info("Event raised: " + Name());
    }
}

VORN_REFLECT(EventChannelBase, DataAsset) {
    type.Abstract();
    FIELD(_outputEventRaised);
}

} // namespace VORN
