/*
 * Dresses a character model and routes its animation. An outfit's meshes go onto the renderers
 * first, and the materials are then laid out to fit them. Temporary materials are undone by
 * ResetMaterials, and swapped textures by handing RestoreTexture the record that SetTexture
 * returned. Animator events come in through the triggers that InitializeAnimator finds and go out
 * as OnAnimationEventTriggered. One prop is current at a time, and it is cleaned up when it is
 * replaced or an outfit is applied. Update polls the eye switch and passes the result to the eye
 * controllers.
 */
#include "meta/crew/model/CharacterGraphics.h"

#include "core/EngineLog.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "meta/crew/animation/BaseAnimationEventTrigger.h"
#include "meta/crew/animation/CharacterAnimatorConstants.h"
#include "meta/crew/model/BlendShapeListener.h"
#include "meta/crew/model/CharacterBlinkController.h"
#include "meta/crew/model/CharacterEyeFocusController.h"
#include "meta/crew/model/CharacterEyesConfig.h"
#include "meta/crew/model/CharacterOutfitVisuals.h"
#include "meta/crew/model/ICharacterAnimationProp.h"
#include "meta/crew/model/TextureSetObject.h"

namespace VORN::Tarnox {

namespace {

constexpr float EyeControlThreshold = 0.5f;

// Fills one material slot per submesh, so a mesh with three submeshes gets three references to the
// same material. The mesh must be set beforehand; without one, the list stays as it was.
void SetMaterial(SkinnedMeshRenderer* renderer, const Shared<Material>& material) {
    if (renderer && renderer->SharedMesh)
        renderer->Materials.assign(renderer->SharedMesh->SubMeshes().size(), material);
}

// Switches the whole object off when there is no mesh. SetRenderersEnabled toggles the renderer
// component instead, so enabling the renderers does not bring an absent part back.
void SetOptionalMesh(SkinnedMeshRenderer& renderer, const Shared<Mesh>& mesh) {
    renderer.SharedMesh = mesh;
    renderer.Owner().SetActive(mesh != nullptr);
}
} // namespace

void CharacterGraphics::OnCreate() {
    // Outfits bring no material for sneakers or jumpers, so the initial ones are kept here for
    // ResetMaterials. They must be read before SetMaterials can overwrite them.
    _sneakersMaterial = _sneakersRenderer ? _sneakersRenderer->SharedMaterial() : nullptr;
    _jumpersMaterial = _jumpersRenderer ? _jumpersRenderer->SharedMaterial() : nullptr;
    if (_headBlendShapeListener)
        _headBlendShapeListener->AssignController(_blendShapeControlTransform);
    if (_blinkController) {
        _blinkController->AssignMeshRenderer(_headRenderer);
        _blinkController->AssignHeadBlendShapeListener(_headBlendShapeListener);
    }
    if (_eyeFocusController)
        _eyeFocusController->AssignMeshRenderer(_headRenderer);
}

void CharacterGraphics::Update() {
    // Without a switch the eyes count as not animated.
    const bool animated =
        _eyeControlSwitchTransform && _eyeControlSwitchTransform->LocalPosition().y > EyeControlThreshold;
    if (_blinkController && _headBlendShapeListener)
        _blinkController->IsEyeBeingAnimated = animated;
    if (_eyeFocusController)
        _eyeFocusController->IsEyeBeingAnimated = animated;
}

int CharacterGraphics::RendererLayer() const {
    return _mainRenderer->Owner().Layer();
}

void CharacterGraphics::ApplyVisuals(const CharacterOutfitVisuals& visuals) {
    // The meshes must change before ResetMaterials runs, because SetMaterial takes the slot count
    // from the new mesh.
    _mainRenderer->SharedMesh = visuals.MainMesh;
    SetOptionalMesh(*_headRenderer, visuals.HeadMesh);
    SetOptionalMesh(*_outfitRenderer, visuals.ExtraMesh.Value);
    _outfitMaterial = visuals.Material;
    // The old prop goes before the materials are reset, so whatever it puts back on the renderers
    // is replaced by the new outfit's material.
    Cleanup();
    ResetMaterials();
}

void CharacterGraphics::SetMaterials(const Shared<Material>& material) {
    for (SkinnedMeshRenderer* renderer : Renderers())
        SetMaterial(renderer, material);
}

// Undoes SetMaterials, which leaves the three stored materials alone.
void CharacterGraphics::ResetMaterials() {
    for (SkinnedMeshRenderer* renderer : {_mainRenderer, _headRenderer, _outfitRenderer})
        SetMaterial(renderer, _outfitMaterial);
    SetMaterial(_sneakersRenderer, _sneakersMaterial);
    SetMaterial(_jumpersRenderer, _jumpersMaterial);
}

void CharacterGraphics::SetRenderersEnabled(bool enabled) {
    for (SkinnedMeshRenderer* renderer : Renderers()) {
        if (renderer)
            renderer->SetEnabled(enabled);
    }
}

TextureSetObject CharacterGraphics::SetTexture(const Shared<Texture>& texture, CharacterGraphicsRendererFlag flags) {
    using enum CharacterGraphicsRendererFlag;
    TextureSetObject set{.Flags = flags, .Slots = {}};
    for (const auto& [flag, renderer] :
         {std::pair(Head, _headRenderer), std::pair(Main, _mainRenderer), std::pair(Outfit, _outfitRenderer)}) {
        // The flags are bits: Main and Head together make 3, and 3 & 4 is 0, so Outfit is skipped.
        // A renderer without a mesh has nothing to swap.
        if (!(static_cast<int>(flags) & static_cast<int>(flag)) || !renderer->SharedMesh)
            continue;
        for (size_t index = 0; index < renderer->Materials.size(); ++index) {
            Shared<Material>& material = renderer->Materials[index];
            // Recorded before the clone and the texture change below, so the slot holds the
            // material and texture as they were.
            set.Slots.push_back({renderer, index, material, material->MainTexture()});
            // A positive id is treated as a shared material. Since `material` refers into the
            // renderer's list, assigning the clone also installs it there; two slots with the same
            // shared material get a clone each.
            if (material->InstanceId() > 0)
                material = material->Clone();
            material->SetMainTexture(texture);
        }
    }
    return set;
}

void CharacterGraphics::RestoreTexture(const TextureSetObject& set) {
    // Backwards, since slots may share a material and only the first saw its texture.
    for (auto slot = set.Slots.rbegin(); slot != set.Slots.rend(); ++slot) {
        // Materials with a negative id were edited in place and need their texture back. For a
        // positive id the edit went to a clone, so the original still has its own texture.
        if (slot->OriginalMaterial->InstanceId() < 0)
            slot->OriginalMaterial->SetMainTexture(slot->OriginalTexture);
        // A mesh with fewer submeshes may have been applied since the swap. If the list now has
        // two entries, a slot recorded at index 2 is passed over.
        if (slot->Index < slot->Renderer->Materials.size())
            slot->Renderer->Materials[slot->Index] = slot->OriginalMaterial;
    }
}

void CharacterGraphics::SetOutfitIndex(int index) {
    // Stored even when there is no animator, so OutfitIndex still reports the last value set.
    _outfitIndex = index;
    if (_animator)
        _animator->SetInteger(CharacterAnimatorConstants::ParamInt_OutfitIndex, index);
}

void CharacterGraphics::UseRunAnimations(const Shared<AnimatorController>& controller) {
    ApplyAnimatorController(controller ? controller : _runAnimatorController);
}

void CharacterGraphics::UseMenuAnimations(const Shared<AnimatorController>& controller) {
    ApplyAnimatorController(controller ? controller : _menuAnimatorController);
}

void CharacterGraphics::ApplyAnimatorController(const Shared<AnimatorController>& controller) {
    if (!controller)
        return;
    // The controller is in place before the event is raised, so a listener can already call
    // InitializeAnimator and reach the new behaviours.
    _animator->SetController(controller);
    OnAnimatorControllerChanged.Raise(controller);
}

void CharacterGraphics::InitializeAnimator() {
    for (BaseAnimationEventTrigger* trigger : _animator->GetBehaviours<BaseAnimationEventTrigger>())
        trigger->SetListener(this);
}

void CharacterGraphics::OnEventTriggered(Ref<CharacterAnimationEventType> eventType) {
    OnAnimationEventTriggered.Raise(eventType);
}

std::optional<std::vector<Ref<SceneObject>>> CharacterGraphics::AddProps(SceneObject* propsTemplate) {
    // Runs before the null test, so passing no template is a way to just remove the current prop.
    Cleanup();
    if (!propsTemplate)
        return std::nullopt;
    const Ref<SceneObject> props = Instantiate(propsTemplate);
    std::vector<Ref<SceneObject>> spawned;
    for (const Ref<Transform>& transform : props->GetComponentsInChildren<Transform>(true)) {
        // Spawned objects take the main renderer's layer, so that anything choosing by layer
        // treats them like the model.
        transform->Owner().SetLayer(RendererLayer());
        spawned.push_back(&transform->Owner());
    }
    // The prop component is looked up on the root, as the error below says; the children are
    // searched for transforms alone.
    _currentProps = props->GetComponent<ICharacterAnimationProp>();
    if (!_currentProps) {
        EngineLog::Error(fmt::format("The props \"{}\" have no prop component on their root", propsTemplate->Name()));
        return std::nullopt;
    }
    _currentProps->Initialize(*this);
    return spawned;
}

void CharacterGraphics::RefreshProps() {
    if (_currentProps)
        _currentProps->Refresh(*this);
}

void CharacterGraphics::Cleanup() {
    // The field is emptied before the prop is told, so a repeated or nested Cleanup finds nothing
    // to do. The spawned objects are not destroyed here; AddProps gave them to its caller.
    if (const auto props = std::exchange(_currentProps, nullptr))
        props->Cleanup();
}

void CharacterGraphics::ConfigureEyes(const CharacterEyesConfig* config) {
    (config ? *config : *_defaultEyeConfig).ApplyToCharacter(*this);
}

void CharacterGraphics::AssignEyeFocusPoint(Transform* focusPoint) {
    if (_eyeFocusController)
        _eyeFocusController->AssignScreenFocusPoint(*focusPoint);
}

void CharacterGraphics::EnableEyeAnimations() {
    if (_blinkController)
        _blinkController->EnableBlinkIfValid();
    if (_eyeFocusController)
        _eyeFocusController->EnableEyeFocusIfValid();
}

void CharacterGraphics::DisableEyeAnimations() {
    if (_blinkController)
        _blinkController->DisableBlink();
    if (_eyeFocusController)
        _eyeFocusController->SetEnabled(false);
}

VORN_ENUM(OutfitVisualMode, Run, Menu, Idle);
VORN_FLAGS(CharacterGraphicsRendererFlag, None, Main, Head, Outfit);
// The saved materials, the outfit index and the current prop are runtime state and are not listed.
VORN_REFLECT(CharacterGraphics, Component) {
    FIELDS(_animator, _mainRenderer, _headRenderer, _outfitRenderer, _sneakersRenderer, _jumpersRenderer);
    FIELDS(_menuAnimatorController, _runAnimatorController, _attachPoints, _visualMode);
    FIELDS(_blendShapeControlTransform, _eyeControlSwitchTransform, _headBlendShapeListener);
    FIELDS(_blinkController, _eyeFocusController, _defaultEyeConfig);
    METHODS(PauseAnimator, UnpauseAnimator);
}

} // namespace VORN::Tarnox
