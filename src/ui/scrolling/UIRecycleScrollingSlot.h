#pragma once

#include "engine/scene/Component.h"
#include "ui/scrolling/UIRecycleScrollingElement.h"

namespace VORN::Tarnox {

/// Holds one index's place in the layout, whether or not its element exists.
class UIRecycleScrollingSlot : public Component {
public:
    bool IsFilled() const { return Element != nullptr; }

    Ref<UIRecycleScrollingElement> ElementTemplate;
    Ref<UIRecycleScrollingElement> Element;
};

} // namespace VORN::Tarnox
