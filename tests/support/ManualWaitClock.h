#pragma once
// A clock for a worker's pacing that stands still until the test moves it. The worker's waits on
// it end only when the test moves it past their deadline, or when the worker is told something;
// the test can wait until the worker waits on it again, which shows that the worker has done all
// that was due by the time the clock shows: what it has not done then, it does not do until the
// clock moves. Every mutex and condition variable a worker waits with must outlive the moves.
// A worker that only reads the clock and waits on something else (a line) is told waiting by its
// readings instead: see WaitForReadingAfter.
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "platform/WaitClock.h"
#include "tests/support/WaitBound.h"

class CManualWaitClock final : public IWaitClock {
public:
    Clock::time_point Now() override
    {
        std::lock_guard lock(m_mutex);
        ++m_nReadings;
        m_waitsChanged.notify_all();
        return m_now;
    }
    void WaitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& changed,
                   Clock::time_point deadline) override
    {
        Block(lock, changed, &deadline);
    }
    void Wait(std::unique_lock<std::mutex>& lock, std::condition_variable& changed) override
    {
        Block(lock, changed, nullptr);
    }

    // Lets `span` pass: every waiter wakes and looks at the clock again. Returns the readings
    // before the move: every later one shows the clock moved.
    std::size_t Advance(Clock::duration span)
    {
        std::vector<Waiter> woken;
        std::size_t nReadings = 0;
        {
            std::lock_guard lock(m_mutex);
            m_now += span;
            nReadings = m_nReadings;
            woken.swap(m_waiters);
            m_waitsChanged.notify_all();
        }
        // A waiter holds its mutex from its look at the clock into its wait: taken here, the
        // waiter is in its wait and hears the notice.
        for (const Waiter& waiter : woken) {
            { std::lock_guard lock(*waiter.pMutex); }
            waiter.pChanged->notify_all();
        }
        return nReadings;
    }
    // The times the clock has been read.
    std::size_t Readings()
    {
        std::lock_guard lock(m_mutex);
        return m_nReadings;
    }
    // Waits until the clock has been read more than nReadings times. A worker that reads it only
    // in a wait, for the wait's deadline and whenever it looks again, has begun a wait by a reading
    // after the test saw what it did before; false when no reading came within the time.
    bool WaitForReadingAfter(std::size_t nReadings, std::chrono::milliseconds timeout = kWaitBound)
    {
        std::unique_lock lock(m_mutex);
        return m_waitsChanged.wait_for(lock, timeout, [&] { return m_nReadings > nReadings; });
    }
    // Waits until nWaiters threads wait on this clock; false when they did not within the time.
    bool WaitForWaiters(std::size_t nWaiters = 1, std::chrono::milliseconds timeout = kWaitBound)
    {
        std::unique_lock lock(m_mutex);
        return m_waitsChanged.wait_for(lock, timeout, [&] { return m_waiters.size() >= nWaiters; });
    }

private:
    struct Waiter {
        int nId;
        std::mutex* pMutex;
        std::condition_variable* pChanged;
    };

    void Block(std::unique_lock<std::mutex>& lock, std::condition_variable& changed, const Clock::time_point* pDeadline)
    {
        int nId = 0;
        {
            std::lock_guard own(m_mutex);
            if (pDeadline != nullptr && m_now >= *pDeadline)
                return;
            nId = ++m_nLastId;
            m_waiters.push_back({nId, lock.mutex(), &changed});
            m_waitsChanged.notify_all();
        }
        changed.wait(lock);
        std::lock_guard own(m_mutex);
        std::erase_if(m_waiters, [nId](const Waiter& waiter) { return waiter.nId == nId; });
    }

    std::mutex m_mutex;
    std::condition_variable m_waitsChanged;
    Clock::time_point m_now{};
    int m_nLastId = 0;
    std::size_t m_nReadings = 0;
    std::vector<Waiter> m_waiters;  // blocked until they are notified or the clock moves
};
