#pragma once

#include "engine/scene/Component.h"
#include "records/crew/ItemIdentifiers.h"

#include <string>

namespace VORN {
class Camera;
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

class AddedMultiplierWidget;
class CharacterRenderImage;
class HoverboardRenderImage;
class RichTextLocalized;
class UITimeIndicator;
class VORNButton;
struct RewardItemData;
struct TemporaryMultiplierData;

/// A daily event's name on two labels: the words before its last space, then the last word.
class DailyEventNameWidget final : public Component {
public:
    void SetEventText(std::string eventId);
    /// "Terrific Tuesday" gives "Terrific" and "Tuesday"; a name without a space is whole on both.
    static std::pair<std::string, std::string> SplitName(std::string_view name);

private:
    VORN_REFLECTED;

    Ref<RichTextLocalized> _firstLabel;
    Ref<RichTextLocalized> _secondLabel; ///< May be unset.
    std::string _eventId;
};

/// The panel of a day's event on the hunts screen and its popup: the event's name, its time left, a headline and a
/// description. Each weekday's event has a class of its own; the others show this one. Made from its template by the
/// tab or popup that shows it, which destroys it again.
class DailyEventPanel : public Component {
public:
    virtual void SetData(std::string eventId);
    /// The camera and the model root that draw 3D models into the panel; the base shows none.
    virtual void SetRenderElements(Ref<Camera> /*renderCamera*/, Ref<Transform> /*modelsRoot*/) {}
    /// Stops what the panel loads; before it is hidden.
    virtual void Cleanup() {}

    /// May be null.
    const Ref<UITimeIndicator>& TimeIndicator() const { return _timeIndicator; }
    const std::string& EventId() const { return _eventId; }

protected:
    virtual void SetEventName();
    /// Binds the labels to the texts, which follow the language.
    virtual void SetDescriptionBoxTexts();
    /// "dailyEvents.<id>.headline".
    virtual std::string GetHeadlineText() const;
    /// "dailyEvents.<id>.description".
    virtual std::string GetDescriptionText() const;

private:
    VORN_REFLECTED;

    Ref<UITimeIndicator> _timeIndicator;              ///< May be unset.
    Ref<DailyEventNameWidget> _eventName;             ///< May be unset.
    Ref<RichTextLocalized> _descriptionBoxTopText;    ///< May be unset.
    Ref<RichTextLocalized> _descriptionBoxBottomText; ///< May be unset.
    std::string _eventId;
};

/// Bigger jackpots in the mystery boxes: the two new amounts, and a button to the store's boxes.
class TerrificTuesdayPanel final : public DailyEventPanel {
public:
    void SetData(std::string eventId) override;

private:
    VORN_REFLECTED;

    void OnCreate() override;
    void OnDestroy() override;
    void ShowJackpots();
    void OpenStore();

    Ref<TextLabel> _mysteryJackpotText;
    Ref<TextLabel> _superMysteryJackpotText;
    Ref<VORNButton> _buttonCheck;
};

/// A character or board in the shop for the day, turning in 3D, with a button to its screen.
class WildWednesdayPanel final : public DailyEventPanel {
public:
    static constexpr const char* CharacterCrewTextKey = "ui.dailyEvents.characterCrew";
    static constexpr const char* BoardCollectionTextKey = "ui.dailyEvents.boardCollection";

    void SetData(std::string eventId) override;
    void SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelsRoot) override;
    void Cleanup() override;

    /// Null until a product is shown.
    const Shared<RewardItemData>& EventProductItem() const { return _eventProductItem; }

protected:
    std::string GetHeadlineText() const override;
    std::string GetDescriptionText() const override;

private:
    VORN_REFLECTED;

    void OnCreate() override;
    void OnDestroy() override;
    /// Throws when the event has no product.
    Shared<RewardItemData> FindEventProduct() const;
    void ShowProduct();
    void OpenProduct();

    Ref<VORNButton> _vornButton;
    Ref<CharacterRenderImage> _characterRender;
    Ref<HoverboardRenderImage> _boardRender;
    Shared<RewardItemData> _eventProductItem;
};

/// The character that scores more today: in 3D, with its total multiplier and a button to its screen.
class CharacterThursdayPanel final : public DailyEventPanel {
public:
    void SetData(std::string eventId) override;
    void SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelsRoot) override;
    void Cleanup() override;

    /// Null when the event names no character.
    const Shared<TemporaryMultiplierData>& EventMultiplierData() const { return _eventMultiplierData; }

protected:
    /// Formatted with the multiplier's value and the character's name; as it stands without a multiplier.
    std::string GetDescriptionText() const override;

private:
    VORN_REFLECTED;

    void OnCreate() override;
    void OnDestroy() override;
    void OpenCharacter();

    Ref<VORNButton> _vornButton;
    Ref<AddedMultiplierWidget> _scoreMultiplier;
    Ref<CharacterRenderImage> _eventRender;
    Shared<TemporaryMultiplierData> _eventMultiplierData;
};

} // namespace VORN::Tarnox
