/*
 * Declares a prop that lives as a component and listens to the model it is fixed to. Initialize
 * and Refresh both subscribe, and Cleanup unsubscribes, so events reach the handlers between those
 * calls.
 */
#pragma once

#include "engine/scene/Component.h"
#include "meta/crew/animation/CharacterAnimationEventHandler.h"
#include "meta/crew/animation/CharacterAnimationEventType.h"
#include "meta/crew/animation/ICharacterAnimationEventListener.h"
#include "meta/crew/model/CharacterGraphics.h"
#include "meta/crew/model/ICharacterAnimationProp.h"

namespace VORN::Tarnox {

/// Answers the model's animation events with responses wired in data.
class PropAnimationEventListener final : public Component,
                                         public ICharacterAnimationProp,
                                         public ICharacterAnimationEventListener {
public:
    // Refresh clears any earlier subscription itself, so first use needs no separate path.
    void Initialize(CharacterGraphics& graphics) override { Refresh(graphics); }
    void Refresh(CharacterGraphics& graphics) override;
    void Cleanup() override;
    void OnEventTriggered(Ref<CharacterAnimationEventType> eventType) override;

private:
    VORN_REFLECTED;

    std::vector<CharacterAnimationEventHandler> _eventHandlers;
    // The model last subscribed to. It is null until the first Refresh, which is why Cleanup tests
    // it.
    Ref<CharacterGraphics> _characterGraphics;
};

} // namespace VORN::Tarnox
