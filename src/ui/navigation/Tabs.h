#pragma once

#include "foundation/signals/EventChannel.h"
#include "ui/navigation/Slice.h"
#include "ui/navigation/ViewConfig.h"

namespace VORN::Tarnox {

class RadioGroup;
class ToggleButton;

/// A change of tab, as the analytics hear of it.
struct TabNavigation {
    std::string ViewConfigId;
    std::string Name;
};
class EventChannelTabNavigation : public TypedEventChannel<TabNavigation> {};

/// What a tab needs of the badge on its button.
class BaseNotificationNode : public Component {
public:
    virtual void ClearNotification() = 0;
};

/// The open tab. It stays in the history, so that going back reopens it.
struct TabbedSliceStateInfo : StateInfo {
    explicit TabbedSliceStateInfo(int selectedIndex = 0) : SelectedIndex(selectedIndex) {}

    int SelectedIndex;
};

/// Among a view's default contexts, the tab that it opens on.
class TabbedNavigationContext : public DefaultNavigationContextBase {
public:
    Shared<StateInfo> GetStateInfo() const override { return New<TabbedSliceStateInfo>(TabIndex); }

    int TabIndex = 0;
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

/// A slice whose radio group switches between the panels of its template.
class TabbedSlice : public Slice {
public:
    void PrepareShow() override;
    void UpdateContext() override;
    void ViewFullyShown() override;

    bool InitializeRadioGroup = true; ///< Whether `PrepareShow` opens the tab.
    Ref<TabbedPanel> CurrentTab;

protected:
    void OnCreate() override;
    virtual void HandleTabSelected(int index);

    Ref<RadioGroup> _radioGroup;
    std::vector<Ref<TabbedPanel>> _tabPanels; ///< One for each button.
    Shared<TabbedSliceStateInfo> _stateInfo;

private:
    VORN_REFLECTED;

    bool _forceSingleActiveTab = false;
    Ref<EventChannelTabNavigation> _tabNavigationChannel; ///< May be unset.
};

/// Reports each time that a tab's button is switched on.
class TabSelectionReporter : public Component {
    VORN_REFLECTED;

    void OnCreate() override;

    std::string _tabName;
    Ref<ToggleButton> _toggleButton;
    Ref<EventChannelTabNavigation> _tabNavigationChannel;
    ViewConfigId _viewId;
};

/// Beside a radio group: makes the pane of the chosen tab from its template, on demand.
class TabController : public Component {
public:
    /// Once.
    void Initialize();

    std::vector<Ref<SceneObject>> tabDisplayTemplates;

private:
    VORN_REFLECTED;

    void OnCreate() override;
    void ChoosePane(int index);

    bool _initializeOnAwake = false;
    bool _silentInitialize = false;
    int _silentInitializeIndex = 0; ///< The tab that it starts on.
    Ref<Transform> _displayRoot;
    bool _cacheNonCurrentDisplays = false;

    std::unordered_map<int, Ref<SceneObject>> _cache;
    Ref<SceneObject> _currentDisplay;
    bool _isInitialized = false;
};

} // namespace VORN::Tarnox
