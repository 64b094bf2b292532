/*
 * Switches a level marker between three sets of visuals, with one shown at a time. Each public
 * method selects its set through ShowOnly before it touches the text, whose duration is formatted
 * through localization.
 */
#include "runner/powers/PowerupUpgradeLevelWidget.h"

#include "core/Reflect.h"
#include "engine/ui/text/TextLabel.h"
#include "records/AppManagers.h"
#include "ui/localization/LocalizationManager.h"

namespace VORN::Tarnox {

void PowerupUpgradeLevelWidget::ShowOnly(const Ref<SceneObject>& visuals) const {
    // Compares object references, so `visuals` should be one of the three; anything else hides
    // them all.
    for (const Ref<SceneObject>* each : {&_ownedLevelVisuals, &_nextLevelVisuals, &_maxLevelVisuals})
        (*each)->SetActive(*each == visuals);
}

std::string PowerupUpgradeLevelWidget::DurationText(int duration) const {
    return AppManagers::Localization().FormatString(_durationFormat, duration);
}

void PowerupUpgradeLevelWidget::ShowOwnedLevel() {
    ShowOnly(_ownedLevelVisuals);
}

void PowerupUpgradeLevelWidget::ShowNextLevel(int duration) {
    ShowOnly(_nextLevelVisuals);
    if (const Ref<TextLabel> text = _nextLevelVisuals->GetComponentInChildren<TextLabel>())
        text->SetText(DurationText(duration));
}

void PowerupUpgradeLevelWidget::ShowMaxLevelVisuals(int duration) {
    ShowOnly(_maxLevelVisuals);
    // Passing true includes inactive labels, because an earlier call without a duration may have
    // hidden this one. A duration of 30 shows it again; 0 or -1 hides it.
    const Ref<TextLabel> text = _maxLevelVisuals->GetComponentInChildren<TextLabel>(true);
    if (!text)
        return;
    text->Owner().SetActive(duration >= 1);
    if (duration >= 1)
        text->SetText(DurationText(duration));
}

VORN_REFLECT(PowerupUpgradeLevelWidget, Component) {
    FIELDS(_ownedLevelVisuals, _nextLevelVisuals, _maxLevelVisuals, _durationFormat);
}

} // namespace VORN::Tarnox
