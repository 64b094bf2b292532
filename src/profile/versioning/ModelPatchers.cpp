/*
 * Brings stored models up to date by running corrections in a fixed order. The patchers are
 * grouped by model type, and a model's Patch number says how many of its group it has already been
 * through, so Patch() runs just the remaining ones and then stores the new count. A patcher's
 * place in its group is therefore part of the saved data: a new one belongs at the end, and moving
 * or removing an old one would make stored numbers point at the wrong patcher. The patchers change
 * the model in place and leave Patch and Dirty to the caller.
 */
#include "profile/versioning/ModelPatchers.h"

#include "content/gamedata/GameDataManager.h"
#include "core/Text.h"
#include "profile/ProfileAccount.h"
#include "records/challenges/ChallengeModel.h"
#include "records/challenges/ChallengeRequirements.h"
#include "records/crew/BoardData.h"
#include "records/crew/BoardDataCollection.h"
#include "records/crew/BoardsInventoryModel.h"
#include "records/crew/CharacterData.h"
#include "records/crew/CharacterDataCollection.h"
#include "records/crew/CharactersInventoryModel.h"
#include "records/crew/OwnedCharacterState.h"
#include "records/events/MissionsModel.h"
#include "records/powers/UpgradesModel.h"
#include "records/profile/IdentityModel.h"
#include "json/JsonDict.h"
#include "json/JsonList.h"
#include "json/JsonValue.h"

#include <utility>

namespace VORN::Tarnox {

namespace {

/// The coin doubler was once stored under its product's id.
class UpgradesModelPatcherV1 final : public TypedModelPatcher<UpgradesModel> {
    void ApplyPatchesInner(Model& model) const override {
        if (!model.ActiveModifiers.contains("coin_doubler"))
            return;
        // This is a copy, not a reference, because the entry it comes from is erased below. The id
        // inside the value is changed along with the key so that the two agree.
        auto doubler = model.ActiveModifiers.at("coin_doubler");
        doubler.Value.Id = "doubleCoins";
        // Both go, so the renamed entry stands last, where an assignment would leave an older "doubleCoins" in place.
        model.ActiveModifiers.erase("coin_doubler");
        model.ActiveModifiers.erase("doubleCoins");
        model.ActiveModifiers["doubleCoins"] = doubler;
    }
};

// Removes outfits with an empty id. A character entry without a value is only skipped here;
// CharactersInventoryModelPatcherV1 is the one that drops it.
class CharactersInventoryNullRemover final : public TypedModelPatcher<CharactersInventoryModel> {
    void ApplyPatchesInner(Model& model) const override {
        for (auto& [id, character] : model.OwnedCharacters) {
            if (character.Value)
                std::erase_if(character.Value->OwnedOutfits, [](const auto& outfit) { return outfit.Value.empty(); });
        }
    }
};

/// Drops what the game no longer has, and makes sure that somebody is left to run.
class CharactersInventoryModelPatcherV1 final : public TypedModelPatcher<CharactersInventoryModel> {
    void ApplyPatchesInner(Model& model) const override {
        const Shared<CharacterDataCollection> catalogue = GameDataManager::Instance().Characters();
        // This must come first: the loop below dereferences both the character and its catalogue
        // data without a check, and relies on entries lacking either being gone.
        model.OwnedCharacters.EraseIf(
            [&](const auto& entry) { return !entry.second.Value || !catalogue->GetCharacter(entry.first); });
        for (auto& [id, character] : model.OwnedCharacters)
            PatchOutfits(*character.Value, *catalogue->GetCharacter(id));

        const auto fallback = CharacterOutfitIdentifier::DefaultFromCharacter("brisk");
        CharacterOutfitIdentifier& selected = model.SelectedCharacter;
        // An empty selection is left empty; a character or outfit that the catalogue does not know
        // is replaced by the default outfit of "brisk".
        if (!selected.Character.empty() && !catalogue->GetOutfit(selected.Character, selected.Outfit))
            selected = fallback;
        // Comes after the erasure, so it also covers an inventory whose characters were all
        // dropped above.
        if (model.OwnedCharacters.empty())
            model.AddCharacter(fallback);
    }

