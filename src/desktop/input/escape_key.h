#pragma once
// Escape pauses the game by clicking its pause button, as a player's tap would, and resumes it
// by clicking the pause panel's resume button. The game decides what pausing means.

#include "platform/core/world.h"

namespace ih::desktop {

inline constexpr const char* kPauseButtonName = "PauseBtn";
inline constexpr const char* kResumeButtonName = "ResumeBtn";

// Queues a click on the resume button when it can be clicked (the game is paused), else on the
// pause button when that can; returns whether either was queued.
bool QueueEscapeClick(World& world);

}  // namespace ih::desktop
