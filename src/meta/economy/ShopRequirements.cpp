/*
 * Defines the requirements that ask about the shop, gifts, promotions and time slots, each as a
 * small class whose Validate queries a manager at the moment it is called. They hold no state but
 * their text value and, for ownership, an operation. The classes are local to this source, and the
 * macros at the end tie each one to the name it is requested by.
 */
#include "content/gamedata/GameDataManager.h"
#include "core/EngineLog.h"
#include "meta/economy/ShopManager.h"
#include "meta/scheduler/SchedulerManager.h"
#include "profile/ProfileManager.h"
#include "records/AppManagers.h"
#include "records/economy/ProductDataCollection.h"
#include "records/requirements/RequirementTextInstance.h"
#include "records/requirements/RequirementsFactory.h"
#include "services/accounts/AuthManager.h"

namespace VORN::Tarnox {

namespace {

class RequirementProductOwned final : public RequirementTextInstance {
public:
    RequirementProductOwned(std::string productId, RequirementOperation operation)
        : RequirementTextInstance(std::move(productId)), _operation(operation) {}

    bool Validate() override {
        // The inequality flips the answer for Not: an owned product gives true != false, so true,
        // under a plain operation, and true != true, so false, under Not. An unknown product fails
        // either way, even under Not.
        if (const auto product = GameDataManager::Instance().Products()->GetProduct(_rawValue))
            return AppManagers::Shop().IsProductOwned(*product) != (_operation == RequirementOperation::Not);
        EngineLog::Error("Product " + _rawValue + " not found in requirement RequirementProductOwned");
        return false;
    }

private:
    RequirementOperation _operation;
};

class RequirementNoDailyGift final : public AbstractRequirementInstance {
public:
    bool Validate() override { return !ShopManager::IsFreeLootBoxAvailable(); }
};

/// The weekly gift for a connected Facebook account has been collected, or cannot be.
class RequirementNoFacebookGift final : public AbstractRequirementInstance {
public:
    // Holds as soon as one of the three conditions for collecting the gift is missing: the
    // connection, the profile's permission for social rewards, or the gift itself.
    bool Validate() override {
        return !AppManagers::Auth().IsConnectedToProvider(Auth::AuthProvider::Facebook) ||
               !AppManagers::Profiles().Current->AllowsSocialRewards() || !ShopManager::IsFacebookWeeklyGiftAvailable();
    }
};

class RequirementNoPromotionsInGroup final : public RequirementTextInstance {
public:
    using RequirementTextInstance::RequirementTextInstance;
    // Also holds for a group with no active shop widget promotion, because an empty group counts
    // as owned.
    bool Validate() override { return AppManagers::Shop().AllPromotionsInGroupOwned(_rawValue); }
};

class RequirementIsInTimeslot final : public RequirementTextInstance {
public:
    using RequirementTextInstance::RequirementTextInstance;
    bool Validate() override { return SchedulerManager::GetTimeSlotStatus(_rawValue).Happening; }
};

/// Every purchase is checked, paid and granted in one frame, so no payment ever waits for an answer.
class RequirementHasDeferredPayments final : public AbstractRequirementInstance {
public:
    bool Validate() override { return false; }
};

} // namespace

VORN_REQUIREMENT(IsProductOwned, RequirementProductOwned);
VORN_REQUIREMENT(NoDailyGift, RequirementNoDailyGift);
VORN_REQUIREMENT(NoFacebookGift, RequirementNoFacebookGift);
VORN_REQUIREMENT(NoPromotionsInGroup, RequirementNoPromotionsInGroup);
// The requirement's name has a capital S that the class name lacks, so the two cannot be derived
// from each other.
VORN_REQUIREMENT(IsInTimeSlot, RequirementIsInTimeslot);
VORN_REQUIREMENT(HasDeferredPayments, RequirementHasDeferredPayments);

} // namespace VORN::Tarnox
