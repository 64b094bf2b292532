/*
 * Parses raw bytes as each kind of reply and then drives the resulting record through the calls
 * that follow in the game. A reader reports nothing: it has passed when it returns. Those with
 * more than one format spend the first byte on the choice through Pick, so that byte belongs to
 * the seed format. Read swallows parse failures and hands out a default record, while an exception
 * from using a record outside a try block escapes and ends the fuzzer. Costly fixtures sit in
 * function statics and serve later inputs too.
 */
#pragma once

// What the game does with each reply that a server sends it: the reply is read as the game reads it, and the record
// that comes of it is used as the game uses it next, so that a hostile reply reaches the code that trusts it. Every
// fuzzer in this folder feeds one of these, and the unit tests feed each its seed corpus.

#include "content/assets/AssetBundles.h"
#include "content/gamedata/GameDataManager.h"
#include "content/gamedata/TarnoxGameData.h"
#include "content/vantor/ClientManifest.h"
#include "content/vantor/Gamedata.h"
#include "content/vantor/VantorJson.h"
#include "foundation/storage/Convert.h"
#include "foundation/utilities/DateTimeUtils.h"
#include "meta/ads/crosspromo/CrossPromoJson.h"
#include "meta/ads/crosspromo/Utils.h"
#include "profile/ProfileAccount.h"
#include "profile/ProfileEventsState.h"
#include "profile/ProfileModel.h"
#include "profile/imports/ProfileImports.h"
#include "profile/imports/ProfileLegacyModelMigrator.h"
#include "profile/storage/ModelLocalStreamer.h"
#include "profile/storage/ProfileRemoteProvider.h"
#include "profile/versioning/ModelMergers.h"
#include "profile/versioning/ModelMigrators.h"
#include "records/accounts/FriendMetrics.h"
#include "records/challenges/ChallengeGroup.h"
#include "records/challenges/TopRunData.h"
#include "records/challenges/TopRunGroup.h"
#include "records/events/SchedulerData.h"
#include "records/menus/Mail.h"
#include "services/accounts/auth/AuthJson.h"
#include "services/accounts/auth/StateResponse.h"
#include "services/accounts/backend/ChallengeResponse.h"
#include "services/accounts/backend/DataProcessingResponse.h"
#include "services/accounts/backend/GetFriendMetricsResponse.h"
#include "services/accounts/backend/GetFriendsResponse.h"
#include "services/accounts/backend/GetProfileResponse.h"
#include "services/accounts/backend/MailClaimResponse.h"
#include "services/accounts/backend/MailResponse.h"
#include "services/accounts/backend/PromoCodeRedeemResponse.h"
#include "services/accounts/backend/TournamentResponse.h"
#include "json/JsonApi.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

namespace VORN::Tarnox::ServerReplies {

/// A time within any week that a reply can name, and one far outside it.
inline const DateTime Now(2026, 6, 20, 12, 0, 0, DateTimeKind::Utc);

inline std::filesystem::path SourceFolder() {
    // Three steps up from tests/fuzz/ServerReplies.h give the source root, so moving this header
    // to another depth breaks the count. The path is the one known at compile time, so the sources
    // must still be there at run time.
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
}

inline std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::stringstream text;
    text << stream.rdbuf();
    return text.str();
}

/// Splits off the first byte, which picks among `count` readings of the rest.
inline std::pair<size_t, std::string_view> Pick(std::string_view input, size_t count) {
    // An empty input has no byte to take, so it goes to reading 0 with empty text.
    if (input.empty())
        return {0, input};
    // The cast keeps the choice the same whether char is signed or not. With a count of 2 the
    // character 1, byte 49, picks reading 1. The count must not be zero, and the rest is a view
    // into the caller's bytes, not a copy.
    return {static_cast<unsigned char>(input[0]) % count, input.substr(1)};
}

