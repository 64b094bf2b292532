#pragma once

#include "engine/scene/EngineEvent.h"
#include "ui/widgets/Clickable.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

/// A button with two looks, of which a condition picks one.
class ConditionalHighlightButton : public VORNButton {
public:
    void Refresh();

protected:
    virtual bool IsHighlightCondition() = 0;

private:
    VORN_REFLECTED;

    Ref<SceneObject> _defaultStateRoot;
    Ref<SceneObject> _highlightStateRoot;
};

} // namespace VORN::Tarnox
