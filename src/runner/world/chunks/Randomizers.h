#pragma once

#include "engine/scene/Component.h"

namespace VORN {
class VornRandom;
}

namespace VORN::Tarnox {

/// Varies its part of a chunk or themed asset from use to use. Parents are applied before their children, and one on an
/// inactive object is applied too.
class ChunkRandomizer : public Component {
public:
    virtual void Initialize() {}
    virtual void ApplyRandomizer(VornRandom& random) = 0;

protected:
    void SetChildrenActive(bool active) const;
};

/// Mirrors its direct children about x = 0.
class MirrorRandomizer final : public ChunkRandomizer {
public:
    void ApplyRandomizer(VornRandom& random) override;

private:
    VORN_REFLECTED;

    bool InheritedState() const;

    float _mirrorProbability = 0.5f;
    bool _inheritParentMirroring = false; ///< Follows the nearest one above it instead of drawing.
    bool _mirrored = false;
};

/// Shows its object, or not.
class ActivationRandomizer final : public ChunkRandomizer {
public:
    void Initialize() override { Owner().SetActive(false); }
    void ApplyRandomizer(VornRandom& random) override;

private:
    VORN_REFLECTED;

    float _activationProbability = 0.5f;
};

/// Shows one of its children.
class RandomChildRandomizer final : public ChunkRandomizer {
public:
    void Initialize() override;
    void ApplyRandomizer(VornRandom& random) override;

private:
    VORN_REFLECTED;

    float _activationProbability = 1;
    std::vector<Ref<SceneObject>> _children;
};

/// Shows one of its children, by weight.
class WeightedChildRandomizer final : public ChunkRandomizer {
public:
    struct WeightedChild {
        Ref<VORN::SceneObject> SceneObject;
        int Weight = 0;
    };

    void Initialize() override { SetChildrenActive(false); }
    void ApplyRandomizer(VornRandom& random) override;

private:
    VORN_REFLECTED;

    float _activationProbability = 1;
    std::vector<WeightedChild> _children;
};

/// Shows one group of objects, by weight.
class GroupActivationRandomizer final : public ChunkRandomizer {
public:
    struct Group {
        int Weight = 1;
        std::vector<Ref<SceneObject>> SceneObjects;
    };

    void Initialize() override { Show(nullptr); }
    void ApplyRandomizer(VornRandom& random) override;

private:
    VORN_REFLECTED;

    void Show(const Group* shown) const;

    std::vector<Group> _groups;
};

/// Moves its object to one of the allowed lanes.
class RandomLane final : public ChunkRandomizer {
public:
    void ApplyRandomizer(VornRandom& random) override;

private:
    VORN_REFLECTED;

    bool _left = true;
    bool _middle = true;
    bool _right = true;
};

/// Jitters its object. This is for looks only, so it leaves the route's random alone.
class TransformRandomizer final : public ChunkRandomizer {
public:
    void Initialize() override;
    void ApplyRandomizer(VornRandom&) override;

private:
    VORN_REFLECTED;

    Vec3 _offsetJitter;
    Vec3 _rotationJitter; ///< Degrees.
    Vec3 _initialLocalPosition;
    Quat _initialLocalRotation;
    bool _initialized = false;
};

/// Shows a rare filler at most once in a given distance, however many chunks carry one of that name, and else a plain
/// one.
class DistanceRequiredChildRandomizer final : public ChunkRandomizer {
public:
    void ApplyRandomizer(VornRandom&) override;

private:
    VORN_REFLECTED;

    Ref<SceneObject> _uniqueFiller;
    Ref<SceneObject> _fallbackFiller;
    float _minimumDistance = 0;
    float _initialRandomizedDistance = 0; ///< The count starts at a random z up to this.
};

/// Hides its children from players under the safe age.
class NonCoppaOnlyChildRandomizer final : public ChunkRandomizer {
public:
    void Initialize() override { SetChildrenActive(false); }
    void ApplyRandomizer(VornRandom&) override;
};

/// Shows one of two objects, by the player's age.
class CoppaObjectSwitcher final : public ChunkRandomizer {
public:
    void ApplyRandomizer(VornRandom&) override;

private:
    VORN_REFLECTED;

    Ref<SceneObject> _aboveAge;
    Ref<SceneObject> _underAge;
};

} // namespace VORN::Tarnox
