#pragma once

#include "engine/scene/Component.h"

namespace VORN::Tarnox {

class SeasonHuntProgressWidget;
class VORNButton;
class WordHuntStateWidget;

/// The way into the hunts from the home screen: a button that shows the season's progress while a season has data,
/// else the word hunt's word and time left, and opens the hunts screen.
class HuntsMainMenuWidget final : public Component {
public:
    /// Shows the season's group or the word hunt's, and refreshes what it shows.
    void Refresh();
    void RefreshSeasonHunt();

private:
    VORN_REFLECTED;

    void OnCreate() override;
    void OnDestroy() override;
    void OpenHunts();

    Ref<SceneObject> _seasonHuntRoot;                  ///< May be unset: then the word hunt's group always shows.
    Ref<SeasonHuntProgressWidget> _seasonHuntProgress; ///< May be unset.
    Ref<SceneObject> _wordHuntRoot;
    Ref<WordHuntStateWidget> _wordHuntState; ///< May be unset.
    Ref<VORNButton> _button;
};

} // namespace VORN::Tarnox
