#pragma once

#include "engine/scene/Component.h"

namespace VORN::Tarnox {

/// A power-up's level on its store product: the level owned, the next one with its duration, or the top one.
class PowerupUpgradeLevelWidget final : public Component {
public:
    void ShowOwnedLevel();
    /// `duration` in seconds goes into the first active text of the next level's visuals.
    void ShowNextLevel(int duration);
    /// Without a duration (below 1) the top level's text is hidden.
    void ShowMaxLevelVisuals(int duration);

private:
    VORN_REFLECTED;
    void ShowOnly(const Ref<SceneObject>& visuals) const;
    std::string DurationText(int duration) const;

    Ref<SceneObject> _ownedLevelVisuals;
    Ref<SceneObject> _nextLevelVisuals;
    Ref<SceneObject> _maxLevelVisuals;
    std::string _durationFormat = "ui.store.upgradeDurationFormat"; ///< A text key with {0} for the seconds.
};

} // namespace VORN::Tarnox
