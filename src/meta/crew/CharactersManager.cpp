/*
 * Keeps the crew's characters in step with the profile and the game data, and handles selecting,
 * granting and unlocking them with tokens. The inventory holds ownership and the selection, the
 * catalogue holds the definitions, and `_available` lists the joined objects that `Prepare` makes
 * from both. Lookups through `GetCharacter` see only that list, so it must be refreshed or rebuilt
 * before they can answer. Grants go through `AddInnerCharacter`, which updates the inventory and
 * the list, raises events and then may select what was granted.
 */
#include "meta/crew/CharactersManager.h"

#include "content/gamedata/GameDataManager.h"
#include "core/EngineLog.h"
#include "core/Lists.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "foundation/reporting/TarnoxException.h"
#include "meta/crew/CrewListing.h"
#include "meta/economy/DataProcessor.h"
#include "meta/economy/RewardsManager.h"
#include "meta/economy/ShopManager.h"
#include "meta/economy/season/SeasonStatus.h"
#include "meta/multipliers/ScoreMultiplierManager.h"
#include "meta/shared/badges/InGameNotificationsManager.h"
#include "profile/ProfileManager.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/crew/CharacterDataCollection.h"
#include "records/economy/WalletModel.h"
#include "records/menus/InGameNotificationsHelper.h"
#include "records/run/RunStatus.h"
#include "records/time/AppTime.h"
#include "services/accounts/AuthManager.h"

