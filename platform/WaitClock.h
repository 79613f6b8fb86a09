#pragma once
// The clock a worker's pacing reads and waits on. The program's is the steady clock; a test gives
// a worker one that moves only when the test moves it, so that it can step past many periods at
// once and see what the worker did in them.
#include <chrono>
#include <condition_variable>
#include <mutex>

class IWaitClock {
public:
    using Clock = std::chrono::steady_clock;
    virtual ~IWaitClock() = default;

    virtual Clock::time_point Now() = 0;
    // Waits on `changed`, whose mutex `lock` holds, until it is notified or this clock reaches
    // `deadline`. It may return early: the caller looks again.
    virtual void WaitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& changed,
                           Clock::time_point deadline) = 0;
    // The same with no deadline.
    virtual void Wait(std::unique_lock<std::mutex>& lock, std::condition_variable& changed) = 0;
};

// The steady clock's: one for the whole program.
IWaitClock& SteadyWaitClock();
