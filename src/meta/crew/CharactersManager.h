#pragma once

#include "meta/crew/AvailableCharacter.h"
#include "meta/crew/ItemSources.h"
#include "meta/economy/RewardKeeper.h"
#include "meta/multipliers/ScoreMultiplierSources.h"

namespace VORN::Tarnox {

enum class UINotificationType;

/// Keeps the list of characters that the crew screens show, grants characters and outfits, and changes the selection.
/// There is one `AvailableCharacter` for each id for good, so a screen that holds one sees later changes.
/// Reached as `AppManagers::Characters()`.
class CharactersManager : public Trackable, public ICharacterRewards, public ICrewMultiplierSource {
public:
    static constexpr const char* CharactersProductGroupId = "characters";

    explicit CharactersManager(ItemSources sources = {}) : _sources(std::move(sources)) {}

    void Initialize();
    /// What offers the crew's items besides the shop.
    const ItemSources& Sources() const { return _sources; }
    /// Repairs the selection and the inventory, then refreshes the list.
    void ForceRefreshAvailableCharacters();
    /// Marks the list for the next refresh; it does not change it.
    void SetRefreshNeeded() { _refreshNeeded = true; }
    /// Only when marked: lists what has become obtainable, drops what no longer is and is not owned, and sorts the
    /// list. Owned characters that are not listed wait for the next rebuild.
    void TryRefreshCharacters();
    /// Lists everything anew from the catalogue and the inventory, then sorts the list.
    void ForceRebuildAvailableCharacters();
    /// Owned characters and those that can be had, in catalogue order; not sorted.
    void InitializeAvailableCharacters();
    /// By priority, highest first.
    const std::vector<Shared<AvailableCharacter>>& GetAvailableCharacters() const { return _available; }
    /// Whether an unowned character can be had now, and why (`availability`, `None` when not).
    static bool IsCharacterAvailableForPurchase(const CharacterData& characterData, ItemAvailability& availability);
    /// Whether a granted character is put on at once: not during a run.
    static bool ShouldAutoSelectWhenAdded(const CharacterOutfitIdentifier& character, RewardOrigin origin);

    static CharacterOutfitIdentifier SelectedCharacter();
    static CharacterOutfitIdentifier GetDefaultCharacter() {
        return CharacterOutfitIdentifier::DefaultFromCharacter("brisk");
    }
    /// These give null for a character that is not listed.
    Shared<AvailableCharacter> GetCharacter(std::string_view id) const;
    Shared<AvailableCharacter> GetSelectedCharacter() const { return GetCharacter(SelectedCharacter().Character); }
    bool IsAvailable(std::string_view characterId, std::string_view skinId = {}) const;
    /// Also while on trial.
    bool IsOwned(const CharacterOutfitIdentifier& characterOutfitIdentifier) const override;
    bool IsOwned(std::string_view id) const override { return IsOwned(CharacterOutfitIdentifier::FromID(id)); }
    void ListenForCrewChanges(const Delegate<>& selectionChanged, const Delegate<>& added) override {
        OnSelectedCharacterChanged.Add([selectionChanged] { selectionChanged(); });
        OnCharacterAdded.Add([added] { added(); });
    }
    /// Both ids exactly.
    static bool IsSelected(std::string_view characterId, std::string_view outfitId);
    static bool IsSeasonHuntRewardCharacter(std::string_view id);
    static bool IsSeasonHuntRewardCharacter(std::string characterId, std::string outfit);
    std::string GetDefaultOutfit(std::string_view characterId) const;
    /// These two come in their last selected outfit.
    CharacterOutfitIdentifier GetFirstAvailableCharacterIdentifier(const std::vector<std::string>& characters) const;
    CharacterOutfitIdentifier GetHuntCharacterBundle(const std::string& characterId) const;

    /// Ownership is not checked. What the catalogue lacks becomes the default character, or the first outfit. The
    /// listed character remembers the outfit as its last selected one.
    void SelectCharacter(CharacterOutfitIdentifier characterOutfitId);
    void SelectCharacter(const AvailableCharacter& character) {
        SelectCharacter(character.ID(), character.GetLastSelectedOutfitOrDefault());
    }
    void SelectCharacter(std::string character, std::string outfit) {
        SelectCharacter(CharacterOutfitIdentifier::FromIDs(std::move(character), std::move(outfit)));
    }
    void SelectDefaultCharacter() { SelectCharacter(GetDefaultCharacter()); }

