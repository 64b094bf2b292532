/*
 * Copies lanes of an assigned control transform into blend shape weights of the renderer found in
 * OnCreate, once each LateUpdate. Until AssignController is given a transform it writes nothing.
 * SetBlendShapeEnabled takes single shapes out of that copy.
 */
#include "meta/crew/model/BlendShapeListener.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "records/run/RunStatus.h"

namespace VORN::Tarnox {
namespace {

// Depends on the enum's order: Scale_X is 6, so 6 / 3 picks the scale and 6 % 3 its x.
float ReadParameter(const Transform& control, BlendShapeControlParameter parameter) {
    const Quat& rotation = control.LocalRotation();
    const std::array vectors{control.LocalPosition(), Vec3(rotation.x, rotation.y, rotation.z), control.LocalScale()};
    const int index = static_cast<int>(parameter);
    return vectors[index / 3][index % 3];
}
} // namespace

void BlendShapeListener::OnCreate() {
    _renderer = GetComponent<SkinnedMeshRenderer>();
}

void BlendShapeListener::SetBlendShapeEnabled(int index, bool enabled) {
    // Goes through the whole list, since several connections may target one shape.
    for (BlendShapeConnection& connection : _connections) {
        if (connection.TargetIndex == index)
            connection.Disabled = !enabled;
    }
}

float BlendShapeListener::GetAdjustedValue(float value) {
    return Clamp01(std::abs(value)) * SkinnedMeshRenderer::FullWeight;
}

void BlendShapeListener::LateUpdate() {
    if (!_blendShapeController || !_renderer || !_renderer->SharedMesh)
        return;
    // The renderer skips an index past the mesh's shapes.
    for (const BlendShapeConnection& connection : _connections) {
        if (connection.Disabled)
            continue;
        const float value = ReadParameter(*_blendShapeController, connection.Source);
        // Without adjustment the lane is passed on as the weight, unclamped and signed.
        _renderer->SetBlendShapeWeight(connection.TargetIndex, _adjustBlendShapes ? GetAdjustedValue(value) : value);
    }
}
VORN_REFLECT(BlendShapeListener, Component) {
    FIELDS(_connections, _adjustBlendShapes);
}

} // namespace VORN::Tarnox
