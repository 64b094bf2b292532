#pragma once

#include "engine/scene/Component.h"
#include "ui/scrolling/UIRecycleScrollingElement.h"

namespace VORN::Tarnox {

class UIRecycleScrolling;

/// The data behind a recycling list. It must live as long as the list uses it.
class IRecycleScrollingProvider {
public:
    virtual int GetNumberOfChildren(UIRecycleScrolling& list) = 0;
    /// Usually the scroll view's content.
    virtual Ref<Transform> GetElementParent(UIRecycleScrolling& list, int index) = 0;
    virtual Ref<UIRecycleScrollingElement> GetElementTemplate(UIRecycleScrolling& list, int index) = 0;
    virtual void BuildElement(UIRecycleScrollingElement& element, int index) = 0;

protected:
    ~IRecycleScrollingProvider() = default;
};

} // namespace VORN::Tarnox
