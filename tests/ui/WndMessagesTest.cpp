#include <gtest/gtest.h>
#include <wx/frame.h>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "controls/ControlIds.h"
#include "controls/WndMessages.h"
#include "platform/MessageIds.h"
#include "tests/ui/UiTestUtil.h"

namespace {
struct Received {
    char window;
    unsigned nMsg;
    WPARAM wParam;
    bool bOnUiThread;
};

class WndMessages : public testing::Test {
protected:
    void SetUp() override
    {
        m_pFrame = new wxFrame(nullptr, wxID_ANY, "messages");
        m_pA = new wxWindow(m_pFrame, wxID_ANY);
        m_pB = new wxWindow(m_pFrame, wxID_ANY);
        for (unsigned nMsg : {WM_SELECT_OUTPUT, WM_UPDATE_RECONNECT, WM_STATUS_RECEIVED, WM_LINK_FAILED}) {
            Record(m_pA, 'A', nMsg);
            Record(m_pB, 'B', nMsg);
        }
    }
    void TearDown() override
    {
        delete m_pFrame;
        PumpPendingEvents();
    }
    void Record(wxWindow* pWnd, char name, unsigned nMsg)
    {
        BindMessage(pWnd, nMsg, [this, name, nMsg](WPARAM wParam, LPARAM) {
            m_received.push_back({name, nMsg, wParam, std::this_thread::get_id() == m_uiThread});
            return LRESULT(0);
        });
    }

    wxFrame* m_pFrame = nullptr;
    wxWindow* m_pA = nullptr;
    wxWindow* m_pB = nullptr;
    std::vector<Received> m_received;
    std::thread::id m_uiThread = std::this_thread::get_id();
};
}  // namespace

TEST_F(WndMessages, PostsFromAWorkerArriveInOrderOnTheUiThreadAtTheBoundWindow)
{
    const WndHandle hA = GetWndHandle(m_pA);
    const WndHandle hB = GetWndHandle(m_pB);
    std::thread worker([&] {
        for (WPARAM i = 0; i < 50; ++i)
            EXPECT_TRUE(PostMessage(i % 2 ? hB : hA, WM_SELECT_OUTPUT, i, 0));
        // The same number means something else to another window: still reaches only its target.
        EXPECT_TRUE(PostMessage(hB, WM_UPDATE_RECONNECT, 99, 0));
    });
    worker.join();
    EXPECT_TRUE(m_received.empty());  // nothing runs on the worker or before the UI dispatches

    PumpPendingEvents();
    ASSERT_EQ(m_received.size(), 51u);
    for (WPARAM i = 0; i < 50; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(m_received[i].window, i % 2 ? 'B' : 'A');
        EXPECT_EQ(m_received[i].wParam, i);
        EXPECT_TRUE(m_received[i].bOnUiThread);
    }
    EXPECT_EQ(m_received[50].window, 'B');
    EXPECT_EQ(m_received[50].wParam, 99u);
}

namespace {
// Holds a worker's post between queuing its message and queuing its wake-up for as long as the
// UI thread can act meanwhile: until the UI thread's own post has to wait for it, or until the
// test lets it go.
class CHeldPost : public IPostWatch {
public:
    explicit CHeldPost(std::thread::id uiThread) : m_uiThread(uiThread) {}
    void MessageQueued() override
    {
        if (std::this_thread::get_id() == m_uiThread)
            return;
        std::unique_lock lock(m_mutex);
        m_bHeld = true;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_bReleased; });
    }
    void QueueBusy() override
    {
        if (std::this_thread::get_id() == m_uiThread)
            Release();
    }
    bool WaitUntilHeld()
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, kWaitBound, [this] { return m_bHeld; });
    }
    void Release()
    {
        std::lock_guard lock(m_mutex);
        m_bReleased = true;
        m_changed.notify_all();
    }

private:
    const std::thread::id m_uiThread;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_bHeld = false;
    bool m_bReleased = false;
};
}  // namespace

// Mended: a message the UI thread posted while a worker was between queuing its own message and
// its wake-up was not delivered by the wake-up it queued, which delivered the worker's message,
// but only by the worker's, after whatever input the UI thread took meanwhile. Now every message
// posted is delivered by the pass over pending events that follows. The worker is held at that
// step, so the UI thread posts and passes over its events there every run.
TEST_F(WndMessages, APostOfTheUiThreadArrivesInTheNextPassWhileAWorkerPosts)
{
    const WndHandle hA = GetWndHandle(m_pA);
    CHeldPost held(m_uiThread);
    SetPostWatch(&held);
    std::thread worker([&] { PostMessage(hA, WM_STATUS_RECEIVED, 1, 0); });
    const bool bHeld = held.WaitUntilHeld();
    if (bHeld) {
        PostMessage(m_pB, WM_LINK_FAILED, 2, 0);
        PumpPendingEvents();
    }
    const std::vector<Received> inThePass = m_received;
    held.Release();
    worker.join();
    SetPostWatch(nullptr);
    ASSERT_TRUE(bHeld) << "the worker's post never queued its message";
    ASSERT_EQ(inThePass.size(), 2u);
    EXPECT_EQ(inThePass[0].window, 'A');
    EXPECT_EQ(inThePass[1].window, 'B');
    EXPECT_EQ(inThePass[1].wParam, 2u);
}

