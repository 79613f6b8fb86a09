/*
 * Gives the program its wait clock: steady-clock time, with waits passed straight to the condition
 * variable, through one shared instance.
 */
#include "platform/WaitClock.h"

namespace {
class CSteadyWaitClock final : public IWaitClock {
public:
    Clock::time_point Now() override { return Clock::now(); }
    void WaitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& changed,
                   Clock::time_point deadline) override
    {
        changed.wait_until(lock, deadline);
    }
    void Wait(std::unique_lock<std::mutex>& lock, std::condition_variable& changed) override { changed.wait(lock); }
};
}  // namespace

IWaitClock& SteadyWaitClock()
{
    // Built once on the first call, even when threads race.
    static CSteadyWaitClock clock;
    return clock;
}
