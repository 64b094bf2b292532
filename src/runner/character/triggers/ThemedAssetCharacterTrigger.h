#pragma once

#include "runner/character/triggers/TriggerBase.h"

namespace VORN::Tarnox {

class ThemedAsset;

/// Inside a city's template: passes on the entries of the nearest trigger above the place where it is spawned.
class ThemedAssetCharacterTrigger final : public TriggerBase {
private:
    VORN_REFLECTED;

    void OnCreate() override;
    void Attach();
    void Detach();
    void Relay(Ref<CharacterMotor> motor);

    Ref<ThemedAsset> _asset;
    Ref<TriggerBase> _trigger; ///< While spawned.
};

} // namespace VORN::Tarnox
