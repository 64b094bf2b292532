/*
 * Turns models stored in older shapes into today's, each in one step, so a V1 model never passes
 * through V2. Each migrator builds a new model from a const old one and fills only what the old
 * shape can supply; the rest keeps the defaults of the new model. ModelMigrators finds the
 * migrator by stored type and afterwards sets Dirty and Patch itself, which is why no migrator
 * here touches them.
 */
#include "profile/versioning/ModelMigrators.h"

#include "records/crew/BoardsInventoryModel.h"
#include "records/crew/BoardsInventoryModelV1.h"
#include "records/crew/BoardsInventoryModelV2.h"
#include "records/crew/CharactersInventoryModel.h"
#include "records/crew/CharactersInventoryModelV1.h"
#include "records/crew/CharactersInventoryModelV2.h"
#include "records/crew/OwnedBoardEntry.h"
#include "records/crew/OwnedBoardEntryV1.h"
#include "records/crew/OwnedCharacterState.h"
#include "records/crew/OwnedCharacterStateV1.h"
#include "records/economy/WalletModel.h"
#include "records/economy/WalletModelV1.h"
#include "records/economy/WalletModelV2.h"
#include "records/events/SeasonHuntModel.h"
#include "records/events/SeasonHuntModelV1.h"
#include "records/events/SeasonHuntRewardState.h"
#include "records/events/SeasonHuntRewardStateV1.h"
#include "records/powers/UpgradesModel.h"
#include "records/powers/UpgradesModelV1.h"

namespace VORN::Tarnox {

namespace {

using namespace ExpirableMigratorUtils;

// Copies what both old wallets have in common. The currencies are left to the caller, because V1
// holds plain numbers that must be wrapped first while V2's can be assigned as they are.
Shared<WalletModel> WalletWithoutCurrencies(const OldWalletModel& other) {
    auto wallet = New<WalletModel>();
    wallet->LootboxQueue.UnopenedLootBoxes = other.LootboxQueue.UnopenedToList();
    wallet->CurrencyAllowedInRun = other.CurrencyAllowedInRun;
    wallet->LootBoxesOpened = other.LootBoxesOpened;
    wallet->OwnedOnlyBuyOnceProducts = other.OwnedOnlyBuyOnceProducts;
    return wallet;
}

class WalletModelMigratorV1 final : public TypedModelMigrator<WalletModelV1, WalletModel> {
public:
    /// Every amount becomes a permanent one.
    static OrderedMap<CurrencyType, ExpirableValue<int>> MigrateCurrencies(const OrderedMap<CurrencyType, int>& old) {
        return ToGenericExpirableDictionary(old);
    }

