#pragma once

#include "ui/navigation/Slice.h"

namespace VORN::Tarnox {

class RichTextClickLink;

/// Opens the notice's links, of which the first is the terms of use, and reports what the player does there.
class DataHandlingPanel : public Component {
public:
    void SendDataHandlingConfirmEvent();

private:
    VORN_REFLECTED;
    void OnCreate() override;
    void HandleOnLinkClicked(const std::string& link, int linkIndex);

    Ref<RichTextClickLink> _clickLink;
};

} // namespace VORN::Tarnox
