#pragma once
// A new link held in its read-back, for the tests of what a command given then does.
#include <cstring>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include "app/HalvekView.h"
#include "controls/WndMessages.h"
#include "link/LinkState.h"
#include "platform/LinkLock.h"
#include "platform/MessageIds.h"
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

// The window thread held, has the view handle in posting order what the link posts, and what that
// handling posts in turn, until `until` holds for the messages kept so far; the messages `keep`
// picks are taken out of the queue unhandled and returned in order, to be posted again or handled
// later. Empty when `until` did not come to hold.
inline std::vector<PostedMessage> HandleAllBut(CHalvekView& view, const std::function<bool(const PostedMessage&)>& keep,
                                              const std::function<bool(const std::vector<PostedMessage>&)>& until)
{
    std::vector<PostedMessage> kept;
    const auto handle = [&] {
        DrainMessages(&view, [&](const PostedMessage& msg) {
            if (!keep(msg))
                return true;
            kept.push_back(msg);
            return false;
        });
    };
    if (!WaitUntil([&] {
            handle();
            return until(kept);
        }))
        return {};
    handle();  // what the last messages handled posted
    return kept;
}

// A new link held in its read-back (AcceptVersionHoldingTheReadBack): the view takes every reply of
// the read-back but its last read's, as with a processor that answers the last read late. The last
// read's reply (the preset it completes) and every transfer's end are returned unhandled, in order.
inline std::vector<PostedMessage> HandleReadBackUpToItsLastRead(CHalvekView& view)
{
    return HandleAllBut(
        view, [](const PostedMessage& msg) { return msg.nMsg == WM_PRESET_RECEIVED || msg.nMsg == WM_TRANSFER_DONE; },
        [](const std::vector<PostedMessage>& kept) {
            for (const PostedMessage& msg : kept)
                if (msg.nMsg == WM_TRANSFER_DONE)
                    return true;
            return false;
        });
}

// A new link held in its read-back: the view takes the whole read-back, and the read-back's end,
// which the view posts itself once the last read is taken, is returned unhandled.
inline std::optional<PostedMessage> TakeReadBackEnd(CHalvekView& view)
{
    const std::vector<PostedMessage> kept = HandleAllBut(
        view, [](const PostedMessage& msg) { return msg.nMsg == WM_READ_BACK_DONE; },
        [](const std::vector<PostedMessage>& kept) { return !kept.empty(); });
    if (kept.empty())
        return std::nullopt;
    return kept.front();
}
