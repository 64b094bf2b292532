/*
 * One set of states serves both kinds of ad; the two aliases are interchangeable to the compiler.
 */
#pragma once

namespace VORN::Ads {

enum class AdStatus { Ready, Loading, Playing, Success, Failure };
using RewardedAdStatus = AdStatus;
using InterstitialStatus = AdStatus;

} // namespace VORN::Ads
