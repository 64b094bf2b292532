#include "ui/widgets/BaseState.h"

#include "core/Reflect.h"
#include "engine/ui/Image.h"

namespace VORN::Tarnox {

void BaseState::Save(SceneObject& target) {
    *this = {.StateID = StateID, .ActiveSelf = target.ActiveSelf()};
    Transform& transform = target.GetTransform();
    if (const RectTransform* rect = transform.AsRect()) {
        Rectangle = New<RectTransformState>(RectTransformState{
            rect->AnchorMin(), rect->AnchorMax(), rect->AnchoredPosition(), rect->LocalPosition().z, rect->SizeDelta(),
            rect->Pivot(), rect->LocalRotation(), rect->LocalScale(), rect->SiblingIndex()});
    } else {
        Placement = New<TransformState>(
            TransformState{transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale()});
    }
    if (const Ref<Image> image = target.GetComponent<Image>())
        Picture = New<ImageState>(ImageState{image, image->GetColor(), image->GetSprite()});
}

void BaseState::Apply(SceneObject& target) const {
    target.SetActive(ActiveSelf);
    if (Placement)
        target.GetTransform().SetLocal(Placement->Position, Placement->Rotation, Placement->Scale);
    if (RectTransform* rect = target.GetTransform().AsRect(); rect && Rectangle) {
        rect->SetLocal({0, 0, Rectangle->Z}, Rectangle->Rotation, Rectangle->Scale);
        rect->SetAnchors(Rectangle->AnchorMin, Rectangle->AnchorMax);
        rect->SetPivot(Rectangle->Pivot);
        rect->SetSizeDelta(Rectangle->SizeDelta);
        rect->SetAnchoredPosition(Rectangle->AnchoredPosition);
        rect->SetSiblingIndex(Rectangle->SiblingIndex);
    }
    if (Picture && Picture->Target) {
        Picture->Target->SetColor(Picture->Color);
        Picture->Target->SetSprite(Picture->Sprite);
    }
}
VORN_REFLECT(BaseState) {
    FIELDS(StateID, ActiveSelf, Placement, Rectangle, Picture);
}

} // namespace VORN::Tarnox