    // The order matters. Unknown outfits go first, then the default is ensured, and last the
    // selected one is checked, since it may just have been erased. If "a" is the default and a
    // character owns "a" and a dropped "b", with "b" last selected, it ends up owning "a" with "a"
    // selected.
    static void PatchOutfits(OwnedCharacterState& character, const CharacterData& data) {
        std::erase_if(character.OwnedOutfits, [&](const auto& owned) {
            return std::ranges::none_of(data.Outfits,
                                        [&](const auto& outfit) { return EqualsIgnoreCase(outfit->ID, owned.Value); });
        });
        const std::string defaultOutfit = data.GetDefaultOutfitId();
        if (!character.HasOutfit(defaultOutfit))
            character.AddOutfit(defaultOutfit);
        if (!character.HasOutfit(character.LastSelectedOutfit))
            character.LastSelectedOutfit = defaultOutfit;
    }
};

/// Drops what the game no longer has, and hands out the starting boards.
class BoardsInventoryModelPatcherV1 final : public TypedModelPatcher<BoardsInventoryModel> {
    void ApplyPatchesInner(Model& model) const override {
        const Shared<BoardDataCollection> catalogue = GameDataManager::Instance().Boards();
        // As with characters, boards without a value or unknown to the catalogue go first, because
        // the loop below dereferences both unchecked.
        model.OwnedBoards.EraseIf(
            [&](const auto& entry) { return !entry.second.Value || !catalogue->BoardExists(entry.first); });
        for (auto& [id, board] : model.OwnedBoards) {
            const std::vector<std::string> known = catalogue->GetBoard(id)->GetAllUpgradeIds();
            // Upgrade ids are compared without regard to case, so a stored id that differs from
            // the catalogue's only in case is kept, in its stored spelling.
            board.Value->OwnedUpgrades.EraseIf([&](const auto& owned) {
                return std::ranges::none_of(
                    known, [&](const auto& upgrade) { return EqualsIgnoreCase(upgrade, owned.first); });
            });
        }

        const auto& startingBoards = catalogue->DefaultBoards->StartingBoardIDs;
        model.AddMissingBoards(startingBoards);
        // Only a selection the catalogue does not know is replaced, by the first starting board;
        // if there are no starting boards, it stays as it is.
        if (!catalogue->BoardExists(model.SelectedBoard) && !startingBoards.empty())
            model.SelectedBoard = startingBoards.front();
    }
};

class IdentityModelFacebookRefreshPatch final : public TypedModelPatcher<IdentityModel> {
public:
    explicit IdentityModelFacebookRefreshPatch(const IProfileAccount& account) : _account(account) {}

private:
    void ApplyPatchesInner(Model& model) const override {
        // The link is looked up when the patch runs, not when it is built. An unlinked account
        // still uses the patch up, as Patch() advances the number either way, so linking later
        // does not set the flag through here.
        if (_account.IsLinkedToFacebook())
            model.NeedsToRefreshToken = true;
    }

    // Not owned: the account must outlive this patcher.
    const IProfileAccount& _account;
};

class MissionsModelClaimedProgressPatch final : public TypedModelPatcher<MissionsModel> {
    void ApplyPatchesInner(Model& model) const override {
        for (const auto& mission : model.ActiveMissions) {
            // Progress made so far counts as claimed: a mission at progress 7 gets a claimed
            // progress of 7. Empty mission slots are skipped.
            if (mission)
                mission->ClaimedProgress = mission->Progress;
        }
    }
};

/// Turns the parallel lists in which a participation requirement once described its items into one record each.
class ChallengesModelRequirementsMetaPatch final : public TypedModelPatcher<ChallengeModel> {
    static constexpr const char* IdField = "id";
    static constexpr const char* LimitRunsField = "limitRuns";
    static constexpr const char* TryableField = "tryable";
    static constexpr const char* CooldownField = "cooldown";
    static constexpr const char* SkipCostField = "skipCost";
    // Only written, into the new records; the old lists hold the whole cost under "skipCost".
    static constexpr const char* SkipCostKeysField = "skipCostKeys";
    static constexpr const char* AlternativeSkipCostField = "alternativeSkipCost";
    static constexpr const char* ItemsField = "items";

