/*
 * Runs the worker pool with 1, 2, 3 and 8 threads: Run, given a task count and a callback, returns
 * only after every task has run exactly once; an exception from a task comes back out of Run and
 * leaves the pool usable for later jobs; and the thread count can change between jobs.
 */
#include "sim/WorkerPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

class WorkerPoolTest : public testing::TestWithParam<unsigned> {};

// Many jobs of various sizes on the same workers: each task once per job,
// and the job is over (every task done) when Run returns.
TEST_P(WorkerPoolTest, RunsEveryTaskOnceInEveryJob)
{
    CWorkerPool pool(GetParam());
    for (int job = 0; job < 200; ++job) {
        // Every seventh job has no tasks, so an empty job must also return; the rest have 1 to 13,
        // e.g. job 8 runs 8 % 13 + 1 = 9.
        const std::size_t taskCount = static_cast<std::size_t>(job % 7 == 0 ? 0 : job % 13 + 1);
        std::vector<std::atomic<int>> runs(taskCount);
        pool.Run(taskCount, [&](std::size_t task) { runs[task].fetch_add(1); });
        for (std::size_t task = 0; task < taskCount; ++task)
            ASSERT_EQ(runs[task].load(), 1) << "job " << job << ", task " << task;
    }
}

TEST_P(WorkerPoolTest, AThrowingTaskReachesTheCallerAndThePoolGoesOn)
{
    CWorkerPool pool(GetParam());
    std::atomic<int> finished{0};
    EXPECT_THROW(pool.Run(50,
                          [&](std::size_t task) {
                              if (task == 7)
                                  throw std::runtime_error("task 7");
                              finished.fetch_add(1);
                          }),
                 std::runtime_error);
    // Task 7 never counts, so finished stays below 50 however many of the other tasks ran.
    EXPECT_LT(finished.load(), 50);

    std::atomic<int> runs{0};
    // The same pool must then run a full job as if nothing had failed.
    pool.Run(20, [&](std::size_t) { runs.fetch_add(1); });
    EXPECT_EQ(runs.load(), 20);
}

INSTANTIATE_TEST_SUITE_P(ThreadCounts, WorkerPoolTest, testing::Values(1u, 2u, 3u, 8u),
                         [](const testing::TestParamInfo<unsigned>& info) {
                             return std::to_string(info.param) + "Threads";
                         });

TEST(WorkerPool, ThreadCountCanChangeBetweenJobsAndZeroMeansOne)
{
    CWorkerPool pool(4);
    std::atomic<int> runs{0};
    pool.Run(10, [&](std::size_t) { runs.fetch_add(1); });
    // Zero is taken as one thread, so the next job still runs all ten tasks.
    pool.SetThreadCount(0);
    EXPECT_EQ(pool.GetThreadCount(), 1u);
    pool.Run(10, [&](std::size_t) { runs.fetch_add(1); });
    pool.SetThreadCount(3);
    pool.Run(10, [&](std::size_t) { runs.fetch_add(1); });
    EXPECT_EQ(runs.load(), 30);
}

} // namespace
