#pragma once

#include "engine/scene/Component.h"
#include "ui/scrolling/IRecycleScrollingProvider.h"
#include "ui/scrolling/UIRecycleScrollingElement.h"
#include "ui/scrolling/UIRecycleScrollingSlot.h"

namespace VORN {
class LayoutElement;
class ScrollRect;
} // namespace VORN

namespace VORN::Tarnox {

class UIRecycleScrolling;

enum class UIRecycleScrollingUpdateMode { OnScroll, OnLateUpdate, Manual };

/// A long list of which only the rows inside a safe zone exist; the others' instances wait for reuse.
/// Set the provider and call `NotifyNewData(true)`.
class UIRecycleScrolling : public Component {
public:
    /// Makes it fill its parent.
    static void ResetElementAnchor(RectTransform& rect);

    void SetProvider(IRecycleScrollingProvider* provider) { _provider = provider; }
    /// Makes a slot for each index, or with an unchanged count keeps them. `markAsDirty` has the visible ones filled
    /// in the next late update, whatever the mode.
    void NotifyNewData(bool markAsDirty = true);
    /// Takes each index's template and data anew.
    void NotifyDataReordered();
    /// Builds the existing elements again.
    void RefreshElements();
    void CleanupElements(bool cleanupSlots);
    /// Later slots keep their indices.
    void RemoveSpecificSlot(int slotIndex);
    /// Frees the slots outside the safe zone and fills those inside.
    void UpdateRecycleScrolling();
    /// By index; null where an index has no slot.
    const std::vector<Ref<UIRecycleScrollingSlot>>& RecycleScrollingSlots() const { return _slots; }

private:
    VORN_REFLECTED;

    struct Spare {
        Ref<UIRecycleScrollingElement> Template;
        Ref<UIRecycleScrollingElement> Element;
    };

    void OnCreate() override;
    void LateUpdate() override;
    Ref<UIRecycleScrollingSlot> MakeSlot(int index);
    void Fill(UIRecycleScrollingSlot& slot, int index);
    void Free(UIRecycleScrollingSlot& slot);
    bool IsInside(const UIRecycleScrollingSlot& slot, const std::optional<Rect>& zone) const;

    Ref<ScrollRect> _scrollRect; ///< Left empty, the one on this object.
    UIRecycleScrollingUpdateMode _updateMode = UIRecycleScrollingUpdateMode::OnScroll;
    Ref<RectTransform> _safeZoneRectTransform; ///< Without one every row exists.
    bool _doSimpleSafeZoneCheck = true;        ///< By a slot's pivot rather than by its rectangle.
    bool _ignoreSafeZone = false;

    IRecycleScrollingProvider* _provider = nullptr;
    std::vector<Ref<UIRecycleScrollingSlot>> _slots;
    /// Not a `SpawnPool`: those share one pool for a template's name, and wiping it would empty every other list.
    std::vector<Spare> _spares;
    bool _isDirty = false;
};

} // namespace VORN::Tarnox
