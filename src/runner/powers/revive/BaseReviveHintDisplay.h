#pragma once

#include "engine/scene/Component.h"

namespace VORN {
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

class MilestoneProvider;

/// The revive screen's hint: the next milestone that reviving would let the runner reach. Hidden without one.
class BaseReviveHintDisplay : public Component {
public:
    virtual void SetData(Shared<MilestoneProvider> provider);
    void SetActive(bool active);
    bool HasMilestoneData() const;
    void UpdateTexts();

protected:
    virtual void UpdateVisuals();
    virtual void UpdateHeader();
    virtual void UpdateDescription();
    void SetHeaderText(const std::string& text);
    void SetDescriptionText(const std::string& text);

    Shared<MilestoneProvider> _provider;

private:
    VORN_REFLECTED;

    Ref<SceneObject> _visualsRoot;
    Ref<TextLabel> _headerText;
    Ref<TextLabel> _descriptionText;
};

} // namespace VORN::Tarnox
