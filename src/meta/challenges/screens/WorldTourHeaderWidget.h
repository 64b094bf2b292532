#pragma once

#include "engine/scene/Component.h"
#include "meta/challenges/screens/WorldTourCategoryWidget.h"
#include "records/challenges/ChallengeUIData.h"
#include "records/challenges/ChallengeUiCategory.h"

namespace VORN::Tarnox {

class RichTextLocalized;
class UITimeIndicator;
class VORNButton;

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

} // namespace VORN::Tarnox
