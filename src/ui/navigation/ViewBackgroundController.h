#pragma once

#include "engine/scene/Component.h"
#include "ui/navigation/BaseViewBackground.h"

namespace VORN::Tarnox {

class ViewConfig;

/// Picks the background for the top view: its own, else the shared dimming for a popup, else none.
class ViewBackgroundController : public Component {
public:
    /// Whether the view has one.
    bool PrepareBackgroundForView(const ViewConfig& view);
    /// Shows the background, and says how many camera depths it takes.
    int UpdateBackgroundDepth(int depth);

    Ref<BaseViewBackground> DisplayedBackground;

private:
    VORN_REFLECTED;

    Ref<BaseViewBackground> _popupBackground;
    Ref<Transform> _backgroundRoot;
    Ref<BaseViewBackground> _customTemplate; ///< Of the displayed background, when that is a view's own.
};

} // namespace VORN::Tarnox
