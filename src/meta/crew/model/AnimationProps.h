#pragma once

#include "meta/crew/model/CharacterGraphics.h"

namespace VORN::Tarnox {

/// Something that an outfit brings along, and that fixes itself to the model.
class ICharacterAnimationProp {
public:
    virtual void Initialize(CharacterGraphics& graphics) = 0;
    virtual void Refresh(CharacterGraphics& graphics) = 0;
    virtual void Cleanup() = 0;

protected:
    ~ICharacterAnimationProp() = default;
};

/// The root of an outfit's props: stands for all those below it.
class CharacterAnimationPropSet final : public Component, public ICharacterAnimationProp {
public:
    void Initialize(CharacterGraphics& graphics) override;
    void Refresh(CharacterGraphics& graphics) override;
    void Cleanup() override;

private:
    std::vector<Ref<ICharacterAnimationProp>> _props;
};

/// Hangs from an attach point. Animation events may move it to others, once it is initialized.
class CharacterAnimationProp : public Component, public ICharacterAnimationProp {
public:
    void Initialize(CharacterGraphics& graphics) override;
    void Refresh(CharacterGraphics& graphics) override { _characterGraphics = &graphics; }
    void Cleanup() override { Destroy(&Owner()); }

    void AttachTo(Ref<ModelAttachPointType> type) { Attach(type, false); }
    void AttachToAndKeepPosition(Ref<ModelAttachPointType> type) { Attach(type, true); }
    /// Keeps its rotation in the world.
    void AttachToAttachPoint();
    void AttachToAttachPointAndReset() { Attach(_attachPoint, false); }
    void Detach() { Moved().SetParent(_originalParent, true); }
    void ResetTransform() { Moved().SetLocal(Moved().LocalPosition(), {}, Vec3(1)); }

protected:
    Ref<CharacterGraphics> _characterGraphics;

private:
    VORN_REFLECTED;

    Transform& Moved() const { return _root ? *_root : GetTransform(); }
    void Attach(const ModelAttachPointType* type, bool keepWorldPlacement);

    Ref<ModelAttachPointType> _attachPoint;
    Ref<Transform> _root; ///< Moved in place of its own object.
    Ref<Transform> _originalParent;
};

/// Swaps the model's texture when an event says so.
class CharacterMaterialSwapProp final : public CharacterAnimationProp {
public:
    /// Ignored while swapped.
    void SetTextureTo(int index);
    void SetTextureDefault();

private:
    VORN_REFLECTED;

    std::vector<Shared<Texture>> _replacementTextures;
    CharacterGraphicsRendererFlag _flags = CharacterGraphicsRendererFlag::None;
    std::optional<TextureSetObject> _textureSetObject;
};

/// Answers the model's animation events with responses wired in data.
class PropAnimationEventListener final : public Component,
                                         public ICharacterAnimationProp,
                                         public ICharacterAnimationEventListener {
public:
    void Initialize(CharacterGraphics& graphics) override { Refresh(graphics); }
    void Refresh(CharacterGraphics& graphics) override;
    void Cleanup() override;
    void OnEventTriggered(Ref<CharacterAnimationEventType> eventType) override;

private:
    VORN_REFLECTED;

    std::vector<CharacterAnimationEventHandler> _eventHandlers;
    Ref<CharacterGraphics> _characterGraphics;
};

struct JointMapping {
    std::string JointName;
    Ref<SceneObject> Instance;
};

/// Hangs objects from joints by name, and shows some only during runs.
class AttachObjectToJoint final : public Component, public ICharacterAnimationProp {
public:
    void Initialize(CharacterGraphics& graphics) override;
    void Refresh(CharacterGraphics&) override {}
    void Cleanup() override;

private:
    VORN_REFLECTED;

    void OnDestroy() override;
    void ShowRunInstances(bool show) const;

    std::vector<JointMapping> _mappings;
    std::vector<Ref<SceneObject>> _runActivatedInstances;
};

/// The rotations are lanes of the quaternion, not angles.
enum class BlendShapeControlParameter {
    Position_X,
    Position_Y,
    Position_Z,
    Rotation_X,
    Rotation_Y,
    Rotation_Z,
    Scale_X,
    Scale_Y,
    Scale_Z
};

struct BlendShapeConnection {
    BlendShapeControlParameter Source = BlendShapeControlParameter::Position_X;
    int TargetIndex = 0;
    bool Disabled = false;
};

/// Drives the blend shapes of the mesh beside it from a transform, so that meshes that differ can share clips.
class BlendShapeListener : public Component {
public:
    void AssignController(Transform* controller) { _blendShapeController = controller; }
    /// A disabled shape is left to other writers.
    void SetBlendShapeEnabled(int index, bool enabled);
    static float GetAdjustedValue(float value);

private:
    VORN_REFLECTED;

    void OnCreate() override;
    void LateUpdate() override;

    std::vector<BlendShapeConnection> _connections;
    bool _adjustBlendShapes = true; ///< Maps 0 to 1, of either sign, to the full range of weights.
    Ref<SkinnedMeshRenderer> _renderer;
    Ref<Transform> _blendShapeController;
};

class PropBlendShapeListener final : public BlendShapeListener, public ICharacterAnimationProp {
public:
    void Initialize(CharacterGraphics& graphics) override { Refresh(graphics); }
    void Refresh(CharacterGraphics& graphics) override { AssignController(graphics.BlendShapeControlTransform()); }
    void Cleanup() override {}
};

} // namespace VORN::Tarnox
