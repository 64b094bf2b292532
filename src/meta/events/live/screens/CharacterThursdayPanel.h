#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "meta/events/live/screens/DailyEventPanel.h"

namespace VORN {

class Camera;
} // namespace VORN

namespace VORN::Tarnox {

class AddedMultiplierWidget;
class CharacterRenderImage;
class VORNButton;
struct TemporaryMultiplierData;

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
