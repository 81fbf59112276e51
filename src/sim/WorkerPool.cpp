/*
 * Runs each job's tasks on worker threads that start on first need and live until stopped, with
 * the calling thread claiming tasks too. Run publishes the task, its count and a new Generation
 * under Lock, wakes the workers and then works through RunTasks itself. Every thread claims the
 * next index from the shared NextTask counter. Each worker counts itself into WorkersDone when no
 * index is left, and Run waits for all of them before it drops the task pointer and rethrows the
 * first recorded failure. SetThreadCount and the destructor join the workers before the count
 * changes or the pool goes.
 */
#include "sim/WorkerPool.h"

#include <algorithm>
#include <system_error>
#include <utility>

unsigned CWorkerPool::DefaultThreadCount()
{
    return std::max(1u, std::thread::hardware_concurrency());
}

CWorkerPool::CWorkerPool(unsigned threadCount) : ThreadCount(std::max(1u, threadCount)) {}

CWorkerPool::~CWorkerPool()
{
    StopWorkers();
}

void CWorkerPool::SetThreadCount(unsigned threadCount)
{
    StopWorkers();
    ThreadCount = std::max(1u, threadCount);
}

void CWorkerPool::StartWorkers()
{
    try {
        // The caller is one of the threads, so a ThreadCount of 4 starts 3 workers.
        while (Workers.size() + 1 < ThreadCount)
            Workers.emplace_back([this] { WorkerLoop(); });
    } catch (const std::system_error&) {
        // The system gives no more threads (a memory limit, say): the job
        // runs on the ones that started, with the same results.
    }
}

void CWorkerPool::StopWorkers()
{
    {
        std::lock_guard<std::mutex> held(Lock);
        Stopping = true;
    }
    // Waiting workers wake, see Stopping and leave their loop, so each join returns.
    JobPosted.notify_all();
    for (std::thread& worker : Workers)
        worker.join();
    Workers.clear();
    // Cleared only after every join, so a later Run can start a fresh set of workers.
    Stopping = false;
}

void CWorkerPool::Run(std::size_t taskCount, const std::function<void(std::size_t)>& task)
{
    // A single task, or a pool of one thread, runs wholly on the caller and starts no thread.
    if (Workers.empty() && ThreadCount > 1 && taskCount > 1)
        StartWorkers();
    std::unique_lock<std::mutex> held(Lock);
    Task = &task;
    TaskCount = taskCount;
    NextTask = 0;
    WorkersDone = 0;
    Failure = nullptr;
    ++Generation;
    if (!Workers.empty())
        JobPosted.notify_all();
    RunTasks(held);
    // Every worker must have seen this job before the task may go away.
    JobFinished.wait(held, [this] { return WorkersDone == Workers.size(); });
    Task = nullptr;
    if (Failure)
        std::rethrow_exception(std::exchange(Failure, nullptr));
}

void CWorkerPool::WorkerLoop()
{
    unsigned long long seen = 0;
    std::unique_lock<std::mutex> held(Lock);
    while (true) {
        JobPosted.wait(held, [&] { return Stopping || Generation != seen; });
        if (Stopping)
            return;
        seen = Generation;
        RunTasks(held);
        // Counted under Lock; only Run waits on JobFinished, so waking one waiter is enough.
        ++WorkersDone;
        JobFinished.notify_one();
    }
}

void CWorkerPool::RunTasks(std::unique_lock<std::mutex>& held)
{
    while (NextTask < TaskCount) {
        // The index is claimed under Lock, so no two threads get the same one. The lock is
        // released while the task runs, so others can claim meanwhile.
        const std::size_t index = NextTask++;
        held.unlock();
        try {
            (*Task)(index);
        } catch (...) {
            held.lock();
            if (!Failure)
                Failure = std::current_exception();
            // Every thread stops claiming; tasks already running still finish.
            NextTask = TaskCount;
            continue;
        }
        held.lock();
    }
}
