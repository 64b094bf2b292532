/*
 * Shows tooltips once a slice is first fully shown and takes them down when it is hidden.
 * TryShowTooltips matches a context's entries to the locations that behaviours have registered,
 * checks cooldown and requirements, and hands the rest to ForceShowTooltip, which spawns a pooled
 * instance of the mapped template. Shown instances stay in one list until HideMe removes them and
 * returns them to the pool. Mappings and behaviours must be in place before their context is
 * shown.
 */
#include "meta/base/tooltips/TooltipManager.h"

#include "content/gamedata/GameDataManager.h"
#include "foundation/pooling/SpawnPool.h"
#include "meta/base/tooltips/GenericTooltip.h"
#include "meta/base/tooltips/TooltipBehavior.h"
#include "meta/base/tooltips/TooltipMapping.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppCore.h"
#include "records/menus/UISeenModel.h"
#include "records/requirements/RequirementsFactory.h"
#include "records/time/AppTime.h"
#include "ui/UIManager.h"
#include "ui/navigation/Slice.h"

namespace VORN::Tarnox {

void TooltipManager::Initialize() {
    Slice::OnAnyFirstFullyShown.Add(this, &TooltipManager::TryShowTooltips);
    Slice::OnAnyHidden.Add(this, &TooltipManager::HideTooltips);
}

// Adds to the mappings already there. An identifier given again takes the later template.
void TooltipManager::SetMapping(std::span<const TooltipMapping> mappings) {
    for (const TooltipMapping& mapping : mappings)
        _mappings[mapping.ID] = mapping.Tooltip;
}

void TooltipManager::RegisterMe(TooltipBehavior& behaviour) {
    _activeBehaviors[behaviour.TooltipLocation] = &behaviour;
}

void TooltipManager::UnregisterMe(const TooltipBehavior& behaviour) {
    if (_activeBehaviors.ValueOr(behaviour.TooltipLocation).Get() == &behaviour)
        _activeBehaviors.erase(behaviour.TooltipLocation);
}

void TooltipManager::TryShowTooltips(const std::string& contextName) {
    const auto communication = GameDataManager::Instance().IngameCommunication();
    const TooltipContext* context = communication ? communication->Tooltips.Find(contextName) : nullptr;
    if (!context)
        return;

    // Entries are taken in order, so the first that can be shown claims its location and later
    // ones there are passed over. With a limit of 2, the loop ends once two locations are used.
    std::set<TooltipLocation> used;
    for (const TooltipEntry& entry : context->Entries) {
        const Ref<TooltipBehavior> behaviour = _activeBehaviors.ValueOr(entry.Location);
        if (used.contains(entry.Location) || !behaviour || !CanShow(entry))
            continue;

        const auto data = GenericTooltip::CreateData(TooltipLocalesRaw(entry.Locale), entry.Anchor);
        // The context name lets HideTooltips find this tooltip again; the id and location let
        // MarkAsSeen start its cooldown.
        data->ContextName = contextName;
        data->Id = entry.Id;
        data->Location = entry.Location;
        // An entry has one text, which is not enough for every template.
        if (const Ref<TooltipTemplate> look = _mappings.ValueOr(entry.Identifier); look && !look->Accepts(data))
            continue;

        ForceShowTooltip(entry.Identifier, behaviour->AnchorPoint(), behaviour->Container(), data);
        used.insert(entry.Location);
        if (std::ssize(used) >= context->MaxTooltipsPerSession)
            return;
    }
}

bool TooltipManager::CanShow(const TooltipEntry& entry) const {
    // The cooldown is in hours. With 24, a tooltip seen at 10:00 is held back until 10:00 the next
    // day and may show from that moment on. One never seen depends on its requirements alone.
    const DateTime* lastSeen = AppManagers::Profiles().Current->UISeen->LastSeenTooltipIds.Find(entry.Id);
    if (lastSeen && AppCore::Time().ClientTime() < lastSeen->AddHours(entry.Cooldown))
        return false;
    return RequirementsFactory::Validate(entry.Requirements, true);
}

int TooltipManager::ForceShowTooltip(TooltipIdentifier identifier, Transform& anchorPoint, Transform& container,
                                     Shared<TooltipData> data) {
    const Ref<TooltipTemplate> look = _mappings.ValueOr(identifier);
    if (!look)
        return -1;
    // Ids start at 1 and go back to 1 on reaching the largest int, so none can be mistaken for the
    // -1 above.
    if (++TooltipInstanceId == std::numeric_limits<int>::max())
        TooltipInstanceId = 1;

    // Spawned under the anchor first, because ReParentTo takes the current parent as the transform
    // to follow.
    const Ref<TooltipTemplate> tooltip = UIManager::Instance()->TooltipSpawnPool->Spawn(look, &anchorPoint);
    tooltip->GetTransform().SetLocalPosition(Vec3(0));
    tooltip->GetTransform().SetLocalScale(Vec3(1));
    tooltip->ReParentTo(container);
    tooltip->Initialize(std::move(data));
    tooltip->TooltipInstanceId = TooltipInstanceId;
    _activeTooltips.push_back(tooltip);
    return TooltipInstanceId;
}

void TooltipManager::MarkAsSeen(const TooltipBehavior& behaviour, bool remove) {
    for (const Ref<TooltipTemplate>& tooltip : NewestFirst()) {
        if (tooltip->Location() != behaviour.TooltipLocation)
            continue;
        // Tooltips without an id have no cooldown to record, but can still be hidden below.
        if (const std::string id = tooltip->TooltipId(); !id.empty())
            AppManagers::Profiles().Current->UISeen->MarkTooltipAsSeen(id, AppCore::Time().ClientTime());
        if (remove)
            tooltip->HideMe();
    }
}

void TooltipManager::HideTooltips(const std::string& contextName) {
    for (const Ref<TooltipTemplate>& tooltip : NewestFirst()) {
        if (tooltip->ContextName() == contextName)
            tooltip->HideMe();
    }
}

void TooltipManager::HideTooltip(int instanceId) {
    const auto tooltips = NewestFirst();
    if (const auto found = std::ranges::find(tooltips, instanceId, &TooltipTemplate::TooltipInstanceId);
        found != tooltips.end())
        (*found)->HideMe();
}

void TooltipManager::HideMe(Ref<TooltipTemplate> tooltip) {
    // Only a tooltip still in the list is despawned, so hiding one twice returns it to the pool
    // once.
    if (std::erase(_activeTooltips, tooltip) > 0)
        UIManager::Instance()->TooltipSpawnPool->Despawn(&tooltip->GetTransform());
}

std::vector<Ref<TooltipTemplate>> TooltipManager::NewestFirst() {
    // Drops references that have become null, so callers can use each entry without a check.
    std::erase_if(_activeTooltips, [](const Ref<TooltipTemplate>& tooltip) { return !tooltip; });
    return {_activeTooltips.rbegin(), _activeTooltips.rend()};
}

} // namespace VORN::Tarnox