/// As `DefaultRequestResolver` reads: a reply that does not read leaves the record as it starts.
template <class TResponse>
TResponse Read(std::string_view text) {
    TResponse response;
    try {
        if (const Shared<TResponse> body = JsonApi::Deserialize<TResponse>(text))
            response = std::move(*body);
    } catch (const std::exception&) {
    }
    // Set after the move, which would overwrite it, and set whether or not the text could be read,
    // so callers carry on as after a successful request whatever the text claimed.
    response.IsSuccess = true;
    return response;
}

// Asks each reward the questions below, skipping the nulls that a list may hold. The clone is
// compared with its source, but the answer is dropped, so a mismatch goes unreported.
inline void UseRewards(const RewardList& rewards) {
    for (const Shared<RewardItemData>& reward : rewards) {
        if (!reward)
            continue;
        (void)reward->GetCurrencyType();
        (void)reward->IsConsumable();
        (void)reward->GetCharacterOutfitId();
        (void)reward->GetBoardUpgradeId();
        (void)reward->Clone()->MatchesContent(*reward);
    }
}

inline void ProfileReply(std::string_view text) {
    const GetProfileResponse response = Read<GetProfileResponse>(text);
    (void)response.Updated.ToString();
}

inline void MailReply(std::string_view text) {
    const auto [which, rest] = Pick(text, 2);
    if (which == 1) {
        UseRewards(Read<MailClaimResponse>(rest).Attachments);
        return;
    }
    MailResponse response = Read<MailResponse>(rest);
    if (!response.Mailbox)
        return;
    // Null entries must go before the loop, which follows each pointer.
    std::erase(*response.Mailbox, nullptr);
    for (const Shared<Tarnox::Mail>& mail : *response.Mailbox) {
        mail->Process("Open");
        (void)mail->HasLink(), (void)mail->HasExpiration(), (void)mail->HasImageReferences();
        UseRewards(mail->Attachments);
        mail->MarkAsRead();
    }
}

inline void ChallengeReply(std::string_view text) {
    const Shared<ChallengeGroup> group = Read<ChallengeResponse>(text).Group;
    // Expiry is judged by the fixed Now, so an input takes the same path on any day.
    if (!group || group->HasExpired(Now))
        return;
    // As `ChallengeManager::HandleGroupReceived`.
    std::erase(group->Players, nullptr);
    for (const Shared<ChallengeMetaPlayer>& player : group->Players) {
        player->CacheScore();
        // If several players carry the uid me, all of them are marked and the last becomes Me.
        player->IsMe = player->uid == "me";
        if (player->IsMe)
            group->Me = player;
    }
    // A reply without the device's own player gets one, added to Players as well, so from here on
    // Me is set and in the list.
    if (!group->Me) {
        group->Me = New<ChallengeMetaPlayer>();
        group->Me->uid = "me";
        group->Me->SetScore(0);
        group->Players.push_back(group->Me);
    }
    group->Me->SetScore(std::max<int64_t>(group->Me->Score, 1200));
    group->FetchTime = Now;
    (void)group->HasCachedUsers(Now, Now, "me");
    // Highest score first. This has to follow the last change to the score of Me, which would
    // otherwise keep its old place. The projection follows each pointer, hence the earlier removal
    // of nulls.
    std::ranges::sort(group->Players, std::greater{}, &ChallengeMetaPlayer::Score);
}

