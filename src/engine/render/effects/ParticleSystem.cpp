/*
 * Decides when and how many particles are born, and leaves making, ageing and shaping them to its
 * ParticleEmitter. Playing only sets flags; LateUpdate then ages the living, emits what is due
 * through EmitFor and raises Stopped once emission is over and no particle remains. Submit and
 * WorldBounds read the same settings, which the system inherits and passes on as itself.
 */
#include "engine/render/effects/ParticleSystem.h"

#include "core/Reflect.h"
#include "core/Time.h"
#include "engine/assets/DataReader.h"
#include "engine/render/Material.h"

#include <algorithm>

namespace VORN {
namespace {

void ReadRange(FloatRange& range, const DataNode& node, DataReader& reader) {
    const auto limits = reader.Read<Vec2>(node);
    range = {limits.x, limits.y};
}

// Takes the larger magnitude, so that a negative speed or size still widens the bounds.
float Longest(FloatRange range) {
    return std::max(std::abs(range.Min), std::abs(range.Max));
}

} // namespace

void ParticleSystem::Play() {
    Owner().ForEachComponentInChildren<ParticleSystem>([](ParticleSystem& system) { system.PlaySelf(); });
}

void ParticleSystem::Stop() {
    Owner().ForEachComponentInChildren<ParticleSystem>([](ParticleSystem& system) { system._emitting = false; });
}

void ParticleSystem::Clear() {
    Owner().ForEachComponentInChildren<ParticleSystem>([](ParticleSystem& system) { system._emitter.Clear(); });
}

// Stop has to come before Play, as PlaySelf returns early for a looping or streaming system that
// still emits.
void ParticleSystem::Restart() {
    Stop();
    Clear();
    Play();
}

void ParticleSystem::Emit(int count) {
    _emitter.Emit(*this, GetTransform().LocalToWorld(), count);
    // Without this, LateUpdate would return early and the particles of a system that is not
    // playing would never age.
    _playing = true;
}

void ParticleSystem::PlaySelf() {
    if (!IsActiveAndEnabled()) {
        return;
    }
    // A system that only bursts has nothing under way, and must fire again for every coin that plays it.
    if (_emitting && (Loop || Rate > 0)) {
        return;
    }
    // The burst waits for the end of the frame: a pooled effect is enabled first and put in its place afterwards.
    _playing = _emitting = _burstIsDue = true;
    _cycleTime = _owed = 0;
}

void ParticleSystem::EmitFor(float seconds) {
    if (std::exchange(_burstIsDue, false)) {
        Emit(Burst);
        // Prewarming adds the longest lifetime to this one step, so the stream below fills in at
        // staggered ages. It is skipped when particles from before the burst are still alive.
        if (Prewarm && Loop && ParticleCount() <= Burst) {
            seconds += Longest(Lifetime);
        }
    }
    // A system that does not loop emits only up to its Duration: with Rate 10 and 0.05 seconds
    // left, a step of 0.1 adds 0.5, not 1.
    _owed += Rate * (Loop ? seconds : std::min(seconds, Duration - _cycleTime));
    if (_owed >= 1 && Rate > 0) {
        // Each is as old as it would be had it been born on time, so a stream is even at any frame rate.
        const Mat4 localToWorld = GetTransform().LocalToWorld();
        // The limit bounds the work after a long frame. With Rate 10 and 2.5 owed, two are born at
        // ages 0.15 and 0.05, the older first, and 0.5 is carried over.
        for (_owed = std::min(_owed, static_cast<float>(MaxParticles) + 1); _owed >= 1; _owed -= 1) {
            _emitter.Emit(*this, localToWorld, 1, (_owed - 1) / Rate);
        }
    }

    _cycleTime += seconds;
    if (_cycleTime >= Duration) {
        _emitting = Loop;
        // Keeps the part of the step that runs into the next cycle. A Duration of 0 is handled
        // apart, since fmod by zero gives NaN.
        _cycleTime = Duration > 0 ? std::fmod(_cycleTime, Duration) : 0;
        Emit(Loop ? Burst : 0);
    }
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (PlayOnEnable) {
        PlaySelf();
    }
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    // With _playing off, LateUpdate does not get as far as raising Stopped.
    _playing = _emitting = false;
    _emitter.Clear();
}

void ParticleSystem::LateUpdate() {
    if (!_playing) {
        return;
    }
    const float seconds =
        (UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()) * std::max(SimulationSpeed, 0.0f);
    // Ageing comes before emission because EmitFor gives new particles their age within this step;
    // the other way round they would age twice.
    _emitter.Advance(seconds);
    if (_emitting) {
        EmitFor(seconds);
    }
    if (!_emitting && ParticleCount() == 0) {
        _playing = false;
        Stopped.Raise();
    }
}

Bounds ParticleSystem::WorldBounds() const {
    const Mat4 localToWorld = GetTransform().LocalToWorld();
    const float life = Longest(Lifetime);
    // Gravity adds Gravity * life² / 2 of travel, which is an average speed of Gravity * life / 2.
    // Drag is left out, as it only shortens the way.
    const float speed = Longest(StartSpeed) + glm::length(Velocity) + std::abs(Gravity) * life / 2;
    const float growth = SizeOverLife.empty() ? 1 : std::ranges::max(SizeOverLife);
    const float reach = Radius + glm::length(Box) / 2 + speed * (life + Stretch) +
                        Longest(StartSize) * growth * std::max(SizeScale.x, SizeScale.y);
    Bounds bounds{localToWorld[3], Vec3(reach * glm::length(Vec3(localToWorld[0])))};
    // World-space particles stay behind a moving emitter, so the box is extended to where the
    // oldest was born.
    if (WorldSpace && ParticleCount() > 0) {
        bounds.Encapsulate({_emitter.OldestOrigin(), bounds.Extents});
    }
    return bounds;
}

void ParticleSystem::Submit(DrawList& list) {
    if (ParticleCount() == 0) {
        return;
    }
    const Mat4 localToWorld = GetTransform().LocalToWorld();
    BatchBuffer& quads = list.Scratch();
    _emitter.BuildQuads(*this, localToWorld, list, quads);
    // BuildQuads has already applied rotation and scale, so the matrix only translates; passing
    // localToWorld would apply them twice.
    list.Add({.Vertices = quads.Vertices,
              .Indices = quads.Indices,
              .Material = SharedMaterial().get(),
              .LocalToWorld = Compose(localToWorld[3], {}, Vec3(1)),
              .SortingOrder = SortingOrder});
}

VORN_ENUM(ParticleShape, Sphere, Cone, Circle, Box);

VORN_REFLECT(FloatRange) {
    FIELDS(Min, Max);
    type.Attribute(ReadWith(&ReadRange));
}

VORN_REFLECT(ParticleSystem, Renderer) {
    FIELDS(PlayOnEnable, Prewarm, UnscaledTime, SimulationSpeed, Duration, Loop, Rate, Burst, MaxParticles);
    FIELDS(Shape, Radius, Angle, Box, WorldSpace, Lifetime, StartSpeed, StartSize, SizeScale, StartRotation, Spin);
    FIELDS(StartColor, StartColor2, Palette, Velocity, Gravity, Drag, SizeOverLife, AlphaOverLife, ColorOverLife);
    FIELDS(Stretch, Flat);
    METHODS(Play, Stop, Clear, Restart, Emit);
}

} // namespace VORN
