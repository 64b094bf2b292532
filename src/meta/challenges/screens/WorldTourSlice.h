#pragma once

#include "ui/navigation/Slice.h"

#include <string>
#include <string_view>
#include <vector>

namespace VORN::Tarnox {

class ChallengeInstanceData;
class LegacyEventLibrary;
class ScrollListSnapping;
class WorldTourCategoryWidget;
class WorldTourEventWidget;
class WorldTourHeaderWidget;
class WorldTourSectionWidget;
struct WorldTourStateInfo;

/// "ui_world_tour_view": the world tour's categories in the game data's order, each a header and one card for every
/// challenge of it that the player holds. It rebuilds the list whenever the game data is processed again, the profile
/// is merged or a challenge is cleared, and it keeps its scroll position for a minute after it is left. Main thread
/// only.
class WorldTourSlice final : public Slice {
public:
    static constexpr float SecondsToStoreScroll = 60;

    void PrepareShow() override;
    void PrepareHide() override;
    /// Builds the list anew.
    void Refresh();
    /// Back to the home screen.
    void GoHome();

    /// The payload that opens the world tour on that challenge.
    static Shared<WorldTourStateInfo> BuildStateInfoToChallenge(std::string challengeId);

    const std::vector<Ref<WorldTourCategoryWidget>>& CategoryWidgets() const { return _categoryWidgets; }
    const std::vector<Ref<WorldTourEventWidget>>& EventWidgets() const { return _eventWidgets; }
    bool HasOutOfSeasonNotice() const { return static_cast<bool>(_outOfSeasonInstance); }

private:
    VORN_REFLECTED;

    void Clear();
    void HandleChallengeCleared() { Refresh(); }

    Ref<WorldTourEventWidget> _widgetTemplate;
    Ref<WorldTourHeaderWidget> _headerTemplate;
    Ref<WorldTourSectionWidget> _sectionTemplate;
    Ref<SceneObject> _outOfSeasonTemplate;
    Ref<Transform> _scrollContent;
    Ref<ScrollListSnapping> _scrollList;
    Ref<LegacyEventLibrary> _eventLibrary; ///< May be unset: then the back key leaves it to the view's own handling.
    std::vector<Ref<WorldTourCategoryWidget>> _categoryWidgets;
    std::vector<Ref<WorldTourEventWidget>> _eventWidgets;
    Ref<SceneObject> _outOfSeasonInstance;
};

} // namespace VORN::Tarnox
