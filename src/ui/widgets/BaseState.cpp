/*
 * Saves and restores an object's active flag, transform and image, with a separate state object
 * for each component. `Save` and `Apply` both run `Validate` first, which fits these state objects
 * to the components the target has now. Without a target, both do nothing.
 */
#include "ui/widgets/BaseState.h"

#include "engine/ui/Image.h"

namespace VORN::Tarnox {
namespace {

/// Keeps `state` while it is of `component`; null without the component.
template <class State, class T>
void Check(Shared<State>& state, T* component) {
    if (!component) {
        state = nullptr;
    } else if (!state || state->Target().Get() != component) {
        // Values saved from another component must not reach this one, so the state starts afresh.
        state = New<State>();
        state->SetTarget(component);
    }
}

template <class State>
bool HasTarget(const Shared<State>& state) {
    return state && state->Target();
}
} // namespace

BaseState::BaseState(std::string stateID, Ref<SceneObject> target)
    : _stateID(std::move(stateID)), _transformState(New<TransformState>()),
      _rectTransformState(New<RectTransformState>()), _imageState(New<ImageState>()) {
    // A base class's member cannot be set in the initialiser list.
    _target = std::move(target);
}

void BaseState::Validate() {
    Transform& transform = _target->GetTransform();
    Check(_rectTransformState, transform.AsRect());
    // A rect transform is also a transform, so only one of the two states is kept; otherwise the
    // same component would be saved and applied twice.
    if (HasTarget(_rectTransformState))
        _transformState = nullptr;
    else
        Check(_transformState, &transform);
    Check(_imageState, _target->GetComponent<Image>().Get());
}

void BaseState::Save() {
    if (!_target)
        return;
    ObjectState::Save();
    Validate();
    _activeSelf = _target->ActiveSelf();
    if (HasTarget(_transformState))
        _transformState->Save();
    if (HasTarget(_rectTransformState))
        _rectTransformState->Save();
    if (HasTarget(_imageState))
        _imageState->Save();
}

void BaseState::Apply() {
    if (!_target)
        return;
    // Components may have come or gone since the save. A state made anew here has nothing saved,
    // so the `Saved` checks below keep it from overwriting the component.
    Validate();
    _target->SetActive(_activeSelf);
    if (HasTarget(_transformState) && _transformState->Saved())
        _transformState->Apply();
    if (HasTarget(_rectTransformState) && _rectTransformState->Saved())
        _rectTransformState->Apply();
    if (HasTarget(_imageState) && _imageState->Saved())
        _imageState->Apply();
}

VORN_REFLECT(BaseState, ObjectState<SceneObject>) {
    FIELDS(_stateID, _activeSelf, _transformState, _rectTransformState, _imageState);
}

} // namespace VORN::Tarnox
