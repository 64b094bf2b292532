#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/EngineEvent.h"

namespace VORN {

/// A channel is an asset that some raise and others listen to, without knowing each other. It outlives scenes, so add
/// listeners in `OnEnable` and remove them in `OnDisable`.
class EventChannelBase : public DataAsset {
protected:
    void LogRaise() const;

private:
    VORN_REFLECTED;

    bool _outputEventRaised = false;
};

} // namespace VORN
