#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/scene/Component.h"
#include "engine/scene/EngineEvent.h"

namespace VORN {
class Material;
class Mesh;
class MeshRenderer;
} // namespace VORN

namespace VORN::Tarnox {

/// Shows meshes one after another, at a pace that is drawn each time it is enabled.
class MeshAnimation final : public Component {
public:
    static constexpr float MIN_DURATION = 0.01f;

private:
    VORN_REFLECTED;

    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }
    Routine Animate(size_t index, float wait);

    Ref<MeshRenderer> _renderer;
    std::vector<Shared<Mesh>> _meshes;
    std::vector<Shared<Material>> _materials; ///< None, or one for each mesh.
    float _durationMin = MIN_DURATION;        ///< Seconds for all the meshes.
    float _durationMax = MIN_DURATION;
    float _startDelay = 0;
    bool _looping = true;
    bool _randomStart = true;
    EngineEvent<> _onEnded;
};

/// Steps through meshes from a random start, and tells its shader how far each step has come.
class InterpolatedMeshAnimation final : public Component {
private:
    VORN_REFLECTED;

    void Start() override;
    void Update() override;

    std::vector<Shared<Mesh>> _frames;
    std::vector<float> _secondsPerFrame; ///< One for each frame.
    Ref<MeshRenderer> _renderer;
    float _currentTime = 0;
    size_t _currentFrame = 0;
};

/// Base of animations that run from the first to the last of a list of meshes in a given time.
class MeshSequence : public Component {
public:
    bool Animate = false;

protected:
    /// Moves on by a frame, and gives the place among `count` meshes, from 0 to `count` - 1.
    float Advance(size_t count);

    Ref<MeshRenderer> _renderer;
    WrapMode _wrapMode = WrapMode::Loop;
    float _animTime = 0;

private:
    VORN_REFLECTED;

    float _loopDuration = 1;
};

/// Flips from mesh to mesh.
class MeshFlipBook final : public MeshSequence {
private:
    VORN_REFLECTED;

    void OnCreate() override;
    void OnEnable() override { _animTime = 0; }
    void Update() override;

    std::vector<Shared<Mesh>> _meshes;
};

/// Blends from mesh to mesh. All must have the same vertices in the same order.
class MeshMorpher final : public MeshSequence {
public:
    /// 1.5 is halfway between the second target and the third.
    void SetMorph(float t);
    void Reset();
    /// Meshes with the same vertices in the same order.
    const std::vector<Shared<Mesh>>& MorphTargets() const { return _morphTargets; }

private:
    VORN_REFLECTED;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    std::vector<Shared<Mesh>> _morphTargets;
    Shared<Mesh> _mesh;
};

/// Switches a renderer on and off in a pattern.
class MeshFlickering final : public Component {
private:
    VORN_REFLECTED;

    void Update() override;

    Ref<MeshRenderer> _mesh;
    float _flickerSpeed = 1;     ///< Characters a second.
    std::string _flickerPattern; ///< "1" is on.
};

/// Gives a mesh that its shader moves a box that culling can trust. This holds for all users of the mesh.
class MeshBoundsExpander final : public Component {
private:
    VORN_REFLECTED;

    void OnCreate() override;

    Ref<MeshRenderer> _renderer;
    Vec3 _finalCenter;
    Vec3 _finalSize;
};

/// Scrolls the texture of the renderer beside it.
class TextureOffsetAnimation final : public Component {
private:
    VORN_REFLECTED;

    void OnCreate() override;
    void Update() override;

    Vec2 _speed; ///< Texture sizes a second.
    Vec2 _offset;
    Shared<Material> _material;
};

} // namespace VORN::Tarnox
