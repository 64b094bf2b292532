/*
 * Holds one loader and one spawned board at a time; a new request replaces the first, and its
 * success replaces the second.
 */
#pragma once

#include "engine/scene/Component.h"
#include "meta/crew/animation/CharacterAnimationEventHandler.h"
#include "meta/crew/animation/CharacterAnimationEventType.h"
#include "meta/crew/animation/ICharacterAnimationEventListener.h"

namespace VORN::Tarnox {

class BoardController;
class HoverboardLoader;

/// Shows one board, without a rider, on its parent's layer.
class MenuHoverboardContainer final : public Component {
public:
    void ShowHoverboard(const std::string& boardId, const std::string& upgradeId);
    void HandleHoverboardSetFailed(const std::string& boardId);

private:
    VORN_REFLECTED;

    void HandleLoaded();

    Ref<Transform> _modelRoot;
    // Kept as a member because it must outlive ShowHoverboard: if it ended there, HandleLoaded
    // would not be called.
    Shared<HoverboardLoader> _loader;
    Ref<BoardController> _boardController;
};

} // namespace VORN::Tarnox
