#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// Worker threads that live as long as the pool and run the tasks of one job
// at a time, the calling thread working along; a job therefore starts no
// thread. The workers start when the first job needs them.
class CWorkerPool
{
public:
    // All threads of the machine, the caller's included; at least 1.
    static unsigned DefaultThreadCount();

    explicit CWorkerPool(unsigned threadCount = DefaultThreadCount());
    ~CWorkerPool();
    CWorkerPool(const CWorkerPool&) = delete;
    CWorkerPool& operator=(const CWorkerPool&) = delete;

    // Threads that run a job, the caller's included.
    unsigned GetThreadCount() const { return ThreadCount; }
    // Stops the present workers; a count of 0 counts as 1.
    void SetThreadCount(unsigned threadCount);

    // Runs task(0) .. task(taskCount - 1), each exactly once, and returns
    // when all have finished. If tasks throw, the remaining ones are skipped
    // and the first exception is thrown here, in the calling thread.
    void Run(std::size_t taskCount, const std::function<void(std::size_t)>& task);

private:
    unsigned ThreadCount = 1;
    std::vector<std::thread> Workers;

    std::mutex Lock;
    std::condition_variable JobPosted;
    std::condition_variable JobFinished;
    bool Stopping = false;
    unsigned long long Generation = 0; // one per job
    const std::function<void(std::size_t)>* Task = nullptr;
    std::size_t TaskCount = 0;
    std::size_t NextTask = 0;
    unsigned WorkersDone = 0;
    std::exception_ptr Failure;

    void StartWorkers();
    void StopWorkers();
    void WorkerLoop();
    // Takes tasks of the current job until none is left.
    void RunTasks(std::unique_lock<std::mutex>& held);
};
