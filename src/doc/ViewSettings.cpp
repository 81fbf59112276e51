/*
 * Each Reset assigns a default-constructed object, restoring every in-class default.
 */
#include "doc/ViewSettings.h"

void CViewSettings::Reset()
{
    *this = CViewSettings();
}

void CFunSettings::Reset()
{
    *this = CFunSettings();
}
