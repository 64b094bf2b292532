/*
 * Keeps a light slot for each index in the layout and gives an element only to those inside the
 * safe zone. `NotifyNewData` makes the slots through `MakeSlot`; `UpdateRecycleScrolling`, run by
 * a scroll, a late update or a direct call, then moves elements between them. `Free` puts an
 * element into `_spares` and `Fill` takes one of the same template out again, or instantiates one.
 * The provider is asked for parents, templates and content, and has to outlive its use here, as it
 * is held by a raw pointer.
 */
#include "ui/scrolling/UIRecycleScrolling.h"

#include "core/EngineLog.h"
#include "core/Format.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/layout/Layout.h"
#include "ui/UIHelper.h"
#include "ui/scrolling/UIRecycleScrollingElement.h"
#include "ui/scrolling/UIRecycleScrollingSlot.h"

namespace VORN::Tarnox {

namespace {

// Gives an empty slot the room its row would take, so that the content's height does not depend on
// which elements exist. Both sides need a `LayoutElement`.
void ShapeAfter(UIRecycleScrollingSlot& slot, Ref<UIRecycleScrollingElement> elementTemplate) {
    slot.ElementTemplate = elementTemplate;
    if (!elementTemplate)
        return;
    slot.GetRectTransform().SetSize(elementTemplate->GetRectTransform().Size());
    UIExtensions::CopyLayout(*slot.GetComponent<LayoutElement>(), *elementTemplate->GetComponent<LayoutElement>());
}
} // namespace

void UIRecycleScrolling::ResetElementAnchor(RectTransform& rect) {
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsets({}, {});
}

void UIRecycleScrolling::OnCreate() {
    if (!_scrollRect)
        _scrollRect = GetComponent<ScrollRect>();
    // The other modes need no listener. In this one, a list without a scroll view would never hear
    // of a scroll, so it falls back to late updates.
    if (_updateMode != UIRecycleScrollingUpdateMode::OnScroll)
        return;
    // At once: a flag would be read a frame late if the scroll view moves after this component.
    if (_scrollRect)
        _scrollRect->OnValueChanged.Add(this, [this] {
            // The listener stays registered while the component is disabled.
            if (IsActiveAndEnabled())
                UpdateRecycleScrolling();
        });
    else
        _updateMode = UIRecycleScrollingUpdateMode::OnLateUpdate;
}

void UIRecycleScrolling::LateUpdate() {
    if (_isDirty || _updateMode == UIRecycleScrollingUpdateMode::OnLateUpdate)
        UpdateRecycleScrolling();
}

void UIRecycleScrolling::NotifyNewData(bool markAsDirty) {
    if (!_provider)
        return EngineLog::Warning("[UIRecycleScrolling] No Provider Set");
    // Before the count is compared, so that an unchanged count is followed by an update too.
    _isDirty |= markAsDirty;
    const int count = _provider->GetNumberOfChildren(*this);
    // Null slots count as well. With 10 slots, a count of 10 keeps them; 11 removes them all and
    // makes 11 new ones, which can reuse the old elements from `_spares`.
    if (count == std::ssize(_slots))
        return NotifyDataReordered();
    CleanupElements(true);
    for (int index = 0; index < count; ++index)
        _slots.push_back(MakeSlot(index));
}

// A null result is still stored by the caller, so that the later slots keep matching their
// indices.
Ref<UIRecycleScrollingSlot> UIRecycleScrolling::MakeSlot(int index) {
    const Ref<Transform> parent = _provider->GetElementParent(*this, index);
    if (!parent) {
        EngineLog::Warning(Format("[UIRecycleScrolling] No valid parent for element {0}", index));
        return nullptr;
    }
    const Ref<UIRecycleScrollingElement> elementTemplate = _provider->GetElementTemplate(*this, index);
    if (!elementTemplate || !elementTemplate->GetComponent<LayoutElement>()) {
        EngineLog::Warning(Format("[UIRecycleScrolling] No valid template for element {0}", index));
        return nullptr;
    }
    const Ref<SceneObject> object = SceneObject::CreateRect(Format("RecycleSlot - Item {0}", index), parent);
    object->AddComponent<LayoutElement>();
    const Ref<UIRecycleScrollingSlot> slot = object->AddComponent<UIRecycleScrollingSlot>();
    ShapeAfter(*slot, elementTemplate);
    return slot;
}

void UIRecycleScrolling::NotifyDataReordered() {
    for (int index = 0; index < std::ssize(_slots); ++index) {
        const Ref<UIRecycleScrollingSlot> slot = _slots[index];
        if (!slot)
            continue;
        // Read before `Free` empties the slot. Without it, a visible row whose template changed
        // would stay blank until the next update.
        const bool wasFilled = slot->IsFilled();
        if (const auto elementTemplate = _provider->GetElementTemplate(*this, index);
            elementTemplate != slot->ElementTemplate) {
            Free(*slot);
            ShapeAfter(*slot, elementTemplate);
        }
        // With the same template the element is rebuilt in place. A slot that was empty stays
        // empty and at most takes a new shape.
        if (slot->IsFilled())
            _provider->BuildElement(*slot->Element, index);
        else if (wasFilled)
            Fill(*slot, index);
    }
}

// Empty slots are passed over, since `Fill` builds them with current data anyway.
void UIRecycleScrolling::RefreshElements() {
    for (int index = 0; index < std::ssize(_slots); ++index) {
        if (_slots[index] && _slots[index]->IsFilled())
            _provider->BuildElement(*_slots[index]->Element, index);
    }
}

void UIRecycleScrolling::CleanupElements(bool cleanupSlots) {
    for (int index = 0; index < std::ssize(_slots); ++index) {
        if (cleanupSlots)
            RemoveSpecificSlot(index);
        else if (_slots[index])
            Free(*_slots[index]);
    }
    if (cleanupSlots)
        _slots.clear();
}

void UIRecycleScrolling::RemoveSpecificSlot(int slotIndex) {
    if (slotIndex < 0 || slotIndex >= std::ssize(_slots) || !_slots[slotIndex])
        return;
    // Leaves null at this index instead of erasing the entry, which would shift the later ones.
    const Ref<UIRecycleScrollingSlot> slot = std::exchange(_slots[slotIndex], nullptr);
    // Moves the element out first, or it would be destroyed along with the slot's object.
    Free(*slot);
    slot->Owner().SetActive(false); // Out of the layout now, rather than at the end of the frame.
    Destroy(&slot->Owner());
}

void UIRecycleScrolling::UpdateRecycleScrolling() {
    if (!_provider)
        return;
    if (std::exchange(_isDirty, false))
        Canvas::ForceUpdateCanvases(); // New slots have no place yet.
    std::optional<Rect> zone;
    if (_safeZoneRectTransform && !_ignoreSafeZone)
        zone = UIExtensions::GetWorldRect(*_safeZoneRectTransform);
    // Freeing comes before filling, so that a row that has just left serves the one that comes in.
    // The other way round, one more instance would be made.
    for (const Ref<UIRecycleScrollingSlot>& slot : _slots) {
        if (slot && slot->IsFilled() && !IsInside(*slot, zone))
            Free(*slot);
    }
    for (int index = 0; index < std::ssize(_slots); ++index) {
        if (_slots[index] && !_slots[index]->IsFilled() && IsInside(*_slots[index], zone))
            Fill(*_slots[index], index);
    }
}

// Without a zone every slot is inside. The simple check looks at one point: a row 100 high with
// its pivot in the middle, 10 outside the zone, is dropped although 40 of it still overlap.
bool UIRecycleScrolling::IsInside(const UIRecycleScrollingSlot& slot, const std::optional<Rect>& zone) const {
    if (!zone)
        return true;
    return _doSimpleSafeZoneCheck ? zone->Contains(slot.GetTransform().Position())
                                  : zone->Overlaps(UIExtensions::GetWorldRect(slot.GetRectTransform()));
}

void UIRecycleScrolling::Fill(UIRecycleScrollingSlot& slot, int index) {
    // The provider may answer differently from when the slot was made.
    if (const auto elementTemplate = _provider->GetElementTemplate(*this, index);
        elementTemplate != slot.ElementTemplate)
        ShapeAfter(slot, elementTemplate);
    if (!slot.ElementTemplate)
        return;

    // Only a spare of the same template fits, as a list may mix several.
    const auto spare = std::ranges::find(_spares, slot.ElementTemplate, &Spare::Template);
    if (spare == _spares.end()) {
        slot.Element = Instantiate(slot.ElementTemplate, &slot.GetTransform());
    } else {
        slot.Element = spare->Element;
        _spares.erase(spare);
        slot.Element->GetTransform().SetParent(&slot.GetTransform());
    }
    UIRecycleScrollingElement& element = *slot.Element;
    // After the parent is set, because the anchors and offsets are relative to it.
    ResetElementAnchor(element.GetRectTransform());
    element.Owner().SetActive(true);
    // The flag stays with the instance, so a spare is not initialized a second time.
    if (!std::exchange(element.IsInitialized, true))
        element.InitializeElement();
    _provider->BuildElement(element, index);
}

// Does nothing for an empty slot. Call it before the slot's template changes, because the spare is
// filed under the template the slot holds now.
void UIRecycleScrolling::Free(UIRecycleScrollingSlot& slot) {
    const Ref<UIRecycleScrollingElement> element = std::exchange(slot.Element, nullptr);
    if (!element)
        return;
    element->CleanupElement();
    element->Owner().SetActive(false);
    // Under the list's own object, where the removal of a slot does not reach it.
    element->GetTransform().SetParent(&GetTransform());
    _spares.push_back({slot.ElementTemplate, element});
}

VORN_ENUM(UIRecycleScrollingUpdateMode, OnScroll, OnLateUpdate, Manual);
VORN_REFLECT(UIRecycleScrolling, Component) {
    FIELDS(_scrollRect, _updateMode, _safeZoneRectTransform, _doSimpleSafeZoneCheck, _ignoreSafeZone);
}

} // namespace VORN::Tarnox
