/*
 * Tests the HID layer against an emulated processor backend, and then the real hidapi backend and
 * udev hotplug monitor on the host. The emulated backend filters enumeration by id, posts a device
 * change with its path on each plug and unplug, and closes open devices when they are unplugged.
 * Each posted path can be taken back once through its lParam.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/DeviceChange.h"
#include "platform/Hid.h"
#include "platform/HidApiBackend.h"
#include "platform/HidHotplugMonitor.h"
#include "platform/MessageIds.h"
#include "tests/support/EmulatedHid.h"
#include "tests/support/MessageRecorder.h"

using namespace std::chrono_literals;

TEST(Hid, EnumerationListsOnlyTheProcessor)
{
    CProcessorEmulator emulator;
    CEmulatedHidBackend backend;
    // Only the two paths plugged without an explicit id come back, in the order they were plugged.
    backend.Plug("/dev/hidraw1", emulator);
    backend.Plug("/dev/hidraw2", emulator, {0x0483, 0x5750, 0x0100});  // an older release
    backend.Plug("/dev/hidraw3", emulator, {0x046D, 0x5750, 0x0200});  // another maker
    backend.Plug("/dev/hidraw4", emulator);

    std::vector<std::string> paths;
    for (const HidDeviceInfo& info : backend.Enumerate(PROCESSOR_HID_ID))
        paths.push_back(info.strPath);
    EXPECT_EQ(paths, (std::vector<std::string>{"/dev/hidraw1", "/dev/hidraw4"}));
}

TEST(Hid, PluggingAndUnpluggingPostDeviceChangesWithThePath)
{
    CMessageRecorder recorder;
    CProcessorEmulator emulator;
    // 42 is the window the backend posts its device changes to, as the hWnd check below shows.
    CEmulatedHidBackend backend(42);
    backend.Plug("/dev/hidraw5", emulator);
    std::unique_ptr<IHidDevice> pDevice = backend.Open("/dev/hidraw5").pDevice;
    ASSERT_NE(pDevice, nullptr);
    // The device was opened before the unplug, so its handle outlives the node; the writes and
    // reads below must then fail as Closed.
    backend.Unplug("/dev/hidraw5");

    const std::vector<PostedMessage> posted = recorder.Posted();
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[0].hWnd, 42u);
    EXPECT_EQ(posted[0].nMsg, WM_DEVICECHANGE);
    EXPECT_EQ(posted[0].wParam, DBT_DEVICEARRIVAL);
    EXPECT_EQ(posted[1].wParam, DBT_DEVICEREMOVECOMPLETE);
    // The paths are taken in the opposite order to posting, so each lParam keys its own stored
    // path rather than a queue.
    EXPECT_EQ(TakeDeviceChangePath(posted[1].lParam), "/dev/hidraw5");
    EXPECT_EQ(TakeDeviceChangePath(posted[0].lParam), "/dev/hidraw5");
    EXPECT_EQ(TakeDeviceChangePath(posted[0].lParam), std::nullopt);  // taken once

    HidReport report{};
    EXPECT_EQ(pDevice->Write(report), LinkError::Closed);
    EXPECT_EQ(pDevice->Read(report, 10ms), LinkError::Closed);
    EXPECT_TRUE(backend.Enumerate(PROCESSOR_HID_ID).empty());
}

TEST(Hid, AChangeNobodyTakesLeavesNoPathBehind)
{
    EXPECT_FALSE(PostDeviceChange(7, DBT_DEVICEARRIVAL, "/dev/hidraw1"));  // no poster installed
    CMessageRecorder recorder;
    // A thousand changes that nobody takes; the stored paths are bounded, so the oldest has been
    // let go while the newest is still held.
    for (int i = 0; i < 1000; ++i)
        PostDeviceChange(7, DBT_DEVICEARRIVAL, "/dev/hidraw1");
    const std::vector<PostedMessage> posted = recorder.Posted();
    EXPECT_EQ(TakeDeviceChangePath(posted.front().lParam), std::nullopt);  // long dropped
    EXPECT_EQ(TakeDeviceChangePath(posted.back().lParam), "/dev/hidraw1");
}

TEST(Hid, AReportMustCarryReportIdZero)
{
    CProcessorEmulator emulator;
    CEmulatedHidBackend backend;
    backend.Plug("/dev/hidraw0", emulator);
    auto pDevice = backend.Open("/dev/hidraw0").pDevice;
    HidReport report{};
    // Byte 0 of a report is its report id, and any id but zero is refused as Malformed.
    report[0] = 1;
    EXPECT_EQ(pDevice->Write(report), LinkError::Malformed);
}

TEST(HidApi, ReportsAMissingNodeAsNotFound)
{
    CHidApiBackend backend;
    // This is the real hidapi backend on the host. A host without the processor may list nothing,
    // so the loop only checks the id of whatever it finds.
    EXPECT_EQ(backend.Open("/dev/hidraw-does-not-exist").error, LinkError::NotFound);
    for (const HidDeviceInfo& info : backend.Enumerate(PROCESSOR_HID_ID))
        EXPECT_EQ(info.id, PROCESSOR_HID_ID);
}

TEST(HidHotplugMonitor, StartsAndStopsCleanly)
{
    CHidHotplugMonitor monitor;
    if (!monitor.Start(1))
        GTEST_SKIP() << "udev cannot be watched here";
    EXPECT_TRUE(monitor.IsRunning());
    monitor.Stop();
    EXPECT_FALSE(monitor.IsRunning());
    // A second Stop on a stopped monitor must do nothing.
    monitor.Stop();
}