inline void TournamentReply(std::string_view text) {
    // Parsed from the shipped rules on the first call and kept for later inputs. If it is null,
    // the check below returns before the brackets are needed.
    static const Shared<TopRunData> data =
        JsonApi::Deserialize<TopRunData>(ReadFile(SourceFolder() / "assets/gamedata/topRun.json"));
    const Shared<TopRunGroup> group = Read<TournamentResponse>(text).group;
    // As `TopRunManager::SetTournamentAsync` and `ProcessTopRunGroup`.
    if (!group || group->start == DateTime() || group->end == DateTime() || !data)
        return;
    (void)(group->end.ToUniversalTime() - Now); // What `HasExpired` asks, at this reader's own time.
    std::erase(group->players, nullptr);
    auto brackets = data->Rules.Brackets;
    group->Initialize(brackets);
    const auto mine = std::ranges::find(group->players, std::string("me"), &TournamentMetaPlayer::uid);
    if (mine != group->players.end()) {
        group->Me = *mine;
    } else {
        group->Me = New<TournamentMetaPlayer>();
        group->Me->uid = "me";
        group->Me->scores = {1500, 0};
        group->players.push_back(group->Me);
    }
    group->Me->IsMe = true;
    // Half a minute is added before rounding up to a full minute: 12:00:10 becomes 12:00:40 and
    // then 12:01:00, while 12:00:45 ends at 12:02:00.
    group->end = DateTimeExtensions::RoundUp(group->end.AddSeconds(30), TimeSpan::FromMinutes(1));
    group->SortPlayersByUid();
    // Week 27 gives 26, and week 1 wraps to 52. Zero and negative weeks in the reply give 52 too,
    // so pastWeek never drops below 1.
    group->pastWeek = group->week <= 1 ? 52 : group->week - 1;
    group->ReevaluateBrackets();
    group->EvaluatePastBrackets();
    for (const std::string& bracket : group->SortedBracketIds()) {
        (void)group->GetCurrentBracketEntryCondition(bracket);
        (void)group->GetCurrentBracketMaxUsers(bracket);
    }
    for (const Shared<TournamentMetaPlayer>& player : group->players)
        (void)player->GetMultiplier(), (void)player->GetCharacterId();
    (void)group->GetNextMilestone(group->Me->scores.current);
}

inline void PromoCodeReply(std::string_view text) {
    UseRewards(Read<PromoCodeRedeemResponse>(text).Attachments);
}

inline void FriendsReply(std::string_view text) {
    const auto [which, rest] = Pick(text, 2);
    if (which == 1) {
        for (const FriendMetrics& metrics : Read<GetFriendMetricsResponse>(rest).metrics) {
            FriendMetaPlayer player;
            player.SetMetrics(metrics);
            // Ten runs give 3 claimed and two runs give 2, so the claimed count never exceeds the
            // runs.
            player.LastClaimedRuns = std::min(player.Runs, 3);
            (void)player.IsReadyToCollect(5);
        }
        return;
    }
    const GetFriendsResponse response = Read<GetFriendsResponse>(rest);
    if (!response.friends)
        return;
    for (const Shared<FriendMetaPlayer>& player : *response.friends) {
        if (!player || player->Name.empty())
            continue;
        (void)player->GetScore(), (void)player->GetProfilePictureId(), (void)player->IsReadyToCollect(5);
    }
}

inline void DataProcessingReply(std::string_view text) {
    const DataProcessingResponse response = Read<DataProcessingResponse>(text);
    if (response.Job)
        (void)response.Job->createdAt.ToString(), (void)response.Job->endedAt.ToString();
}

inline void AuthReply(std::string_view text) {
    const auto [which, rest] = Pick(text, 2);
    try {
        if (which == 1) {
            (void)Auth::AuthJson::Serialize(Auth::AuthJson::DeserializeIdentity(rest));
            return;
        }
        // As the backend's `IdentityOf`.
        const Auth::StateResponse reply = Auth::AuthJson::DeserializeState(rest);
        // The lifetime is whatever number the reply names; the catch below covers an addition that
        // throws as well as a failed parse.
        if (!reply.IdentityToken.empty())
            (void)Now.AddSeconds(reply.IdentityTokenTTL);
    } catch (const std::exception&) {
    }
}

