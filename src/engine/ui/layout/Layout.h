#pragma once

#include "engine/scene/Component.h"

namespace VORN {

/// What a rectangle asks for on one axis.
struct LayoutSizes {
    float Min = 0;
    float Preferred = 0;
    float Flexible = 0; ///< Its weight when spare room is shared out.
};

/// A component whose content has a size of its own, for a `ContentSizeFitter` to take.
class ILayoutContent {
public:
    /// Axis 0 is x, 1 is y. The width is settled before the height is asked for.
    virtual LayoutSizes ContentSizes(int axis) = 0;

protected:
    ~ILayoutContent() = default;
};

/// Layout runs once a frame, after the late updates, and only where something changed.
namespace Layout {

/// Has the groups and fitters that depend on a rectangle run again.
void MarkDirty(Transform& rect);
/// Does so at once, with all other pending layout, so that sizes and positions can be read back.
void ForceRebuild(Transform& rect);
void RebuildPending();
/// What a rectangle asks of a group: its own size, unless a `ContentSizeFitter` or a `LayoutElement` says otherwise.
LayoutSizes SizesOf(RectTransform& rect, int axis);
/// Whether a group above it would place it: it is active and does not ignore layout.
bool TakesPart(Transform& child);

} // namespace Layout

/// Base of the components that layout depends on: any change to them or to their rectangle has it run again.
class LayoutComponent : public Component {
public:
    void OnFieldsChanged() override { MarkDirty(); }

protected:
    virtual void MarkDirty() const;
    void OnEnable() override { MarkDirty(); }
    void OnDisable() override { MarkDirty(); }
    void OnParentChanged() override { MarkDirty(); }
    void OnRectChanged() override { MarkDirty(); }

    template <class T>
    void Change(T& field, T value) {
        if (std::exchange(field, value) != value)
            MarkDirty();
    }
};

/// Overrides what its rectangle asks of a group. A negative value leaves that figure alone.
class LayoutElement : public LayoutComponent {
public:
    bool IgnoreLayout() const { return _ignoreLayout; }
    float MinWidth() const { return _minWidth; }
    float MinHeight() const { return _minHeight; }
    float PreferredWidth() const { return _width; }
    float PreferredHeight() const { return _height; }
    float FlexibleWidth() const { return _flexWidth; }
    float FlexibleHeight() const { return _flexHeight; }
    /// Of several on one object, the highest counts.
    int LayoutPriority() const { return _priority; }

    void SetIgnoreLayout(bool ignore) { Change(_ignoreLayout, ignore); }
    void SetMinWidth(float width) { Change(_minWidth, width); }
    void SetMinHeight(float height) { Change(_minHeight, height); }
    void SetPreferredWidth(float width) { Change(_width, width); }
    void SetPreferredHeight(float height) { Change(_height, height); }
    void SetFlexibleWidth(float weight) { Change(_flexWidth, weight); }
    void SetFlexibleHeight(float weight) { Change(_flexHeight, weight); }
    void SetLayoutPriority(int priority) { Change(_priority, priority); }

    LayoutSizes Sizes(int axis) const {
        return axis == 0 ? LayoutSizes{_minWidth, _width, _flexWidth} : LayoutSizes{_minHeight, _height, _flexHeight};
    }

private:
    VORN_REFLECTED;

    void MarkDirty() const override;

    bool _ignoreLayout = false;
    float _minWidth = -1;
    float _minHeight = -1;
    float _width = -1;
    float _height = -1;
    float _flexWidth = -1;
    float _flexHeight = -1;
    int _priority = 1;
};

/// Sizes its rectangle to the group, label or image on the same object. In a group it asks for that size instead.
class ContentSizeFitter : public LayoutComponent {
public:
    bool Fits(int axis) const { return axis == 0 ? _width : _height; }
    void SetFits(int axis, bool fits) { Change(axis == 0 ? _width : _height, fits); }
    LayoutSizes Sizes(int axis) const;

private:
    VORN_REFLECTED;

    bool _width = false;
    bool _height = false;
    Vec2 _max{0}; ///< 0 for no limit.
};

enum class AspectMode { FitInParent, EnvelopeParent, WidthControlsHeight, HeightControlsWidth };

/// Keeps its rectangle's proportions. Acts at once on every change.
class AspectRatioFitter : public Component {
public:
    /// Width over height.
    float AspectRatio() const { return _ratio; }
    void SetAspectRatio(float ratio);
    void SetMode(AspectMode mode);
    void OnFieldsChanged() override { Apply(); }

protected:
    void OnEnable() override { Apply(); }
    void OnParentChanged() override { Apply(); }
    void OnRectChanged() override { Apply(); }

private:
    VORN_REFLECTED;

    void Apply();

    AspectMode _mode = AspectMode::FitInParent;
    float _ratio = 1;
    bool _applying = false;
};

} // namespace VORN
