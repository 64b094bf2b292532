/*
 * Turns ids into loaded icons and menu models, and picks the look for a currency amount, a reward
 * type or an icon id. An addressable set formats its addresses, loads them through one loader
 * group and fills `Icon` and `MenuModel` in `Finish`, before it tells its caller. The seasonal
 * sets change just the id put into the formats, looked up through `SavedSeason` at each call.
 * `CurrencyVisuals` and `AddressableRewardVisuals` start such loads and pass on their outcome. The
 * icon and model of an addressable set are therefore of use only after `ReloadAssets` has
 * reported.
 */
#include "ui/images/ItemVisuals.h"

#include "content/assets/AssetLoaderGroup.h"
#include "content/gamedata/GameDataManager.h"
#include "core/EngineLog.h"
#include "core/Format.h"
#include "core/Reflect.h"
#include "engine/render/Sprite.h"
#include "profile/ProfileManager.h"
#include "records/AppManagers.h"
#include "records/events/HuntData.h"
#include "records/events/SeasonHuntModel.h"

namespace VORN::Tarnox {
namespace {

/// The season of the player's saved progress in the installed game data; null when there is none.
const SeasonHuntData* SavedSeason() {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current;
    const GameDataManager& data = GameDataManager::Instance();
    // An empty time slot id is refused here, because it would otherwise match a season whose own
    // id is empty.
    if (!profile || !profile->SeasonHunt || profile->SeasonHunt->CurrentTimeSlotId.empty() || !data.HasDataObject())
        return nullptr;
    const Shared<HuntData> hunts = data.Hunts();
    if (!hunts)
        return nullptr;
    // The result is a borrowed pointer into the game data, not a share in it. Both callers copy a
    // string out of it at once and don't keep it.
    for (const Shared<SeasonHuntData>& season : hunts->SeasonHunts)
        if (season && season->TimeSlotId == profile->SeasonHunt->CurrentTimeSlotId)
            return season.get();
    return nullptr;
}

} // namespace

// Falls back to `DefaultId` both without a season and for a season that names no visuals, so the
// formats never get an empty id here.
std::string AddressableSeasonalCurrencyVisualSet::GetVisualsId() const {
    const SeasonHuntData* season = SavedSeason();
    return season && !season->CurrencyVisualsId.empty() ? season->CurrencyVisualsId : std::string(DefaultId);
}

std::string AddressableSeasonHuntTokenVisualSet::GetVisualsId() const {
    const SeasonHuntData* season = SavedSeason();
    return season && !season->SeasonTokenId.empty() ? season->SeasonTokenId : std::string(DefaultId);
}

void AddressableItemVisualSet::ReloadAssets(Delegate<bool> onDoneLoading) {
    _onDoneLoading = std::move(onDoneLoading);
    // The group is made once and reused, so its two handlers are added once and `Finish` isn't
    // called twice for one load after several reloads.
    if (!_assetLoader) {
        _assetLoader = New<AbstractAssetLoaderGroup>(this);
        _assetLoader->OnRequestsSuccess.Add(this, [this] { Finish(true); });
        _assetLoader->OnRequestsError.Add(this, [this] { Finish(false); });
    }
    _assetLoader->ReleaseAll();
    // The addresses are kept as they were registered. `Finish` must look the assets up by these,
    // since asking `GetVisualsId` again could give another id if the season changed during the
    // load.
    _currentIconAddress = GetCurrentIconAddress();
    _currentMenuModelAddress = GetCurrentMenuAddress();
    _assetLoader->Register<Sprite>(_currentIconAddress);
    if (!_currentMenuModelAddress.empty())
        _assetLoader->Register<SceneObject>(_currentMenuModelAddress);
    _assetLoader->Load();
}

// Both fields are reset first, so a failed load, or a set without a model, keeps nothing from the
// load before.
void AddressableItemVisualSet::Finish(bool success) {
    Icon = nullptr;
    MenuModel = nullptr;
    if (success) {
        // `shared_from_this` joins the sprite's existing ownership; a new shared pointer made from
        // the bare sprite would count separately and delete it twice.
        Icon =
            std::static_pointer_cast<Sprite>(_assetLoader->GetAsset<Sprite>(_currentIconAddress)->shared_from_this());
        if (!_currentMenuModelAddress.empty())
            MenuModel = _assetLoader->GetAsset<SceneObject>(_currentMenuModelAddress);
    } else {
        const auto named = [](const std::string& address) { return address.empty() ? "null" : address; };
        EngineLog::Error(Format("Failed to load visuals with ids: {0} (Icon) and / or {1} (Model) ",
                                named(_currentIconAddress), named(_currentMenuModelAddress)));
    }
    // Comes last, so that the callback already finds the new icon and model in place.
    _onDoneLoading(success);
}

// Releases through the group alone; `Icon` and `MenuModel` are not reset here but at the next
// `Finish`.
void AddressableItemVisualSet::CleanupAssets() {
    if (_assetLoader)
        _assetLoader->ReleaseAll();
}

// False as well before the first `ReloadAssets`, when there is no group yet.
bool AddressableItemVisualSet::IsComplete() const {
    return _assetLoader && _assetLoader->IsFullyLoaded();
}

// With a format like "coins/{0}" and the id "event_coin_purple" this gives
// "coins/event_coin_purple". A plain set passes an empty id, so its format should be the whole
// address.
std::string AddressableItemVisualSet::GetCurrentIconAddress() const {
    return Format(_iconAddressFormat, GetVisualsId());
}

std::string AddressableItemVisualSet::GetCurrentMenuAddress() const {
    return Format(_menuModelAddressFormat, GetVisualsId());
}

Shared<Sprite> IconCollection::GetIcon(std::string_view id) const {
    // A linear search in which the first of several equal ids wins. An entry that is found but has
    // no sprite gives null without the warning.
    if (const auto found = std::ranges::find(Icons, id, &IDReferencedIcon::Id); found != Icons.end())
        return found->Icon;
    EngineLog::Warning(Format("No icon found for id {0} in collection {1}", id, Name()));
    return nullptr;
}

// With packs for 0 to 100 and 100 to 500, an amount of 100 gets the first and 101 the second, as a
// range leaves out its start. 501 gets the last pack, while 0 fits none and gives null. The last
// pack must therefore be the one with the highest range. The pointer leads into `Packs` and
// doesn't outlast a change of that vector.
const CurrencyPackVisuals* CurrencyVisuals::GetPackVisuals(int amount) const {
    for (const CurrencyPackVisuals& pack : Packs) {
        if (pack.IsInRange(amount))
            return &pack;
    }
    return !Packs.empty() && amount > Packs.back().CurrencyRange.End() ? &Packs.back() : nullptr;
}

std::vector<Shared<AddressableItemVisualSet>> CurrencyVisuals::AddressableSets() const {
    std::vector sets{Visuals.As<AddressableItemVisualSet>()};
    for (const CurrencyPackVisuals& pack : Packs)
        sets.push_back(pack.Visuals.As<AddressableItemVisualSet>());
    // Drops the nulls, which stand for sets that are missing or not addressable.
    std::erase_if(sets, std::logical_not());
    return sets;
}

void CurrencyVisuals::PreloadAssets(Delegate<Tarnox::CurrencyType> onDone) {
    const std::vector sets = AddressableSets();
    // The full count is set before any load starts. Counting up inside the loop could reach zero
    // too early if a load ended at once. The callbacks share the counter, as it must outlive this
    // call.
    const auto waiting = std::make_shared<size_t>(sets.size());
    for (const Shared<AddressableItemVisualSet>& set : sets) {
        set->ReloadAssets({this, [this, waiting, onDone] {
                               // The success flag is not looked at, so a set that failed counts as
                               // done too. With three sets the third to end brings the counter to
                               // 0 and reports.
                               if (--*waiting == 0)
                                   onDone(CurrencyType);
                           }});
    }
}

void CurrencyVisuals::CleanupAssets() {
    for (const Shared<AddressableItemVisualSet>& set : AddressableSets())
        set->CleanupAssets();
}

void AddressableRewardVisuals::PreloadAssets(Delegate<Tarnox::RewardType> onDone) {
    _onAssetsRefreshedCallback = std::move(onDone);
    // Asked through the virtual method, so a derived class can supply its own set while loading
    // and cleanup stay the same.
    const Shared<AddressableItemVisualSet> set = VisualSet();
    if (!set)
        return;
    set->ReloadAssets({this, [this](bool success) {
                           if (success && _onAssetsRefreshedCallback)
                               _onAssetsRefreshedCallback(RewardType);
                       }});
}

void AddressableRewardVisuals::CleanupAssets() {
    if (const Shared<AddressableItemVisualSet> set = VisualSet())
        set->CleanupAssets();
}

VORN_REFLECT(ItemVisualSet) {
    FIELDS(Icon, MenuModel);
}
// Just the formats are reflected; the group, the callback and the current addresses are state of a
// running load.
VORN_REFLECT(AddressableItemVisualSet, ItemVisualSet) {
    FIELDS(_iconAddressFormat, _menuModelAddressFormat);
}
VORN_REFLECT(AddressableSeasonalCurrencyVisualSet, AddressableItemVisualSet) {}
VORN_REFLECT(AddressableSeasonHuntTokenVisualSet, AddressableItemVisualSet) {}
VORN_REFLECT(IDReferencedItemVisuals, DataAsset) {
    FIELDS(ID, ItemVisualSet);
}
VORN_REFLECT(LootboxVisuals, IDReferencedItemVisuals) {}
VORN_REFLECT(TrophyVisuals, IDReferencedItemVisuals) {}
VORN_REFLECT(ScoreMultiplierItemVisual) {
    FIELDS(ScoreMultiplierType, VisualSet, Id);
}
VORN_REFLECT(IDReferencedIcon) {
    FIELDS(Id, Icon);
}
VORN_REFLECT(IconCollection, DataAsset) {
    FIELD(Icons);
}
VORN_REFLECT(CurrencyPackVisuals) {
    FIELDS(CurrencyRange, Visuals);
}
VORN_REFLECT(CurrencyVisuals, DataAsset) {
    FIELDS(CurrencyType, CustomFormat, ShowIconWithAmount, Visuals, Packs);
}
VORN_REFLECT(AddressableRewardVisuals, DataAsset) {
    FIELDS(RewardType, _visualSet);
}
// `VisualSet` returns this field here, so the inherited `_visualSet` has no effect on what this
// class loads.
VORN_REFLECT(AddressableSeasonHuntTokenRewardVisuals, AddressableRewardVisuals) {
    FIELD(_itemVisualSet);
}

} // namespace VORN::Tarnox
