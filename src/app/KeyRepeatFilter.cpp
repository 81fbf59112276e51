/*
 * Take delivers a press at once but holds an unmarked release with a timestamp until the next
 * stroke. EndWait delivers a release still held when no stroke came. For example, release A at 100
 * is held; press A at 100 then yields only the press, while press B at 105 yields release A, then
 * press B.
 */
#include "app/KeyRepeatFilter.h"

std::vector<CViewKey> CKeyRepeatFilter::Take(const CKeyStroke& stroke)
{
    std::vector<CViewKey> due;
    if (WaitingRelease) {
        // A repeat pair is a press of the same key carrying the held release's timestamp.
        const bool repeatPair = stroke.KeyDown && stroke.Key == WaitingRelease->Key &&
                                stroke.Timestamp == WaitingRelease->Timestamp;
        if (!repeatPair)
            due.push_back({false, WaitingRelease->Key});
        WaitingRelease.reset();
    }
    if (stroke.KeyDown) {
        due.push_back({true, stroke.Key});
    } else if (!stroke.MarkedAutoRepeat) {
        // Without a timestamp a release cannot be paired, so it is taken as real.
        if (stroke.Timestamp == 0)
            due.push_back({false, stroke.Key});
        else
            WaitingRelease = stroke;
    }
    return due;
}

std::optional<CViewKey> CKeyRepeatFilter::EndWait()
{
    if (!WaitingRelease)
        return std::nullopt;
    const CViewKey release{false, WaitingRelease->Key};
    WaitingRelease.reset();
    return release;
}
