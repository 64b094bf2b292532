#pragma once

#include "engine/ui/Alignment.h"
#include "engine/ui/layout/Layout.h"

namespace VORN {

/// Places its active children, whose anchors and positions it takes over.
class LayoutGroup : public LayoutComponent, public ILayoutContent {
public:
    /// Left, bottom, right, top.
    Vec4 Padding() const { return _padding; }
    void SetPadding(Vec4 padding) { Change(_padding, padding); }
    Alignment ChildAlignment() const { return _align; }
    void SetChildAlignment(Alignment alignment) { Change(_align, alignment); }

    /// Sizes and places the children along one axis.
    virtual void Arrange(int axis) = 0;

protected:
    explicit LayoutGroup(Alignment alignment) : _align(alignment) {}
    void OnChildrenChanged() override { MarkDirty(); }

    /// The children that take part; good until the next call.
    std::span<RectTransform* const> CollectChildren();
    float PaddingAlong(int axis) const { return _padding[axis] + _padding[axis + 2]; }
    float RoomAlong(int axis) const;
    /// Where content of that size starts, from the left or from the top.
    float StartOf(int axis, float size) const;
    static void PlaceChild(RectTransform& child, int axis, float start, float size);

private:
    VORN_REFLECTED;

    Vec4 _padding{0};
    Alignment _align;
    std::vector<RectTransform*> _children;
};

/// A row or a column. When room is short, children shrink from their preferred towards their least size; spare
/// room goes to the flexible ones.
class LinearLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { Change(_spacing, spacing); }

    LayoutSizes ContentSizes(int axis) override;
    void Arrange(int axis) override;

protected:
    LinearLayoutGroup(int axis, Alignment alignment) : LayoutGroup(alignment), _axis(axis) {}

private:
    VORN_REFLECTED;

    /// Fills `_asked` and returns the total, without padding.
    LayoutSizes Measure(std::span<RectTransform* const> children, int axis);

    int _axis;
    float _spacing = 0;
    bool _stretch = false; ///< Children fill the group's other axis.
    bool _equal = false;   ///< Children share the group's length equally.
    std::vector<LayoutSizes> _asked;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0, Alignment::Center) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1, Alignment::Top) {}
};

/// Cells of one size, row by row from the top left.
class GridLayoutGroup : public LayoutGroup {
public:
    GridLayoutGroup() : LayoutGroup(Alignment::Top) {}

    Vec2 CellSize() const { return _cellSize; }
    void SetCellSize(Vec2 size) { Change(_cellSize, size); }
    Vec2 Spacing() const { return _spacing; }
    void SetSpacing(Vec2 spacing) { Change(_spacing, spacing); }
    /// 0 for as many as fit.
    int Columns() const { return _columns; }
    void SetColumns(int columns) { Change(_columns, columns); }

    LayoutSizes ContentSizes(int axis) override;
    void Arrange(int axis) override;

private:
    VORN_REFLECTED;

    /// Columns and rows.
    glm::ivec2 Shape(int cells) const;
    float Span(int axis, int cells) const;

    Vec2 _cellSize{100};
    Vec2 _spacing{0};
    int _columns = 0;
    int _rows = 0; ///< Above 0, cells go column by column instead.
    bool _centerLastRow = false;
};

} // namespace VORN