/// The cloud copy of the profile, read as `ProfileRemoteProvider` reads a download, then merged into the device's.
inline void CloudProfile(std::string_view text) {
    // Answers for a signed-in account without any connection: downloads are empty and stores do
    // nothing.
    struct Account final : IProfileAccount {
        bool IsAllowToSyncToCloud() const override { return true; }
        std::string GetUserId() const override { return "me"; }
        bool IsLinkedToFacebook() const override { return false; }
        Task<CloudProfileDownload> GetProfile() override { co_return {}; }
        Task<> StoreProfile(std::string, int) override { co_return; }
    };
    struct Events final : IProfileEventsState {
        std::string GetSeasonIdIfExists() override { return ""; }
        int GetCurrentWordIndex() const override { return 0; }
        TimeSlotStatus GetCharacterHuntTimeStatus() const override { return TimeSlotStatus::NotHappening; }
    };
    // Members are built in the order written, and later ones take earlier ones: Streamers needs
    // Migrators, Legacy needs Migrators and Events, and Provider needs Account, Streamers and
    // Legacy. The constructor body fills Streamers once all of them exist.
    struct Reader {
        Reader() { ProfileModel::AddStreamers(Streamers); }

        Account Account;
        Events Events;
        ModelMigrators Migrators;
        ModelStreamers Streamers{Migrators};
        ProfileLegacyModelMigrator Legacy{Migrators, Events};
        ProfileRemoteProvider Provider{Account, Streamers, Legacy};
        ModelMergers Mergers;
    };
    // Built on the first call and shared by the inputs after it, while the device profile below is
    // new each time.
    static Reader reader;

    // The + 1 makes CurrentVersion itself reachable: if it were 3, byte 7 would pick 7 % 4 = 3.
    const auto [version, rest] = Pick(text, ProfileRemoteProvider::CurrentVersion + 1);
    const Shared<ProfileModel> cloud =
        reader.Provider.GenerateRemoteProfile(static_cast<int>(version), std::string(rest));
    if (!cloud)
        return;
    ProfileModel device;
    const auto ours = device.Models();
    const auto theirs = cloud->Models();
    // Models are paired by index, so both profiles must list the same kinds in the same order.
    for (size_t i = 0; i < ours.size(); ++i)
        reader.Mergers.Merge(*ours[i], *theirs[i], {.DateTime = Now, .CurrentSeasonHuntId = ""});
    (void)reader.Provider.GenerateRemoteData(device);
}

inline void ContentManifest(std::string_view text) {
    const auto [which, rest] = Pick(text, 4);
    try {
        // Readings 0 and 1 give their manifests as values, and text that fails to read throws to
        // the catch below. The reference index and the pinned game data, readings 2 and 3, may
        // come back null and are tested before use.
        switch (which) {
        case 0: {
            const auto manifest = Vantor::Validated::Deserialize<Vantor::ClientManifest>(rest);
            (void)manifest.GetAssetCatalogsContentTag("build");
            (void)Vantor::VantorJson::Serialize(manifest);
            break;
        }
        case 1: {
            const auto manifest = Vantor::Validated::Deserialize<Vantor::GamedataManifest>(rest);
            for (const auto& [name, object] : manifest.Objects)
                (void)object.ToString();
            (void)manifest.Variant();
            break;
        }
        case 2:
            if (const auto index = Vantor::VantorJson::Deserialize<Vantor::GamedataReferenceIndex>(rest))
                for (const Vantor::GamedataReference& reference : index->References)
                    (void)reference.ToString();
            break;
        default:
            if (const auto pin = Vantor::VantorJson::Deserialize<Vantor::PinnedGamedata>(rest))
                (void)pin->Experiment.ToString();
            break;
        }
    } catch (const std::exception&) {
    }
}

