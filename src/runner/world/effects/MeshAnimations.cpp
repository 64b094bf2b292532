/*
 * Animates renderers by time: by flipping or blending meshes, by toggling visibility, by setting
 * bounds or by scrolling a texture. MeshSequence::Advance turns frame time into a place in a list
 * of meshes; MeshFlipBook rounds it down to pick one, while MeshMorpher uses its fraction to blend
 * two neighbours. MeshAnimation runs as a routine started in OnEnable, and the rest work directly
 * in the engine's callbacks.
 */
#include "runner/world/effects/MeshAnimations.h"

#include "core/EngineRandom.h"
#include "core/Reflect.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "runner/world/ShaderConstants.h"

#include <algorithm>

namespace VORN::Tarnox {
namespace {

size_t RandomIndex(size_t count) {
    return EngineRandom::Range(0, static_cast<int>(count));
}

} // namespace

void MeshAnimation::OnEnable() {
    // With both limits at 0 the floor still gives 0.01 s, which 5 meshes share as waits of 0.002
    // s.
    const float duration = std::max(MIN_DURATION, EngineRandom::Range(_durationMin, _durationMax));
    const size_t index = _randomStart ? RandomIndex(_meshes.size()) : 0;
    _renderer->SharedMesh = _meshes.at(index);
    StartRoutine(Animate(index, duration / static_cast<float>(_meshes.size())));
}

Routine MeshAnimation::Animate(size_t index, float wait) {
    co_await WaitSeconds{_startDelay};
    // Looping takes nothing off the count, so the loop then runs until OnDisable stops the
    // routine.
    for (size_t framesLeft = _meshes.size() - 1; framesLeft > 0; framesLeft -= _looping ? 0 : 1) {
        index = (index + 1) % _meshes.size();
        _renderer->SharedMesh = _meshes[index];
        if (_materials.size() == _meshes.size()) {
            _renderer->SetSharedMaterial(_materials[index]);
        }
        co_await WaitSeconds{wait};
    }
    // Reached without looping, or with a single mesh, which leaves no steps to take even when
    // looping.
    _onEnded.Raise();
}

void InterpolatedMeshAnimation::Start() {
    _renderer->SharedMesh = _frames.at(0);
    _currentFrame = RandomIndex(_frames.size());
    _currentTime = _secondsPerFrame.at(_currentFrame) * EngineRandom::Value();
}

void InterpolatedMeshAnimation::Update() {
    _currentTime += Time::DeltaTime();
    if (_currentTime >= _secondsPerFrame.at(_currentFrame)) {
        _currentTime = 0;
        // The last frame is followed by the first: of 4 frames, (3 + 1) % 4 is 0.
        _currentFrame = (_currentFrame + 1) % _frames.size();
        _renderer->SharedMesh = _frames[_currentFrame];
    }
    Material& material = *_renderer->OwnMaterial();
    material.SetFloat(ShaderConstants::_FrameTime, _currentTime);
    material.SetFloat(ShaderConstants::_SecondsPerFrame, _secondsPerFrame.at(_currentFrame));
}

float MeshSequence::Advance(size_t count) {
    if (count < 2) {
        return 0;
    }
    const auto last = static_cast<float>(count - 1);
    // _animTime counts places in the list, not seconds. With 5 meshes and a _loopDuration of 2 s
    // it grows by 4 / 2 = 2 a second.
    _animTime += Time::DeltaTime() * last / _loopDuration;
    return WrapTime(_animTime, last, _wrapMode);
}

void MeshFlipBook::OnCreate() {
    _renderer->SharedMesh = _meshes.at(0);
}

void MeshFlipBook::Update() {
    if (Animate) {
        // A place of 2.7 shows mesh 2.
        _renderer->SharedMesh = _meshes.at(FloorToInt(Advance(_meshes.size())));
    }
}

void MeshMorpher::SetMorph(float t) {
    if (_morphTargets.size() < 2) {
        return;
    }
    // Stops at the last but one, so that index + 1 exists. With 3 targets, t = 2 gives index 1 and
    // a blend of 1, which is the last target.
    const int index = std::clamp(FloorToInt(t), 0, static_cast<int>(_morphTargets.size()) - 2);
    const std::span<const Vertex> from = _morphTargets[index]->Vertices();
    const std::span<const Vertex> to = _morphTargets[index + 1]->Vertices();
    const std::span<Vertex> vertices = _mesh->EditVertices();
    // The shortest list sets the end, so no span is read or written past its size. Only positions
    // are blended.
    for (size_t i = 0; i < std::min({vertices.size(), from.size(), to.size()}); ++i) {
        vertices[i].Position = Lerp(from[i].Position, to[i].Position, t - static_cast<float>(index));
    }
}

void MeshMorpher::Reset() {
    _animTime = 0;
    SetMorph(0);
}

void MeshMorpher::OnCreate() {
    _mesh = New<Mesh>(_morphTargets.empty() ? MeshData() : _morphTargets.front()->Data());
    Bounds bounds = _mesh->GetBounds();
    // For a morph within the list, each blended point lies between two targets and so inside this
    // joint box. That is why SetMorph needn't update the bounds.
    for (const Shared<Mesh>& target : _morphTargets) {
        bounds.Encapsulate(target->GetBounds());
    }
    _mesh->SetBounds(bounds);
}

void MeshMorpher::OnEnable() {
    _renderer->SharedMesh = _mesh;
    // The other wrap modes go on from where they were when disabled.
    if (_wrapMode == WrapMode::Once) {
        _animTime = 0;
    }
}

void MeshMorpher::OnDisable() {
    if (_renderer) {
        _renderer->SharedMesh = nullptr;
    }
}

void MeshMorpher::Update() {
    if (Animate) {
        SetMorph(Advance(_morphTargets.size()));
    }
}

void MeshFlickering::Update() {
    // At 10 characters a second, 0.55 s gives step 5. In the pattern 110 that is character 5 % 3 =
    // 2, a 0, so the renderer is off.
    const auto step = static_cast<size_t>(TruncateToInt64(Time::Now() * _flickerSpeed));
    _mesh->SetEnabled(!_flickerPattern.empty() && _flickerPattern[step % _flickerPattern.size()] == '1');
}

void MeshBoundsExpander::OnCreate() {
    if (_renderer) {
        // The box is given by its centre and half its size: a _finalSize of 4 becomes 2.
        _renderer->SharedMesh->SetBounds({_finalCenter, _finalSize / 2.0f});
    }
}

void TextureOffsetAnimation::OnCreate() {
    _material = GetComponent<Renderer>()->OwnMaterial();
    // Shows the starting offset at once, before the first Update adds to it.
    _material->SetMainTextureOffset(_offset);
}

void TextureOffsetAnimation::Update() {
    _offset += _speed * Time::DeltaTime();
    _material->SetMainTextureOffset(_offset);
}

VORN_REFLECT(MeshAnimation, Component) {
    FIELDS(_renderer, _meshes, _materials, _durationMin, _durationMax, _startDelay, _looping, _randomStart, _onEnded);
}
VORN_REFLECT(InterpolatedMeshAnimation, Component) {
    FIELDS(_frames, _secondsPerFrame, _renderer);
}
VORN_REFLECT(MeshSequence, Component) {
    type.Abstract();
    FIELDS(Animate, _renderer, _loopDuration, _wrapMode);
}
VORN_REFLECT(MeshFlipBook, MeshSequence) {
    FIELD(_meshes);
}
VORN_REFLECT(MeshMorpher, MeshSequence) {
    // The blended mesh isn't listed, as OnCreate builds it from these.
    FIELD(_morphTargets);
    METHODS(SetMorph, Reset);
}
VORN_REFLECT(MeshFlickering, Component) {
    FIELDS(_mesh, _flickerSpeed, _flickerPattern);
}
VORN_REFLECT(MeshBoundsExpander, Component) {
    FIELDS(_renderer, _finalCenter, _finalSize);
}
VORN_REFLECT(TextureOffsetAnimation, Component) {
    FIELDS(_speed, _offset);
}

} // namespace VORN::Tarnox
