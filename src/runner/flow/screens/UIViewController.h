#pragma once

/// The switchboard between the run and the screens, its run half: it opens the view that belongs to each phase of the
/// run. The way home, `EnterHomeScreen`, is in `meta/menus/home/UIViewController.h`.
namespace VORN::Tarnox::UIViewController {

/// Starts following the run's channels. Once, when the game controller is created.
void Initialize();

} // namespace VORN::Tarnox::UIViewController
