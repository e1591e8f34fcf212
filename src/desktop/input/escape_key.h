#pragma once
// Escape pauses the game by clicking its pause button, as a player's tap would, and resumes it
// by clicking the pause panel's resume button; over either, an open settings panel is closed
// first, with its own close button. The game decides what each of them means.

#include "platform/core/world.h"

namespace ih::desktop {

inline constexpr const char* kPauseButtonName = "PauseBtn";
inline constexpr const char* kResumeButtonName = "ResumeBtn";
inline constexpr const char* kSettingsCloseButtonName = "SettingCloseBtn";

// Queues a click on the settings panel's close button when it can be clicked (the panel is
// open), else on the resume button (the game is paused), else on the pause button; returns
// whether any was queued.
bool QueueEscapeClick(World& world);

}  // namespace ih::desktop