/// One delivered set of game data in place of the shipped one that the first byte picks, the others as shipped; the
/// whole is read and installed as `VantorHelperAsync` does.
inline void GameData(std::string_view text) {
    // Names gives the first byte its meaning, and Objects holds the parsed content under the same
    // name, such as topRun for topRun.json.
    struct Shipped {
        std::vector<std::string> Names; ///< Sorted.
        JsonDict Objects;
    };
    static const Shipped shipped = [] {
        Shipped sets;
        for (const auto& entry : std::filesystem::directory_iterator(SourceFolder() / "assets/gamedata")) {
            if (entry.path().extension() == ".json") {
                sets.Names.push_back(entry.path().stem());
                sets.Objects[sets.Names.back()] = JsonApi::DeserializeDom(ReadFile(entry.path()));
            }
        }
        // A directory is listed in no fixed order, so without the sort the same byte could pick
        // another set on another machine. Adding or removing a file changes the count and can
        // shift what existing seeds pick.
        std::ranges::sort(sets.Names);
        return sets;
    }();
    const auto [which, rest] = Pick(text, shipped.Names.size());
    // The copy confines the replaced set to this input.
    JsonDict objects = shipped.Objects;
    try {
        objects[shipped.Names[which]] = JsonApi::DeserializeDom(Convert::Decode(rest, TextEncoding::Utf8));
    } catch (const std::exception&) {
        return; // The game installs nothing of a set that does not read.
    }
    // Only Exception is caught from here on, so anything else thrown ends the fuzzer, whereas the
    // parse above lets every std::exception pass. References are registered only when no data is
    // null.
    try {
        const Shared<TarnoxGameData> data = JsonApi::ReflectionDeserializeDom<TarnoxGameData>(JsonValue(objects));
        if (data && !data->HasNullData())
            data->RegisterReferences();
    } catch (const Exception&) {
    }
}

inline void AssetCatalog(std::string_view text) {
    try {
        for (const auto& [id, bundle] : AssetBundles::ParseCatalog(text))
            (void)id.size();
    } catch (const Exception&) {
    }
}

inline void CrossPromo(std::string_view text) {
    using namespace CrossPromo;
    // Reading 2 skips both branches and goes straight to the link, which the other two reach as
    // well, even after a caught exception.
    const auto [which, rest] = Pick(text, 3);
    try {
        if (which == 0) {
            if (const auto data = CrossPromoJson::DeserializeDeepLinkData(rest))
                (void)CrossPromoJson::Serialize(*data);
        } else if (which == 1) {
            if (const auto map = CrossPromoJson::DeserializeStringMap(rest))
                (void)Utility::Utils::ConstructUrl("https://example.invalid/", *map);
        }
    } catch (const std::exception&) {
    }
    // A link that carries the text, as a store or another game hands it over.
    const std::string link = std::string("app://open?_p=") + std::string(rest);
    if (const auto data = Utility::Utils::TryGetXPDataFromDeepLinkUrl({}, link))
        (void)Utility::Utils::EmbedDeeplinkData(link, *data);
}

/// Each reader with the name of its fuzzer and of its seed folder under tests/fuzz/corpus/.
struct Reader {
    const char* Name;
    void (*Feed)(std::string_view);
};

// Code that walks this table reaches only the readers listed in it, so a new reader needs a row
// here as well as a fuzzer source of its own.
inline constexpr Reader Readers[] = {
    {"ProfileReply", ProfileReply},
    {"MailReply", MailReply},
    {"ChallengeReply", ChallengeReply},
    {"TournamentReply", TournamentReply},
    {"PromoCodeReply", PromoCodeReply},
    {"FriendsReply", FriendsReply},
    {"DataProcessingReply", DataProcessingReply},
    {"AuthReply", AuthReply},
    {"CloudProfile", CloudProfile},
    {"ContentManifest", ContentManifest},
    {"GameData", GameData},
    {"AssetCatalog", AssetCatalog},
    {"CrossPromo", CrossPromo},
};

} // namespace VORN::Tarnox::ServerReplies

/// The body of a fuzzer that feeds the reader `feed`.
#define TARNOX_REPLY_FUZZER(feed)                                                                                      \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {                                          \
        VORN::Tarnox::ServerReplies::feed({reinterpret_cast<const char*>(data), size});                                \
        return 0;                                                                                                      \
    }
