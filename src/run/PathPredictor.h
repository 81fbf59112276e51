#pragma once

#include "doc/DrawingSettings.h"
#include "doc/LiveScene.h"
#include "sim/Planet.h"
#include "sim/SimulationSettings.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// What to predict: a scene of its own (records and planets, the new planet
// among them), the planet whose path is wanted and how many time steps ahead.
// A camera that follows a planet shows the path as seen from that planet: the
// path is then given in the frame that moves with planet Frame.
struct CPathRequest {
    CSimulationSettings Simulation;
    CDrawingSettings Drawing;
    CPlanetArray Planets;
    std::size_t Tracked = 0;
    std::size_t Steps = 0;
    std::optional<std::size_t> Frame;
};

// The path of the tracked planet as the engine computes it: its position at
// the start and after every StepsPerPoint-th step (the last step always), in
// the scene's lengths. Grows while the prediction runs.
struct CPredictedPath {
    std::uint64_t Request = 0;
    std::vector<CVector3> Points;
    std::size_t StepsPerPoint = 1;
    // Every step is done, or the tracked planet merged with another (its
    // path ends there).
    bool Complete = false;
};

// Runs the engine on a copy of a scene on a thread of its own, so that a
// path can be drawn ahead of a planet while the user still aims it: a new
// request replaces the one in work at its next step, and the path computed
// so far is handed out as it grows.
class CPathPredictor
{
public:
    // Paths keep at most this many points, however many steps they cover.
    static constexpr std::size_t MaxPoints = 4000;

    // `pathReady` is called on the prediction thread whenever a newer path
    // can be taken; it must not call back into the predictor.
    explicit CPathPredictor(std::function<void()> pathReady = {},
                            std::chrono::milliseconds publishInterval = std::chrono::milliseconds(30));
    ~CPathPredictor();
    CPathPredictor(const CPathPredictor&) = delete;
    CPathPredictor& operator=(const CPathPredictor&) = delete;

    // Predicts this path instead of any other; returns the request's number.
    std::uint64_t Predict(CPathRequest request);
    // Drops the request in work: no path of it is handed out any more.
    void Cancel();
    // The newest path of the latest request, once; nothing when there is no
    // newer one.
    std::optional<CPredictedPath> TakePath();
    // Until the latest request is complete or cancelled.
    void WaitUntilIdle() const;

private:
    const std::chrono::milliseconds PublishInterval;
    std::function<void()> PathReady;

    mutable std::mutex Mutex;
    std::condition_variable WorkArrived;
    mutable std::condition_variable Idle;
    std::optional<CPathRequest> Pending;
    std::uint64_t Latest = 0;
    bool Working = false;
    bool Quitting = false;
    std::optional<CPredictedPath> Newest;

    // The prediction thread's alone.
    CLiveScene Scene;
    std::thread Thread;

    void Run();
    void RunRequest(CPathRequest& request, std::uint64_t number);
    bool Superseded(std::uint64_t number) const;
    void Publish(const CPredictedPath& path);
};
