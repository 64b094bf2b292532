#pragma once

#include "core/OrderedMap.h"
#include "core/Ref.h"
#include "meta/base/tooltips/TooltipMapping.h"
#include "records/menus/TooltipEntry.h"
#include "records/menus/UserIngameCommunicationData.h"

#include <span>

namespace VORN {
class Transform;
} // namespace VORN

namespace VORN::Tarnox {

class TooltipBehavior;
class TooltipTemplate;
struct TooltipData;

/// Shows the speech bubbles that game data gives each screen, and those that widgets ask for. Reached as
/// `AppManagers::Tooltips()`.
class TooltipManager : public Trackable {
public:
    /// From now on a slice's tooltips come and go with it.
    void Initialize();
    void SetMapping(std::span<const TooltipMapping> mappings);

    void RegisterMe(TooltipBehavior& behaviour);
    /// Leaves alone a newer behaviour that has taken the location over.
    void UnregisterMe(const TooltipBehavior& behaviour);

    /// The context's entries that are due, one to a location.
    void TryShowTooltips(const std::string& contextName);
    bool CanShow(const TooltipEntry& entry) const;
    /// Gives the id to hide it by, or -1 when no template is mapped.
    int ForceShowTooltip(TooltipIdentifier identifier, Transform& anchorPoint, Transform& container,
                         Shared<TooltipData> data);

    /// Starts the cool-down of the tooltips at the behaviour's location.
    void MarkAsSeen(const TooltipBehavior& behaviour, bool remove);
    void HideTooltips(const std::string& contextName);
    void HideTooltip(int instanceId);
    void HideMe(Ref<TooltipTemplate> tooltip);

private:
    /// A copy, so that hiding may go on while it is walked.
    std::vector<Ref<TooltipTemplate>> NewestFirst();

    static inline int TooltipInstanceId = 0;

    OrderedMap<TooltipLocation, Ref<TooltipBehavior>> _activeBehaviors;
    OrderedMap<TooltipIdentifier, Ref<TooltipTemplate>> _mappings;
    std::vector<Ref<TooltipTemplate>> _activeTooltips; ///< Oldest first.
};

} // namespace VORN::Tarnox
