#pragma once

namespace VORN::Tarnox {

class PopupManager;

/// Hands the popup queue the conditions and openings of the features' own popups: the challenges', the rewarded ones,
/// the cross promotion, the store's trial items, promotions and offers, the calendar, the season and the day's event.
/// Once, right after `PopupManager::Initialize`.
void RegisterFeaturePopups(PopupManager& popups);

} // namespace VORN::Tarnox
