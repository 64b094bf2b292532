/*
 * Declares the board controller used for runs. It supplies the run additions through the
 * PurposeAdditions override, and offers the animation data either for the active configurations or
 * for a set the caller passes in.
 */
#pragma once

#include "meta/crew/animation/AnimatorStateConstraints.h"
#include "meta/crew/animation/HoverboardAnimationData.h"
#include "meta/crew/display/BoardAddition.h"
#include "meta/crew/display/BoardController.h"
#include "meta/crew/display/BoardUpgradeConfig.h"
#include "meta/crew/display/MenuModelTransformOffset.h"

namespace VORN::Tarnox {

class RunBoardController final : public BoardController {
public:
    Ref<HoverboardAnimationData> GetRunAnimationData() const { return GetRunAnimationData(_activeConfigs); }
    Ref<HoverboardAnimationData> GetRunAnimationData(const BoardUpgradeConfigs& configs) const;

private:
    VORN_REFLECTED;

    // Returns a reference into the configuration, not a copy, so it is valid only as long as that
    // configuration.
    const std::vector<BoardAddition>& PurposeAdditions(const BoardUpgradeConfig& config) const override {
        return config.RunAdditions;
    }

    Ref<HoverboardAnimationData> _runAnimationData;
};

} // namespace VORN::Tarnox
