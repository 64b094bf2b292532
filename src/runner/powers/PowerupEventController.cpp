/*
 * Listens to pickup, double-tap and run-end channels and turns each signal into a call on another
 * system. Timed pickups fetch their config from the upgrade system and hand it to
 * PowerSystem::AddPower. Hoverboards take a different path: their power already waits in
 * PowerSystem, and a double tap pays through the shop before triggering it. The mystery pickup
 * draws from a weighted list, and the pogostick bypasses powers to move the character directly.
 * Start must run first, since it makes the connections.
 */
#include "core/EngineLog.h"
#include "core/Reflect.h"
#include "foundation/random/VornRandom.h"
#include "foundation/random/VornRandomContainer.h"
#include "foundation/signals/EventChannelBool.h"
#include "meta/economy/ShopManager.h"
#include "profile/ProfileManager.h"
#include "records/AppManagers.h"
#include "records/economy/WalletModel.h"
#include "runner/character/CharacterInfo.h"
#include "runner/character/MainCharacterSystem.h"
#include "runner/character/motor/CharacterMotor.h"
#include "runner/powers/PowerConfig.h"
#include "runner/powers/PowerSystem.h"
#include "runner/powers/UpgradeSystem.h"
#include "runner/powers/boards/HoverboardSystem.h"
#include "runner/powers/boosters/BoosterSystem.h"
#include "runner/powers/pickups/PogostickCoinSpawner.h"
#include "runner/powers/pickups/PogostickPickupConfig.h"
#include "runner/session/RunTutorial.h"
#include "runner/world/entities/CharacterDistanceDespawner.h"

namespace VORN::Tarnox {

struct WeightedPowerConfig {
    // The type is qualified because the field has the same name and hides it inside the struct.
    Ref<Tarnox::PowerConfig> PowerConfig;
    int Weight = 0;
};

/// Turns pickups and the double tap into powers.
class PowerupEventController final : public Component {
    // Looks the system up on each call and dereferences the result, so T must be registered by the
    // time a handler runs.
    template <class T>
    static T& System() {
        return *SystemProvider::Instance()->GetSystem<T>();
    }

    void Start() override {
        // Without a power system no channel is joined, so none of the handlers below will run from
        // an event.
        if (!SystemProvider::Instance()->GetSystem<PowerSystem>())
            return EngineLog::Warning("No power system found! Not listening to any powerup event channels");
        // An unset channel is skipped, which makes each of them optional. `handler` is generic so
        // that it takes both member functions and plain lambdas.
        const auto listen = [this](const Ref<EventChannel>& channel, auto handler) {
            if (channel)
                channel->AddListener(this, handler);
        };
        listen(_magnetEventChannel, &PowerupEventController::HandleMagnetPickedUp);
        listen(_jetpackEventChannel, &PowerupEventController::HandleJetpackPickedUp);
        listen(_superSneakersEventChannel, &PowerupEventController::HandleSuperSneakersPickedUp);
        listen(_doubleScoreEventChannel, &PowerupEventController::HandleDoubleScorePickedUp);
        listen(_debugDoubleJumpEventChannel, &PowerupEventController::HandleDebugActivateDoubleJump);
        listen(_doubleTapEventChannel, [] { HandleDoubleTap(); });
        listen(_activateHoverboardEventChannel, [] { HandleActivateHoverboard(); });
        listen(_mysteryPowerupEventChannel, &PowerupEventController::HandleMysteryPowerupPickedUp);
        listen(_pogostickEventChannel, &PowerupEventController::HandlePogostickPickedUp);
        // Powers are dealt with before the flight, so FinishFlightIfNeeded runs after the
        // non-permanent ones have been told to expire.
        listen(_gameEndedRunChannel, [] {
            System<PowerSystem>().DeactivateAndRemoveAllPowers();
            System<BoosterSystem>().FinishFlightIfNeeded();
        });
    }

    static void Add(Ref<PowerConfig> config) { System<PowerSystem>().AddPower(config); }

    // The config is asked for at each pickup instead of being kept here, so this class holds no
    // upgrade state that could go stale.
    void HandleMagnetPickedUp() { Add(_upgradeSystem->GetMagnetPower()); }
    void HandleJetpackPickedUp() { Add(_upgradeSystem->GetJetpackPower()); }
    void HandleSuperSneakersPickedUp() { Add(_upgradeSystem->GetSuperSneakersPower()); }
    void HandleDoubleScorePickedUp() { Add(_upgradeSystem->GetDoubleScorePower()); }
    // Uses a fixed config from this component, without going through the upgrade system.
    void HandleDebugActivateDoubleJump() { Add(_doubleJumpPowerConfig); }
    static void HandleDoubleTap() { TryToActivateHoverboard(); }

    /// The board is free during the tutorial's lesson, and never paid for unless it starts.
    static void TryToActivateHoverboard() {
        PowerSystem& powers = System<PowerSystem>();
        const RunTutorial& tutorial = *SystemProvider::Instance()->GetSystemOf<RunTutorial>();
        // These tests come before the shop is involved, so a tap with no waiting board, or with a
        // board already active, neither charges nor shows a shortfall.
        if (!tutorial.HoverboardAllowed() || System<HoverboardSystem>().HasActiveHoverboard() ||
            !powers.CanActivateDoubleTap())
            return;
        const bool isFree = tutorial.IsShowingHoverboardTutorialUI;
        // The price is one Hoverboards unit, or an empty Currency while the tutorial shows its
        // hoverboard UI. CanHappen repeats a check on the powers because CanActivateDoubleTap
        // accepts a waiting board even while another cools down. Both lambdas refer to the system
        // itself, not to a local, so it has to outlive the payment.
        AppManagers::Shop().Pay({.Price = isFree ? Currency{} : Currency{CurrencyType::Hoverboards, 1},
                                 .Origin = RewardOrigin::Run,
                                 .CanHappen = [&powers] { return powers.CanTriggerDoubleTap(); },
                                 .Act = [&powers] { powers.TriggerDoubleTap(); },
                                 .Shortfall = {.Show = true}});
    }

