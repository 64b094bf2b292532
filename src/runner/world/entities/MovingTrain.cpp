#include "runner/world/entities/MovingTrain.h"

#include "core/Reflect.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "runner/world/Runner.h"
#include "runner/world/ShaderConstants.h"
#include "runner/world/chunks/Chunk.h"
#include "runner/world/entities/MovingTrainListener.h"
#include "runner/world/themes/ThemeSystem.h"

#include <algorithm>

namespace VORN::Tarnox {
namespace {

/// Where pickups wait while their train is not shown.
constexpr Vec3 ParkingPlace{0, -1000, 0};

Ref<MovingTrainListener> FindTrainAudio() {
    const Ref<SystemProvider> provider = SystemProvider::Instance();
    return provider ? provider->GetSystemOf<MovingTrainListener>() : nullptr;
}

} // namespace

void TrainMaterialHelper::CacheMaterials() {
    for (const Ref<Renderer>& renderer : GetComponentsInChildren<Renderer>(true)) {
        for (Shared<Material>& material : renderer->Materials) {
            Shared<Material> copy = GetCachedMaterial(material->InstanceId());
            if (!copy) {
                copy = material->Clone();
                copy->SetName("[CACHED]" + material->Name());
                ++copy->Queue;
                _materialCache.emplace_back(material->InstanceId(), copy);
            }
            material = copy;
        }
    }
}

void TrainMaterialHelper::Displace(float position) {
    for (const auto& [id, material] : _materialCache) {
        material->SetFloat(ShaderConstants::_Displacement, position);
    }
}

Shared<Material> TrainMaterialHelper::GetCachedMaterial(int id) const {
    const auto found = std::ranges::find(_materialCache, id, &std::pair<int, Shared<Material>>::first);
    return found != _materialCache.end() ? found->second : nullptr;
}

void MovingTrain::OnCreate() {
    Chunk& chunk = *GetComponentInParent<Chunk>();
    chunk.OnGraphicsSpawned.Add(this, &MovingTrain::HandleGraphicsSpawned);
    chunk.OnDespawned.Add(this, &MovingTrain::HandleDespawned);
    if (_pickups) {
        _pickupOffset = _pickups->LocalPosition();
    }
    ApplyDistance();
}

// Late, so that it goes by where the runner is in the picture of this frame.
void MovingTrain::LateUpdate() {
    if (!_characterMotor) {
        return;
    }
    if (_characterMotor->CanAccelerateForward()) {
        _distance = (GetTransform().Position().z - _characterMotor->WorldBodyCenterPosition().z) * _speed;
    } else {
        _distance -= _characterMotor->ForwardSpeedTarget() * Time::DeltaTime() * _speed;
    }
    ApplyDistance();
}

void MovingTrain::HandleGraphicsSpawned() {
    _materialHelper = GetComponentInChildren<TrainMaterialHelper>();
    _characterMotor = FindRunnerBody();
    if (const Ref<MovingTrainListener> audio = FindTrainAudio(); audio && Owner().ActiveInHierarchy()) {
        audio->RegisterMovingTrain(this);
    }
}

void MovingTrain::HandleDespawned() {
    _distance = 0;
    _characterMotor = nullptr;
    ApplyDistance();
    _materialHelper = nullptr;
    if (const Ref<MovingTrainListener> audio = FindTrainAudio()) {
        audio->UnregisterMovingTrain(this);
    }
}

void MovingTrain::ApplyDistance() {
    if (_materialHelper) {
        _materialHelper->Displace(_distance);
    }
    if (_pickups) {
        _pickups->SetLocalPosition(_characterMotor ? _pickupOffset + Axis::Forward * _distance : ParkingPlace);
    }
}

void MovingTrainBlinker::OnCharacterEnter() {
    _tweener.Complete();
    // Looked up each time: the pool gives the train other looks from use to use.
    const auto looks = GetTransform().Parent()->Owner().GetComponentInChildren<TrainMaterialHelper>();
    const Ref<ThemeConfig> theme = ThemeSystem::Instance().Theme();
    const Shared<Material> lights =
        looks && theme && theme->Lights ? looks->GetCachedMaterial(theme->Lights->InstanceId()) : nullptr;
    if (!lights) {
        return;
    }
    const Color lit = theme->Lights->MainColor();
    _tweener = Tween::Value(*this, 0, 1, _config->Duration,
                            [=](int on) { lights->SetMainColor(lit * static_cast<float>(on)); })
                   .SetEase(_config->Animation)
                   .SetLoops(_config->Loops);
}

VORN_REFLECT(TrainMaterialHelper, Component) {}
VORN_REFLECT(MovingTrain, TarnoxEntity) {
    FIELDS(_pickups, _speed, _wagons);
}
VORN_REFLECT(MovingTrainBlinkerConfig, DataAsset) {
    FIELDS(Animation, Duration, Loops);
}
VORN_REFLECT(MovingTrainBlinker, Component) {
    FIELD(_config);
    METHOD(OnCharacterEnter);
}

} // namespace VORN::Tarnox
