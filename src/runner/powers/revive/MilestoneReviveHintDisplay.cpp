/*
 * Adds pictures and colours to the base hint and picks its wording by what the provider holds. The
 * base's `UpdateVisuals` runs first and calls the text overrides here; images and colours follow.
 * Without milestone data the texts turn to those for a milestone already reached, and the images
 * are left as they were.
 */
#include "runner/powers/revive/MilestoneReviveHintDisplay.h"

#include "core/Reflect.h"
#include "meta/challenges/MilestoneProvider.h"
#include "meta/social/LeaderboardsManager.h"
#include "meta/social/widgets/ProfileImageLoaderWidget.h"
#include "profile/ProfileManager.h"
#include "records/AppManagers.h"
#include "records/accounts/MetaPlayer.h"
#include "ui/images/ImageLoader.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/schemas/MilestoneColorReceiver.h"

namespace VORN::Tarnox {

void MilestoneReviveHintDisplay::UpdateVisuals() {
    BaseReviveHintDisplay::UpdateVisuals();
    // The base has hidden the hint by now, but its early return does not end this method.
    if (!_provider)
        return;
    LoadImages();
    LoadSchema();
}

void MilestoneReviveHintDisplay::LoadImages() {
    if (!HasMilestoneData())
        return;
    // The list may hold fewer than two entries; a missing one then reads like an unset one.
    const auto picture = [this](size_t index) {
        return index < _profileImages.size() ? _profileImages[index] : Ref<ProfileImageLoaderWidget>();
    };
    if (const Ref<ProfileImageLoaderWidget> mine = picture(0))
        mine->SetData(AppManagers::Leaderboards().GetMe(), true);
    const Shared<MetaPlayer> rival = _provider->GetPlayer();
    // The icon and the rival's picture exclude each other. Both are switched either way, so that a
    // display used again does not keep the picture of the milestone before.
    if (_iconLoader)
        _iconLoader->Owner().SetActive(!rival);
    const Ref<ProfileImageLoaderWidget> theirs = picture(1);
    if (theirs)
        theirs->Owner().SetActive(rival != nullptr);
    if (rival) {
        if (theirs)
            theirs->SetData(rival, true);
    } else if (_iconLoader) {
        _iconLoader->Request(_provider->GetImageID(), nullptr);
    }
}

// The defaults are applied too, or the colours of an earlier milestone would stay.
void MilestoneReviveHintDisplay::LoadSchema() {
    if (!_milestoneColorReceiver || !_provider)
        return;
    if (const Shared<UIColorSchema> schema = _provider->GetSchema())
        _milestoneColorReceiver->ApplySchemaObject(schema);
    else
        _milestoneColorReceiver->ApplyDefaultColors();
}

// The base's headline is set first and then replaced when there is no milestone data.
void MilestoneReviveHintDisplay::UpdateHeader() {
    BaseReviveHintDisplay::UpdateHeader();
    if (!HasMilestoneData())
        SetHeaderText(_provider->GetLocalizedMilestoneReachedHeadline());
}

// The localized text receives the difference as its first argument and the rival's name as its
// second.
void MilestoneReviveHintDisplay::UpdateDescription() {
    if (!HasMilestoneData())
        return SetDescriptionText(_provider->GetLocalizedMilestoneReachedDescription());
    const Shared<MetaPlayer> rival = _provider->GetPlayer();
    if (!rival || !AppManagers::Profiles().Current)
        return SetDescriptionText(_provider->GetLocalizedReviveHintDescription());
    // The rival's chosen name shows as it stands, whatever it holds.
    SetDescriptionText(Format(_provider->GetLocalizedReviveHintDescription(),
                              LocalizationExtensions::ToFormattedNumber(_provider->GetDifference()),
                              LocalizationHelper::GetMetaPlayerName(*rival)));
}

VORN_REFLECT(MilestoneReviveHintDisplay, BaseReviveHintDisplay) {
    FIELDS(_profileImages, _iconLoader, _milestoneColorReceiver);
}

} // namespace VORN::Tarnox
