#pragma once

#include "core/Math.h"
#include "engine/render/DrawList.h"

#include <random>
#include <vector>

namespace VORN {

/// A value drawn afresh, between two limits, for each particle. In data: `2` or `[1, 3]`.
struct FloatRange {
    FloatRange(float value = 0) : Min(value), Max(value) {}
    FloatRange(float min, float max) : Min(min), Max(max) {}

    float Min;
    float Max;
};

enum class ParticleShape {
    Sphere, ///< From within Radius, outwards.
    Cone,   ///< From a disc of Radius, along +z, spreading by up to Angle.
    Circle, ///< From a level ring of Radius, outwards.
    Box,    ///< From within Box, along +z.
};

/// What particles look like and how they move.
struct ParticleSettings {
    float Duration = 1; ///< Seconds of emission in one cycle.
    bool Loop = false;
    float Rate = 0; ///< Particles a second.
    int Burst = 0;  ///< Particles at the start of each cycle.
    int MaxParticles = 200;

    ParticleShape Shape = ParticleShape::Sphere;
    float Radius = 0;
    float Angle = 25; ///< Degrees.
    Vec3 Box{1};
    bool WorldSpace = false; ///< Whether particles stay behind when the emitter moves.

    FloatRange Lifetime = 1;
    FloatRange StartSpeed = 5;
    FloatRange StartSize = 1;
    Vec2 SizeScale{1};        ///< Of width and height, for particles that are not square.
    FloatRange StartRotation; ///< Degrees.
    FloatRange Spin;          ///< Degrees a second.
    Color StartColor{1, 1, 1, 1};
    std::optional<Color> StartColor2; ///< When set, each particle takes a colour between the two.
    std::vector<Color> Palette;       ///< When not empty, each particle is tinted by one of these.

    Vec3 Velocity{0};  ///< Added to every particle's own, and not slowed by Drag.
    float Gravity = 0; ///< Downward acceleration.
    float Drag = 0;    ///< Start speed falls by a factor of e in 1 / Drag seconds.

    std::vector<float> SizeOverLife; ///< Factors, evenly spread from birth to death.
    std::vector<float> AlphaOverLife{1, 1, 0};
    std::vector<Color> ColorOverLife;
    float Stretch = 0; ///< When above 0, a particle lies along its motion, longer by this many seconds of it.
    bool Flat = false; ///< Lies level instead of facing the camera.
};

/// The particles of one system. Each is kept only as it was born, and where it is now is worked out when it is
/// drawn; so particles that nobody sees cost next to nothing.
class ParticleEmitter {
public:
    ParticleEmitter();

    /// `localToWorld` is where the emitter stands. The particles are made `age` seconds old.
    void Emit(const ParticleSettings& settings, const Mat4& localToWorld, int count, float age = 0);
    void Advance(float seconds);
    void Clear() { _particles.clear(); }
    int Count() const { return static_cast<int>(_particles.size()); }
    /// Where the oldest particle was born; there must be one.
    Vec3 OldestOrigin() const { return _particles.front().origin; }

    /// Appends a quad for each particle, in world axes and relative to the emitter's position.
    void BuildQuads(const ParticleSettings& settings, const Mat4& localToWorld, const DrawList& view,
                    BatchBuffer& quads) const;

private:
    struct Particle {
        Vec3 origin;
        Vec3 velocity;
        Vec2 size;
        Color color;
        float rotation;
        float spin;
        float lifetime;
        float age;
    };

    float Draw(FloatRange range);
    /// Where a particle starts and which way it heads.
    std::pair<Vec3, Vec3> DrawStart(const ParticleSettings& settings);

    std::vector<Particle> _particles;
    std::minstd_rand _random; ///< Its own, so that effects never disturb the game's random sequence.
};

} // namespace VORN
