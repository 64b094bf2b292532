#pragma once

#include "engine/scene/Component.h"
#include "meta/challenges/screens/WorldTourCategoryWidget.h"
#include "records/challenges/ChallengeUIData.h"
#include "records/challenges/ChallengeUiCategory.h"

namespace VORN {

class LayoutElement;
} // namespace VORN

namespace VORN::Tarnox {

class RichTextLocalized;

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

} // namespace VORN::Tarnox
