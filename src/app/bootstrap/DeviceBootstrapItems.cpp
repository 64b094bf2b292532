// The first steps of start-up: the device, the language, and the content that everything else is read from.

#include "app/bootstrap/BootstrapItemAsync.h"
#include "content/assets/AssetLoaderGroup.h"
#include "content/assets/AssetManager.h"
#include "content/assets/Catalogs.h"
#include "content/device/AppLanguage.h"
#include "content/device/AppNativeDialog.h"
#include "content/device/AppNetwork.h"
#include "content/device/AppStorageSpace.h"
#include "content/gamedata/VantorHelperAsync.h"
#include "content/vantor/ClientManifest.h"
#include "core/Reflect.h"
#include "core/Text.h"
#include "engine/render/ShaderVariantCollection.h"
#include "foundation/environments/Details.h"
#include "foundation/environments/EnvironmentHandler.h"
#include "foundation/logging/LogChannels.h"
#include "foundation/pooling/PoolManager.h"
#include "foundation/reporting/FirebaseInitHelper.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/localization/LocalizationManager.h"

namespace VORN::Tarnox {

/// Stops for an alert when the disk is nearly full, and keeps the pools from filling while start-up needs the time.
class StartupBootstrapItemAsync : public BootstrapItemAsync {
    void Initialize(Log logger) override {
        BootstrapItemAsync::Initialize(std::move(logger));
        PoolManager::SetBalancingEnabled(false);
    }

    Task<> RefreshImplementation() override {
        const AppCore& core = AppCore::Instance();
        const AppStorageSpace& space = core.StorageSpace();
        if (space.HasMinimumSpace())
            co_return;
        const Culture& culture = core.Language().DeviceCultureInfo;
        const TaskSource<> confirmed;
        core.NativeDialog().ShowAlert(space.GetWarningHeader(culture), space.GetWarningBody(culture),
                                      space.GetConfirmLabel(culture), [confirmed] { confirmed.TrySetResult(); });
        co_await confirmed.GetTask();
    }
};

/// Starts loading the environment records, without waiting for them.
class EnvironmentsBootstrapItemAsync : public BootstrapItemAsync {
    Task<> RefreshImplementation() override {
        if (Build::EnvironmentHandler::IsEnvironmentsLoaded())
            co_return;
        _handler.emplace(LogChannels::Engine("Bootstrap", LogLevel::All), AppCore::StreamingAssetsPath());
        _handler->LoadEnvironments();
    }

    std::optional<Build::EnvironmentHandler> _handler;
};

class LocalizationBootstrapItemAsync : public BootstrapItemAsync {
    Task<> RefreshImplementation() override { co_await AppManagers::Localization().LoadDefault(); }
};

/// Starts fetching the manifest and the game data; the synchronization item waits for them.
class VantorBootstrapItemAsync : public BootstrapItemAsync {
    Task<> RefreshImplementation() override {
        co_await WaitUntil([] { return FirebaseInitHelper::Initialized.load(); });
        const auto [experiment, variant] = FirebaseInitHelper::GetExperimentFromRemoteConfig();
        VantorHelperAsync::Instance().SetupManifestAndLoadGameData(experiment, variant);
    }
};

/// Starts analytics, which waits for the manifest: the items after it can read that.
class FirebaseBootstrapItemAsync : public BootstrapItemAsync {
    Task<> RefreshImplementation() override { return AppManagers::Analytics().Initialize(); }
};

/// Brings the asset catalogs to the content that the manifest names. A failure leaves the ones that are there.
class AssetCatalogsBootstrapItemAsync : public BootstrapItemAsync {
    Task<> RefreshImplementation() override {
        AssetManager& assets = AssetManager::Instance();
        co_await assets.Initialize(AppCore::Network().HttpClient);

        const std::string buildId = Build::Details::Instance()->BuildIdentifier;
        std::string contentTag = VantorHelperAsync::Instance().Manifest->GetAssetCatalogsContentTag(buildId);
        if (contentTag.empty())
            contentTag = AssetCatalogs::DefaultContentTag;
        else
            AssetCatalogs::CDN::SetForceCatalogTag(contentTag);
        _logger.Info(
            fmt::format("Loaded Asset Catalogs Option: - BuildID: {} - ContentVersion : {}", buildId, contentTag));

        try {
            co_await UpdateCatalogs(buildId, contentTag);
        } catch (const std::exception& error) {
            _logger.Error(fmt::format("Failed to update catalogs: {}", error.what()));
        }
        for (const std::string& key : _spriteAtlasKeys)
            assets.LoadSpriteAtlas(key);

        // Not awaited: the variants are compiled while later items run, rather than at their first draw.
        _preloadedAssetsLoader = std::make_unique<AbstractAssetLoaderGroup>(this);
        _preloadedAssetsLoader->OnRequestSingleSuccess.Add(
            this, &AssetCatalogsBootstrapItemAsync::HandlePreloadRequestSuccess);
        _preloadedAssetsLoader->OnRequestSingleError.Add(this,
                                                         &AssetCatalogsBootstrapItemAsync::HandlePreloadRequestError);
        _preloadedAssetsLoader->Register<ShaderVariantCollection>(ShaderVariantsKey);
        _preloadedAssetsLoader->Load();
    }

