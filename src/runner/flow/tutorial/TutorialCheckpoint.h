#pragma once

#include "engine/scene/Component.h"

namespace VORN::Tarnox {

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
