/*
 * Declares the board controller for thumbnails, which supplies its own per-screen offsets and
 * picks the thumbnail additions of an upgrade configuration.
 */
#pragma once

#include "meta/crew/animation/AnimatorStateConstraints.h"
#include "meta/crew/animation/HoverboardAnimationData.h"
#include "meta/crew/display/BoardAddition.h"
#include "meta/crew/display/BoardController.h"
#include "meta/crew/display/BoardUpgradeConfig.h"
#include "meta/crew/display/MenuModelTransformOffset.h"

namespace VORN::Tarnox {

class ThumbnailBoardController final : public BoardController {
public:
    // The span views _screenOffsets, so it must not outlive this controller or a change to the
    // vector's size.
    std::span<const MenuModelTransformOffset> Offsets() const override { return _screenOffsets; }

private:
    VORN_REFLECTED;

    const std::vector<BoardAddition>& PurposeAdditions(const BoardUpgradeConfig& config) const override {
        return config.ThumbnailAdditions;
    }

    std::vector<MenuModelTransformOffset> _screenOffsets;
};

} // namespace VORN::Tarnox