    void HandlePreloadRequestSuccess(const Ref<AssetRequest>& request) {
        if (EqualsIgnoreCase(request->AssetId(), ShaderVariantsKey))
            PrewarmShaders(request->GetAsset<ShaderVariantCollection>()->Variants);
    }

    void HandlePreloadRequestError(const Ref<AssetRequest>& request) {
        if (EqualsIgnoreCase(request->AssetId(), ShaderVariantsKey))
            HandleShaderVariantsError();
    }

    /// All at once: the common variants take a few milliseconds together.
    void PrewarmShaders(const std::vector<ShaderVariant>& variants) {
        _logger.Info("Shader variants loaded");
        for (const ShaderVariant& variant : variants) {
            try {
                ShaderVariantCollection::WarmUp(variant);
            } catch (const std::exception& error) {
                // Such a variant is compiled, or reported, at its first draw; the others are warmed all the same.
                _logger.Error(
                    fmt::format("Failure to warm up the shader variant {}: {}", variant.Shader, error.what()));
            }
        }
        _preloadedAssetsLoader->Release<ShaderVariantCollection>(ShaderVariantsKey);
    }

    void HandleShaderVariantsError() {
        _logger.Error("Failure to load shader variants. Skipping.");
        _preloadedAssetsLoader->Release<ShaderVariantCollection>(ShaderVariantsKey);
    }

    Task<> UpdateCatalogs(std::string buildId, std::string contentTag) const {
        using AssetCatalogs::Catalogs;
        using enum Catalogs::CatalogUpdateStatus;
        const auto status = co_await Catalogs::GetCatalogUpdateStatus(buildId, contentTag, {}, _logger);
        if (status == None)
            co_return;
        if (status == NewBuild || status == LocalBuild) {
            Catalogs::DeleteCache();
            if (contentTag == AssetCatalogs::DefaultContentTag)
                co_return co_await Catalogs::UpdateStoredContentTag(_logger, buildId, contentTag);
        }
        co_await Catalogs::Update(buildId, contentTag, {}, _logger);
    }

    static constexpr const char* ShaderVariantsKey = "common_shader_variants";

    VORN_REFLECTED;
    std::vector<std::string> _spriteAtlasKeys = {"ui_spriteatlas_default"};
    std::unique_ptr<AbstractAssetLoaderGroup> _preloadedAssetsLoader; ///< Until the variants are warm.
};

VORN_REFLECT(StartupBootstrapItemAsync, BootstrapItemAsync) {}
VORN_REFLECT(EnvironmentsBootstrapItemAsync, BootstrapItemAsync) {}
VORN_REFLECT(LocalizationBootstrapItemAsync, BootstrapItemAsync) {}
VORN_REFLECT(VantorBootstrapItemAsync, BootstrapItemAsync) {}
VORN_REFLECT(FirebaseBootstrapItemAsync, BootstrapItemAsync) {}
VORN_REFLECT(AssetCatalogsBootstrapItemAsync, BootstrapItemAsync) {
    FIELD(_spriteAtlasKeys);
}

} // namespace VORN::Tarnox
