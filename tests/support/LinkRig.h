#pragma once
// The editor's real link (command manager, link controller, network object) wired to an emulated
// processor, over the in-memory HID backend or over TCP to 127.0.0.1. The link's shared flags
// are reset when a rig is made and when it goes, so tests do not see each other's state.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "link/KTVCommand.h"
#include "link/LinkController.h"
#include "link/Net_Socket.h"
#include "model/KTV_Data.h"
#include "platform/SettingsStore.h"
#include "platform/UsbInUseList.h"
#include "tests/support/EmulatedHid.h"
#include "tests/support/EmulatorTcpServer.h"
#include "tests/support/ProcessorEmulator.h"
#include "tests/support/WaitBound.h"

enum class LinkWay { Usb, Net };

class CLinkRig {
public:
    static constexpr WndHandle VIEW = 7;
    static constexpr const char* USB_PATH = "/dev/hidraw-emulated";

    // Net options: the adapters and ping of the machine, unless the test replaces them. The enter
    // pattern runs on the real clock unless the test gives its own.
    CLinkRig(LinkWay way, const CLinkTimeouts& timeouts, CNetOptions netOptions = {},
             std::function<CLinkController::Clock::time_point()> patternClock = CLinkController::Clock::now);
    ~CLinkRig();
    CLinkRig(const CLinkRig&) = delete;
    CLinkRig& operator=(const CLinkRig&) = delete;

    // Opens the link as the view's connect steps do (queue emptied, link type set), its processor
    // accepted as the view accepts a version; no worker yet.
    bool Open();
    // Queues a frame under the link lock, as UI code does.
    void Queue(std::unique_ptr<CSendData> pFrame);
    int QueueCount();
    void Start() { link.StartLinkThread(); }
    void Stop() { link.StopLinkThread(1); }
    // Waits until the worker has parked nParks times in all (its traffic failed, was paused or
    // suspended) and the processor has taken everything sent before: nothing more reaches it
    // until the link is asked again. False when that did not come within the time.
    bool WaitParked(int nParks = 1);

    LinkWay way;
    std::string strLockFolder;  // the devices-in-use locks of this rig alone
    CProcessorEmulator emulator;
    CEmulatedHidBackend hid;
    std::unique_ptr<CEmulatorTcpServer> pServer;  // Net only
    CMemorySettingsStore store;
    CUsbInUseList usbInUse;
    CKTVCommand command;
    CNet_Socket net;
    CLinkController link;
    std::unique_ptr<CKTV_Data> pData;  // made after the device data's reset, as at start-up
};

// Resets the link's shared flags and the device data to their start values.
void ResetLinkGlobals();

// The link's time limits and the network options shortened for tests.
CLinkTimeouts FastLinkTimeouts();
CNetOptions FastNetOptions();
// The same with a receive time-out no busy machine outlasts, for tests that count connections or
// requests: a reply taken there for lost would bring a reconnect and a resend of its own.
CNetOptions PatientNetOptions();
// The same for a firmware update's poll: the enter pattern is short.
CLinkTimeouts FastUpdateTimeouts();
// How long a network link takes to give up on a processor that answers nothing (decision 0044):
// every attempt waits a receive time-out, every reconnect between them its pause.
std::chrono::milliseconds NetSilentGiveUp(const CLinkTimeouts& timeouts, const CNetOptions& net);
// "Usb" or "Net", to name the instances of tests run over both.
std::string LinkWayName(const testing::TestParamInfo<LinkWay>& info);
// Polls until done() holds; false when it did not within the time.
bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = kWaitBound);
