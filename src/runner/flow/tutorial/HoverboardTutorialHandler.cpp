/*
 * Chooses between the forced and the regular board lesson once, at creation, so a later change of
 * the game data has no effect on an existing object.
 */
#include "runner/flow/tutorial/HoverboardTutorialHandler.h"

#include "content/gamedata/GameDataManager.h"
#include "content/gamedata/GeneralData.h"

namespace VORN::Tarnox {

void HoverboardTutorialHandler::OnCreate() {
    const auto general = GameDataManager::Instance().General();
    // Missing game data counts as not forced, so exactly one of the two versions is active.
    const bool forced = general && general->ForceTutorialHoverboardInteraction;
    _forcedTutorialElement->SetActive(forced);
    _regularTutorialElement->SetActive(!forced);
}

VORN_REFLECT(HoverboardTutorialHandler, Component) {
    FIELDS(_forcedTutorialElement, _regularTutorialElement);
}

} // namespace VORN::Tarnox
