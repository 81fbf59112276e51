/*
 * Reads and writes the shared trail memory budget in the user's settings. The value is stored as
 * whole megabytes and handed back in bytes.
 */
#include "view/TrailMemoryPreference.h"

#include "doc/TrailMemory.h"
#include "view/ProfileSettings.h"

#include <QSettings>

namespace {
constexpr const char* TrailMemoryKey = "Preferences/TrailMemoryMB";
constexpr std::size_t MB = std::size_t{1} << 20;
} // namespace

std::size_t StoredTrailMemoryBudget()
{
    bool readable = false;
    const qlonglong megabytes =
        QSettings(ProfileOrganization, ProfileApplication).value(TrailMemoryKey).toLongLong(&readable);
    if (!readable || megabytes < LeastTrailMemoryMB || megabytes > MostTrailMemoryMB)
        return DefaultTrailMemoryBudget;
    return static_cast<std::size_t>(megabytes) * MB;
}

void StoreTrailMemoryBudget(std::size_t bytes)
{
    // Division rounds down to whole megabytes, so a budget of 1.5 MB is stored as 1.
    QSettings(ProfileOrganization, ProfileApplication).setValue(TrailMemoryKey, static_cast<qulonglong>(bytes / MB));
}
