#pragma once

#include "core/Lists.h"
#include "meta/crew/ISkinnableItem.h"

namespace VORN::Tarnox {

// What the characters and boards managers do alike.
namespace CrewListing {

/// Why the shop group offers the item; `None` when it does not.
ItemAvailability AvailabilityInShop(const SkinnableItemData& item, std::string_view groupId);

/// Removes the badges that advertised a skin which is now owned.
void ClearNotifications(const Shared<ProductData>& product, const std::string& itemPath, const std::string& skinPath);

template <class Item>
void SortByPriority(std::vector<Shared<Item>>& items) {
    std::ranges::stable_sort(items, std::greater(), [](const auto& item) { return item->Data->Priority; });
}

/// Before the first item whose priority is the same or lower, else at the end. The rest keep their order, sorted or
/// not.
template <class Item>
void InsertByPriority(std::vector<Shared<Item>>& items, const Shared<Item>& item) {
    const auto place = std::ranges::find_if(
        items, [&](const Shared<Item>& listed) { return listed->Data->Priority <= item->Data->Priority; });
    items.insert(place, item);
}

/// Brings `listed` up to `catalogue`, a map from id to data: what became available comes in through
/// `make(data, availability)`, what stays available or owned takes the newer data, and the rest leaves. Then it is
/// sorted by priority and each item initialized with `products`.
template <class Item, class Catalogue, class IsAvailable, class Make>
void Refresh(std::vector<Shared<Item>>& listed, const Catalogue& catalogue, IsAvailable isAvailable, Make make,
             const ProductDataCollection& products) {
    for (const auto& [id, data] : catalogue) {
        const Shared<Item> item = FindBy(listed, &Item::ID, id);
        ItemAvailability availability = ItemAvailability::None;
        const bool available = isAvailable(*data, availability);
        if (available && !item)
            listed.push_back(make(data, availability));
        else if (item && (available || item->IsOwned()))
            item->Data = data;
        else if (item)
            std::erase(listed, item);
    }
    SortByPriority(listed);
    for (const auto& item : listed)
        item->Initialize(products);
}

} // namespace CrewListing

} // namespace VORN::Tarnox
