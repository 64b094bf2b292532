#include "core/EngineLog.h"
#include "core/Reflect.h"
#include "core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/effects/DebugLines.h"
#include "records/world/Layers.h"
#include "runner/character/graphics/CharacterGraphicsController.h"
#include "runner/character/motor/CharacterCollision.h"
#include "runner/character/motor/CharacterMotor.h"
#include "runner/powers/pickups/Pickup.h"

namespace VORN::Tarnox {

/// On the runner: collects what lies along the move that he is about to make.
class PickupDetector final : public Component {
    void OnCreate() override {
        _motor->OnWorldRepositioned.Add(this, [this](float amount) { _lastPosition.z -= amount; });
        _runStartedEvent->AddListener(this, [this] { _lastPosition = {}; });
        _hits.resize(_maxNumHitsPerFrame);
    }

    void Update() override {
        CheckCollisions();
        _lastPosition = GetTransform().Position();
    }

    void CheckCollisions() {
        const Vec3 position = GetTransform().Position();
        if (!_characterCollision->ColliderEnable() || _lastPosition == Vec3() || _lastPosition == position)
            return;
        const Vec3 delta = position - _lastPosition;
        // The runner never runs backwards: he was put back to a start, and the ray would sweep the whole way.
        if (delta.z < 0)
            return;
        const float length = glm::length(delta) * _lookaheadModifier;
        const Vec3 origin = position + _raycastOutsetOffset + Vec3(0, 0, length * _offset);
        PickUpAlong(origin, {0, 0, 1}, length);
        if (_graphicsController->PogostickActive())
            PickUpAlong(origin, delta, length);
    }

    void PickUpAlong(Vec3 origin, Vec3 direction, float length) {
        if (_debug && !_debugColors.empty()) {
            const Color color = _debugColors[Time::FrameCount() % std::ssize(_debugColors)];
            DebugLines::DrawRay(origin, Normalized(direction) * length, color, DebugRaySeconds);
        }
        const int count = Physics::Raycast(origin, direction, _hits, length, Layers::Pickup.Mask());
        for (const RaycastHit& hit : std::span(_hits).first(count)) {
            // The pickup before it may have swept it away.
            if (!hit.Collider || !hit.Collider->Owner().ActiveInHierarchy())
                continue;
            if (const auto pickup = hit.Collider->GetComponent<Pickup>())
                pickup->PickUp(*_motor);
            else
                EngineLog::Warning("Ran into object without pickup script : " + hit.Collider->Name());
        }
    }

    static constexpr float DebugRaySeconds = 10;

    VORN_REFLECTED;
    Ref<CharacterMotor> _motor;
    Ref<CharacterGraphicsController> _graphicsController;
    Ref<CharacterCollision> _characterCollision;
    Ref<EventChannel> _runStartedEvent;
    float _offset = 0; ///< Moves the ray forward by this share of its length.
    Vec3 _raycastOutsetOffset{};
    float _lookaheadModifier = 1; ///< The ray's length, in frames of travel.
    int _maxNumHitsPerFrame = 2;
    bool _debug = false; ///< Draws each ray for a while, in the next of `_debugColors` each frame.
    std::vector<Color> _debugColors{Colors::White, {0, 1, 1, 1}, {1, 0.92f, 0.016f, 1}, {1, 0, 1, 1}};

    Vec3 _lastPosition{}; ///< Zero in the first frame of a run.
    std::vector<RaycastHit> _hits;
};

VORN_REFLECT(PickupDetector, Component) {
    FIELDS(_motor, _graphicsController, _characterCollision, _runStartedEvent, _offset, _raycastOutsetOffset,
           _lookaheadModifier, _maxNumHitsPerFrame, _debug, _debugColors);
}

} // namespace VORN::Tarnox
