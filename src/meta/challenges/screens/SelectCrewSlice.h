#pragma once

#include "records/crew/BoardUpgradeIdentifier.h"
#include "records/crew/ItemSkinIdentifier.h"
#include "records/economy/RewardOrigin.h"
#include "ui/navigation/Slice.h"

namespace VORN::Tarnox {

class BoardCrewActionButtonWidget;
class BoardDetailsWidget;
class BoardGrid;
class ChallengeHeaderWidgetColorSchemaReceiver;
class ChallengeInstanceData;
class CharacterCrewActionButtonWidget;
class CharacterDetailsWidget;
class CharacterGrid;
class ImageLoader;
class RichTextLocalized;
class SkinnableItemDetailsWidget;
class SkinnableItemGrid;
class SkinnableItemGridCell;
class StagesIndicatorWidget;
struct ChallengeUIData;
struct SelectCrewStateInfo;

/// Before a challenge's run: the characters (or, without any, the boards) that it requires and the player has, the
/// inspected one's details and the crew button that plays, tries or skips a rest. Opened with a `SelectCrewStateInfo`.
class SelectCrewSlice final : public Slice {
public:
    enum class State { Default, SelectingCharacter, SelectingBoard };
    static constexpr std::string_view BackslashFormat = "{0}/{1}";

    void PrepareShow() override;
    void PrepareHide() override;

    State CurrentState() const { return _currentState; }
    Ref<SkinnableItemGrid> CurrentGrid() const;
    Ref<SkinnableItemDetailsWidget> CurrentDetailsWidget() const;
    std::string GetLocalizedHeaderText() const;

private:
    VORN_REFLECTED;

    void ShowSide(bool characters);
    ItemSkinIdentifier DefaultItem(bool characters) const;
    void HandleCellClicked(Ref<SkinnableItemGridCell> cell);
    void HandleBoardAdded(const BoardUpgradeIdentifier& /*board*/, RewardOrigin /*origin*/);

    Ref<SceneObject> _eventIconRoot;
    Ref<ImageLoader> _eventIconLoader;
    Ref<CharacterGrid> _characterGrid;
    Ref<CharacterDetailsWidget> _characterDetailsWidget;
    Ref<CharacterCrewActionButtonWidget> _characterCrewActionButton;
    Ref<BoardGrid> _boardGrid;
    Ref<BoardDetailsWidget> _boardDetailsWidget;
    Ref<BoardCrewActionButtonWidget> _boardCrewActionButton;
    Ref<RichTextLocalized> _headerText; ///< May be unset.
    std::string _charactersHeaderKey;
    std::string _boardsHeaderKey;
    std::string _stagedHeaderKey; ///< Takes the stage counter as {0}.
    std::string _eventCompletedKey;
    Ref<ChallengeHeaderWidgetColorSchemaReceiver> _colorReceiver; ///< May be unset.
    bool _showGridWhenSingleElement = false;
    Ref<StagesIndicatorWidget> _stagesIndicator; ///< May be unset.
    std::vector<Ref<SceneObject>> _gridParts;
    float _yOffset = 0; ///< The model's height over a shown grid, in the details' units; doubled for a staged one.

    State _currentState = State::Default;
    Shared<SelectCrewStateInfo> _stateInfo;
    std::vector<std::string> _itemIds;
    Shared<ChallengeInstanceData> _challengeInstance;
    Shared<ChallengeUIData> _uiData;
};

} // namespace VORN::Tarnox
