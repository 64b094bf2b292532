/*
 * Builds the world tour's scrolling list from the game data's categories and the challenges the
 * manager knows for them. PrepareShow subscribes to three events and draws the list; PrepareHide
 * stores the scroll position and drops the same subscriptions. Each event ends in Refresh, which
 * discards the old widgets through Clear and instantiates new ones, so no widget is reused. The
 * scroll position travels from PrepareHide to a later Refresh through the challenge model, not
 * through this object.
 */
#include "meta/challenges/screens/WorldTourSlice.h"

#include "content/gamedata/GameDataManager.h"
#include "core/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "meta/base/WorldTourStateInfo.h"
#include "meta/base/home/UIViewController.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/challenges/screens/WorldTourCategoryWidget.h"
#include "meta/challenges/screens/WorldTourEventWidget.h"
#include "meta/challenges/screens/WorldTourHeaderWidget.h"
#include "meta/challenges/screens/WorldTourSectionWidget.h"
#include "profile/ProfileManager.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeData.h"
#include "records/challenges/ChallengeDataCollection.h"
#include "records/challenges/ChallengeModel.h"
#include "records/channels/LegacyEventLibrary.h"
#include "records/time/AppTime.h"
#include "ui/UIManager.h"
#include "ui/scrolling/ScrollListSnapping.h"

#include <stdexcept>

