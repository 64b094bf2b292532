/*
 * Sizes and places child rectangles in rows, columns and grids, one axis per call. ContentSizes
 * reports the length that a group asks for, padding included, and Arrange divides the room that it
 * has; both collect the children anew. In rows and columns both go through Measure, which leaves
 * the sizes in _asked in the order of the children. StartOf and PlaceChild then turn lengths into
 * positions.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "core/Reflect.h"

namespace VORN {

std::span<RectTransform* const> LayoutGroup::CollectChildren() {
    _children.clear();
    for (Transform* child : GetTransform().Children()) {
        if (Layout::TakesPart(*child))
            _children.push_back(child->AsRect());
    }
    return _children;
}

float LayoutGroup::RoomAlong(int axis) const {
    return GetRectTransform().Size()[axis] - PaddingAlong(axis);
}

// Leftover room is split by the alignment's share, also when it is negative: room 100, size 140
// and a share of 0.5 start the content 20 before the padding ends.
float LayoutGroup::StartOf(int axis, float size) const {
    return (axis == 0 ? _padding.x : _padding.w) + (RoomAlong(axis) - size) * AlignmentShare(_align)[axis];
}

void LayoutGroup::PlaceChild(RectTransform& child, int axis, float start, float size) {
    constexpr Vec2 TopLeft(0, 1);
    // Read before the anchors move, because SetSizeDelta sets both axes and the other one has to
    // keep its size.
    Vec2 fullSize = child.Size();
    fullSize[axis] = size;
    if (child.AnchorMin() != TopLeft || child.AnchorMax() != TopLeft)
        child.SetAnchors(TopLeft, TopLeft);
    child.SetSizeDelta(fullSize);

    Vec2 position = child.AnchoredPosition();
    // The position runs from the top left corner to the pivot, with y upwards: start 10, size 40
    // and a pivot y of 0.25 give -10 - 30 = -40.
    position[axis] = axis == 0 ? start + size * child.Pivot().x : -start - size * (1 - child.Pivot().y);
    child.SetAnchoredPosition(position);
}

LayoutSizes LinearLayoutGroup::Measure(std::span<RectTransform* const> children, int axis) {
    _asked.clear();
    LayoutSizes total;
    for (RectTransform* child : children) {
        // Equal children ask for no length and one share each, so all room beyond the gaps is
        // spare.
        const LayoutSizes sizes = _equal && axis == _axis ? LayoutSizes{0, 0, 1} : Layout::SizesOf(*child, axis);
        const float gap = _asked.empty() ? 0 : _spacing;
        _asked.push_back(sizes);
        if (axis == _axis)
            total = {total.Min + gap + sizes.Min, total.Preferred + gap + sizes.Preferred,
                     total.Flexible + sizes.Flexible};
        else
            total = {std::max(total.Min, sizes.Min), std::max(total.Preferred, sizes.Preferred)};
    }
    return total;
}

LayoutSizes LinearLayoutGroup::ContentSizes(int axis) {
    const LayoutSizes total = Measure(CollectChildren(), axis);
    return {total.Min + PaddingAlong(axis), total.Preferred + PaddingAlong(axis)};
}

void LinearLayoutGroup::Arrange(int axis) {
    const auto children = CollectChildren();
    const LayoutSizes total = Measure(children, axis);
    const float room = RoomAlong(axis);

    if (axis != _axis) {
        for (size_t i = 0; i < children.size(); ++i) {
            const LayoutSizes& asked = _asked[i];
            const bool fills = _stretch || asked.Flexible > 0;
            // With least 30 and preferred 80, a room of 50 gives 50, but a room of 20 gives 30 and
            // the child overflows.
            const float size = fills ? room : std::max(asked.Min, std::min(asked.Preferred, room));
            PlaceChild(*children[i], axis, StartOf(axis, size), size);
        }
        return;
    }

    // Least sizes 20 and 30, preferred 50 and 60 and a spacing of 10 total 60 and 120; a room of
    // 90 grants half, so the children get 35 and 45.
    const float granted = InverseLerp(total.Min, total.Preferred, room);
    const float spare = total.Flexible > 0 ? std::max(room - total.Preferred, 0.0f) : 0;
    float start = StartOf(axis, Lerp(total.Min, total.Preferred, granted) + spare);
    for (size_t i = 0; i < children.size(); ++i) {
        const LayoutSizes& asked = _asked[i];
        // Spare is above zero only when total.Flexible is, so this never divides by zero.
        const float size =
            Lerp(asked.Min, asked.Preferred, granted) + (spare > 0 ? spare * asked.Flexible / total.Flexible : 0);
        PlaceChild(*children[i], axis, start, size);
        start += size + _spacing;
    }
}

glm::ivec2 GridLayoutGroup::Shape(int cells) const {
    if (_rows > 0)
        return {(cells + _rows - 1) / _rows, std::min(_rows, cells)};
    // n cells have n - 1 gaps, so one gap is added to the room: (320 + 10) / (100 + 10) gives 3.
    // The 0.01 keeps rounding from losing an exact fit. The row count depends on this too, so the
    // width has to be settled before the height.
    const int fitting = FloorToInt((RoomAlong(0) + _spacing.x + 0.01f) / (_cellSize.x + _spacing.x));
    const int columns = std::clamp(_columns > 0 ? _columns : fitting, 1, 10'000);
    return {columns, (cells + columns - 1) / columns};
}

float GridLayoutGroup::Span(int axis, int cells) const {
    return cells > 0 ? static_cast<float>(cells) * (_cellSize[axis] + _spacing[axis]) - _spacing[axis] : 0;
}

LayoutSizes GridLayoutGroup::ContentSizes(int axis) {
    const float size = Span(axis, Shape(static_cast<int>(CollectChildren().size()))[axis]) + PaddingAlong(axis);
    return {size, size};
}

void GridLayoutGroup::Arrange(int axis) {
    const auto children = CollectChildren();
    const auto count = static_cast<int>(children.size());
    const glm::ivec2 shape = Shape(count);
    for (int i = 0; i < count; ++i) {
        const glm::ivec2 cell = _rows > 0 ? glm::ivec2(i / _rows, i % _rows) : glm::ivec2(i % shape.x, i / shape.x);
        const bool centered = _centerLastRow && axis == 0 && _rows <= 0;
        // With 7 cells in 3 columns the last row holds 7 - 6 = 1, and StartOf aligns that cell by
        // itself.
        const int cellsInLine = centered ? std::min(shape.x, count - cell.y * shape.x) : shape[axis];
        const float offset = static_cast<float>(cell[axis]) * (_cellSize[axis] + _spacing[axis]);
        PlaceChild(*children[i], axis, StartOf(axis, Span(axis, cellsInLine)) + offset, _cellSize[axis]);
    }
}

VORN_REFLECT(LayoutGroup, LayoutComponent) {
    FIELDS(_padding, _align);
}

VORN_REFLECT(LinearLayoutGroup, LayoutGroup) {
    FIELDS(_spacing, _stretch, _equal);
}

VORN_REFLECT(HorizontalLayoutGroup, LinearLayoutGroup) {}

VORN_REFLECT(VerticalLayoutGroup, LinearLayoutGroup) {}

VORN_REFLECT(GridLayoutGroup, LayoutGroup) {
    FIELDS(_cellSize, _spacing, _columns, _rows, _centerLastRow);
}

} // namespace VORN
