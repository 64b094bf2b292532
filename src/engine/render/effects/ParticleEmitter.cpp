/*
 * Makes particles at random from the settings and turns them into quads as a function of their
 * age. Emit stores the state at birth, Advance only ages and removes, and BuildQuads computes
 * position, size and colour anew. So a change to Gravity, Drag, Velocity or the curves shows at
 * once on living particles, while speed, lifetime and start size stay as drawn at birth.
 * WorldSpace must be the same in Emit and BuildQuads, because it decides the space in which
 * origins and velocities are stored.
 */
#include "engine/render/effects/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace VORN {
namespace {

// Interpolates between evenly spaced keys. With keys 1, 1, 0 and life 0.75, `at` is 1.5, so the
// result is halfway from the second key to the third: 0.5.
template <class T>
T AtLife(const std::vector<T>& keys, float life, T whenEmpty) {
    if (keys.size() < 2) {
        return keys.empty() ? whenEmpty : keys.front();
    }
    const float at = life * static_cast<float>(keys.size() - 1);
    // At life 1 `at` is the last index; the limit keeps key + 1 inside the vector.
    const std::size_t key = std::min(static_cast<std::size_t>(at), keys.size() - 2);
    return Lerp(keys[key], keys[key + 1], at - static_cast<float>(key));
}

/// A flattened emitter (z scale 0, as in the UI) keeps the size of its particles.
float SizeScaleOf(const Mat4& localToWorld) {
    return glm::length(Vec3(localToWorld[0]));
}

} // namespace

// The shared generator gives each emitter a seed of its own. It starts from its default state, so
// the seeds come in the same order in each run.
ParticleEmitter::ParticleEmitter() {
    static std::mt19937 seeds;
    _random.seed(seeds());
}

float ParticleEmitter::Draw(FloatRange range) {
    return std::lerp(range.Min, range.Max, std::uniform_real_distribution<float>()(_random));
}

std::pair<Vec3, Vec3> ParticleEmitter::DrawStart(const ParticleSettings& settings) {
    const float turn = Draw({0, 2 * std::numbers::pi_v<float>});
    const Vec2 around(std::cos(turn), std::sin(turn));
    switch (settings.Shape) {
    case ParticleShape::Sphere: {
        // A uniform z with a ring of radius sqrt(1 - z²) spreads directions evenly over the
        // sphere. The cube root does the same for the volume: half of the particles start beyond
        // 0.79 of Radius.
        const float z = Draw({-1, 1});
        const Vec3 direction(around * std::sqrt(1 - z * z), z);
        return {direction * settings.Radius * std::cbrt(Draw({0, 1})), direction};
    }
    case ParticleShape::Cone: {
        // The square root spreads starts evenly over the disc. The same `out` sets the tilt, so a
        // particle at the centre goes straight along z and one at the rim leaves at the full
        // Angle.
        const float out = std::sqrt(Draw({0, 1}));
        const float tilt = glm::radians(settings.Angle) * out;
        return {Vec3(around * settings.Radius * out, 0), Vec3(around * std::sin(tilt), std::cos(tilt))};
    }
    case ParticleShape::Circle: {
        const Vec3 direction(around.x, 0, around.y);
        return {direction * settings.Radius, direction};
    }
    case ParticleShape::Box: break;
    }
    constexpr float Half = 0.5f;
    return {settings.Box * Vec3{Draw({-Half, Half}), Draw({-Half, Half}), Draw({-Half, Half})}, Vec3(0, 0, 1)};
}