namespace VORN::Tarnox {

void WorldTourSlice::PrepareShow() {
    Slice::PrepareShow();
    // Each event is cleared of this object before it is added, so a second show without a hide
    // between them still leaves one handler and one rebuild per event.
    GameDataManager::Instance().OnGameDataProcessed.RemoveAll(this);
    GameDataManager::Instance().OnGameDataProcessed.Add(this, &WorldTourSlice::Refresh);
    AppManagers::Profiles().OnProfileMerged.RemoveAll(this);
    AppManagers::Profiles().OnProfileMerged.Add(this, &WorldTourSlice::Refresh);
    AppManagers::Challenges().OnClearChallenge.RemoveAll(this);
    AppManagers::Challenges().OnClearChallenge.Add(this, &WorldTourSlice::HandleChallengeCleared);
    ListenToBackKey([this] { GoHome(); });
    // While hidden the view hears none of these events, so it must draw anew on every show to
    // catch up.
    Refresh();
}

void WorldTourSlice::PrepareHide() {
    Slice::PrepareHide();
    // Stored even when the list was not scrolled; the model is not saved for it.
    if (ChallengeModel* model = AppManagers::Challenges().Model(); model && _scrollList) {
        // Position and time belong together: Refresh uses the position only while the time beside
        // it is recent enough.
        model->WorldTourLastScrollPos = _scrollList->GetNormalizedPos();
        model->WorldTourLastScrollTime = AppCore::Time().ClientTime();
    }
    GameDataManager::Instance().OnGameDataProcessed.RemoveAll(this);
    AppManagers::Profiles().OnProfileMerged.RemoveAll(this);
    AppManagers::Challenges().OnClearChallenge.RemoveAll(this);
}

void WorldTourSlice::GoHome() {
    UIViewController::EnterHomeScreen();
}

// Static, so a caller can build the payload without a slice at hand. The id is not checked here.
Shared<WorldTourStateInfo> WorldTourSlice::BuildStateInfoToChallenge(std::string challengeId) {
    auto info = New<WorldTourStateInfo>();
    info->AutoSelectChallengeId = std::move(challengeId);
    return info;
}

// Destroys the scene objects that carry the widgets, not just the components, then empties the
// lists so that the accessors and HasOutOfSeasonNotice do not report what is gone.
void WorldTourSlice::Clear() {
    for (const Ref<WorldTourEventWidget>& widget : _eventWidgets)
        if (widget)
            Destroy(&widget->Owner());
    _eventWidgets.clear();
    if (_outOfSeasonInstance)
        Destroy(_outOfSeasonInstance.Get());
    _outOfSeasonInstance = nullptr;
    for (const Ref<WorldTourCategoryWidget>& widget : _categoryWidgets)
        if (widget)
            Destroy(&widget->Owner());
    _categoryWidgets.clear();
}

void WorldTourSlice::Refresh() {
    Clear();
    const bool seasonOver = IsSeasonOver();
    const Shared<ChallengeDataCollection> data = GameDataManager::Instance().Challenges();
    const ChallengeManager& challenges = AppManagers::Challenges();
    const ChallengeModel* model = challenges.Model();
    // Before a profile is loaded there are no challenges to list.
    if (data && model && _scrollContent) {
        for (const Shared<ChallengeUiCategory>& category : data->ChallengeUiCategories) {
            if (!category)
                continue;
            // Holds the challenges the manager returns, in the order of the category's ids. Of
            // three ids with one unknown to it, two become cards.
            std::vector<Shared<ChallengeInstanceData>> visible;
            for (const std::string& id : category->ChallengeIds)
                if (Shared<ChallengeInstanceData> challenge = challenges.GetChallenge(id))
                    visible.push_back(std::move(challenge));
            // Two separate reasons to skip: nothing to show without ShowEmpty, or a category bound
            // to the season once that is over, even if it still has challenges.
            if ((visible.empty() && !category->ShowEmpty) || (seasonOver && category->RequiresActiveSeason))
                continue;

            Ref<WorldTourCategoryWidget> header;
            // An unset template leaves the header null and the cards still follow. A type without
            // a case here throws, so a new category type needs its own case, but a category
            // skipped above never gets this far.
            switch (category->Type) {
            case ChallengeUiCategoryType::SeasonHeader:
                if (_headerTemplate)
                    header = Instantiate(_headerTemplate.Get(), _scrollContent.Get());
                break;
            case ChallengeUiCategoryType::SectionHeader:
                if (_sectionTemplate)
                    header = Instantiate(_sectionTemplate.Get(), _scrollContent.Get());
                break;
            default: throw std::out_of_range("type");
            }
            if (header) {
                header->Owner().SetActive(true);
                header->Initialize(category, visible.empty());
                _categoryWidgets.push_back(header);
            }
            for (const Shared<ChallengeInstanceData>& challenge : visible) {
                if (!_widgetTemplate)
                    break;
                const Ref<WorldTourEventWidget> card = Instantiate(_widgetTemplate.Get(), _scrollContent.Get());
                card->Owner().SetActive(true);
                card->Initialize(challenge);
                _eventWidgets.push_back(card);
            }
        }
    }
    // Stands outside the check for data and model, so the notice appears even when no category
    // could be listed. It is instantiated after all the categories.
    if (seasonOver && _outOfSeasonTemplate && _scrollContent) {
        _outOfSeasonInstance = Instantiate(_outOfSeasonTemplate.Get(), _scrollContent.Get());
        _outOfSeasonInstance->SetActive(true);
    }

    if (!_scrollList)
        return;
    // The default is 1. A list left at 0.4 returns to 0.4 after 45 seconds, but to 1 after exactly
    // 60, since the age must be below the limit. This runs at each refresh, not only on show, and
    // comes last so that the list is already filled.
    float position = 1;
    if (model && model->WorldTourLastScrollPos > -1 &&
        (AppCore::Time().ClientTime() - model->WorldTourLastScrollTime).TotalSeconds() < SecondsToStoreScroll)
        position = model->WorldTourLastScrollPos;
    _scrollList->SetScrollPos(position);
}

VORN_REFLECT(WorldTourSlice, Slice) {
    FIELDS(_widgetTemplate, _headerTemplate, _sectionTemplate, _outOfSeasonTemplate, _scrollContent, _scrollList,
           _eventLibrary);
    METHOD(GoHome);
}

} // namespace VORN::Tarnox
