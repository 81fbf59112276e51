#include "cli/Interruption.h"

#include <atomic>
#include <csignal>

namespace {

std::atomic<int> Signal{0};
static_assert(std::atomic<int>::is_always_lock_free, "set from a signal handler");

void Remember(int signal)
{
    Signal.store(signal, std::memory_order_relaxed);
}

} // namespace

void CatchInterruptions()
{
    struct sigaction action = {};
    action.sa_handler = Remember;
    sigemptyset(&action.sa_mask);
    // Reads and writes in progress carry on; the work looks at the flag.
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

int InterruptingSignal()
{
    return Signal.load(std::memory_order_relaxed);
}

int InterruptedExitStatus()
{
    return 128 + InterruptingSignal();
}
