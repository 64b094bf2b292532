#pragma once

#include "runner/powers/pickups/Pickup.h"

namespace VORN {
class Mesh;
class MeshRenderer;
} // namespace VORN

namespace VORN::Tarnox {

/// Shows the letter that its hunt needs next, for as long as it waits on the track.
class LetterPickup final : public Pickup {
public:
    enum class LetterType { WordHunt, CharacterHunt };

    /// Nothing when the hunt is not on, or is complete.
    static std::optional<char> CurrentLetter(LetterType type);

    LetterType Type() const { return _letterType; }
    void PickUp(CharacterMotor& motor) override;
    void ResetPickup();
    /// From 'a' to 'z'.
    void UpdateLetterModel(char letter);

private:
    VORN_REFLECTED;
    void OnEnable() override { HuntProgress().Add(this, &LetterPickup::HandleLetterUpdated); }
    void OnDisable() override { HuntProgress().RemoveAll(this); }
    Event<>& HuntProgress() const;
    void HandleLetterUpdated();

    LetterType _letterType = LetterType::WordHunt;
    std::vector<Shared<Mesh>> _letterMeshes;
    Ref<MeshRenderer> _letterMeshFilter;
    Ref<Transform> _animationRoot;
    bool _pickedUp = false;
};

} // namespace VORN::Tarnox
