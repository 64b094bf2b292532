#pragma once

#include "records/economy/ProductData.h"
#include "records/economy/ProductGroupData.h"
#include "records/economy/PromotionData.h"
#include "records/economy/ShopData.h"

#include <string>

namespace VORN {
class VornRandom;
}

namespace VORN::Tarnox {

class AbstractPromotionStrategy;

/// What a feature makes of the game data at each pass: it takes back what the last pass applied, then applies what is
/// on now, changing the records in place. The feature registers it with `DataProcessor::AddStep` as it initialises; it
/// must be a `Trackable`. Main thread only.
class IGameDataStep {
public:
    virtual ~IGameDataStep() = default;

    virtual void ApplyGameData() = 0;
};

/// Turns the installed game data, which describes all that can happen, into what applies now: live events, promotions
/// and their sales. It changes the records in place. Main thread only.
class DataProcessor {
public:
    /// The start-up pass, which tells nobody.
    static void ProcessPreparedData();
    /// A later pass; ends by raising `GameDataManager::OnGameDataProcessed`.
    static void ProcessData();

    /// Each pass runs the steps in the order they were added, after the shop's groups are gathered and before the
    /// promotions are resolved. A step added again keeps its place.
    static void AddStep(IGameDataStep& step);
    /// A group of the crew screens: it lists each promoted product of `productType`, and each promoted bundle that
    /// holds an item of `itemType`. A group added again keeps its first types.
    static void AddPromotedGroup(const std::string& groupId, ProductType productType, RewardType itemType);
    /// Once; nothing for a null product or group.
    static void AddProductToGroup(const Shared<ProductData>& product, const Shared<ProductGroupData>& group,
                                  ProductOrigin origin);

    /// The random promotions' own generator, seeded from the clock when first asked for; each pass goes on with its
    /// sequence. Apart from the game's shared one, so that drawing offers leaves the loot rolls' sequence as it was.
    static VornRandom& Random();
    /// The strategy of a promotion type, one object for each, kept for the process; `Default` for any other value.
    static AbstractPromotionStrategy& GetStrategy(PromotionType type);

    static inline bool ProcessInProgress = false;
};

} // namespace VORN::Tarnox
