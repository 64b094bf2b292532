/*
 * Collects the text that addresses animator parameters, layers and states, as plain string views
 * and as `AnimatorName` constants. Both forms are built at compile time. The strings have to agree
 * with the controllers that use them, so a changed string needs the same change there, while an
 * identifier can be renamed in code alone.
 */
#pragma once

#include "engine/animation/StateBehaviour.h"

/// The names by which code addresses the animator controllers of the runner, the menu character and the chasers.
namespace VORN::Tarnox::CharacterAnimatorConstants {

// Constants that end in `_Name` hold the plain text of parameters that also have an `AnimatorName`
// further down.
inline constexpr std::string_view ParamTrigger_ScrollPose_Name = "ScrollPose";
inline constexpr std::string_view ParamTrigger_EventScreenPose_Name = "EventScreenPose";
inline constexpr std::string_view ParamTrigger_OutfitChanged_Name = "OutfitChanged";
inline constexpr std::string_view ParamInt_OutfitIndex_Name = "OutfitIndex";
inline constexpr std::string_view ParamTrigger_EventBreath_Name = "EventBreath";
inline constexpr std::string_view ParamTrigger_UnlockOutfit_Name = "UnlockOutfit";
// This is the layer's name as text; `Layer::Hoverboard` is its index, 4 when counted from `Base`
// at 0.
inline constexpr std::string_view Layer_Hoverboard = "Hoverboard";
inline constexpr std::string_view State_HoverboardPreviewIntro = "HoverboardPreviewIntro";
inline constexpr std::string_view State_HoverboardPreviewIdle = "HoverboardPreviewIdle";
inline constexpr std::string_view State_HoverboardUnlockIntro = "HoverboardUnlockIntro";

// The run.
inline constexpr AnimatorName ParamTrigger_RunStart = "RunStart";
// The prefix of an identifier states the kind of parameter. The string leaves it out, so the value
// alone does not tell a trigger from a bool.
inline constexpr AnimatorName ParamTrigger_Reset = "Reset";
inline constexpr AnimatorName ParamTrigger_Roll = "Roll";
inline constexpr AnimatorName ParamTrigger_Jump = "Jump";
// Not the same parameter as `Jump` above: the two strings differ by their ending alone.
inline constexpr AnimatorName ParamBool_Jumping = "Jumping";
inline constexpr AnimatorName ParamBool_Falling = "Falling";
inline constexpr AnimatorName ParamBool_SkipFall = "SkipFall";
inline constexpr AnimatorName ParamFloat_LandSpeed = "LandSpeed";
inline constexpr AnimatorName ParamTrigger_DoubleJump = "DoubleJump";
inline constexpr AnimatorName ParamTrigger_LaneChangeLeft = "LaneChangeLeft";
inline constexpr AnimatorName ParamTrigger_LaneChangeRight = "LaneChangeRight";
inline constexpr AnimatorName ParamBool_HasHoverboard = "HasHoverboard";
inline constexpr AnimatorName ParamTrigger_GetOnBoard = "GetOnBoard";
inline constexpr AnimatorName ParamBool_Grinding = "Grinding";
// Identifier and string part ways here: the parameter is `RunSpeedMultiplier`, so a search for the
// identifier's words will not find it.
inline constexpr AnimatorName ParamFloat_SpeedMultiplier = "RunSpeedMultiplier";
inline constexpr AnimatorName ParamBool_HasMagnet = "HasMagnet";
inline constexpr AnimatorName ParamTrigger_ForceRun = "ForceRun";
inline constexpr AnimatorName ParamTrigger_Stumble = "Stumble";
inline constexpr AnimatorName ParamInt_StumbleType = "StumbleType";
// The string starts with `Stumble`, which the identifier lacks; the same goes for the vertical
// one.
inline constexpr AnimatorName ParamInt_HorizontalHit = "StumbleHorizontalHit";
inline constexpr AnimatorName ParamInt_VerticalHit = "StumbleVerticalHit";
inline constexpr AnimatorName ParamTrigger_Die = "Die";
// The string has a `By` that the identifier drops.
inline constexpr AnimatorName ParamTrigger_HitMovingTrain = "HitByMovingTrain";
inline constexpr AnimatorName ParamTrigger_StumbleDeath = "StumbleDeath";

// The menus.
inline constexpr AnimatorName ParamTrigger_ScrollPose = ParamTrigger_ScrollPose_Name;
// Built from the `_Name` constant, so the text is written once and the two forms cannot drift
// apart.
inline constexpr AnimatorName ParamTrigger_EventScreenPose = ParamTrigger_EventScreenPose_Name;
inline constexpr AnimatorName ParamTrigger_OutfitChanged = ParamTrigger_OutfitChanged_Name;
inline constexpr AnimatorName ParamInt_OutfitIndex = ParamInt_OutfitIndex_Name;
inline constexpr AnimatorName ParamTrigger_EventBreath = ParamTrigger_EventBreath_Name;
// This trigger and the next have no `_Name` counterpart; their text is written here.
inline constexpr AnimatorName ParamTrigger_PlayHoverboardPreview = "PlayHoverboardPreview";
inline constexpr AnimatorName ParamTrigger_PlayHoverboardUnlock = "PlayHoverboardUnlock";
// The string is the shorter `Celebrate`.
inline constexpr AnimatorName ParamTrigger_CelebrationAnimation = "Celebrate";
inline constexpr AnimatorName ParamTrigger_UnlockOutfit = ParamTrigger_UnlockOutfit_Name;
// Mind the underscore and the small letter in the string.
inline constexpr AnimatorName ParamTrigger_HighscoreRunMain = "HighscoreRun_main";

/// The run controller's layers, by index.
enum class Layer { Base, Pogostick, Jetpack, Sneakers, Hoverboard };

} // namespace VORN::Tarnox::CharacterAnimatorConstants