    void ApplyPatchesInner(Model& model) const override {
        for (const auto& [id, instance] : model.ChallengeInstances) {
            if (instance && instance->Requirements && instance->Requirements->Participation)
                TryPatchParticipationRequirements(*instance->Requirements->Participation);
        }
    }

    // Converts only the first requirement and tells whether it did. An existing "items" field
    // marks one already converted, so a second run changes nothing.
    static bool TryPatchParticipationRequirements(RequirementsCollection& requirements) {
        const Shared<RequirementData> requirement = requirements.Data.empty() ? nullptr : requirements.Data.front();
        if (!requirement || requirement->Value.empty() || !requirement->Meta || requirement->Meta->Contains(ItemsField))
            return false;

        JsonDict& meta = *requirement->Meta;
        std::string ids = requirement->Value;
        // Spaces are stripped from a copy, so "a, b" gives the ids "a" and "b" while the
        // requirement's own value stays as stored.
        std::erase(ids, ' ');
        JsonList items;
        for (const auto& id : Split(ids, ','))
            items.emplace_back(ItemRecord(meta, id, items.size()));
        for (const char* field : {LimitRunsField, TryableField, CooldownField, SkipCostField, AlternativeSkipCostField})
            meta.Remove(field);
        meta.Add(ItemsField, std::move(items));
        return true;
    }

    static JsonDict ItemRecord(const JsonDict& meta, std::string_view id, size_t index) {
        const auto entry = [&](const char* field) {
            const JsonList& list = meta.GetList(field);
            return index < list.size() ? &list[index] : nullptr;
        };
        // An entry of another kind than the list's takes the default; nothing is converted.
        const auto integer = [](const JsonValue& value, std::int32_t fallback) {
            const std::optional<std::int64_t> number = value.AsInteger();
            return number && std::in_range<std::int32_t>(*number) ? static_cast<std::int32_t>(*number) : fallback;
        };
        JsonDict record{{IdField, id}};
        if (const JsonValue* runs = entry(LimitRunsField))
            record.Add(LimitRunsField, integer(*runs, 0));
        if (const JsonValue* tryable = entry(TryableField))
            record.Add(TryableField, tryable->AsBool().value_or(false));
        if (const JsonValue* cooldown = entry(CooldownField))
            record.Add(CooldownField, integer(*cooldown, -1));
        if (const JsonValue* cost = entry(SkipCostField); cost && cost->AsDict()) {
            if (const Shared<Currency> keys = Currency::Parse(*cost->AsDict()))
                record.Add(SkipCostKeysField, JsonList{keys->Value});
        }
        if (const JsonValue* cost = entry(AlternativeSkipCostField); !cost || cost->AsDict())
            record.Add(AlternativeSkipCostField, JsonList{cost ? *cost : JsonValue(JsonDict())});
        return record;
    }
};
} // namespace

ModelPatchers::ModelPatchers(const IProfileAccount& account) {
    Add(std::make_unique<UpgradesModelPatcherV1>(), std::make_unique<CharactersInventoryNullRemover>(),
        std::make_unique<CharactersInventoryModelPatcherV1>(), std::make_unique<BoardsInventoryModelPatcherV1>(),
        std::make_unique<IdentityModelFacebookRefreshPatch>(account),
        std::make_unique<MissionsModelClaimedProgressPatch>(),
        std::make_unique<ChallengesModelRequirementsMetaPatch>());
}

int ModelPatchers::GetLatest(const Type& type) const {
    const auto group = _patchers.find(&type);
    return group == _patchers.end() ? 0 : static_cast<int>(group->second.size());
}

void ModelPatchers::Patch(ModelBase& source) const {
    const Type& type = source.GetCachedType();
    const int latest = GetLatest(type);
    if (source.Patch >= latest)
        return;
    for (int patch = std::max(source.Patch, 0); patch < latest; ++patch)
        _patchers.at(&type)[patch]->ApplyPatches(source);
    source.Patch = latest;
    source.Dirty = true;
}

} // namespace VORN::Tarnox
