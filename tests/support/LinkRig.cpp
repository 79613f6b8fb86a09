/*
 * Builds a test rig around the real link objects. The constructor resets the shared link globals
 * and attaches fresh device data. It then either plugs the emulator into the HID backend or starts
 * a TCP server for it and points the device endpoint there. Open connects as the view would, Queue
 * and QueueCount use the command queue under g_csLink, and WaitParked combines the controller's
 * park count with the server's AllTaken. The free functions give shortened time limits and a
 * polling wait.
 */
#include "tests/support/LinkRig.h"

#include <unistd.h>

#include <filesystem>
#include <mutex>
#include <thread>

#include "link/LinkState.h"
#include "model/DataDefine.h"
#include "model/StdAfx.h"
#include "platform/LinkLock.h"

namespace {
// The process id and a counter within the process keep each rig's lock folder apart, from other
// test processes and from earlier rigs in this one.
std::string FreshLockFolder()
{
    static int nRig = 0;
    const auto folder = std::filesystem::temp_directory_path() /
        ("tarvi-rig-" + std::to_string(getpid()) + "-" + std::to_string(++nRig));
    return folder.string();
}
}  // namespace

// Each group of globals is cleared under the lock that guards it: device paths under g_csLink, the
// endpoint under g_csEndpoint.
void ResetLinkGlobals()
{
    InitDeviceData();
    g_nLinkType = LINK_NONE;
    g_bUsbOpen = 0;
    g_bNetLink = 0;
    g_bUpdating = 0;
    g_bTransferring = 0;
    g_bTrafficPaused = 0;
    g_bUpdateAbort = 0;
    g_bUpdateFinished = 0;
    g_bAwaitHello = 0;
    g_nLastFwCommand = 0;
    {
        std::lock_guard lock(g_csLink);
        g_strUsbDevicePath.clear();
        g_usbDevicePaths.clear();
    }
    g_bSendMaster = 0;
    g_bSendInput = 0;
    g_bSendName = 0;
    std::lock_guard lock(g_csEndpoint);
    g_strDeviceIP = g_szDefaultDeviceIP;
    g_nDevicePort = DEFAULT_DEVICE_PORT;
}

CLinkRig::CLinkRig(LinkWay w, const CLinkTimeouts& timeouts, CNetOptions netOptions,
                   std::function<CLinkController::Clock::time_point()> patternClock)
    : way(w),
      strLockFolder(FreshLockFolder()),
      hid(VIEW),
      usbInUse(store, strLockFolder),
      net(std::move(netOptions)),
      link(command, hid, usbInUse, net, timeouts, std::move(patternClock))
{
    ResetLinkGlobals();
    pData = std::make_unique<CKTV_Data>();
    link.AttachData(pData.get());
    g_pNotifyWnd = VIEW;
    command.SetNotifyWnd(VIEW);
    if (way == LinkWay::Usb) {
        hid.Plug(USB_PATH, emulator);
    } else {
        // The endpoint is set under g_csEndpoint to the server's port, which the system chose.
        pServer = std::make_unique<CEmulatorTcpServer>(emulator);
        std::lock_guard lock(g_csEndpoint);
        g_strDeviceIP = "127.0.0.1";
        g_nDevicePort = pServer->Port();
    }
}

// The worker is stopped before the link check and the HID device are closed. The globals are reset
// last, so the next test starts from their start values.
CLinkRig::~CLinkRig()
{
    link.StopLinkThread(1);
    net.StopLinkCheck(0);
    link.CloseHidDevice();
    ResetLinkGlobals();
    g_pNotifyWnd = 0;
}

bool CLinkRig::Open()
{
    command.ClearQueue();
    if (way == LinkWay::Usb)
        return link.ConnectUsb() != 0;
    net.m_bReachable = 1;
    if (!net.Connect())
        return false;
    // The link type and net flag are set only after a successful connect, as the view's connect
    // steps set them.
    g_nLinkType = LINK_NET;
    std::lock_guard lock(g_csLink);
    g_bNetLink = 1;
    return true;
}

void CLinkRig::Queue(std::unique_ptr<CSendData> pFrame)
{
    std::lock_guard lock(g_csLink);
    command.AddSendData(std::move(pFrame));
}

bool CLinkRig::WaitParked(int nParks)
{
    // Without a server (USB) only the park count decides.
    return WaitUntil([&] { return link.m_nParks >= nParks && (!pServer || pServer->AllTaken()); });
}

int CLinkRig::QueueCount()
{
    std::lock_guard lock(g_csLink);
    return command.GetQueueCount();
}

CLinkTimeouts FastLinkTimeouts()
{
    using namespace std::chrono_literals;
    CLinkTimeouts t;
    t.usbReportWait = 300ms;
    t.usbReplyLimit = 400ms;
    t.usbEnterUpdate = 150ms;
    t.firmwareWaitUnit = 500ms;  // a late firmware reply ends a USB update: longer than any on a busy machine
    t.hexApplyPause = 50ms;
    t.netReplyWindow = 400ms;
    t.netReconnectPause = 50ms;
    t.netResetWait = 200ms;
    t.netResetTail = 50ms;
    t.netEnterUpdate = 150ms;
    return t;
}

CLinkTimeouts FastUpdateTimeouts()
{
    using namespace std::chrono_literals;
    CLinkTimeouts t = FastLinkTimeouts();
    t.usbEnterUpdate = 30ms;
    t.netEnterUpdate = 30ms;
    return t;
}

CNetOptions FastNetOptions()
{
    using namespace std::chrono_literals;
    CNetOptions options;
    options.tcp.receive = 200ms;
    options.checkPeriod = 50ms;
    options.checkPause = 50ms;
    options.ping.bound = kWaitBound;  // a ping that answers is never given up on a busy machine
    return options;
}

CNetOptions PatientNetOptions()
{
    using namespace std::chrono_literals;
    CNetOptions options = FastNetOptions();
    options.tcp.receive = 1s;
    return options;
}

std::chrono::milliseconds NetSilentGiveUp(const CLinkTimeouts& timeouts, const CNetOptions& net)
{
    constexpr int N = CLinkController::NET_MAX_ATTEMPTS;
    // N attempts take N receive waits but only N-1 pauses, since no reconnect follows the last
    // attempt. With FastNetOptions and FastLinkTimeouts each attempt adds 200 ms and each pause 50
    // ms.
    return N * net.tcp.receive + (N - 1) * timeouts.netReconnectPause;
}

std::string LinkWayName(const testing::TestParamInfo<LinkWay>& info)
{
    return info.param == LinkWay::Usb ? "Usb" : "Net";
}

bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // done is tested before the deadline, so a condition already true returns true even with a
    // zero timeout. Otherwise it is tested again every 5 ms.
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}