void ParticleEmitter::Emit(const ParticleSettings& settings, const Mat4& localToWorld, int count, float age) {
    // Emits no more than there is room for: with 3 places free, a count of 10 makes 3. When full,
    // the count is 0 or less and the loop does not run.
    for (count = std::min(count, settings.MaxParticles - Count()); count > 0; --count) {
        const auto [origin, direction] = DrawStart(settings);
        Particle particle{
            .origin = origin,
            .velocity = direction * Draw(settings.StartSpeed),
            .size = settings.SizeScale * Draw(settings.StartSize),
            .color = Lerp(settings.StartColor, settings.StartColor2.value_or(settings.StartColor), Draw({0, 1})),
            .rotation = glm::radians(Draw(settings.StartRotation)),
            .spin = glm::radians(Draw(settings.Spin)),
            .lifetime = Draw(settings.Lifetime),
            .age = age,
        };
        if (!settings.Palette.empty()) {
            particle.color = particle.color * settings.Palette[_random() % settings.Palette.size()];
        }
        if (settings.WorldSpace) {
            // The w of 1 lets the translation move the origin; the w of 0 keeps it out of the
            // velocity.
            particle.origin = localToWorld * Vec4(particle.origin, 1);
            particle.velocity = localToWorld * Vec4(particle.velocity, 0);
        }
        // Leaves out a particle that would have died before this moment. It also keeps out a
        // lifetime of 0, by which BuildQuads would divide.
        if (particle.age < particle.lifetime) {
            _particles.push_back(particle);
        }
    }
}

void ParticleEmitter::Advance(float seconds) {
    for (Particle& particle : _particles) {
        particle.age += seconds;
    }
    // The rest keep their order of emission, which OldestOrigin relies on when it takes the front
    // one.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleEmitter::BuildQuads(const ParticleSettings& settings, const Mat4& localToWorld, const DrawList& view,
                                 BatchBuffer& quads) const {
    const glm::mat3 toWorld = settings.WorldSpace ? glm::mat3(1) : glm::mat3(localToWorld);
    // World-space origins are absolute, so the emitter's position is taken off to make them
    // relative; local ones already are.
    const Vec3 emitter = settings.WorldSpace ? Vec3(localToWorld[3]) : Vec3(0);
    const float scale = SizeScaleOf(localToWorld);
    const Vec3 drift = toWorld * settings.Velocity;
    const Vec3 gravity(0, -settings.Gravity * scale, 0);
    const Vec3 right = settings.Flat ? Vec3(1, 0, 0) : view.EyeRotation() * Vec3(1, 0, 0);
    const Vec3 up = settings.Flat ? Vec3(0, 0, 1) : view.EyeRotation() * Vec3(0, 1, 0);

    for (const Particle& particle : _particles) {
        const float age = particle.age;
        const float life = age / particle.lifetime;
        const float slowed = std::exp(-settings.Drag * age);
        const Vec3 launch = toWorld * particle.velocity;
        // The launch speed decays as exp(-Drag * t), and its integral over the age is (1 - slowed)
        // / Drag. With Drag 2 and age 1 that is 0.43 of the launch velocity. Without drag the
        // formula would divide by zero, so the plain age is used.
        const Vec3 center = toWorld * (particle.origin - emitter) + (drift + gravity * (age / 2)) * age +
                            launch * (settings.Drag > 0 ? (1 - slowed) / settings.Drag : age);
        const Vec2 half = particle.size * (scale * AtLife(settings.SizeOverLife, life, 1.0f) / 2);

        const float angle = particle.rotation + particle.spin * age;
        Vec3 along = (right * std::cos(angle) + up * std::sin(angle)) * half.x;
        Vec3 across = (up * std::cos(angle) - right * std::sin(angle)) * half.y;
        if (const Vec3 motion = launch * slowed + drift + gravity * age; settings.Stretch > 0 && motion != Vec3(0)) {
            const float speed = glm::length(motion);
            const Vec3 side = glm::cross(motion, Vec3(localToWorld[3]) - view.Eye() + center);
            // Half the length is half.x plus half the way covered in Stretch seconds: at speed 10,
            // Stretch 0.1 and half.x 0.5 it is 1.
            along = motion * (half.x / speed + settings.Stretch / 2);
            // Seen along its motion the particle gives a cross product near zero, which cannot be
            // normalised, so `up` stands in.
            across = (glm::length(side) > 1e-5f ? glm::normalize(side) : up) * half.y;
        }

        Color color = particle.color * AtLife(settings.ColorOverLife, life, Color{1, 1, 1, 1});
        color.a *= AtLife(settings.AlphaOverLife, life, 1.0f);
        const auto first = static_cast<std::uint32_t>(quads.Vertices.size());
        for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
            quads.Vertices.push_back({center + along * corner.x + across * corner.y, Color32(color),
                                      (corner + 1.0f) / 2.0f, Vec4(corner, 0, 0)});
        }
        quads.Indices.insert(quads.Indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
    }
}

} // namespace VORN
