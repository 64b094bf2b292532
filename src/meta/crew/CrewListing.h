#pragma once

#include "meta/crew/AvailableItems.h"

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

/// Ahead of those of equal priority.
template <class Item>
void InsertByPriority(std::vector<Shared<Item>>& items, const Shared<Item>& item) {
    items.insert(items.begin(), item);
    SortByPriority(items);
}

} // namespace CrewListing

} // namespace VORN::Tarnox
