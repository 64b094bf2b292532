/*
 * Draws the information block from a handful of locals whose starting values describe the daily
 * look and which a `ChallengeStateInfo` payload overwrites. The nodes are switched both on and off
 * from those locals, so nothing of an earlier showing lingers in them. Whether the target city is
 * empty decides between the keyed header with the default picture and the city header with a
 * loaded icon.
 */
#include "meta/challenges/screens/ChallengeInfoSlice.h"

#include "core/Format.h"
#include "core/Reflect.h"
#include "meta/challenges/ChallengeStateInfo.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "ui/images/ImageLoader.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/text/RichTextLocalized.h"

namespace VORN::Tarnox {

namespace {

void SetShown(const Ref<SceneObject>& node, bool shown) {
    if (node)
        node->SetActive(shown);
}

} // namespace

void ChallengeInfoSlice::PrepareShow() {
    Slice::PrepareShow();
    std::string targetCity;
    std::string challengeId;
    ChallengeKind kind = ChallengeKind::Daily;
    ChallengeKind relatedKind = ChallengeKind::None;
    bool freeAccess = true;
    if (const auto state = Payload<ChallengeStateInfo>()) {
        // "default" stands for no particular city, as the daily challenge's.
        if (state->TargetCity != ChallengeInstanceData::DefaultCity)
            targetCity = state->TargetCity;
        challengeId = state->ChallengeID;
        kind = state->ChallengeKind;
        relatedKind = state->RelatedChallengeKind;
        // Missing participation data counts as free access; the paid note needs data that says
        // otherwise.
        freeAccess = !state->ParticipationData || state->ParticipationData->IsFreeAccess();
    }

    SetShown(_defaultTopImageRoot, targetCity.empty());
    SetShown(_cityTopImageRoot, !targetCity.empty());
    if (targetCity.empty()) {
        if (_headerText)
            _headerText->SetKey(Format("ui.{0}.header_01", challengeId));
    } else {
        // A target city "paris" asks for the picture "icon_city_paris_01".
        if (_imageLoader)
            _imageLoader->Request(Format("icon_city_{0}_01", targetCity), nullptr);
        // The header is given as a function so that it can be built again in another language. The
        // city is captured by copy because the local ends with this method, while the function
        // lives on.
        if (_headerText)
            _headerText->SetText([targetCity] {
                return AppManagers::Localization().FormatString("ui.challenge.header_03",
                                                                LocalizationHelper::GetCityName(targetCity));
            });
    }

    SetShown(_currencyAccessRoot, !freeAccess);
    if (!freeAccess && _currencyAccessText)
        _currencyAccessText->SetText([targetCity] {
            return AppManagers::Localization().FormatString("ui.challengeCity.about02",
                                                            LocalizationHelper::GetCityName(targetCity));
        });
    // A meter on either side is enough: a daily challenge whose related challenge is a meter shows
    // the note as well.
    SetShown(_coinChallengeRoot, kind == ChallengeKind::Meter || relatedKind == ChallengeKind::Meter);
}

VORN_REFLECT(ChallengeInfoSlice, Slice) {
    FIELDS(_headerText, _defaultTopImageRoot, _cityTopImageRoot, _imageLoader, _currencyAccessRoot, _currencyAccessText,
           _coinChallengeRoot);
}

} // namespace VORN::Tarnox
