#pragma once
// A GUI test's wait for a new link's read-back to end as the window shows it.
#include <gtest/gtest.h>

#include "app/HalvekView.h"
#include "link/LinkState.h"
#include "tests/support/TransferShown.h"
#include "tests/ui/UiTestUtil.h"

// Settles until the view's link is open, its processor's version accepted, its current preset read
// back and the view taking input again. The failure names the first of these that did not come.
inline testing::AssertionResult SettleReadBackEnd(CHalvekView& view)
{
    if (SettleUntil([&] { return view.IsOnline() && g_bSynced && !view.m_link.IsConnecting() && TransferShownOver(); }))
        return testing::AssertionSuccess();
    testing::AssertionResult failure = testing::AssertionFailure();
    if (!view.IsOnline())
        return failure << "no link is open";
    if (view.m_link.IsAwaitingVersion())
        return failure << "the processor's version was not accepted";
    if (!g_bSynced)
        return failure << "the current preset was not read back";
    if (view.m_link.IsConnecting())
        return failure << "the read-back did not end";
    if (g_bTransferring)
        return failure << "the transfer flag is still set after the read-back's end";
    // Slow or stuck: the window hides on its own tick once the flag is clear.
    if (!SettleUntil([] { return TransferShownOver(); }))
        return failure << "the transfer window is still shown, and still a wait bound later";
    return failure << "the transfer window is still shown (it hid within a further wait bound)";
}