    /// The two stores' coin doublers become the one product.
    /// The store's two retired coin doublers become the one that replaced them, never owned twice.
    static void MigrateCoinDoubler(std::vector<std::string>& products) {
        // The two counts are added, not joined with ||, so both erasures always run. With || a hit
        // on the first id would skip the second and leave that product in the list.
        const bool retiredOwned =
            std::erase(products, "pemba_coin_doubler_android") + std::erase(products, "pemba_coin_doubler_ios") > 0;
        // A list with both retired ids ends up with one "coin_doubler"; a list with
        // "pemba_coin_doubler_ios" and "coin_doubler" just loses the first. Without a retired id
        // nothing is added.
        if (retiredOwned && std::ranges::find(products, "coin_doubler") == products.end())
            products.emplace_back("coin_doubler");
    }

private:
    Shared<WalletModel> MigrateInner(const Stored& other) const override {
        auto wallet = WalletWithoutCurrencies(other);
        wallet->Currencies = MigrateCurrencies(other.Currencies);
        // Works on the new wallet's own list, which WalletWithoutCurrencies has already filled;
        // the stored model is const and keeps its old ids.
        MigrateCoinDoubler(wallet->OwnedOnlyBuyOnceProducts);
        return wallet;
    }
};

class WalletModelMigratorV2 final : public TypedModelMigrator<WalletModelV2, WalletModel> {
    Shared<WalletModel> MigrateInner(const Stored& other) const override {
        auto wallet = WalletWithoutCurrencies(other);
        wallet->Currencies = other.Currencies;
        return wallet;
    }
};

/// Of two entries with one key, the first is kept.
void AddCharacter(CharactersInventoryModel& model, const std::string& key, const OwnedCharacterStateV1& old,
                  const std::string& lastSelectedOutfit) {
    // The state keeps the old ID even where the map key differs from it, as the two are passed
    // separately.
    const OwnedCharacterState state{old.ID, ToGenericExpirableList(old.OwnedOutfits), lastSelectedOutfit};
    model.OwnedCharacters.try_emplace(key, ExpirableFactory::Permanent(New<OwnedCharacterState>(state)));
}

class CharactersInventoryModelMigratorV1 final
    : public TypedModelMigrator<CharactersInventoryModelV1, CharactersInventoryModel> {
    Shared<CharactersInventoryModel> MigrateInner(const Stored& other) const override {
        auto model = New<CharactersInventoryModel>();
        model->SelectedCharacter = other.SelectedCharacter;
        // V1 holds a plain list, so each character's own ID becomes its key. Null entries are
        // skipped, and if two characters share an ID, the one that stands first in the list wins.
        for (const auto& character : other.OwnedCharacters) {
            if (character)
                AddCharacter(*model, character->ID, *character, "");
        }
        return model;
    }
};

class CharactersInventoryModelMigratorV2 final
    : public TypedModelMigrator<CharactersInventoryModelV2, CharactersInventoryModel> {
    Shared<CharactersInventoryModel> MigrateInner(const Stored& other) const override {
        auto model = New<CharactersInventoryModel>();
        model->SelectedCharacter = other.SelectedCharacter;
        // Here the stored key is kept rather than rebuilt from the character's ID, and the last
        // selected outfit is carried over too.
        for (const auto& [key, character] : other.OwnedCharacters) {
            if (character)
                AddCharacter(*model, key, *character, character->LastSelectedOutfit);
        }
        return model;
    }
};

// Shared by both board migrators. The board itself becomes permanently owned, and like
// AddCharacter it leaves an entry that already has this key alone.
void AddBoard(BoardsInventoryModel& model, const std::string& key, const OwnedBoardEntryV1& old) {
    const OwnedBoardEntry entry{old.ID, ToGenericExpirableDictionary(old.OwnedUpgrades)};
    model.OwnedBoards.try_emplace(key, ExpirableFactory::Permanent(New<OwnedBoardEntry>(entry)));
}

class BoardsInventoryModelMigratorV1 final : public TypedModelMigrator<BoardsInventoryModelV1, BoardsInventoryModel> {
    Shared<BoardsInventoryModel> MigrateInner(const Stored& other) const override {
        auto model = New<BoardsInventoryModel>();
        model->SelectedBoard = other.SelectedBoard;
        // The same list-to-map step as for V1 characters: null boards are dropped and the board's
        // ID serves as the key.
        for (const auto& board : other.OwnedBoards) {
            if (board)
                AddBoard(*model, board->ID, *board);
        }
        return model;
    }
};

class BoardsInventoryModelMigratorV2 final : public TypedModelMigrator<BoardsInventoryModelV2, BoardsInventoryModel> {
    Shared<BoardsInventoryModel> MigrateInner(const Stored& other) const override {
        auto model = New<BoardsInventoryModel>();
        model->SelectedBoard = other.SelectedBoard;
        for (const auto& [key, board] : other.OwnedBoards) {
            if (board)
                AddBoard(*model, key, *board);
        }
        return model;
    }
};

class UpgradesModelMigratorV1 final : public TypedModelMigrator<UpgradesModelV1, UpgradesModel> {
    Shared<UpgradesModel> MigrateInner(const Stored& other) const override {
        auto model = New<UpgradesModel>();
        model->PowerupLevels = other.PowerupLevels;
        // The old on/off flag becomes a permanent coin multiplier of 2 under "doubleCoins", the
        // same id to which UpgradesModelPatcherV1 renames its entry. When the flag is off, no
        // modifier is written at all.
        if (other.DoubleCoinsActive)
            model->SetPermanentModifier({"doubleCoins", ModifierType::RunMultiplier, ModifierSubType::Coin, 2});
        return model;
    }
};

class SeasonHuntModelMigratorV1 final : public TypedModelMigrator<SeasonHuntModelV1, SeasonHuntModel> {
    Shared<SeasonHuntModel> MigrateInner(const Stored& other) const override {
        auto model = New<SeasonHuntModel>();
        model->CollectedTokens = other.CollectedTokens;
        model->CurrentTimeSlotId = other.CurrentTimeSlotId;
        model->ShownNewSeasonPopup = other.ShownNewSeasonPopup;
        model->LastUnlockedTierSeen = other.LastUnlockedTierSeen;
        model->HasClaimedFirstSeasonHuntReward = other.HasClaimedFirstSeasonHuntReward;
        // Rewards keep their order and tier index; each one's single main status is placed in the
        // new state's status member.
        for (const SeasonHuntRewardStateV1& reward : other.Rewards)
            model->Rewards.push_back(
                New<SeasonHuntRewardState>(SeasonHuntRewardState{reward.TierIndex, {reward.MainRewardsStatus}}));
        return model;
    }
};
} // namespace

ModelMigrators::ModelMigrators() {
    // A migrator takes effect only once it is listed here. The order is free as long as each
    // stored type appears once, since each converts straight to today's model; of two with the
    // same Stored type, emplace would keep the first.
    Add<WalletModelMigratorV1, WalletModelMigratorV2, CharactersInventoryModelMigratorV1,
        CharactersInventoryModelMigratorV2, BoardsInventoryModelMigratorV1, BoardsInventoryModelMigratorV2,
        UpgradesModelMigratorV1, SeasonHuntModelMigratorV1>();
}

} // namespace VORN::Tarnox