namespace VORN::Tarnox {

namespace {

// Fetched anew on each call, so that the code follows whichever profile is current. A current
// profile is a precondition.
CharactersInventoryModel& Inventory() {
    return *AppManagers::Profiles().Current->Characters;
}

CharacterDataCollection& Catalogue() {
    return *GameDataManager::Instance().Characters();
}

// A missing product or a product without a cost counts as no match, so after a true result the
// caller may read `Cost` directly.
bool Costs(const Shared<ProductData>& product, CurrencyType type) {
    return product && product->Cost && product->Cost->CurrencyType == type;
}

// Gives the first outfit, in the order of the character's data, that is not owned and is priced in
// this token. With A owned, B at 20 and C at 50, it gives B; C has its turn once B is owned. Null
// when nothing is left or the character is not unlocked by tokens.
Shared<OutfitData> NextOutfitFor(const AvailableCharacter& character, CurrencyType tokenType) {
    if (!character.IsUnlockableByTokens())
        return nullptr;
    return FindFirst(character.Data->Outfits, [&](const OutfitData& outfit) {
        return !character.IsOutfitOwned(outfit.ID) && Costs(character.GetProduct(outfit.ID), tokenType);
    });
}

} // namespace

// Connects the manager to the events that can make its list stale. A loaded and a merged profile
// are handled alike, while the expiry event belongs to the profile object and so is subscribed to
// for each one that loads.
void CharactersManager::Initialize() {
    AppManagers::Profiles().OnProfileLoaded.Add(this, &CharactersManager::HandleProfileLoaded);
    AppManagers::Profiles().OnProfileMerged.Add(this, &CharactersManager::HandleProfileLoaded);
    AppManagers::Profiles().OnProfileLoaded.Add(this, [this](ProfileModel& profile) {
        profile.OnSelectedCharacterExpired.Add(this, &CharactersManager::SelectLastPermanentCharacter);
    });
    GameDataManager::Instance().OnGameDataProcessed.Add(this, &CharactersManager::ForceRefreshAvailableCharacters);
    AppManagers::Season().OnSeasonHuntRefreshed.Add(this, &CharactersManager::InitializeCharacters);
    AppManagers::Rewards().SetCharacterKeeper(*this);
    AppManagers::ScoreMultiplier().SetCharacterSource(*this);
    DataProcessor::AddPromotedGroup(CharactersProductGroupId, ProductType::Character, RewardType::Character);
}

// Asks for permanent ownership, so a character held on trial can still be received.
bool CharactersManager::CanReceiveReward(const RewardItemData& reward) const {
    return !Inventory().OwnsForGood(reward.GetCharacterOutfitId());
}

void CharactersManager::HandleProfileLoaded() {
    // A trial was selected when the game stopped, so its run counts as played.
    if (!Inventory().LastPermanentSelectedCharacter.Character.empty()) {
        // The use is taken off before the check, so that the check already sees the lowered count.
        Inventory().ConsumeCharacterUsage();
        Inventory().CheckExpired(AppCore::Time().ClientUnixTime());
    }
    // The list may still describe the profile that was current before, so it is refreshed whether
    // or not it was marked.
    ForceRefreshAvailableCharacters();
}

// The rebuild comes first, so that the selection works on a list that reflects the inventory after
// the expiry. The exchange empties the remembered character as it is read; `HandleProfileLoaded`
// takes a filled one as the sign of a trial and would count another use.
void CharactersManager::SelectLastPermanentCharacter() {
    ForceRebuildAvailableCharacters();
    SelectCharacter(std::exchange(Inventory().LastPermanentSelectedCharacter, {}));
}

void CharactersManager::ForceRefreshAvailableCharacters() {
    // This is a reference into the inventory, so the assignment below changes the stored selection
    // directly and raises no selection event. An empty selection is left as it is; one whose
    // character or outfit the catalogue lacks becomes the default.
    CharacterOutfitIdentifier& selected = Inventory().SelectedCharacter;
    if (!selected.Character.empty() && !Catalogue().GetOutfit(selected.Character, selected.Outfit))
        selected = GetDefaultCharacter();
    // Done before the refresh, so that a profile without characters gets its default one in time
    // for it to be treated as owned.
    if (Inventory().OwnedCharacters.empty())
        Inventory().AddCharacter(GetDefaultCharacter());
    SetRefreshNeeded();
    TryRefreshCharacters();
}

void CharactersManager::TryRefreshCharacters() {
    if (!_refreshNeeded)
        return;
    // A cached instance may hold the state of another profile, so it takes the inventory's.
    const auto make = [this](const Shared<CharacterData>& data, ItemAvailability availability) {
        const auto character = Prepare(data);
        character->Availability = availability;
        return character;
    };
    CrewListing::Refresh(_available, Catalogue().Characters, &IsCharacterAvailableForPurchase, make,
                         *GameDataManager::Instance().Products());
    // The mark is cleared before the event, so that a listener which calls back in does not
    // refresh again, and one which marks the list anew does not lose its mark.
    _refreshNeeded = false;
    OnAvailableCharactersRefreshed.Raise();
}

void CharactersManager::ForceRebuildAvailableCharacters() {
    InitializeAvailableCharacters();
    CrewListing::SortByPriority(_available);
}

// Empties the list but not `_instances`, so a character that is listed again is the same object as
// before, with its data and state renewed. The result is in catalogue order;
// `ForceRebuildAvailableCharacters` adds the sorting.
void CharactersManager::InitializeAvailableCharacters() {
    _available.clear();
    for (const auto& [id, data] : Catalogue().Characters)
        AddAvailableCharacter(data);
}

void CharactersManager::AddAvailableCharacter(const Shared<CharacterData>& characterData) {
    ItemAvailability availability = ItemAvailability::None;
    // An owned character ends the test early, so the purchase check does not run and its
    // availability stays `None`. The check runs only for unowned characters, and those that fail
    // it are left out.
    if (!Inventory().GetCharacter(characterData->ID) && !IsCharacterAvailableForPurchase(*characterData, availability))
        return;
    const auto character = Prepare(characterData);
    character->Availability = availability;
    _available.push_back(character);
}

bool CharactersManager::IsCharacterAvailableForPurchase(const CharacterData& characterData,
                                                        ItemAvailability& availability) {
    using enum ItemAvailability;
    // This character depends on the profile and the login provider alone and skips the shop and
    // the other sources. `availability` is set even when the result is false, so callers must go
    // by the returned value.
    if (IsSpecialCharacter(characterData.ID, SpecialCharacterType::FacebookLogin)) {
        availability = SpecialContent;
        return AppManagers::Profiles().Current->AllowsSocialRewards() &&
               AppManagers::Auth().SocialIntegration.IsProviderAllowed("facebook");
    }
    availability = CrewListing::AvailabilityInShop(characterData, CharactersProductGroupId);
    // The shop takes precedence, and then the first source that matches wins: a character that is
    // both a season hunt reward and part of an event is reported as `SeasonHuntReward`. Sources
    // that are not set are passed over.
    if (availability == None) {
        const ItemSources& sources = AppManagers::Characters().Sources();
        if (IsSeasonHuntRewardCharacter(characterData.ID))
            availability = SeasonHuntReward;
        else if (sources.Hunt && sources.Hunt->IsHuntCharacter(characterData.ID))
            availability = ZodovEzuzavo;
        else if (sources.Events && !sources.Events->EventOfCharacter(characterData).empty())
            availability = Event;
        else if (sources.Challenges && sources.Challenges->ChallengeRequiring(characterData))
            availability = Challenge;
    }
    return availability != None;
}

void CharactersManager::InsertCharacterByPriority(const Shared<AvailableCharacter>& character) {
    CrewListing::InsertByPriority(_available, character);
}

// Neither argument matters; the only condition is that no run is active, so a grant in the middle
// of a run does not change the character being played.
bool CharactersManager::ShouldAutoSelectWhenAdded(const CharacterOutfitIdentifier&, RewardOrigin) {
    return !AppManagers::Run().IsInActiveRun;
}

void CharactersManager::InitializeCharacters() {
    // The starting roster is granted before the list is made, so that it is listed as owned.
    CharactersInventoryModel& inventory = Inventory();
    if (inventory.OwnedCharacters.empty()) {
        for (const std::string& id : Catalogue().DefaultCharacters->StartingCharacterIDs) {
            auto starter = CharacterOutfitIdentifier::FromID(id);
            // An ID may name a character without an outfit, and then its default outfit is
            // granted. Each starting ID without an outfit must exist in the catalogue, because its
            // entry is read directly.
            if (starter.Outfit.empty())
                starter.Outfit = Catalogue().GetCharacter(starter.Character)->GetDefaultOutfitId();
            inventory.AddCharacter(starter);
        }
    }
    // Sorted too: the season hunt refreshes after every data pass and at every start, so a list left in catalogue order
    // here would nearly always ignore the priorities that the game data sorts the crew by.
    ForceRebuildAvailableCharacters();
    // Replaces the selection only when the selected outfit is not owned and there is an owned
    // character to fall back on. That character's first owned outfit is taken, or `DefaultSkinId`
    // when it has none recorded.
    if (const auto first = inventory.GetFirstAvailable(); first && !inventory.OwnsSelectedOutfit())
        inventory.SelectedCharacter = {first->ID, first->OwnedOutfits.empty() ? std::string(DefaultSkinId)
                                                                              : first->OwnedOutfits[0].Value};
    // Raised even when the selection stayed the same, so listeners must cope with a repeated
    // value.
    OnSelectedCharacterChanged.Raise(SelectedCharacter());
}

// Gives the one cached object per character ID, creating it on first use, and renews its data,
// state and products each time. The state becomes null for a character that the inventory lacks,
// which also discards a state that `SelectCharacter` made for an unowned one. It does not list the
// object; callers do that.
Shared<AvailableCharacter> CharactersManager::Prepare(const Shared<CharacterData>& data) {
    auto& character = _instances[data->ID];
    if (!character)
        character = New<AvailableCharacter>();
    character->Data = data;
    character->State = Inventory().GetCharacter(data->ID);
    character->Initialize(*GameDataManager::Instance().Products());
    return character;
}

CharacterOutfitIdentifier CharactersManager::SelectedCharacter() {
    return Inventory().SelectedCharacter;
}

// Searches the list and not the catalogue, so null means "not listed", even for a character that
// exists in the game data.
Shared<AvailableCharacter> CharactersManager::GetCharacter(std::string_view id) const {
    return FindBy(_available, &AvailableCharacter::ID, id);
}

// An empty skin asks only whether the character is listed.
bool CharactersManager::IsAvailable(std::string_view characterId, std::string_view skinId) const {
    const auto character = GetCharacter(characterId);
    return character && (skinId.empty() || character->IsOutfitAvailable(skinId));
}

// Goes by the listed objects, so a character that is not listed counts as not owned. An empty
// outfit asks about the character alone.
bool CharactersManager::IsOwned(const CharacterOutfitIdentifier& characterOutfitIdentifier) const {
    const auto& [id, outfit] = characterOutfitIdentifier;
    const auto character = GetCharacter(id);
    return character && character->IsOwned() && (outfit.empty() || character->IsOutfitOwned(outfit));
}

bool CharactersManager::IsSelected(std::string_view characterId, std::string_view outfitId) {
    const CharacterOutfitIdentifier& selected = Inventory().SelectedCharacter;
    return selected.Character == characterId && selected.Outfit == outfitId;
}

bool CharactersManager::IsSeasonHuntRewardCharacter(std::string_view id) {
    return AppManagers::Season().FindSeasonHuntCharacterReward(CharacterOutfitIdentifier::FromID(id)) != nullptr;
}

bool CharactersManager::IsSeasonHuntRewardCharacter(std::string characterId, std::string outfit) {
    return AppManagers::Season().FindSeasonHuntCharacterReward({std::move(characterId), std::move(outfit)}) != nullptr;
}

std::string CharactersManager::GetDefaultOutfit(std::string_view characterId) const {
    const auto character = GetCharacter(characterId);
    return character ? character->Data->GetDefaultOutfitId() : std::string(DefaultSkinId);
}

// The order of `characters` decides, not the priority of the list. With {"a", "b"} and only "b"
// listed, it gives "b" with its last selected outfit or its default.
CharacterOutfitIdentifier
CharactersManager::GetFirstAvailableCharacterIdentifier(const std::vector<std::string>& characters) const {
    for (const std::string& id : characters) {
        if (const auto character = GetCharacter(id))
            return {id, character->GetLastSelectedOutfitOrDefault()};
    }
    AppLegacyLoggers::Instance().Meta.Error("GetFirstAvailableCharacterIdentifier: No characters available!");
    return CharacterOutfitIdentifier::None;
}

// Falls back in steps: the listed character's remembered outfit, the catalogue's default outfit,
// then `DefaultSkinId`. The given ID is returned in each case, even when the catalogue does not
// know it.
CharacterOutfitIdentifier CharactersManager::GetHuntCharacterBundle(const std::string& characterId) const {
    if (const auto character = GetCharacter(characterId))
        return {characterId, character->GetLastSelectedOutfitOrDefault()};
    const auto data = Catalogue().GetCharacter(characterId);
    return {characterId, data ? data->GetDefaultOutfitId() : std::string(DefaultSkinId)};
}

// Ownership is not checked here, so an unowned character can be selected too. An unknown character
// becomes the default character, and an unknown outfit becomes that character's default outfit.
void CharactersManager::SelectCharacter(CharacterOutfitIdentifier characterOutfitId) {
    // Selecting the same thing again raises no event. The comparison uses the request before it is
    // corrected, so an unknown ID that ends up as the current selection still gets through and
    // raises one.
    if (characterOutfitId == Inventory().SelectedCharacter)
        return;
    const auto data = Catalogue().GetCharacter(characterOutfitId.Character);
    if (!data)
        characterOutfitId = GetDefaultCharacter();
    else if (!data->GetOutfit(characterOutfitId.Outfit))
        characterOutfitId.Outfit = data->GetDefaultOutfitId();

    Inventory().SelectCharacterOutfit(characterOutfitId);
    // The listed character remembers the outfit, owned or not; one that the list left out is not touched.
    if (const auto character = GetCharacter(characterOutfitId.Character)) {
        // An unlisted state would have nowhere to keep the outfit, so an unowned character gets a
        // state object of its own here. It is not added to the inventory and lasts until the next
        // `Prepare`.
        if (!character->State)
            character->State = New<OwnedCharacterState>();
        character->State->LastSelectedOutfit = characterOutfitId.Outfit;
    }
    OnSelectedCharacterChanged.Raise(characterOutfitId);
}

// Grants a character, an outfit or both. The plain character is added first if it is not yet held,
// then the outfit if it is not the default one, each with its own event. An unknown character is
// logged and dropped, an unknown outfit throws, and something already held returns before any
// event or selection.
void CharactersManager::AddInnerCharacter(CharacterOutfitIdentifier identifier, RewardOrigin origin,
                                          ExpirationType expirationType, int64_t expirationValue) {
    const auto data = Catalogue().GetCharacter(identifier.Character);
    if (!data) {
        EngineLog::Info(
            Format("Trying to add invalid character {0}! Maybe available characters have not being initialized yet.",
                   identifier));
        return;
    }
    // An empty outfit means the first one in the character's data. The resolved ID is written
    // back, so that the ownership test, the events and the selection below all name a real outfit.
    const auto outfit = identifier.Outfit.empty() ? data->GetOutfit(0) : data->GetOutfit(identifier.Outfit);
    if (!outfit)
        throw TarnoxException(Format("No outfit found for {0}", identifier));
    identifier.Outfit = outfit->ID;

    // Something on trial is granted again when it comes for good.
    CharactersInventoryModel& inventory = Inventory();
    const auto isHeld = [&](const CharacterOutfitIdentifier& id) {
        return expirationType == ExpirationType::None ? inventory.OwnsForGood(id) : inventory.HasOutfit(id);
    };
    if (isHeld(identifier))
        return;

    // Must be read before the plain character is granted, since that grant would make a new
    // character look like one already held and send its outfit down the wrong branch.
    const bool hadCharacter = inventory.GetCharacter(data->ID) != nullptr;
    const auto character = Prepare(data);
    // A character can be granted without having been obtainable before, so it may be missing from
    // the list. It is inserted at its priority, which spares a full rebuild and lets the selection
    // below find it.
    if (!GetCharacter(data->ID))
        InsertCharacterByPriority(character);
    // For a new character and its outfit "b", this adds the plain character and raises
    // `OnCharacterAdded`; the next block then adds "b" and raises `OnOutfitAdded`. With the
    // character already held for good, only the second part runs. A permanent grant also passes
    // here for a character on trial, which turns the trial into ownership.
    if (const auto plain = CharacterOutfitIdentifier::DefaultFromCharacter(data->ID); !isHeld(plain)) {
        character->State = inventory.AddCharacter(plain, expirationType, expirationValue);
        OnCharacterAdded.Raise(plain, origin);
    }
    if (!identifier.IsDefault()) {
        // A new outfit of a character already held is kept for good, whatever expiry it came with; the character
        // keeps its own.
        if (hadCharacter) {
            inventory.GetCharacter(data->ID)->GrantOutfit(ExpirableFactory::Permanent(identifier.Outfit));
            // The outfit was put straight into the character's state, not through the inventory's
            // own `AddCharacter`, so the change has to be announced separately.
            inventory.NotifyChanges();
        } else {
            inventory.AddCharacter(identifier, expirationType, expirationValue);
        }
        OnOutfitAdded.Raise(identifier, origin);
    }

    CrewListing::ClearNotifications(character->GetProduct(identifier.Outfit),
                                    InGameNotificationsHelper::CharacterNotification(data->ID),
                                    InGameNotificationsHelper::OutfitNotification(identifier));
    // Last, so that the selection and its listeners find the grant already in the inventory and
    // the list.
    if (ShouldAutoSelectWhenAdded(identifier, origin))
        SelectCharacter(identifier);
}

SpecialCharacterType CharactersManager::GetSpecialCharacterTypeFromCharacter(std::string_view characterId) {
    return characterId == Catalogue().DefaultCharacters->FacebookLoginCharacterID ? SpecialCharacterType::FacebookLogin
                                                                                  : SpecialCharacterType::None;
}

// Needs the character to be listed; otherwise, or for any other type, the result is `None`.
CharacterOutfitIdentifier CharactersManager::GetSpecialCharacterIdentifier(SpecialCharacterType type) const {
    const auto character = GetCharacter(Catalogue().DefaultCharacters->FacebookLoginCharacterID);
    if (type != SpecialCharacterType::FacebookLogin || !character)
        return CharacterOutfitIdentifier::None;
    return {character->ID(), character->Data->GetDefaultOutfitId()};
}

// `None` tells the caller that nothing was granted, either because the character is not listed or
// because it is already owned for good. One held on trial is still granted.
CharacterOutfitIdentifier CharactersManager::TryGetSpecialCharacter(SpecialCharacterType type, RewardOrigin origin) {
    auto identifier = GetSpecialCharacterIdentifier(type);
    if (identifier == CharacterOutfitIdentifier::None || Inventory().OwnsForGood(identifier))
        return CharacterOutfitIdentifier::None;
    AddCharacter(identifier, origin);
    return identifier;
}

// Adds up the prices of the token outfits not yet held. With outfits at 30 and 50 and the first
// one held, the result is 50. The wallet's balance is not subtracted.
int CharactersManager::GetRemainingRequiredTokens(CurrencyType tokenType) {
    int remaining = 0;
    for (const auto& character : Catalogue().DefaultCharacters->TokenCharacters()) {
        if (!character)
            continue;
        for (const auto& outfit : character->Outfits) {
            const auto product = GameDataManager::Instance().Products()->GetProduct(outfit->UnlockProduct);
            if (Costs(product, tokenType) && !Inventory().HasOutfit({character->ID, outfit->ID}))
                remaining += product->Cost->Value;
        }
    }
    return remaining;
}

// True when no token type has an outfit left to pay for; it looks at held outfits, not at the
// wallet.
bool CharactersManager::AreAllRequiredTokensOwned() {
    return std::ranges::none_of(EnumValues<CurrencyType>(), [](CurrencyType type) {
        return Currency::IsTokenType(type) && GetRemainingRequiredTokens(type) > 0;
    });
}

// The first listed character with an outfit left for this token wins, whether or not the wallet
// can pay. `targetTokens` gets that outfit's price, or 0 together with `None`.
CharacterOutfitIdentifier CharactersManager::GetNextTokenUnlockableOutfit(CurrencyType tokenType,
                                                                          int& targetTokens) const {
    targetTokens = 0;
    for (const auto& character : _available) {
        if (const auto outfit = NextOutfitFor(*character, tokenType)) {
            targetTokens = character->GetProduct(outfit->ID)->Cost->Value;
            // A character without a state is named without an outfit, so the result stands for the
            // character itself.
            return {character->ID(), character->State ? outfit->ID : ""};
        }
    }
    return CharacterOutfitIdentifier::None;
}

// Buys at most one outfit per call: the first, in list order, that the wallet can pay for.
// Characters whose next outfit is too dear are passed over. The callback gets the purchased
// identifier, or `None` when the purchase fails or nothing can be bought.
void CharactersManager::TryUnlockTokenCharacter(CurrencyType tokenType,
                                                const Delegate<CharacterOutfitIdentifier>& onCharacterAdded) const {
    for (const auto& character : _available) {
        const auto outfit = NextOutfitFor(*character, tokenType);
        const auto product = outfit ? character->GetProduct(outfit->ID) : nullptr;
        if (!product || !AppManagers::Profiles().Current->Wallet->CanAfford(*product->Cost))
            continue;
        // The callback is captured by copy, so it does not depend on the caller's reference still
        // existing when the shop answers.
        AppManagers::Shop().TryPurchaseProduct(product, [onCharacterAdded](const PurchaseEventData& result) {
            onCharacterAdded(result.Status == PurchaseStatus::Success
                                 ? result.Product->Items.at(0)->GetCharacterOutfitId()
                                 : CharacterOutfitIdentifier::None);
        });
        return;
    }
    onCharacterAdded(CharacterOutfitIdentifier::None);
}

// Uses the same path as the event badge in `CharacterBadges`, so the notification type is what
// tells the two apart; removal must name the type that was added.
void CharactersManager::AddCharacterNotification(std::string_view characterId, UINotificationType notificationType,
                                                 DateTime expirationTime) {
    AppManagers::InGameNotifications().AddOrUpdateNotification(
        InGameNotificationsHelper::CharacterNotification(characterId), notificationType, expirationTime, true);
}

void CharactersManager::RemoveCharacterNotification(std::string_view characterId, UINotificationType notificationType) {
    AppManagers::InGameNotifications().RemoveNotification(InGameNotificationsHelper::CharacterNotification(characterId),
                                                          notificationType);
}

} // namespace VORN::Tarnox
