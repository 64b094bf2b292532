/*
 * Fixes an outfit's props to a character model and takes them off again. The set gathers the props
 * below it in Initialize and passes later Refresh and Cleanup calls on to that list, so neither
 * reaches a prop before then. Single props hang from attach points or named joints, swap textures,
 * or answer animation events through the graphics they were last given. Blend shape listeners take
 * another path: each LateUpdate they copy lanes of a control transform into mesh weights.
 */
#include "meta/crew/model/AnimationProps.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "records/AppManagers.h"
#include "records/run/RunStatus.h"

namespace VORN::Tarnox {

namespace {

// Lays the nine lanes out in the enum's order, so the enumerators must keep their places.
// Rotation_Y is 4: 4 / 3 picks the rotation vector and 4 % 3 its y lane.
float ReadParameter(const Transform& control, BlendShapeControlParameter parameter) {
    const Quat& rotation = control.LocalRotation();
    const std::array vectors{control.LocalPosition(), Vec3(rotation.x, rotation.y, rotation.z), control.LocalScale()};
    const int index = static_cast<int>(parameter);
    return vectors[index / 3][index % 3];
}

} // namespace

void CharacterAnimationPropSet::Initialize(CharacterGraphics& graphics) {
    _props = GetComponentsInChildren<ICharacterAnimationProp>();
    // The set carries the interface it searches for; left in the list, it would call itself
    // without end.
    std::erase_if(_props, [this](const ICharacterAnimationProp* prop) { return prop == this; });
    for (const auto& prop : _props)
        prop->Initialize(graphics);
    // False keeps the local placement, so the set has the same offset from the model wherever that
    // stands.
    GetTransform().SetParent(&graphics.GetTransform(), false);
}

void CharacterAnimationPropSet::Refresh(CharacterGraphics& graphics) {
    for (const auto& prop : _props)
        prop->Refresh(graphics);
}

void CharacterAnimationPropSet::Cleanup() {
    for (const auto& prop : _props)
        prop->Cleanup();
    Destroy(&Owner());
}

void CharacterAnimationProp::Initialize(CharacterGraphics& graphics) {
    _characterGraphics = &graphics;
    // Read before attaching, or Detach would hang the prop back on the attach point.
    _originalParent = Moved().Parent();
    AttachToAttachPointAndReset();
}

void CharacterAnimationProp::AttachToAttachPoint() {
    if (!_characterGraphics)
        return;
    Attach(_attachPoint, true);
    Moved().SetLocalPosition({});
}

void CharacterAnimationProp::Attach(const ModelAttachPointType* type, bool keepWorldPlacement) {
    if (!_characterGraphics)
        return;
    // A type without a point leaves the prop where it hangs.
    if (const Ref<Transform> point = _characterGraphics->AttachPoints()->GetAttachPoint(type))
        Moved().SetParent(point, keepWorldPlacement);
}

void CharacterMaterialSwapProp::SetTextureTo(int index) {
    // A held set means a swap is in force. A second one would overwrite it and lose what
    // RestoreTexture needs to undo the first.
    if (!_textureSetObject)
        _textureSetObject = _characterGraphics->SetTexture(_replacementTextures.at(index), _flags);
}

void CharacterMaterialSwapProp::SetTextureDefault() {
    // Emptied as it is read, so a repeated call restores nothing and the next SetTextureTo takes
    // effect.
    if (const auto set = std::exchange(_textureSetObject, std::nullopt))
        _characterGraphics->RestoreTexture(*set);
}

void PropAnimationEventListener::Refresh(CharacterGraphics& graphics) {
    // Unsubscribes from the graphics held so far, so repeated refreshes don't answer one event
    // twice.
    Cleanup();
    _characterGraphics = &graphics;
    graphics.OnAnimationEventTriggered.Add(this, &PropAnimationEventListener::OnEventTriggered);
}

void PropAnimationEventListener::Cleanup() {
    if (_characterGraphics)
        _characterGraphics->OnAnimationEventTriggered.RemoveAll(this);
}

void PropAnimationEventListener::OnEventTriggered(Ref<CharacterAnimationEventType> eventType) {
    for (const CharacterAnimationEventHandler& handler : _eventHandlers)
        handler.OnEventTriggered(eventType);
}

void AttachObjectToJoint::Initialize(CharacterGraphics& graphics) {
    AppManagers::Run().OnRunStarted.Add(this, [this] { ShowRunInstances(true); });
    AppManagers::Run().OnRunEnded.Add(this, [this] { ShowRunInstances(false); });
    ShowRunInstances(false);

    const Ref<Transform> hips = graphics.GetTransform().Find("Root/Root_jnt");
    if (!hips)
        return;
    for (const Ref<Transform>& joint : hips->Owner().GetComponentsInChildren<Transform>()) {
        for (const JointMapping& mapping : _mappings) {
            if (mapping.JointName == joint->Name())
                mapping.Instance->GetTransform().SetParent(joint, false);
        }
    }
}

void AttachObjectToJoint::Cleanup() {
    // Gathers the instances from the joints back under this object before it goes.
    for (const JointMapping& mapping : _mappings)
        mapping.Instance->GetTransform().SetParent(&GetTransform(), false);
    Destroy(&Owner());
}

void AttachObjectToJoint::OnDestroy() {
    // Covers the instances that still hang from joints when the object is destroyed without
    // Cleanup.
    for (const JointMapping& mapping : _mappings)
        Destroy(mapping.Instance);
}

void AttachObjectToJoint::ShowRunInstances(bool show) const {
    for (const Ref<SceneObject>& instance : _runActivatedInstances)
        instance->SetActive(show);
}

void BlendShapeListener::OnCreate() {
    _renderer = GetComponent<SkinnedMeshRenderer>();
}

void BlendShapeListener::SetBlendShapeEnabled(int index, bool enabled) {
    for (BlendShapeConnection& connection : _connections) {
        if (connection.TargetIndex == index)
            connection.Disabled = !enabled;
    }
}

float BlendShapeListener::GetAdjustedValue(float value) {
    // Both signs drive the shape alike: -0.25 gives a quarter of FullWeight, and 1.5 is held at
    // all of it.
    return Clamp01(std::abs(value)) * SkinnedMeshRenderer::FullWeight;
}

void BlendShapeListener::LateUpdate() {
    if (!_blendShapeController)
        return;
    for (const BlendShapeConnection& connection : _connections) {
        if (connection.Disabled)
            continue;
        const float value = ReadParameter(*_blendShapeController, connection.Source);
        _renderer->SetBlendShapeWeight(connection.TargetIndex, _adjustBlendShapes ? GetAdjustedValue(value) : value);
    }
}

VORN_ENUM(BlendShapeControlParameter, Position_X, Position_Y, Position_Z, Rotation_X, Rotation_Y, Rotation_Z, Scale_X,
          Scale_Y, Scale_Z);

VORN_REFLECT(CharacterAnimationPropSet, Component) {}
VORN_REFLECT(CharacterAnimationProp, Component) {
    FIELDS(_attachPoint, _root);
    METHODS(AttachTo, AttachToAndKeepPosition, AttachToAttachPoint, AttachToAttachPointAndReset, Detach,
            ResetTransform);
}
VORN_REFLECT(CharacterMaterialSwapProp, CharacterAnimationProp) {
    FIELDS(_replacementTextures, _flags);
    METHODS(SetTextureTo, SetTextureDefault);
}
VORN_REFLECT(PropAnimationEventListener, Component) {
    FIELD(_eventHandlers);
}
VORN_REFLECT(JointMapping) {
    FIELDS(JointName, Instance);
}
VORN_REFLECT(AttachObjectToJoint, Component) {
    FIELDS(_mappings, _runActivatedInstances);
}
// Disabled isn't reflected here; it changes at run time through SetBlendShapeEnabled.
VORN_REFLECT(BlendShapeConnection) {
    FIELDS(Source, TargetIndex);
}
VORN_REFLECT(BlendShapeListener, Component) {
    FIELDS(_connections, _adjustBlendShapes);
}
VORN_REFLECT(PropBlendShapeListener, BlendShapeListener) {}

} // namespace VORN::Tarnox
