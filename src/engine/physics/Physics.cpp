/*
 * Answers ray and overlap queries and keeps the matrix of layer pairs that ignore each other. A
 * query asks the physics world for the colliders near its volume or ray, filters them by layer
 * mask and trigger rule, and only then runs the exact test. Results go into the caller's span, so
 * its size limits how many are kept.
 */
#include "engine/physics/Physics.h"

#include "core/OrderedMap.h"
#include "core/Reflect.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <bitset>

namespace VORN {
namespace {

constexpr int LayerCount = 32;
// A set bit means ignored, so the zeroed start lets all pairs collide. Both orders of a pair are
// kept equal, which lets a lookup read a single bit.
std::array<std::bitset<LayerCount>, LayerCount> ignoredLayers;

bool Passes(const Collider& collider, LayerMask layers, TriggerRule triggers) {
    return layers.Contains(collider.Owner().Layer()) && (!collider.IsTrigger || triggers == TriggerRule::Collide);
}

int Overlap(const Shape& volume, std::span<Ref<Collider>> found, LayerMask layers, TriggerRule triggers) {
    size_t count = 0;
    PhysicsWorld::Instance().ForEachNear(volume, {}, [&](Collider& collider, const Shape& shape) {
        // Once the span is full, the remaining candidates are skipped before the exact test.
        if (count < found.size() && Passes(collider, layers, triggers) && Touches(volume, {}, shape)) {
            found[count++] = &collider;
        }
    });
    return static_cast<int>(count);
}

} // namespace

std::optional<RaycastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float distance, LayerMask layers,
                                           TriggerRule triggers) {
    RaycastHit hit;
    return Raycast(origin, direction, {&hit, 1}, distance, layers, triggers) ? std::optional(hit) : std::nullopt;
}

int Physics::Raycast(Vec3 origin, Vec3 direction, std::span<RaycastHit> hits, float distance, LayerMask layers,
                     TriggerRule triggers) {
    const double length = std::min(distance, MaxRayLength);
    const PreciseVec3 motion = PreciseVec3(Normalized(direction)) * length;
    // Written as a negation so that a NaN distance is turned away along with zero and negative
    // ones.
    if (!(length > 0) || motion == PreciseVec3(0)) {
        return 0;
    }
    size_t count = 0;
    PhysicsWorld::Instance().ForEachNear({.Center = origin}, motion, [&](Collider& collider, const Shape& shape) {
        const auto contact = Passes(collider, layers, triggers) ? CastRay(origin, motion, shape) : std::nullopt;
        if (!contact || (contact->Fraction == 0 && dynamic_cast<CharacterController*>(&collider))) {
            return;
        }
        const RaycastHit hit{&collider, contact->Point, contact->Normal,
                             static_cast<float>(contact->Fraction * length)};
        // Keeps the hits sorted, with equal distances in the order found. In a span of two that
        // holds 3 and 7, a hit at 5 shifts 7 out and leaves 3 and 5; one at 9 finds its place past
        // the end and is dropped.
        const auto place = std::ranges::upper_bound(hits.first(count), hit.Distance, {}, &RaycastHit::Distance);
        if (place != hits.end()) {
            count = std::min(count + 1, hits.size());
            std::shift_right(place, hits.first(count).end(), 1);
            *place = hit;
        }
    });
    return static_cast<int>(count);
}

int Physics::OverlapBox(Vec3 center, Vec3 halfExtents, std::span<Ref<Collider>> found, LayerMask layers,
                        TriggerRule triggers, Quat rotation) {
    return Overlap({center, glm::mat3_cast(glm::dquat(rotation)), glm::abs(halfExtents)}, found, layers, triggers);
}

int Physics::OverlapSphere(Vec3 center, float radius, std::span<Ref<Collider>> found, LayerMask layers,
                           TriggerRule triggers) {
    return Overlap({.Center = center, .Radius = radius}, found, layers, triggers);
}

void Physics::SetLayersCollide(int first, int second, bool collide) {
    // An index outside 0 to 31 throws std::out_of_range before either bit is changed.
    ignoredLayers.at(first).set(second, !collide);
    ignoredLayers.at(second).set(first, !collide);
}

bool Physics::LayersCollide(int first, int second) {
    return !ignoredLayers.at(first).test(second);
}

/// Sets the layer matrix while it is enabled: each layer listed collides only with those named for it, and with those
/// that name it.
class LayerMatrix final : public Component {
public:
    OrderedMap<std::string, std::vector<std::string>> Collides;

private:
    void OnEnable() override {
        // The listed layers are all closed off before pairs are opened. In a single pass, a layer
        // A that names B would lose the pair again when B's own entry is cleared after it.
        for (const auto& [name, partners] : Collides) {
            for (int other = 0; other < LayerCount; ++other) {
                Physics::SetLayersCollide(LayerMask::NameToLayer(name), other, false);
            }
        }
        for (const auto& [name, partners] : Collides) {
            for (const std::string& partner : partners) {
                Physics::SetLayersCollide(LayerMask::NameToLayer(name), LayerMask::NameToLayer(partner), true);
            }
        }
    }

    // This resets the whole matrix, pairs set by direct calls included.
    void OnDisable() override { ignoredLayers = {}; }
};

VORN_REFLECT(LayerMatrix, Component) {
    FIELDS(Collides);
}

} // namespace VORN
