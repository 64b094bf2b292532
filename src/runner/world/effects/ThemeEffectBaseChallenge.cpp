/*
 * Runs a challenge's effect through a single active flag. Initialize subscribes to the board and
 * milestone signals, then starts the effect at once if it needs no board; otherwise
 * BoardStateChanged sets the flag. Play and UpdateEffect do nothing while the flag is off, and
 * derived classes fill in the hooks.
 */
#include "runner/world/effects/ThemeEffectBaseChallenge.h"

#include "core/Reflect.h"
#include "profile/ProfileManager.h"
#include "records/AppManagers.h"
#include "records/challenges/Milestone.h"
#include "records/crew/BoardsInventoryModel.h"
#include "runner/session/CoreRunnerManager.h"
#include "runner/world/Runner.h"

namespace VORN::Tarnox {

void ThemeEffectBaseChallenge::Initialize(Transform&) {
    Detach(_followRootZ);
    Detach(_followRootZX);
    CoreRunnerManager& runs = AppManagers::CoreRunner();
    runs.OnHoverboardActivated.Add(this, &ThemeEffectBaseChallenge::BoardStateChanged);
    runs.OnMilestoneCompleted.Add(this, [this](const Shared<Milestone>& milestone) {
        // The signal carries milestones of other challenges too, so the id must match. The active
        // flag isn't asked here.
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
    // Detached parts have no parent, so destroying the effect's own object wouldn't take them
    // along.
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
        // With a special board required and another one selected, the flag becomes false even
        // though a board is active. The old value is kept so that EndEffect runs just on a change
        // from active to inactive.
        const bool wasActive =
            std::exchange(_isEffectActive,
                          active && (_specialBoardRequired.empty() ||
                                     AppManagers::Profiles().Current->Boards->SelectedBoard == _specialBoardRequired));
        if (wasActive && !_isEffectActive) {
            EndEffect();
        }
        Play();
    }
    // These hooks answer each board signal, even for an effect that needs no board.
    active ? OnBoardEnabled() : OnBoardDisabled();
}

VORN_REFLECT(ThemeEffectBaseChallenge, ThemeEffect) {
    FIELDS(_challengeId, _followRootZ, _followRootZX, _effectRequiresBoard, _specialBoardRequired);
}

} // namespace VORN::Tarnox
