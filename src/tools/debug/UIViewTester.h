#pragma once

#include "engine/scene/Component.h"
#include "ui/navigation/ViewConfig.h"
#include "ui/navigation/ViewConfigId.h"

namespace VORN::Tarnox {

/// Opens its view when the "0" key of the main row is pressed, unless a text field takes the keys. One of the
/// developers' tools, which live as long as the main scene.
class UIViewTester : public Component {
protected:
    void Update() override;

private:
    VORN_REFLECTED;

    ViewConfigId _view;
};

} // namespace VORN::Tarnox
