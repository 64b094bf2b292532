#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "ui/scrolling/IRecycleScrollingProvider.h"
#include "ui/scrolling/UIRecycleScrolling.h"
#include "ui/scrolling/UIRecycleScrollingElement.h"

namespace VORN::Tarnox {

/// Shows a pinned copy of a row while the row itself is not wholly in the viewport.
class ScrollListFrozenElement : public Component {
public:
    /// The last two heed only the bottom or left edge, and only the top or right one.
    enum class Mode { Default, FreezeBelowMinimum, FreezeAboveMaximum };

    void Initialize(Ref<RectTransform> referenceElement);
    void Refresh();

private:
    VORN_REFLECTED;

    void Start() override;

    Ref<ScrollRect> _scrollRect;
    Ref<SceneObject> _frozenElement;
    Mode _mode = Mode::Default;
    Ref<RectTransform> _referenceElement;
};

} // namespace VORN::Tarnox
