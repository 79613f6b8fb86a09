#pragma once
// A new link held in its read-back, for the tests of what a command given then does.
#include <cstring>
#include <mutex>

#include "app/HalvekView.h"
#include "controls/WndMessages.h"
#include "link/LinkState.h"
#include "platform/LinkLock.h"
#include "tests/support/LinkRig.h"

// Clears the version the worker stores, so that AcceptVersionHoldingTheReadBack sees the next one.
inline void ForgetDeviceVersion()
{
    std::lock_guard lock(g_csLink);
    std::memset(g_szDeviceVersion, 0, sizeof g_szDeviceVersion);
}

// The window thread held since the link opened (version forgotten before): waits until the worker
// has stored the processor's version, which it posts under the same lock, then has the view handle
// what the link posted so far, which accepts the version and queues the read-back. What the
// read-back posts stays pending until the window runs again, so a command given now meets the
// read-back whatever the worker has done of it meanwhile. True when the version was accepted.
inline bool AcceptVersionHoldingTheReadBack(CHalvekView& view)
{
    if (!WaitUntil([] {
            std::lock_guard lock(g_csLink);
            return g_szDeviceVersion[0] != 0;
        }))
        return false;
    DrainMessages(&view, [](const PostedMessage&) { return true; });
    return view.m_link.IsWritable() && view.m_link.IsConnecting();
}
