#pragma once
// A GUI test's wait for the end of what the window started on a connected link.
#include "tests/support/ProcessorEmulator.h"
#include "tests/ui/UiTestUtil.h"

// Waits until the processor has answered two more meter polls. The link takes a poll only when
// nothing is queued or marked, so by then whatever the window had queued or marked (its posted
// messages handled first) has reached the processor, and what the polls reported is handled: a
// write, a read or a report that has not come then does not come of what was done before.
inline bool WaitTwoPolls(const CProcessorEmulator& emulator)
{
    PumpPendingEvents();
    const int nPolls = emulator.MeterPolls();
    const bool bPolled = SettleUntil([&] { return emulator.MeterPolls() >= nPolls + 2; });
    PumpPendingEvents();
    return bPolled;
}
