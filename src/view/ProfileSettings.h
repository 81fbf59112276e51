#pragma once

#include "doc/ProfileNames.h"

// Where the program keeps what outlives a run (the controls window's
// placement, the recent-file list): QSettings(ProfileOrganization, ProfileApplication).
inline constexpr const char* WindowSettingsSection = "Window Settings";
