#pragma once

// The names under which the program keeps what outlives a run: its settings
// (QSettings(ProfileOrganization, ProfileApplication)) and its data folder.
inline constexpr const char* ProfileOrganization = "Tarnwell Studios";
inline constexpr const char* ProfileApplication = "Orbivista";
