#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "meta/events/live/screens/DailyEventNameWidget.h"

namespace VORN {

class Camera;
} // namespace VORN

namespace VORN::Tarnox {

class RichTextLocalized;
class UITimeIndicator;

/// The panel of a day's event on the hunts screen and its popup: the event's name, its time left, a headline and a
/// description. Each weekday's event has a class of its own; the others show this one. Made from its template by the
/// tab or popup that shows it, which destroys it again.
class DailyEventPanel : public Component {
public:
    /// Shows the event's name; the description box is the template's, or a weekday panel's to fill in.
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

} // namespace VORN::Tarnox