TEST_F(WndMessages, MessagesForADestroyedWindowAreDroppedAndItsHandleIsNotReused)
{
    const WndHandle hA = GetWndHandle(m_pA);
    EXPECT_EQ(FindWndByHandle(hA), m_pA);
    EXPECT_TRUE(PostMessage(hA, WM_LINK_FAILED, 1, 0));  // queued before the window goes
    EXPECT_TRUE(PostMessage(m_pB, WM_LINK_FAILED, 2, 0));
    m_pA->Destroy();

    EXPECT_FALSE(PostMessage(hA, WM_LINK_FAILED, 3, 0));
    EXPECT_EQ(FindWndByHandle(hA), nullptr);
    PumpPendingEvents();
    ASSERT_EQ(m_received.size(), 1u);
    EXPECT_EQ(m_received[0].window, 'B');

    auto* pNew = new wxWindow(m_pFrame, wxID_ANY);
    EXPECT_NE(GetWndHandle(pNew), hA);
}

TEST_F(WndMessages, DrainDispatchesTheWindowsPendingMessagesItKeepsAndLeavesOthersQueued)
{
    PostMessage(m_pA, WM_SELECT_OUTPUT, 1, 0);
    PostMessage(m_pA, WM_STATUS_RECEIVED, 2, 0);
    PostMessage(m_pB, WM_STATUS_RECEIVED, 3, 0);
    PostMessage(m_pA, WM_LINK_FAILED, 4, 0);

    DrainMessages(m_pA, [](const PostedMessage& msg) { return msg.nMsg != WM_STATUS_RECEIVED; });
    ASSERT_EQ(m_received.size(), 2u);
    EXPECT_EQ(m_received[0].wParam, 1u);
    EXPECT_EQ(m_received[1].wParam, 4u);

    PumpPendingEvents();  // the dropped status report never arrives; B's message still does
    ASSERT_EQ(m_received.size(), 3u);
    EXPECT_EQ(m_received[2].window, 'B');
    EXPECT_EQ(m_received[2].wParam, 3u);
}

TEST_F(WndMessages, SendCallsTheHandlerAtOnceAndReturnsItsResult)
{
    BindMessage(m_pA, WM_BUTTON_HOVER, [](WPARAM wParam, LPARAM lParam) { return LRESULT(wParam + lParam); });
    EXPECT_EQ(SendMessage(m_pA, WM_BUTTON_HOVER, 2, 40), 42);
    EXPECT_EQ(SendMessage(m_pB, WM_BUTTON_HOVER, 2, 40), 0);  // no handler: nothing happens
    BindMessage(m_pA, WM_BUTTON_HOVER, {});
    EXPECT_EQ(SendMessage(m_pA, WM_BUTTON_HOVER, 2, 40), 0);
}

TEST_F(WndMessages, AHandlerMayDestroyItsWindowWhileMoreMessagesWait)
{
    BindMessage(m_pA, WM_SELECT_OUTPUT, [this](WPARAM, LPARAM) {
        delete m_pA;
        return LRESULT(0);
    });
    PostMessage(m_pA, WM_SELECT_OUTPUT, 0, 0);
    PostMessage(m_pA, WM_LINK_FAILED, 0, 0);
    PostMessage(m_pB, WM_LINK_FAILED, 7, 0);
    PumpPendingEvents();
    ASSERT_EQ(m_received.size(), 1u);
    EXPECT_EQ(m_received[0].wParam, 7u);
}

TEST(ControlIds, MapAwayFromTheReservedRangeAndBack)
{
    struct Case {
        int nCtrlId;
        int nWxId;
    };
    const Case cases[] = {{1, wxID_OK}, {2, wxID_CANCEL}, {-1, wxID_ANY}, {3, 3 + kControlIdOffset},
                          {4999, 4999 + kControlIdOffset}, {5100, 5100 + kControlIdOffset},
                          {4100, 4100 + kControlIdOffset}, {8802, 8802 + kControlIdOffset}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nCtrlId);
        EXPECT_EQ(WxId(c.nCtrlId), c.nWxId);
        EXPECT_EQ(CtrlId(c.nWxId), c.nCtrlId);
    }
    for (int id = 3; id < 30000; ++id) {
        const int nWx = WxId(id);
        ASSERT_TRUE(nWx < 4999 || nWx > 5999) << id;
    }
    EXPECT_EQ(CtrlId(wxID_EXIT), -1);
}