    /// Both select what they grant, unless a run is on, and throw for an outfit that the character lacks.
    void AddCharacter(const CharacterOutfitIdentifier& characterOutfitId, RewardOrigin origin) {
        AddInnerCharacter(characterOutfitId, origin, ExpirationType::None, 0);
    }
    /// A granted character, as `AddCharacter`.
    void KeepReward(const RewardItemData& reward, RewardOrigin origin) override {
        AddCharacter(reward.GetCharacterOutfitId(), origin);
    }
    /// Unless it is owned for good; a trial may be granted again.
    bool CanReceiveReward(const RewardItemData& reward) const override;
    void TryCharacter(const CharacterOutfitIdentifier& characterOutfitId, RewardOrigin origin,
                      ExpirationType expirationType, int64_t expirationValue) {
        AddInnerCharacter(characterOutfitId, origin, expirationType, expirationValue);
    }

    static SpecialCharacterType GetSpecialCharacterTypeFromCharacter(std::string_view characterId);
    static bool IsSpecialCharacter(std::string_view characterId, SpecialCharacterType type) {
        return GetSpecialCharacterTypeFromCharacter(characterId) == type;
    }
    /// `None` unless it is listed.
    CharacterOutfitIdentifier GetSpecialCharacterIdentifier(SpecialCharacterType type) const override;
    /// Grants it; `None` when it is already owned or there is none.
    CharacterOutfitIdentifier TryGetSpecialCharacter(SpecialCharacterType type, RewardOrigin origin);

    /// The price in this token of all outfits not yet owned.
    static int GetRemainingRequiredTokens(CurrencyType tokenType);
    int RemainingRequiredTokens(CurrencyType tokenType) const override { return GetRemainingRequiredTokens(tokenType); }
    static bool AreAllRequiredTokensOwned();
    /// `targetTokens` gets its price. The outfit is empty while the character itself is not owned.
    CharacterOutfitIdentifier GetNextTokenUnlockableOutfit(CurrencyType tokenType, int& targetTokens) const;
    /// Buys the first next outfit that the tokens pay for. Calls back with `None` when nothing was bought.
    void TryUnlockTokenCharacter(CurrencyType tokenType,
                                 const Delegate<CharacterOutfitIdentifier>& onCharacterAdded) const;

    static void AddCharacterNotification(std::string_view characterId, UINotificationType notificationType,
                                         DateTime expirationTime);
    static void RemoveCharacterNotification(std::string_view characterId, UINotificationType notificationType);

    Event<CharacterOutfitIdentifier> OnSelectedCharacterChanged;
    Event<CharacterOutfitIdentifier, RewardOrigin> OnCharacterAdded;
    Event<CharacterOutfitIdentifier, RewardOrigin> OnOutfitAdded;
    Event<> OnAvailableCharactersRefreshed;

private:
    void HandleProfileLoaded();
    /// After a run whose trial character has gone.
    void SelectLastPermanentCharacter();
    void InitializeCharacters();
    /// Lists an owned character, or one that can be had.
    void AddAvailableCharacter(const Shared<CharacterData>& characterData);
    /// Before the first listed one of the same or a lower priority.
    void InsertCharacterByPriority(const Shared<AvailableCharacter>& character);
    /// The one instance of that id, with its catalogue record, the inventory's state and its products.
    Shared<AvailableCharacter> Prepare(const Shared<CharacterData>& data);
    void AddInnerCharacter(CharacterOutfitIdentifier identifier, RewardOrigin origin, ExpirationType expirationType,
                           int64_t expirationValue);

    ItemSources _sources;
    std::vector<Shared<AvailableCharacter>> _available;
    OrderedMap<std::string, Shared<AvailableCharacter>> _instances;
    bool _refreshNeeded = false;
};

} // namespace VORN::Tarnox
