#pragma once

namespace VORN::Tarnox {

/// How screens and their data name a sign-in provider.
enum class SocialProviderID { None, Facebook, PlayGames, GameCenter, SignInWithApple, Amazon };

} // namespace VORN::Tarnox
