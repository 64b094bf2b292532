#pragma once

#include "engine/scene/SceneObject.h"
#include "runner/session/PickupDecorationMapping.h"
#include <map>

namespace VORN::Tarnox {

/// Dresses pickups for an event's time slot. A pooled pickup is chosen once, when it is made, up to two days ahead;
/// what it wears is put on or taken off when a run starts. Reached as `AppManagers::PickupDecorations()`.
class PickupDecorationManager : public Trackable {
public:
    static constexpr int MinHoursToBeSoon = 48;

    void Initialize();
    void SetMapping(const std::vector<PickupDecorationMapping>& mappings);
    /// Whether that pickup was chosen; if so, remove it before `parent` is gone.
    bool AddPickup(Ref<Transform> parent, const std::string& pickupId);
    void RemovePickup(Ref<Transform> parent, const std::string& pickupId);
    void UpdateDecorations();

private:
    /// All that is known of one pickup id.
    struct PickupDecoration {
        void Decorate();
        void Clean();

        Ref<SceneObject> Template;
        bool IsHappening = false;
        bool IsHappeningSoon = false;
        float ActivationChance = 0;
        bool Activated = false;
        std::vector<std::pair<Ref<Transform>, Ref<SceneObject>>> Instances; ///< Each parent, and what it wears now.
    };

    void OnGameDataProcess();

    std::map<std::string, PickupDecoration> _decorationMap;
    bool _anyHappening = false;
    bool _anyActive = false;
};

} // namespace VORN::Tarnox
