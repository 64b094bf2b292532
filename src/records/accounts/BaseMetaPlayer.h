#pragma once

#include "records/accounts/PlayerMetaData.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace VORN::Tarnox {

/// An entry of a social list, with the named texts that the backend attaches to it.
struct BaseMetaPlayer {
    static constexpr std::string_view ScoreKey = "score";

    virtual ~BaseMetaPlayer() = default;

    /// Null when absent. Entries move when another is added.
    const PlayerMetaData* FindDataEntry(std::string_view key) const;
    PlayerMetaData& GetOrCreateDataEntry(std::string_view key);
    /// Empty when absent.
    std::string GetData(std::string_view key) const;
    void SetData(std::string_view key, std::string value) { GetOrCreateDataEntry(key).value = std::move(value); }

    virtual void SetScore(int64_t score);
    /// 0 when the entry is absent or no number.
    virtual int64_t GetScore() const;

    std::vector<PlayerMetaData> Metadata; ///< The backend's named texts; the first entry of a key wins.
};

} // namespace VORN::Tarnox
