/*
 * Shows meshes in turn, each for its own time, and passes the time spent in the current frame and
 * that frame's length to the shader. Start draws the frame and the point in it from which Update
 * counts on.
 */
#include "runner/world/effects/InterpolatedMeshAnimation.h"

#include "core/EngineRandom.h"
#include "core/Reflect.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "runner/world/ShaderConstants.h"

namespace VORN::Tarnox {

void InterpolatedMeshAnimation::Start() {
    _renderer->SharedMesh = _frames.at(0);
    _currentFrame = EngineRandom::Range(0, static_cast<int>(_frames.size()));
    // With 0.2 s for the frame and a draw of 0.5, counting begins at 0.1 s.
    _currentTime = _secondsPerFrame.at(_currentFrame) * EngineRandom::Value();
    Material& material = *_renderer->OwnMaterial();
    material.SetFloat(ShaderConstants::_FrameTime, _currentTime);
    material.SetFloat(ShaderConstants::_SecondsPerFrame, _secondsPerFrame.front());
}

void InterpolatedMeshAnimation::Update() {
    _currentTime += Time::DeltaTime();
    if (_currentTime >= _secondsPerFrame.at(_currentFrame)) {
        // Time left over is dropped, so one update moves on by one frame at most, however long it
        // took.
        _currentTime = 0;
        _currentFrame = (_currentFrame + 1) % _frames.size();
        _renderer->SharedMesh = _frames[_currentFrame];
    }
    Material& material = *_renderer->OwnMaterial();
    material.SetFloat(ShaderConstants::_FrameTime, _currentTime);
    material.SetFloat(ShaderConstants::_SecondsPerFrame, _secondsPerFrame.at(_currentFrame));
}

VORN_REFLECT(InterpolatedMeshAnimation, Component) {
    FIELDS(_frames, _secondsPerFrame, _renderer);
}

} // namespace VORN::Tarnox
