#include "runner/world/chunks/ChunkHelpers.h"

#include "core/Reflect.h"
#include "engine/animation/Animator.h"
#include "foundation/signals/EventChannel.h"
#include "runner/character/motor/CharacterMotor.h"
#include "runner/character/triggers/CharacterTrigger.h"
#include "runner/world/WorldConstants.h"
#include "runner/world/chunks/Block.h"
#include "runner/world/chunks/Chunk.h"

namespace VORN::Tarnox {

void BlockRaiser::OnDisable() {
    StopRoutine(_raise);
    SetHeight(_targetY);
}

Routine BlockRaiser::Raise() {
    const float startY =
        _targetY - static_cast<float>(GetComponent<Block>()->CellSize().y) * WorldConstants::CellHeight;
    for (float t = 0; t < _raiseDuration; t += Time::DeltaTime()) {
        SetHeight(Lerp(startY, _targetY, t / _raiseDuration));
        co_await NextFrame{};
    }
    SetHeight(_targetY);
}

void BlockRaiser::SetHeight(float y) {
    const Vec3 position = GetTransform().LocalPosition();
    GetTransform().SetLocalPosition({position.x, y, position.z});
}

void LandingChunkHelper::OnEnable() {
    _chunk = GetComponentInParent<Chunk>();
    _chunk->OnPrepared.Add(this, &LandingChunkHelper::Announce);
}

void LandingChunkHelper::OnDisable() {
    if (_chunk) {
        _chunk->OnPrepared.RemoveAll(this);
    }
}

void LandingChunkHelper::Announce() {
    if (_landingPlacedEvent) {
        _landingPlacedEvent->Raise(GetTransform().Position().z);
    }
}

void SequenceActivator::OnCreate() {
    if (_triggerOrNull) {
        _triggerOrNull->OnCharacterEnter.Add(this, &SequenceActivator::Restart);
    }
}

void SequenceActivator::OnEnable() {
    _timer = 0;
    _running = !_triggerOrNull;
    if (_hideAllByDefault) {
        ShowOnly(-1);
    }
}

void SequenceActivator::Update() {
    if (_running && GetTransform().ChildCount() > 0) {
        _timer += Time::DeltaTime() / _interval;
        ShowOnly(FloorToInt(_timer) % GetTransform().ChildCount());
    }
}

void SequenceActivator::Restart() {
    _timer = 0;
    _running = true;
}

void SequenceActivator::ShowOnly(int index) {
    for (int child = 0; child < GetTransform().ChildCount(); ++child) {
        GetTransform().GetChild(child).Owner().SetActive(child == index);
    }
}

void AnimationActivator::OnCreate() {
    if (_triggerOrNull) {
        _triggerOrNull->OnCharacterEnter.Add(this, [this] { _animator->SetTrigger(_triggerName); });
    }
}

VORN_REFLECT(BlockRaiser, Component) {
    FIELD(_raiseDuration);
}
VORN_REFLECT(LandingChunkHelper, Component) {
    FIELD(_landingPlacedEvent);
}
VORN_REFLECT(SequenceActivator, Component) {
    FIELDS(_triggerOrNull, _interval, _hideAllByDefault);
}
VORN_REFLECT(AnimationActivator, Component) {
    FIELDS(_triggerOrNull, _animator, _triggerName);
}

} // namespace VORN::Tarnox
