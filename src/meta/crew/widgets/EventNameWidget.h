#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace VORN::Tarnox {

class BaseLocalized;
class ISkinnableItem;

/// The name of the live event that features a character or a board, on its banner in the crew details. An event that
/// only adds to the item's multiplier may leave its name to the multiplier beside it.
class EventNameWidget final : public Component {
public:
    enum class NameVisibility { Default, ShowIfNotScoreBonusEvent };

    /// A character's or a board's; nothing for another item.
    void ShowItemEventName(const ISkinnableItem& item);
    void ShowCharacterEventName(std::string_view characterId);
    void ShowBoardEventName(std::string_view boardId);

private:
    VORN_REFLECTED;
    void Show(std::string eventId, bool isScoreBonusEvent);

    Ref<BaseLocalized> _label;
    std::string _defaultScoreBonusEventKey; ///< The text of a score bonus whose event has no name; empty: none.
    Ref<SceneObject> _eventNameRoot;        ///< Hidden or shown with the name; may be unset.
    NameVisibility _nameVisibility = NameVisibility::ShowIfNotScoreBonusEvent;
    std::string _eventId;
    bool _isScoreBonusEvent = false;
};

} // namespace VORN::Tarnox
