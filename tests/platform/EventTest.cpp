#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "platform/Event.h"
#include "tests/support/ManualWaitClock.h"
#include "tests/support/WaitBound.h"

using namespace std::chrono_literals;

// The waiter waits on a clock that stands still, so only the event ends its wait, and it is found
// waiting before the event is set.
TEST(ManualEvent, StaysSetUntilResetAndWakesAWaiter)
{
    CManualEvent ev;
    EXPECT_FALSE(ev.Wait(0ms));
    CManualWaitClock clock;
    auto waited = std::async(std::launch::async, [&] { return WaitAny({&ev}, kWaitBound, clock); });
    EXPECT_TRUE(clock.WaitForWaiters());
    ev.Set();
    const bool bWoken = waited.wait_for(kWaitBound) == std::future_status::ready;
    if (!bWoken)
        clock.Advance(kWaitBound);  // lets the wait end
    EXPECT_TRUE(bWoken);
    EXPECT_EQ(waited.get(), 0);
    EXPECT_TRUE(ev.Wait(0ms));  // manual reset: still set
    ev.Reset();
    EXPECT_FALSE(ev.IsSet());
}

TEST(ManualEvent, WaitAnyGivesTheLowestSetIndexOrMinusOneOnTimeout)
{
    CManualEvent quit, suspend, firmware, normal;
    EXPECT_EQ(WaitAny({&quit, &suspend, &firmware, &normal}, 10ms), -1);
    normal.Set();
    firmware.Set();
    EXPECT_EQ(WaitAny({&quit, &suspend, &firmware, &normal}, 0ms), 2);
    quit.Set();
    EXPECT_EQ(WaitAny({&quit, &suspend, &firmware, &normal}, 0ms), 0);
}

// The limit is counted on the clock given: on one that stands still until the test moves it, a
// wait ends once the clock has passed its limit, or when an event is set, and not before.
TEST(ManualEvent, WaitAnyCountsItsLimitOnTheClockGiven)
{
    CManualWaitClock clock;
    CManualEvent quit, normal;
    std::atomic<int> nResult{-2};
    std::thread timesOut([&] { nResult = WaitAny({&quit, &normal}, 20ms, clock); });
    EXPECT_TRUE(clock.WaitForWaiters());
    clock.Advance(19ms);
    EXPECT_TRUE(clock.WaitForWaiters());
    EXPECT_EQ(nResult, -2);
    clock.Advance(1ms);
    timesOut.join();
    EXPECT_EQ(nResult, -1);

    std::thread hearsTheEvent([&] { nResult = WaitAny({&quit, &normal}, 20ms, clock); });
    EXPECT_TRUE(clock.WaitForWaiters());
    normal.Set();
    hearsTheEvent.join();
    EXPECT_EQ(nResult, 1);
}
