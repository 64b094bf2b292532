#pragma once

#include "engine/scene/Component.h"
#include "records/challenges/ChallengeUIData.h"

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

/// The season's header: the featured city, the time left in the season hunt and its event coins, and an info button.
/// While no season runs, the timer and the coins hide.
class WorldTourHeaderWidget final : public WorldTourCategoryWidget {
public:
    void Initialize(Shared<ChallengeUiCategory> setup, bool isEmptyCategory) override;
    void HandleInfoClicked();

private:
    VORN_REFLECTED;

    void OnCreate() override;
    void OnDestroy() override;

    Ref<VORNButton> _infoButton;
    Ref<RichTextLocalized> _cityNameText;
    Ref<UITimeIndicator> _themeTimer;
    Ref<SceneObject> _ecContainer;
    Ref<SceneObject> _seasonTimerContainer;
};

/// A section's header; an empty section says so under its label and grows to hold the text.
class WorldTourSectionWidget final : public WorldTourCategoryWidget {
public:
    void Initialize(Shared<ChallengeUiCategory> setup, bool isEmptyCategory) override;

private:
    VORN_REFLECTED;

    Ref<SceneObject> _emptySectionContainer;
    Ref<RichTextLocalized> _emptySectionText;
    Ref<LayoutElement> _layout;
    float _emptySectionAddedHeight = 0; ///< Units added to the layout's minimum height when empty; 0 adds none.
};

/// Whether the season hunt is over; no season at all counts as running, so that nothing hides for want of one.
bool IsSeasonOver();

} // namespace VORN::Tarnox
