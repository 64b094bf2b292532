/*
 * Fills in the text and picture that sum up a staged challenge. `Initialize` stores its arguments,
 * hides the widget when there are no further stages to speak of, and otherwise asks the challenge
 * manager for the last stage's reward. That reward picks one of two picture frames and is named in
 * one of two texts, depending on whether everything is claimed. Each call starts from hidden
 * frames, so the widget can be used again for another challenge.
 */
#include "meta/challenges/widgets/StagesIndicatorWidget.h"

#include <algorithm>

#include "content/gamedata/GameDataManager.h"
#include "core/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/economy/PurchaseEventData.h"
#include "meta/economy/RewardsManager.h"
#include "meta/economy/ShopManager.h"
#include "meta/economy/purchase/PriceDisplay.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeData.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "records/challenges/ChallengeUIData.h"
#include "records/time/AppTime.h"
#include "ui/images/ImageLoader.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/text/RichTextLocalized.h"
#include "ui/text/UITimeUpdater.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {
namespace {

LocalizationManager& Texts() {
    return AppManagers::Localization();
}

void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}
} // namespace

// StagesIndicatorWidget

void StagesIndicatorWidget::Initialize(const Shared<ChallengeInstanceData>& challenge, bool showImage) {
    _challengeInstance = challenge;
    _showImage = showImage;
    // Group ids count from 0, so a highest id of 0 means a single stage.
    if (!challenge || challenge->GetHighestGroupId() == 0)
        return Owner().SetActive(false);
    Owner().SetActive(true);
    ChallengeManager& challenges = AppManagers::Challenges();
    bool wasAvailable = false;
    const Shared<RewardItemData> reward = challenges.GetFinalStageReward(*challenge, &wasAvailable);

    // Both frames go off first; otherwise a frame shown for an earlier challenge could stay beside
    // the new one.
    SetActive(_imageRoot, false);
    SetActive(_characterImageRoot, false);
    if (reward && _showImage) {
        const Shared<ChallengeUIData> ui = challenges.GetChallengeUIData(challenge->ChallengeID);
        const std::string image = ui ? ui->StagesImage : std::string();
        // A reward reported as not available takes the character frame too, whatever its kind.
        const bool character = reward->IsCharacter() || reward->IsBoard() || !wasAvailable;
        const Ref<SceneObject>& root = character ? _characterImageRoot : _imageRoot;
        const Ref<ImageLoader>& loader = character ? _characterImageLoader : _imageLoader;
        // Without a picture in the game data there is nothing to frame.
        SetActive(root, !image.empty());
        if (loader && !image.empty())
            loader->Request(image, nullptr);
    }

    if (!_label)
        return;
    if (challenge->IsCompleteAndClaimed()) {
        // The reward is captured by value: the label may run this function after `Initialize` has
        // returned, when a reference to the local would dangle.
        _label->SetText([reward] {
            return Texts().FormatString(OwnedKey,
                                        reward ? RewardsManager::GetLocalizedRewardName(*reward) : std::string());
        });
        return;
    }
    // The highest id is one less than the count: ids 0, 1 and 2 give 3 stages.
    const int stages = challenge->GetHighestGroupId() + 1;
    _label->SetText([reward, stages] {
        return Texts().FormatPlural(CompleteStagesKey, stages, stages,
                                    reward ? RewardsManager::GetLocalizedRewardName(*reward) : std::string());
    });
}

VORN_REFLECT(StagesIndicatorWidget, Component) {
    FIELDS(_label, _imageLoader, _characterImageLoader, _imageRoot, _characterImageRoot);
}

} // namespace VORN::Tarnox
