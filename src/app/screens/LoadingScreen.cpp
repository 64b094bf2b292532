#include "app/bootstrap/BootstrapItemStateInfoAsync.h"
#include "core/EngineRandom.h"
#include "core/Reflect.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/environments/Details.h"
#include "platform/Application.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/Slice.h"
#include "ui/text/RichTextLocalized.h"
#include "ui/widgets/Progress.h"
#include "ui/widgets/ProgressBar.h"

namespace VORN::Tarnox {

/// The title picture with the start-up's progress and a tip. It opens before any text table has loaded.
class LoadingScreen : public Slice {
public:
    static constexpr const char* LoadingKey = "ui.common.loading";

    void PrepareShow() override {
        Slice::PrepareShow();
        _gameVersionLabel->SetText(fmt::format("{}-{}", AppCore::Version(), Build::Details::Instance()->BuildNumber));
        _loadingText->SetText([] { return LocalizationHelper::GetStringWithFallback(LoadingKey, "Loading..."); });

        _bootstrapItemStateInfo = Payload<BootstrapItemStateInfoAsync>();
        if (_bootstrapItemStateInfo)
            _bootstrapItemStateInfo->OnBootstrapItemChanged.Add(this, &LoadingScreen::OnProgressChanged);

        if (AppManagers::Localization().IsLoaded)
            OnLocalizationLoaded();
        else
            AppManagers::Localization().OnLocalizationLoaded.Add(this, &LoadingScreen::OnLocalizationLoaded);
    }

    void PrepareHide() override {
        Slice::PrepareHide();
        Application::IsStarting = false; // what comes after it is the game, held to the display's pace
        if (_bootstrapItemStateInfo)
            _bootstrapItemStateInfo->OnBootstrapItemChanged.RemoveAll(this);
        AppManagers::Localization().OnLocalizationLoaded.RemoveAll(this);
    }

private:
    VORN_REFLECTED;

    void OnProgressChanged() { _progressBar->SetValue(_bootstrapItemStateInfo->Progress); }

    void OnLocalizationLoaded() {
        AppManagers::Localization().OnLocalizationLoaded.RemoveAll(this);
        // Drawn once there is a table: at start-up it loads after the view opens, and a draw over none would always
        // give the fallback.
        ShowTip(FindValidTip());
        for (const auto& item : _localizedItems)
            item->SetActive(true);
    }

    /// Tips count from 1; 0 when the table has none.
    static int FindValidTip() {
        int count = 0;
        for (const auto& [key, text] : AppManagers::Localization().Locales)
            count += LocalizationHelper::IsLoadingTip(key);
        return count == 0 ? 0 : EngineRandom::Range(0, count) + 1;
    }

    void ShowTip(int number) {
        _playerTipText->SetText([number] {
            const std::string tip = LocalizationHelper::GetLoadingTip(number).Tip;
            return tip.empty() ? "Run the rails as far as possible \n to set a new highscore!" : tip;
        });
        _playerTipName->SetText([number] {
            const std::string user = LocalizationHelper::GetLoadingTip(number).User;
            return user.empty() ? "" : "- " + user + " -";
        });
    }

    std::vector<Ref<SceneObject>> _localizedItems; ///< Authored inactive.
    Ref<RichTextLocalized> _loadingText;
    Ref<RichTextLocalized> _playerTipText;
    Ref<RichTextLocalized> _playerTipName;
    Ref<ProgressBar> _progressBar;
    Ref<TextLabel> _gameVersionLabel;
    Shared<BootstrapItemStateInfoAsync> _bootstrapItemStateInfo;
};

/// Writes the game's version into a label.
class GameVersionLabel : public Component {
    VORN_REFLECTED;

    void Start() override {
        if (_versionText)
            _versionText->SetText(AppCore::Version());
    }

    Ref<TextLabel> _versionText; ///< May be unset.
};

VORN_REFLECT(LoadingScreen, Slice) {
    FIELDS(_localizedItems, _loadingText, _playerTipText, _playerTipName, _progressBar, _gameVersionLabel);
}
VORN_REFLECT(GameVersionLabel, Component) {
    FIELD(_versionText);
}

} // namespace VORN::Tarnox
