/*
 * Gives the backend's request and answer records their JSON form and holds the two pieces of logic
 * they need. Each reflection block lists a record's fields with the key used in the JSON, and
 * names the base whose fields come along. `GenerateRequests` splits a long id list before sending,
 * while `OnAfterDeserialize` tidies a job after reading.
 */
#include "services/accounts/backend/ServiceRecords.h"

#include "content/network/Urls.h"
#include "core/Reflect.h"
#include "records/challenges/ChallengeGroup.h"
#include "records/challenges/TopRunGroup.h"
#include "records/economy/RewardItemData.h"
#include "records/menus/Mail.h"
#include "json/IgnoreIfDefault.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

// Fills the last request until it is full and then opens another, so order and duplicates are
// kept. With a limit of 2, the ids a, b, c, d, e give {a, b}, {c, d}, {e}. No ids give no requests
// at all, not one empty request.
std::vector<GetFriendMetricsRequest> GetFriendMetricsRequest::GenerateRequests(const std::vector<std::string>& uids,
                                                                               size_t maxRequestSize) {
    std::vector<GetFriendMetricsRequest> requests;
    for (const std::string& uid : uids) {
        if (requests.empty() || requests.back().uids.size() >= maxRequestSize)
            requests.emplace_back();
        requests.back().uids.push_back(uid);
    }
    return requests;
}

// Empties an address that `IsWebAddress` rejects, so that users of the job need only test `Url`
// for being empty.
void DataProcessingJob::OnAfterDeserialize() {
    if (!Network::IsWebAddress(Url))
        Url.clear();
}

VORN_ENUM(DataProcessingJobKind, Assemble, Delete);
VORN_ENUM(DataProcessingJobState, Queued, Done);

// No fields on purpose: the status, headers and duration describe the transport and are filled by
// the resolver, not read from the body.
VORN_REFLECT(RestResponse) {}
VORN_REFLECT(BaseResponse, RestResponse) {
    FIELD(ts);
    FIELD(error);
    FIELD(kind);
}
VORN_REFLECT(StoreProfileRequest) {
    FIELD(Profile, SerializedAs("profile"));
    FIELD(Version, SerializedAs("version"));
}
VORN_REFLECT(GetProfileResponse, RestResponse) {
    FIELD(Updated, SerializedAs("updated"));
    FIELD(Hash, SerializedAs("hash"));
    FIELD(Profile, SerializedAs("profile"));
    FIELD(Version, SerializedAs("version"));
}
VORN_REFLECT(MailRequest) {
    FIELD(ID, SerializedAs("id"));
}
VORN_REFLECT(MailResponse, RestResponse) {
    FIELD(Mailbox, SerializedAs("mail"));
}
VORN_REFLECT(MailClaimResponse, RestResponse) {
    FIELD(Attachments, SerializedAs("attachments"));
}
VORN_REFLECT(CreateChallengeGroupRequest) {
    FIELD(MatchMakingStartValue, SerializedAs("matchmakingStartValue"));
    // An empty hash is left out of the JSON.
    FIELD(GamedataHash, SerializedAs("gamedataHash"), IgnoreIfDefault());
    FIELD(ChallengeID, SerializedAs("challengeID"));
    FIELD(MatchmakingId, SerializedAs("matchmakingId"));
}
VORN_REFLECT(ChallengeScore, BaseMetaPlayer) {
    FIELD(TournamentId, SerializedAs("tournamentId"));
    FIELD(MatchmakingValue, SerializedAs("matchmakingValue"));
}
VORN_REFLECT(SubmitChallengeScoresRequest) {
    FIELD(Scores, SerializedAs("scores"));
}
VORN_REFLECT(ChallengeResponse, BaseResponse) {
    FIELD(Group, SerializedAs("group"));
}
VORN_REFLECT(GetFriendsResponse, BaseResponse) {
    FIELD(friends);
    FIELD(total);
}
VORN_REFLECT(PostMetricsRequest) {
    FIELD(metrics);
}
VORN_REFLECT(GetFriendMetricsRequest) {
    FIELD(uids);
}
VORN_REFLECT(GetFriendMetricsResponse, BaseResponse) {
    FIELD(metrics);
}
VORN_REFLECT(TournamentRequest) {
    FIELD(tournamentId);
    FIELD(gamedataHash, IgnoreIfDefault());
}
VORN_REFLECT(TournamentResponse, BaseResponse) {
    FIELD(group);
}
VORN_REFLECT(PromoCodeRedeemRequest) {
    FIELD(Code, SerializedAs("code"));
    // Goes out as a number, 1 for Google, so renumbering the enumerators would change what the
    // backend is told.
    FIELD(Platform, SerializedAs("platform"));
    FIELD(Key, SerializedAs("key"));
}
VORN_REFLECT(PromoCodeRedeemResponse, RestResponse) {
    FIELD(Attachments, SerializedAs("attachments"));
}
VORN_REFLECT(DataProcessingJob) {
    FIELD(Kind, SerializedAs("kind"));
    FIELD(State, SerializedAs("state"));
    FIELD(Url, SerializedAs("url"));
    // Both times have capitalised keys, unlike the job's other keys.
    FIELD(createdAt, SerializedAs("CreatedAt"));
    FIELD(endedAt, SerializedAs("EndedAt"));
}
VORN_REFLECT(DeleteDataRequest) {
    FIELD(Idfa, SerializedAs("idfa"));
    FIELD(Gaid, SerializedAs("gaid"));
}
VORN_REFLECT(DataProcessingResponse, BaseResponse) {
    FIELD(Job, SerializedAs("job"));
}

} // namespace VORN::Tarnox
