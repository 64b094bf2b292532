#include "meta/events/missions/screens/MissionCompletedUIFeedback.h"

#include <algorithm>

#include "content/gamedata/GameDataManager.h"
#include "engine/ui/text/TextLabel.h"
#include "meta/ads/AdPlacementsManager.h"
#include "meta/ads/controls/AdsButtonWidget.h"
#include "meta/economy/ShopManager.h"
#include "meta/economy/purchase/PriceDisplay.h"
#include "meta/events/missions/MissionsManager.h"
#include "meta/events/missions/screens/MissionDisplayFeedbackConfig.h"
#include "records/channels/LegacyEventLibrary.h"
#include "ui/images/ImageLoader.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/text/BaseLocalized.h"
#include "ui/text/UIAnimatedCounting.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

// The stamp.

void MissionCompletedUIFeedback::Execute() {
    MissionDisplayWidget& row = *_widget;
    for (SceneObject* part :
         {&row.InProgressGroupRoot(), &row.CompletedGroupRoot(), &row.Checkmark(), &row.CompletedText()})
        part->SetActive(false);
    row.CompletedGroupRoot().SetActive(true);
    const MissionDisplayFeedbackConfig& config = row.Config();
    _completedTextSequence.Kill();
    Transform& stamp = row.CompletedText().GetTransform();
    _completedTextSequence = Tween::Sequence(*this)
                                 .AppendCallback([&row, config] {
                                     row.CompletedText().GetTransform().SetLocalScale(Vec3(config.CompletedMinScale));
                                     row.CompletedText().SetActive(true);
                                 })
                                 .AppendDelay(std::max(0.0f, config.CompletedTextDelay))
                                 .Append(Tween::Scale(stamp, Vec3(config.CompletedMaxScale), config.CompletedDuration))
                                 .AppendCallback([this, config] {
                                     _checkMarkSequence.Kill();
                                     _checkMarkSequence = Tween::Sequence(*this)
                                                              .AppendDelay(std::max(0.0f, config.CheckmarkDelay))
                                                              .AppendCallback([this] {
                                                                  _widget->Checkmark().SetActive(true);
                                                                  Terminate();
                                                              })
                                                              .SetUnscaled();
                                 })
                                 .SetUnscaled();
}

void MissionCompletedUIFeedback::Dismiss() {
    _completedTextSequence.Kill();
    _checkMarkSequence.Kill();
}

} // namespace VORN::Tarnox
