#pragma once

#include "core/Event.h"
#include "engine/render/Renderer.h"
#include "engine/render/effects/ParticleEmitter.h"

namespace VORN {

/// Emits particles and draws them with its first material, in one draw. Disabling it stops and clears it.
/// Play, Stop, Clear and Restart also act on the systems among its descendants.
class ParticleSystem final : public Renderer, public ParticleSettings {
public:
    /// Starts a cycle, unless one is under way. Does nothing while the system is inactive.
    void Play();
    /// Ends the emission; the particles live out their time.
    void Stop();
    void Clear();
    void Restart();
    /// Emits at once, on top of what the settings say.
    void Emit(int count);

    bool IsEmitting() const { return _emitting; }
    /// From Play until the emission has ended and the last particle has gone.
    bool IsPlaying() const { return _playing; }
    int ParticleCount() const { return _emitter.Count(); }

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

    bool PlayOnEnable = true;
    bool Prewarm = false; ///< Starts a looping system as if it had been running for a while.
    bool UnscaledTime = false;
    float SimulationSpeed = 1;

    /// Raised when it stops playing of its own accord, or after Stop; not when it is disabled.
    Event<> Stopped;

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void PlaySelf();
    void EmitFor(float seconds);

    ParticleEmitter _emitter;
    bool _playing = false;
    bool _emitting = false;
    bool _burstIsDue = false;
    float _cycleTime = 0;
    float _owed = 0; ///< The fraction of a particle that Rate has built up.
};

} // namespace VORN
