#pragma once
// A clock that a test owns for a worker's pacing: each reading lets one step pass, as if every
// pass of the worker's loop took that long, and the test may hold one pass up longer, as a busy
// machine does. Times count from 0 at the first reading. Read from any thread.
#include <chrono>
#include <functional>
#include <mutex>
#include <optional>

class CSteppedClock {
public:
    using Clock = std::chrono::steady_clock;

    explicit CSteppedClock(Clock::duration step) : m_step(step) {}

    // The first reading at or after `at` lets `extra` pass besides its step.
    void HoldUpAt(Clock::duration at, Clock::duration extra)
    {
        std::lock_guard lock(m_mutex);
        m_holdUp = {at, extra};
    }
    // The time now; then a step passes.
    Clock::time_point Read()
    {
        std::lock_guard lock(m_mutex);
        m_last = m_now;
        m_now += m_step;
        if (m_holdUp && m_last >= m_holdUp->first) {
            m_now += m_holdUp->second;
            m_holdUp.reset();
        }
        return Clock::time_point(m_last);
    }
    // What the last reading gave.
    Clock::duration LastReading() const
    {
        std::lock_guard lock(m_mutex);
        return m_last;
    }
    std::function<Clock::time_point()> Reader()
    {
        return [this] { return Read(); };
    }

private:
    mutable std::mutex m_mutex;
    Clock::duration m_step;
    Clock::duration m_now{};
    Clock::duration m_last{-1};
    std::optional<std::pair<Clock::duration, Clock::duration>> m_holdUp;
};
