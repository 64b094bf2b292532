/*
 * Declares the component that lists multipliers as pooled rows; a caller passes the complete list
 * each time, since `SetData` replaces what was shown and adds nothing to it.
 */
#pragma once

#include "engine/scene/Component.h"
#include "meta/base/tooltips/SimpleTooltip.h"
#include "meta/base/tooltips/TooltipTemplate.h"
#include "meta/multipliers/ScoreMultiplierInfoWidget.h"
#include "meta/multipliers/ScoreMultiplierManager.h"
#include "ui/dialogs/UIFeedbackQueue.h"

namespace VORN::Tarnox {

class StackedMultiplierListWidget;
class UIElementSpawner;

/// The rows of several multipliers, one to each, from the spawner's pool.
class StackedMultiplierListWidget final : public Component {
public:
    void SetData(AddedScoreMultipliers multipliers);

private:
    VORN_REFLECTED;

    Ref<UIElementSpawner> _spawner;
    Ref<ScoreMultiplierInfoWidget> _baseTemplate;
    Ref<ScoreMultiplierInfoWidget> _eventMultiplierTemplate;
    bool _deactivateOnEmpty = false;
    // The rows now spawned, kept so that the next `SetData` can give them back.
    std::vector<Ref<ScoreMultiplierInfoWidget>> _instantiatedMultipliers;
};

} // namespace VORN::Tarnox
