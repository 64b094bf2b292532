#pragma once

#include "engine/scene/Component.h"
#include "meta/shared/firsttime/FTUEPopupItem.h"
#include "ui/dialogs/UIFeedbackQueue.h"

namespace VORN::Tarnox {

/// A badge or button that is there only while its popup is due. A gift's stays while its popup is open, and goes when
/// the popup has given it, as the badges change then.
class FTUEPopupNotification final : public Component {
public:
    bool ShouldShow() const { return _ftuePopupItem->ShouldShow(); }
    void ShowView();

private:
    VORN_REFLECTED;

    void OnCreate() override;
    void OnEnable() override { Refresh(); }
    void OnDestroy() override;
    void Refresh() { Owner().SetActive(ShouldShow()); }

    Shared<FTUEPopupItem> _ftuePopupItem;
};

} // namespace VORN::Tarnox
