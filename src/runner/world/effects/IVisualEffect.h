#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/EngineEvent.h"

namespace VORN::Tarnox {

/// An effect that wired events start and stop, and that tells its listeners when it plays, loops and stops.
class IVisualEffect : public Component {
public:
    virtual void Play() = 0;
    virtual void Stop() = 0;
    /// Plays by itself as soon as it is enabled.
    virtual bool AutoPlay() const = 0;
    virtual bool IsPlaying() const = 0;

    virtual EngineEvent<>& OnPlay() = 0;
    virtual EngineEvent<>& OnLoop() = 0;
    virtual EngineEvent<>& OnStop() = 0;

private:
    VORN_REFLECTED;
};

} // namespace VORN::Tarnox
