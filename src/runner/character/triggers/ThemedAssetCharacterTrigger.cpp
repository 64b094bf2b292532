/*
 * Connects to an outside trigger when the themed asset spawns, disconnects when it despawns, and
 * raises its own enter event for the entries in between. Exits are not passed on.
 */
#include "runner/character/triggers/ThemedAssetCharacterTrigger.h"

#include "core/EngineLog.h"
#include "runner/character/motor/CharacterMotor.h"
#include "runner/world/themes/Theme.h"

namespace VORN::Tarnox {

void ThemedAssetCharacterTrigger::OnCreate() {
    if (!_asset) {
        EngineLog::Error("Missing ThemedAsset reference");
        return;
    }
    _asset->OnAssetSpawned.Add(this, &ThemedAssetCharacterTrigger::Attach);
    _asset->OnAssetDespawned.Add(this, &ThemedAssetCharacterTrigger::Detach);
}

void ThemedAssetCharacterTrigger::Attach() {
    // Dropping the former trigger first keeps a second spawn without a despawn from relaying
    // entries twice, and leaves null if the search fails.
    Detach();
    // The search begins at the asset's parent, not at this component's own place in the hierarchy.
    if (const Transform* place = _asset->GetTransform().Parent()) {
        _trigger = place->Owner().GetComponentInParent<TriggerBase>();
    }
    if (!_trigger) {
        const Transform* parent = GetTransform().Parent();
        EngineLog::Error(
            "ThemedAsset " + Name() +
            " is spawned on in a hiearchy that does not have a TriggerBase: Parent=" + (parent ? parent->Name() : ""));
        return;
    }
    _trigger->OnCharacterEnter.Add(this, &ThemedAssetCharacterTrigger::Relay);
}

void ThemedAssetCharacterTrigger::Detach() {
    if (const auto trigger = std::exchange(_trigger, nullptr)) {
        trigger->OnCharacterEnter.RemoveAll(this);
    }
}

void ThemedAssetCharacterTrigger::Relay(Ref<CharacterMotor> motor) {
    // The subscription outlasts a deactivation, so entries are filtered here.
    if (Owner().ActiveInHierarchy()) {
        OnCharacterEnter.Raise(motor);
    }
}

VORN_REFLECT(ThemedAssetCharacterTrigger, TriggerBase) {
    FIELD(_asset);
}

} // namespace VORN::Tarnox
