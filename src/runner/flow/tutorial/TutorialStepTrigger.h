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

} // namespace VORN::Tarnox