    /// For a board that is a gift.
    static void HandleActivateHoverboard() {
        // The cooldown goes first because TriggerDoubleTap picks up Inactive powers and would pass
        // over one that is still cooling down. Neither the shop nor the tutorial is asked.
        System<PowerSystem>().SetPowerOffCooldown(System<HoverboardSystem>().SelectedHoverboardPowerConfig());
        System<PowerSystem>().TriggerDoubleTap();
    }

    void HandleMysteryPowerupPickedUp() {
        const WeightedPowerConfig* drawn = VornRandomContainer::Instance().Random.WeightedElement(_mysteryPowerConfigs);
        // Covers both a draw with no result and an entry without a config; listeners hear nothing
        // in either case.
        if (!drawn || !drawn->PowerConfig)
            return EngineLog::Warning("Mystery Powerup - power config is null");
        if (_debug)
            EngineLog::Info("Triggering power for mystery pickup: " + drawn->PowerConfig->Name());
        // Compares references, so the list entry must hold the same config object as
        // `_randomBoardPowerConfig`. If that field is unset, no result counts as the board, since
        // the drawn config is not null here.
        const bool isBoard = drawn->PowerConfig == _randomBoardPowerConfig;
        // Raised before the effect, so listeners learn the result before the power or board
        // arrives.
        if (_mysteryPowerupSelected)
            _mysteryPowerupSelected->Raise(isBoard);
        // The board's config is just a marker and isn't added as a power; the hoverboard system
        // chooses the board.
        isBoard ? System<HoverboardSystem>().RequestRandomOwnedHoverboard() : Add(drawn->PowerConfig);
    }

    /// No power is added: the jump is the whole effect.
    void HandlePogostickPickedUp() {
        const Ref<CharacterMotor> motor = System<MainCharacterSystem>().MainCharacter()->Motor();
        // Read once, so that coins, despawn limit and jump share the same origin.
        const Vec3 start = motor->WorldPlacerPosition();
        _config->CoinSpawner->Spawn(start, nullptr, nullptr);
        const Ref<CharacterDistanceDespawner> despawner = Instantiate(_despawner);
        // The limit is a world z past the landing point: from z 100 with a jump of 60 and an
        // offset of 10 it is 170.
        despawner->Init(motor, start.z + _config->JumpDistance + _config->CoinDespawnOffset);
        // Has to follow Spawn, which fills the list of transforms read here.
        despawner->Add(_config->CoinSpawner->SpawnedTransforms);
        // Subtracting start.y makes JumpHeight a world height, not a rise: with JumpHeight 20, a
        // start at y 5 passes 15 and a start at 0 passes 20.
        motor->ForceCustomJump(start.z, start.y,
                               {.HeightCurve = _config->JumpHeightCurve,
                                .Speed = motor->ForwardSpeedTarget(),
                                .Height = _config->JumpHeight - start.y,
                                .Distance = _config->JumpDistance,
                                .ApexTime = _config->JumpApexTime,
                                .DisableDoubleTapDuringJump = true,
                                .EnableFastDive = true,
                                .DisallowJump = true},
                               true);
    }

    VORN_REFLECTED;
    // Wired as a field, unlike the systems reached through System(), and must be set before a
    // timed pickup arrives.
    Ref<UpgradeSystem> _upgradeSystem;
    Ref<EventChannel> _gameEndedRunChannel;
    Ref<EventChannel> _pogostickEventChannel;
    // Supplies both the coin spawner and the jump's shape; the pogostick handler needs it set.
    Ref<PogostickPickupConfig> _config;
    Ref<CharacterDistanceDespawner> _despawner; ///< A template.
    Ref<EventChannel> _doubleTapEventChannel;
    Ref<EventChannel> _activateHoverboardEventChannel;
    Ref<PowerConfig> _randomBoardPowerConfig; ///< The mystery result that stands for a random owned board.
    Ref<EventChannel> _magnetEventChannel, _jetpackEventChannel, _superSneakersEventChannel, _doubleScoreEventChannel;
    Ref<EventChannel> _debugDoubleJumpEventChannel;
    Ref<PowerConfig> _doubleJumpPowerConfig;
    Ref<EventChannel> _mysteryPowerupEventChannel;
    // A config may be listed here without being the board; each such result goes straight to Add.
    std::vector<WeightedPowerConfig> _mysteryPowerConfigs;
    Ref<EventChannelBool> _mysteryPowerupSelected; ///< With whether it is the board.
    bool _debug = false;                           ///< Logs each mystery result.
};

VORN_REFLECT(WeightedPowerConfig) {
    FIELDS(PowerConfig, Weight);
}
VORN_REFLECT(PowerupEventController, Component) {
    FIELDS(_upgradeSystem, _gameEndedRunChannel, _pogostickEventChannel, _config, _despawner, _doubleTapEventChannel,
           _activateHoverboardEventChannel, _randomBoardPowerConfig);
    FIELDS(_magnetEventChannel, _jetpackEventChannel, _superSneakersEventChannel, _doubleScoreEventChannel,
           _debugDoubleJumpEventChannel, _doubleJumpPowerConfig, _mysteryPowerupEventChannel, _mysteryPowerConfigs,
           _mysteryPowerupSelected, _debug);
}

} // namespace VORN::Tarnox
