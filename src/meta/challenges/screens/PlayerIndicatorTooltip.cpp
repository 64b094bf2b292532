/*
 * Fills one shared bubble with a player's name and score and moves it to the tapped marker, using
 * the remembered player to decide between opening and closing.
 */
#include "meta/challenges/screens/PlayerIndicatorTooltip.h"

#include "core/Reflect.h"
#include "engine/ui/text/TextLabel.h"
#include "records/AppManagers.h"
#include "records/accounts/ChallengeMetaPlayer.h"
#include "records/accounts/MetaPlayer.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/text/RichTextLocalized.h"

namespace VORN::Tarnox {

void PlayerIndicatorTooltip::ToggleToolTip(const Shared<ChallengeMetaPlayer>& player, const Ref<Transform>& root) {
    if (!player)
        return;
    // Players are compared by uid, so another object for the same player also closes the bubble.
    // Forgetting the player here lets the next tap open it again.
    if (_player && _player->uid == player->uid) {
        Owner().SetActive(false);
        _player = nullptr;
        return;
    }
    Owner().SetActive(true);
    _player = player;
    // The lambda holds its own reference to the player, so the name can still be resolved after
    // the bubble has moved on to another.
    if (_nameText)
        _nameText->SetText([player] {
            return player->IsMe ? LocalizationHelper::GetGenericChallengeText("myScore")
                                : LocalizationHelper::GetMetaPlayerName(*player);
        });
    if (_scoreText)
        _scoreText->SetText(AppManagers::Localization().FormatNumber(player->Score));
    if (root)
        GetTransform().SetPosition(root->Position());
}

void PlayerIndicatorTooltip::Hide() {
    Owner().SetActive(false);
}

VORN_REFLECT(PlayerIndicatorTooltip, Component) {
    FIELDS(_nameText, _scoreText);
}

} // namespace VORN::Tarnox
