#pragma once

// What the backend's services are sent, and what they answer.

#include "core/Ref.h"
#include "records/accounts/BaseMetaPlayer.h"
#include "records/accounts/FriendMetaPlayer.h"
#include "records/accounts/FriendMetrics.h"
#include "records/accounts/MetaPlayer.h"
#include "records/accounts/MetricData.h"
#include "services/accounts/backend/RestResponse.h"

namespace VORN::Tarnox {

class TopRunGroup;
struct ChallengeGroup;
struct Mail;
struct RewardItemData;

struct StoreProfileRequest {
    std::string Profile; ///< The whole cloud document.
    int Version = 0;     ///< Of its format.
};

struct GetProfileResponse : RestResponse {
    DateTime Updated;
    std::string Hash;
    std::string Profile;
    int Version = 1;
};

struct MailRequest {
    std::string ID;
};

struct MailResponse : RestResponse {
    std::optional<std::vector<Shared<Mail>>> Mailbox;
};

struct MailClaimResponse : RestResponse {
    std::vector<Shared<RewardItemData>> Attachments;
};

struct CreateChallengeGroupRequest {
    int MatchMakingStartValue = 0;
    std::string GamedataHash;
    std::string ChallengeID;
    std::string MatchmakingId;
};

struct ChallengeScore : BaseMetaPlayer {
    std::string TournamentId; ///< The challenge's id or, for Top Run, the current country.
    int64_t MatchmakingValue = 0;
};

struct SubmitChallengeScoresRequest {
    std::vector<ChallengeScore> Scores;
};

struct ChallengeResponse : BaseResponse {
    Shared<ChallengeGroup> Group;
};

struct GetFriendsResponse : BaseResponse {
    std::optional<std::vector<Shared<FriendMetaPlayer>>> friends;
    int total = 0;
};

struct PostMetricsRequest {
    void AddMetric(Metric metric, int64_t value) { metrics[metric] = {metric, value}; }

    OrderedMap<Metric, MetricData> metrics;
};

struct GetFriendMetricsRequest {
    /// Consecutive runs of at most `maxRequestSize` ids, which must be positive.
    static std::vector<GetFriendMetricsRequest> GenerateRequests(const std::vector<std::string>& uids,
                                                                 size_t maxRequestSize);

    std::vector<std::string> uids;
};

struct GetFriendMetricsResponse : BaseResponse {
    std::vector<FriendMetrics> metrics;
};

struct TournamentRequest {
    std::string tournamentId;
    std::string gamedataHash;
};

struct TournamentResponse : BaseResponse {
    Shared<TopRunGroup> group;
};

/// The store a promo code is redeemed for; sent as its number.
enum class PromoCodePlatform { Unknown = 0, Google = 1, IOS = 2 };

struct PromoCodeRedeemRequest {
    /// This build's store.
    static constexpr PromoCodePlatform GetPromoCodePlatform() { return PromoCodePlatform::Google; }

    std::string Code;
    PromoCodePlatform Platform = GetPromoCodePlatform();
    /// The attempt's random id; a repeat with the same one gets the first answer again. Empty sends none.
    std::string Key;
};

struct PromoCodeRedeemResponse : RestResponse {
    std::vector<Shared<RewardItemData>> Attachments;
};

enum class DataProcessingJobKind { Assemble, Delete };
enum class DataProcessingJobState { Queued, Done };

/// The backend's work on a copy of the player's data, or on its deletion.
struct DataProcessingJob {
    void OnAfterDeserialize();

    DataProcessingJobKind Kind{};
    DataProcessingJobState State{};
    std::string Url; ///< Of the finished copy: a web address, or empty.
    DateTime createdAt;
    DateTime endedAt;
};

struct DeleteDataRequest {
    std::optional<std::string> Idfa;
    std::string Gaid;
};

struct DataProcessingResponse : BaseResponse {
    std::optional<DataProcessingJob> Job;
};

} // namespace VORN::Tarnox
