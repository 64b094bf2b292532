#pragma once

#include "engine/scene/Component.h"
#include "records/challenges/ChallengeUIData.h"
#include "records/challenges/ChallengeUiCategory.h"

namespace VORN {

class LayoutElement;
} // namespace VORN

namespace VORN::Tarnox {

class RichTextLocalized;
class UITimeIndicator;
class VORNButton;

/// The header of one category of the world tour list: its label and sub-label, either of which may be absent from
/// the template. Made by `WorldTourSlice` for each refresh. Main thread only.
class WorldTourCategoryWidget : public Component {
public:
    /// `isEmptyCategory`: none of its challenges is present.
    virtual void Initialize(Shared<ChallengeUiCategory> setup, bool isEmptyCategory);

    const Shared<ChallengeUiCategory>& Setup() const { return _categorySetup; }

protected:
    Ref<RichTextLocalized> _label;
    Ref<RichTextLocalized> _subLabel;
    Shared<ChallengeUiCategory> _categorySetup;

private:
    VORN_REFLECTED;
};

/// Whether the season hunt is over; no season at all counts as running, so that nothing hides for want of one.
bool IsSeasonOver();

} // namespace VORN::Tarnox
