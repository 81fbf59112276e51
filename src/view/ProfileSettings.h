#pragma once

// Where the program keeps what outlives a run (the controls window's
// placement, the recent-file list): QSettings(ProfileOrganization, ProfileApplication).
inline constexpr const char* ProfileOrganization = "Tarnwell Studios";
inline constexpr const char* ProfileApplication = "Orbivista";
inline constexpr const char* WindowSettingsSection = "Window Settings";
