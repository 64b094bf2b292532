#include "meta/economy/DataProcessor.h"

#include "content/gamedata/GameDataManager.h"
#include "core/Math.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/crew/BoardsManager.h"
#include "meta/crew/CharactersManager.h"
#include "meta/economy/PromotionStrategies.h"
#include "meta/economy/ShopManager.h"
#include "meta/events/hunts/CharacterHuntManager.h"
#include "meta/events/live/LiveEventsManager.h"
#include "meta/events/live/MutatorManager.h"
#include "meta/multipliers/ScoreMultiplierManager.h"
#include "meta/scheduler/SchedulerManager.h"
#include "profile/ProfileManager.h"
#include "records/AppManagers.h"
#include "records/economy/LootTableData.h"
#include "records/requirements/RequirementsFactory.h"

namespace VORN::Tarnox {

namespace {

const Log& Logger() {
    return AppLegacyLoggers::Instance().Meta;
}

void AddProductToGroup(const Shared<ProductData>& product, const Shared<ProductGroupData>& group,
                       ProductOrigin origin) {
    if (!product || !group || group->ContainsProduct(product))
        return;
    group->Products().push_back(product);
    product->Origin = origin;
}

/// An entry that an event's override put in a table, with the one it took the place of.
struct ReplacedLootEntry {
    std::weak_ptr<LootTableData> Table;
    size_t Position = 0;
    Shared<LootTableEntryData> Original;
    Shared<LootTableEntryData> Replacement;
};

/// What the last processing changed, so that the next can take it back before applying the events then on.
std::vector<ReplacedLootEntry>& ReplacedLootEntries() {
    static std::vector<ReplacedLootEntry> replaced;
    return replaced;
}

/// Puts back, latest first, each entry that is still the event's; a table of newer game data is left alone.
void RestoreLootTableOverrides() {
    std::vector<ReplacedLootEntry>& replaced = ReplacedLootEntries();
    for (auto change = replaced.rbegin(); change != replaced.rend(); ++change) {
        const std::shared_ptr<LootTableData> table = change->Table.lock();
        if (table && change->Position < table->Entries.size() &&
            table->Entries[change->Position] == change->Replacement)
            table->Entries[change->Position] = change->Original;
    }
    replaced.clear();
}

/// The table keeps the change until the next processing restores it.
void ApplyLootTableOverride(const LootTableOverride& change) {
    const auto table = GameDataManager::Instance().LootTables()->GetLootTableData(change.LootTableId);
    if (!table || change.ToOverrideWith.size() < change.ToOverride.size()) {
        Logger().ErrorFormat("The override of the loot table {0} names no table, or lacks replacements.",
                             change.LootTableId);
        return;
    }
    for (size_t index = 0; index < change.ToOverride.size(); ++index) {
        if (!change.ToOverride[index] || !change.ToOverrideWith[index])
            continue;
        for (size_t position = 0; position < table->Entries.size(); ++position) {
            Shared<LootTableEntryData>& entry = table->Entries[position];
            if (!entry || !(*entry == *change.ToOverride[index]))
                continue;
            ReplacedLootEntries().push_back({table, position, entry, change.ToOverrideWith[index]});
            entry = change.ToOverrideWith[index];
        }
    }
}

void ApplyLiveEvent(const LiveEventInstance& event) {
    if (event.Data->SpawnSetData)
        AppManagers::LiveEvents().EventSpawnSets.push_back(event.Data->SpawnSetData);
    for (const MutatorData& mutator : event.Data->Mutators)
        AppManagers::Mutators().AddMutator(mutator);
    for (const auto& change : event.Data->LootTableOverrides)
        ApplyLootTableOverride(*change);

    const auto occurrence = event.GetCurrentOccurrenceData();
    if (!occurrence)
        return;
    for (const AddProductToGroupData& addition : occurrence->ProductToGroups) {
        // A key resolves to the authored group, while the shop reads its working copy.
        AddProductToGroup(addition.Product(), addition.Group(), ProductOrigin::Event);
        AddProductToGroup(addition.Product(), GameDataManager::Instance().Shop()->GetProductGroup(addition.GroupId),
                          ProductOrigin::Event);
    }
    for (const auto& multiplier : occurrence->Multipliers)
        AppManagers::ScoreMultiplier().AddEventScoreMultiplier(event.EventId, *multiplier);
    if (occurrence->CharacterSetSelection)
        AppManagers::CharacterHunt().ApplyEventData(*occurrence->CharacterSetSelection, event.TimeSlot, event.EventId);
}

void ProcessLiveEvents() {
    // An event that has ended takes its mutators and jackpots with it.
    AppManagers::Mutators().DisableAll();
    RestoreLootTableOverrides();
    AppManagers::LiveEvents().EventSpawnSets.clear();
    AppManagers::ScoreMultiplier().ClearContentMultipliers();
    AppManagers::CharacterHunt().ClearEventData();
    AppManagers::LiveEvents().FindEventsHappening();
    for (const auto& [id, event] : AppManagers::LiveEvents().GetEventsHappening())
        ApplyLiveEvent(*event);
}

/// The first sale to reach a product wins.
void ApplyIndividualSale(const Shared<ProductData>& product, const SalesData& sale) {
    if (!product || product->ProductSalesInfo || product->IsDynamic || !product->Cost)
        return;
    const Shared<Currency> price = product->Cost;
    ProductSalesInfo info{sale.TimeSlot->ID, nullptr, price};
    if (sale.DiscountPrice) {
        info.Discount = static_cast<float>(price->Value);
        info.DiscountType = DiscountType::DiscountPrice;
        product->Cost = sale.DiscountPrice;
    } else if (sale.DiscountPercentage > 0) {
        info.Discount = sale.DiscountPercentage;
        info.DiscountType = DiscountType::DiscountPercentage;
        product->Cost =
            New<Currency>(price->CurrencyType, FloorToInt(sale.DiscountPercentage * static_cast<float>(price->Value)));
    } else if (sale.ReplacementProduct) {
        info.ReplacedPrice = nullptr;
        info.ReplacedProduct = New<ProductData>(*product);
        product->OverwriteProductContent(*sale.ReplacementProduct);
    } else {
        return;
    }
    product->ProductSalesInfo = New<ProductSalesInfo>(std::move(info));
}

void ProcessShopSales(std::vector<Shared<SalesData>> sales) {
    const ProductDataCollection& products = *GameDataManager::Instance().Products();
    std::ranges::stable_partition(sales, &SalesData::IsProductSale);
    for (const auto& sale : sales) {
        if (sale->IsProductSale()) {
            sale->ReplacementProduct = products.GetProduct(sale->ReplacementProductID);
            ApplyIndividualSale(products.GetProduct(sale->ProductID), *sale);
        } else if (const auto group = GameDataManager::Instance().Shop()->GetProductGroup(sale->ProductGroupID)) {
            for (const auto& product : group->Products())
                ApplyIndividualSale(product, *sale);
        }
    }
}

/// False when the promotion does not run.
bool Resolve(const Shared<ScheduledPromotionData>& scheduled, std::vector<Shared<SalesData>>& sales) {
    const auto data = GameDataManager::Instance().Promotions()->GetPromotionData(scheduled->ID);
    if (!data)
        Logger().ErrorFormat("The scheduled promotion {0} has no promotion data.", scheduled->ID);
    if (!data || !scheduled->InitTimeSlotData())
        return false;
    const TimeSlotStatus status = SchedulerManager::GetTimeSlotStatus(scheduled->TimeSlot());
    // An event-based slot may start with this very offer.
    if (!status.Happening && scheduled->TimeSlot()->TimeSlotType == TimeSlotType::Regular)
        return false;
    if (!RequirementsFactory::Validate(data->Requirements, true))
        return false;
    scheduled->InitPromotionData(data);
    ResolveProductSales(scheduled, sales, status);
    return true;
}

/// Lists a promoted character or board on the crew screens.
void JoinCrewGroup(const Shared<ProductData>& product, std::string_view groupId, ProductType productType,
                   RewardType itemType) {
    const auto group = GameDataManager::Instance().Shop()->GetProductGroup(groupId);
    if (product->ProductType == productType)
        AddProductToGroup(product, group, ProductOrigin::Promotion);
    else if (product->ProductType == ProductType::Bundle && product->ContainsItemOfType(itemType))
        AddProductToGroup(product, group, ProductOrigin::PromotionBundle);
}

void ProcessPromotions() {
    PromotionDataCollection& promotions = *GameDataManager::Instance().Promotions();
    promotions.CollectAllPromotions();
    ShopManager::CleanupResolvedPromotions();

    std::vector<Shared<SalesData>> sales;
    std::vector<Shared<ScheduledPromotionData>> resolved;
    OrderedMap<std::string, std::string> productPromotions;
    for (const auto& scheduled : promotions.AllPromotions) {
        if (!Resolve(scheduled, sales))
            continue;
        resolved.push_back(scheduled);
        for (const auto& product : scheduled->PromotionData->ProductsData) {
            productPromotions[product->Id] = scheduled->ID;
            JoinCrewGroup(product, CharactersManager::CharactersProductGroupId, ProductType::Character,
                          RewardType::Character);
            JoinCrewGroup(product, BoardsManager::BoardsProductGroupId, ProductType::Hoverboard,
                          RewardType::Hoverboard);
        }
    }
    AppManagers::Shop().SetNewProductPromotionMapping(std::move(productPromotions), std::move(resolved));
    ProcessShopSales(std::move(sales));
}

} // namespace

void DataProcessor::ProcessPreparedData() {
    GameDataManager::Instance().Shop()->CollectGroups();
    GameDataManager::Instance().Products()->CleanSalesInfo();
    ProcessLiveEvents();
    ProcessPromotions();
}

void DataProcessor::ProcessData() {
    ProcessInProgress = true;
    const Finally done([] { ProcessInProgress = false; });
    GameDataManager::Instance().DataObject()->RegisterReferences();
    ProcessPreparedData();
    GameDataManager::Instance().OnGameDataProcessed.Raise();
}

} // namespace VORN::Tarnox
