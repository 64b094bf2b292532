#pragma once

#include "engine/scene/Component.h"
#include "ui/navigation/Slice.h"
#include "ui/navigation/ViewConfig.h"

namespace VORN::Tarnox {

/// What a tab needs of the badge on its button.
class BaseNotificationNode : public Component {
public:
    virtual void ClearNotification() = 0;
};

/// The content of one tab of a `TabbedSlice`. Its badge is hidden while it is open.
class TabbedPanel : public Component {
public:
    virtual void SetNotification(Ref<BaseNotificationNode> node) { _notificationNode = node; }
    /// Only once the tab has been seen, unless it always clears.
    void ClearNotification();

    virtual void UpdatePanel() {}
    virtual void RefreshPanel() {}
    /// The slice got another context while this tab was open.
    virtual void UpdateContent() {}
    virtual void ViewFullyShown() {}

    std::string AnalyticsName;

protected:
    /// Overrides must call these.
    void OnEnable() override;
    void OnDisable() override;
    /// The badge on the tab's button; may be null.
    const Ref<BaseNotificationNode>& NotificationNode() const { return _notificationNode; }

private:
    VORN_REFLECTED;

    Ref<BaseNotificationNode> _notificationNode;
    bool _alwaysClearNotifications = false;
    bool _visited = false;
};

} // namespace VORN::Tarnox
