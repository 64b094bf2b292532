/*
 * Copies a camera's state into a preset and back, so that a view of the previewer can be kept and
 * restored. `CloneSettings` and `ApplySettings` mirror each other, and a field added to one
 * belongs in the other too. Name and CameraType take part in neither.
 */
#include "tools/debug/AnimationPreviewerCameraPreset.h"

#include "core/Reflect.h"
#include "engine/animation/Pose.h"
#include "engine/render/Camera.h"
#include "foundation/settings/RecordReader.h"

namespace VORN::Tarnox {

void AnimationPreviewerCameraPreset::CloneSettings(const Camera& camera) {
    const Transform& transform = camera.GetTransform();
    Position = SerializableVector3(transform.Position());
    const Quat rotation = transform.Rotation();
    Rotation = SerializableVector4(Vec4(rotation.x, rotation.y, rotation.z, rotation.w));
    IsOrthographic = camera.Orthographic;
    OrthographicSize = camera.OrthographicSize;
    Near = camera.NearClip;
    Far = camera.FarClip;
    Fov = camera.FieldOfView;
}

void AnimationPreviewerCameraPreset::ApplySettings(Camera& camera) const {
    const SerializableVector4& r = Rotation;
    // A preset of all zeros is no rotation at all; read as it stands it would be no quaternion.
    const bool none = r.a == 0 && r.b == 0 && r.c == 0 && r.d == 0;
    // `Quat` takes w first, so the stored x y z w, held as a b c d, goes in as d, a, b, c.
    // Normalizing makes up for rounded values: (0.389, 0, 0, 0.921) has a length of about 0.9998.
    const Quat rotation = none ? Quat(1, 0, 0, 0) : glm::normalize(Quat(r.d, r.a, r.b, r.c));
    Transform& transform = camera.GetTransform();
    transform.SetRotation(rotation);
    transform.SetPosition(Position.AsVector3());
    camera.Orthographic = IsOrthographic;
    camera.OrthographicSize = OrthographicSize;
    camera.NearClip = Near;
    camera.FarClip = Far;
    camera.FieldOfView = Fov;
}

VORN_ENUM(PreviewCameraType, Game, SceneView, Preview, VR, Reflection);
// The default values repeat the member initializers in the header; change both together.
VORN_REFLECT(AnimationPreviewerCameraPreset) {
    FIELDS(Name, Position, Rotation);
    FIELD(Fov, DefaultValue(60.0));
    FIELD(Near, DefaultValue(0.3));
    FIELD(Far, DefaultValue(100.0));
    FIELDS(CameraType, IsOrthographic);
    FIELD(OrthographicSize, DefaultValue(1.0));
}

} // namespace VORN::Tarnox
