/*
 * Computes a planet's future path on a worker thread, dropping any unfinished computation when a
 * newer request arrives. Each request takes a rising number in Latest. The worker checks that
 * number before every step, and Publish discards paths whose number is no longer the latest, so a
 * superseded or cancelled prediction stops early and is never handed out. The growing path is
 * copied to Newest at most once per publish interval and once more at the end, and TakePath hands
 * it out.
 */
#include "run/PathPredictor.h"

#include <utility>

// Thread is the last member, so the scene, mutex and flags exist before Run starts on it.
CPathPredictor::CPathPredictor(std::function<void()> pathReady, std::chrono::milliseconds publishInterval)
    : PublishInterval(publishInterval), PathReady(std::move(pathReady)), Thread([this] { Run(); })
{
}

CPathPredictor::~CPathPredictor()
{
    {
        std::lock_guard lock(Mutex);
        // Superseded also reports Quitting, so a long request stops at its next step instead of
        // making the join wait for all its steps.
        Quitting = true;
    }
    WorkArrived.notify_one();
    Thread.join();
}

std::uint64_t CPathPredictor::Predict(CPathRequest request)
{
    std::uint64_t number;
    {
        std::lock_guard lock(Mutex);
        number = ++Latest;
        Pending = std::move(request);
        // An untaken path of the previous request is dropped, so TakePath never returns an
        // outdated one.
        Newest.reset();
    }
    WorkArrived.notify_one();
    return number;
}

void CPathPredictor::Cancel()
{
    std::lock_guard lock(Mutex);
    // Raising the number with no pending request makes the running request superseded and turns
    // its later Publish calls into no-ops.
    ++Latest;
    Pending.reset();
    Newest.reset();
}

std::optional<CPredictedPath> CPathPredictor::TakePath()
{
    std::lock_guard lock(Mutex);
    return std::exchange(Newest, std::nullopt);
}

void CPathPredictor::WaitUntilIdle() const
{
    std::unique_lock lock(Mutex);
    Idle.wait(lock, [this] { return !Working && !Pending; });
}

void CPathPredictor::Run()
{
    for (;;) {
        CPathRequest request;
        std::uint64_t number;
        {
            std::unique_lock lock(Mutex);
            // Reached after each request, so WaitUntilIdle wakes once nothing is pending or
            // running.
            Working = false;
            Idle.notify_all();
            WorkArrived.wait(lock, [this] { return Quitting || Pending; });
            if (Quitting)
                return;
            request = std::move(*Pending);
            Pending.reset();
            // The number is read under the same lock that took Pending, so it is the one Predict
            // returned for this request.
            number = Latest;
            Working = true;
        }
        RunRequest(request, number);
    }
}

bool CPathPredictor::Superseded(std::uint64_t number) const
{
    std::lock_guard lock(Mutex);
    return Quitting || number != Latest;
}

void CPathPredictor::Publish(const CPredictedPath& path)
{
    {
        std::lock_guard lock(Mutex);
        if (path.Request != Latest)
            return;
        Newest = path;
    }
    if (PathReady)
        PathReady();
}

void CPathPredictor::RunRequest(CPathRequest& request, std::uint64_t number)
{
    Scene.SimulationSettings = request.Simulation;
    Scene.DrawingSettings = request.Drawing;
    Scene.Planets = std::move(request.Planets);
    Scene.Simulation.StepCount = 0;
    Scene.Simulation.ElapsedTime = 0.0;
    Scene.CommitPlanets();

    CPredictedPath path;
    path.Request = number;
    // With 10000 steps, 10000 / 4000 + 1 = 3 gives points at every third step plus the start and
    // the last, 3335 in all.
    path.StepsPerPoint = request.Steps / MaxPoints + 1;
    const std::size_t planetCount = Scene.Planets.GetSize();
    // An index out of range ends the request with nothing published.
    if (request.Tracked >= planetCount || (request.Frame && *request.Frame >= planetCount))
        return;
    // Where the tracked planet is, seen from the frame's planet where it started.
    const CVector3 frameStart = request.Frame ? Scene.Planets[*request.Frame].GetPosition() : CVector3();
    const auto position = [&] {
        const CVector3 tracked = Scene.Planets[request.Tracked].GetPosition();
        // If the frame's planet has moved by (1, 0, 0) and the tracked one is at (5, 2, 0), the
        // point is (4, 2, 0).
        return request.Frame ? tracked - (Scene.Planets[*request.Frame].GetPosition() - frameStart) : tracked;
    };
    path.Points.reserve(request.Steps / path.StepsPerPoint + 2);
    path.Points.push_back(position());

    auto published = std::chrono::steady_clock::now();
    for (std::size_t step = 1; step <= request.Steps; ++step) {
        if (Superseded(number))
            return;
        Scene.RunStep();
        // A merge renumbers the planets and takes the tracked one with it.
        if (Scene.Planets.GetSize() != planetCount)
            break;
        if (step % path.StepsPerPoint == 0 || step == request.Steps)
            path.Points.push_back(position());
        const auto now = std::chrono::steady_clock::now();
        if (now - published >= PublishInterval) {
            Publish(path);
            published = now;
        }
    }
    // A merge that left the loop also counts as complete.
    path.Complete = true;
    Publish(path);
}
