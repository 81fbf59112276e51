/*
 * Times the view's drawing without a user. It waits up to ten seconds for the view to have a valid
 * context in an exposed window, draws one frame untimed, then times frames pairs of animation tick
 * and draw separately. It prints the averages; frames must be positive, as each average divides by
 * it.
 */
#include "app/FrameBenchmark.h"

#include "view/OrbivistaView.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWindow>

#include <cstdio>

namespace {

constexpr qint64 ContextWaitMs = 10000;

bool IsReady(const COrbivistaView& view)
{
    // The native window may not exist yet, so windowHandle can be null.
    const QWindow* window = view.window()->windowHandle();
    return view.isValid() && window && window->isExposed();
}

// The context exists once the window is shown; the window system may take a
// while longer to put it on the screen.
bool WaitUntilShown(const COrbivistaView& view)
{
    QElapsedTimer waited;
    waited.start();
    // Each pass handles events for up to 50 ms, until the view is ready or ten seconds have gone.
    while (!IsReady(view) && waited.elapsed() < ContextWaitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QCoreApplication::processEvents();
    return IsReady(view);
}

double Milliseconds(qint64 nanoseconds, int frames)
{
    return static_cast<double>(nanoseconds) / 1e6 / frames;
}

} // namespace

int RunFrameBenchmark(COrbivistaView& view, int frames)
{
    if (!WaitUntilShown(view)) {
        std::fprintf(stderr, "orbivista: no GL context, nothing to measure\n");
        return 1;
    }
    // The first frame also builds what later frames reuse.
    view.RenderFrame();
    // Nanoseconds summed over all frames; for example, 2,000,000,000 ns over 100 frames prints
    // 20.000 ms per frame.
    qint64 tickTime = 0;
    qint64 frameTime = 0;
    QElapsedTimer clock;
    for (int i = 0; i < frames; ++i) {
        clock.start();
        view.AnimationTick();
        tickTime += clock.nsecsElapsed();
        clock.start();
        view.RenderFrame();
        frameTime += clock.nsecsElapsed();
    }
    // Schedules an ordinary repaint of the view once timing is over.
    view.update();
    std::printf("%d frames of %dx%d with %zu planets: %.3f ms per frame (drawing %.3f ms, animation tick %.3f ms)\n",
                frames, view.width(), view.height(), view.Scene.Planets.GetSize(),
                Milliseconds(tickTime + frameTime, frames), Milliseconds(frameTime, frames),
                Milliseconds(tickTime, frames));
    return 0;
}
