#pragma once

#include "engine/scene/Component.h"
#include "runner/flow/tutorial/TutorialSystem.h"

namespace VORN::Tarnox {

/// Tells the tutorial that the runner has come as far as one of its steps. Wire a trigger to `Trigger`.
class TutorialStepTrigger final : public Component {
public:
    void Trigger();

private:
    VORN_REFLECTED;

    TutorialStep _step = TutorialStep::Started;
};

/// A place that the tutorial takes the runner back to after a crash. Wire a trigger to `OnCharacterEnter`.
class TutorialCheckpoint final : public Component {
public:
    void OnCharacterEnter();

private:
    VORN_REFLECTED;

    void OnEnable() override;

    bool _isInitialPoint = false; ///< Counts as reached as soon as it is placed.
};

} // namespace VORN::Tarnox
