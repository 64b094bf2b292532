#pragma once

#include "core/Event.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "engine/ui/input/PointerEvents.h"

namespace VORN::Tarnox {

/// Reports clicks on the links of the label beside it. A link's id may be downloaded text: open it only through
/// `Platform::UrlOpener`.
class RichTextClickLink : public Component, public IPressHandler {
public:
    void OnPointerClick(const PointerEventData& pointer) override;

    Event<std::string, int> OnLinkClicked; ///< With the link's id and index.

private:
    void OnCreate() override;
};

} // namespace VORN::Tarnox
