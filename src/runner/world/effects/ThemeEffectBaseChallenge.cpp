#include "runner/world/effects/ThemeEffectBaseChallenge.h"

#include "core/Reflect.h"
#include "engine/render/effects/ParticleSystem.h"
#include "platform/Input.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppManagers.h"
#include "records/challenges/Milestone.h"
#include "records/crew/BoardsInventoryModel.h"
#include "runner/session/CoreRunnerManager.h"
#include "runner/world/Runner.h"

#include <algorithm>

namespace VORN::Tarnox {

void ThemeEffectBaseChallenge::Initialize(Transform&) {
    Detach(_followRootZ);
    Detach(_followRootZX);
    CoreRunnerManager& runs = AppManagers::CoreRunner();
    runs.OnHoverboardActivated.Add(this, &ThemeEffectBaseChallenge::BoardStateChanged);
    runs.OnMilestoneCompleted.Add(this, [this](const Shared<Milestone>& milestone) {
        if (IsActiveAndEnabled() && milestone->ChallengeID == _challengeId) {
            OnMilestone();
        }
    });
    _isEffectActive = !_effectRequiresBoard;
    Play();
}

void ThemeEffectBaseChallenge::Play() {
    if (_isEffectActive) {
        StartEffect();
    }
}

void ThemeEffectBaseChallenge::UpdateEffect() {
    if (!_isEffectActive) {
        return;
    }
    const Vec3 runner = RunnerPosition();
    if (_followRootZ) {
        _followRootZ->SetPosition({0, 0, runner.z});
    }
    if (_followRootZX) {
        _followRootZX->SetPosition({runner.x, 0, runner.z});
    }
    OnUpdateActiveEffect();
}

void ThemeEffectBaseChallenge::OnDestroy() {
    for (SceneObject* part : _detached) {
        Destroy(part);
    }
}

void ThemeEffectBaseChallenge::Detach(Ref<Transform> part) {
    if (part) {
        part->SetParent(nullptr, true);
        _detached.emplace_back(&part->Owner());
    }
}

Vec3 ThemeEffectBaseChallenge::RunnerPosition() {
    return FindRunnerBody()->WorldPlacerPosition();
}

void ThemeEffectBaseChallenge::BoardStateChanged(bool active) {
    if (_effectRequiresBoard) {
        _isEffectActive = active && (_specialBoardRequired.empty() ||
                                     AppManagers::Profiles().Current->Boards->SelectedBoard == _specialBoardRequired);
        Play();
    }
    active ? OnBoardEnabled() : OnBoardDisabled();
}

void ThemeEffectBirthday::OnMilestone() {
    std::ranges::for_each(_particles, &ParticleSystem::Restart);
}

void ThemeEffectBirthday::OnUpdateActiveEffect() {
    if (Input::KeyPressed(Key::F)) {
        OnMilestone();
    }
}

void ThemeEffectSegments::Initialize(Transform& root) {
    ShowSegments(false);
    Detach(_segmentA);
    Detach(_segmentB);
    ThemeEffectBaseChallenge::Initialize(root);
}

void ThemeEffectSegments::StartEffect() {
    ShowSegments(true);
    ResetPositions();
}

void ThemeEffectSegments::OnUpdateActiveEffect() {
    const Vec3 active = Segment(_activeSegment).Position();
    const float lead = active.z - RunnerPosition().z;
    if (lead < _segmentSize / 4) {
        _activeSegment = 1 - _activeSegment;
        Segment(_activeSegment).SetPosition(active + Axis::Forward * _segmentSize);
        OnSegmentSwap();
    } else if (lead >= _segmentSize * _distanceMultiplierForResetting) {
        Stop();
    }
}

void ThemeEffectSegments::ResetPositions() {
    const Vec3 position = _offset + Axis::Forward * RunnerPosition().z;
    _segmentA->SetPosition(position);
    _segmentB->SetPosition(position);
}

void ThemeEffectSegments::ShowSegments(bool shown) {
    _segmentA->Owner().SetActive(shown);
    _segmentB->Owner().SetActive(shown);
}

VORN_REFLECT(ThemeEffectBaseChallenge, ThemeEffect) {
    FIELDS(_challengeId, _followRootZ, _followRootZX, _effectRequiresBoard, _specialBoardRequired);
}
VORN_REFLECT(ThemeEffectBirthday, ThemeEffectBaseChallenge) {
    FIELD(_particles);
}
VORN_REFLECT(ThemeEffectSegments, ThemeEffectBaseChallenge) {
    type.Abstract();
    FIELDS(_segmentSize, _segmentA, _segmentB, _offset, _distanceMultiplierForResetting);
}

} // namespace VORN::Tarnox
