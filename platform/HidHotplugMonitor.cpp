/*
 * Watches udev for hidraw nodes that appear or disappear and posts each change to a window as a
 * device-change message with the node's path. Start sets up a udev context, a netlink monitor
 * filtered to the hidraw subsystem and an eventfd, then runs Run on its own thread, which polls
 * the monitor and the eventfd together. An added node is reported only when its HID and USB
 * parents give exactly the wanted id. Stop signals the eventfd and joins the thread; the thread
 * frees the udev objects itself.
 */
#include "platform/HidHotplugMonitor.h"

#include <libudev.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <charconv>
#include <cstring>
#include <optional>
#include <string_view>

#include "platform/DeviceChange.h"
#include "platform/ThreadName.h"
#include "platform/Trace.h"

namespace {
// Accepts only text made wholly of hex digits: "00000483" gives 0x483, while empty text or
// trailing characters give nullopt.
std::optional<unsigned> ParseHex(std::string_view text)
{
    unsigned value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Vendor and product from the HID parent ("HID_ID=0003:00000483:00005750"), the version from the
// USB device's bcdDevice, as hidapi reports them for a USB device.
std::optional<HidDeviceId> DeviceIdOf(udev_device* pDevice)
{
    // Both parents are looked up from the hidraw node; a node lacking either yields no id, so its
    // add event never matches.
    udev_device* pHid = udev_device_get_parent_with_subsystem_devtype(pDevice, "hid", nullptr);
    udev_device* pUsb = udev_device_get_parent_with_subsystem_devtype(pDevice, "usb", "usb_device");
    const char* hidId = pHid ? udev_device_get_property_value(pHid, "HID_ID") : nullptr;
    const char* bcd = pUsb ? udev_device_get_sysattr_value(pUsb, "bcdDevice") : nullptr;
    if (hidId == nullptr || bcd == nullptr)
        return std::nullopt;
    const std::string_view text(hidId);
    // For "0003:00000483:00005750" the colons sit at 4 and 13, so the vendor is parsed from
    // "00000483" and the product from "00005750".
    const auto first = text.find(':');
    const auto second = first == text.npos ? text.npos : text.find(':', first + 1);
    if (second == text.npos)
        return std::nullopt;
    const auto vendor = ParseHex(text.substr(first + 1, second - first - 1));
    const auto product = ParseHex(text.substr(second + 1));
    std::string_view version(bcd);
    // Any trailing newline or blank is trimmed because ParseHex rejects extra characters.
    while (!version.empty() && (version.back() == '\n' || version.back() == ' '))
        version.remove_suffix(1);
    const auto release = ParseHex(version);
    // Values above 0xFFFF cannot fit the 16-bit fields and are rejected rather than truncated.
    if (!vendor || !product || !release || *vendor > 0xFFFF || *product > 0xFFFF || *release > 0xFFFF)
        return std::nullopt;
    return HidDeviceId{static_cast<std::uint16_t>(*vendor), static_cast<std::uint16_t>(*product),
                       static_cast<std::uint16_t>(*release)};
}
}  // namespace

CHidHotplugMonitor::~CHidHotplugMonitor()
{
    Stop();
}

bool CHidHotplugMonitor::Start(WndHandle hWnd, const HidDeviceId& id)
{
    // A second Start while running keeps the first window and id and reports success.
    if (IsRunning())
        return true;
    udev* pUdev = udev_new();
    // "udev" events come after the rules and their programs ran: the node's permissions are set by then.
    udev_monitor* pMonitor = pUdev ? udev_monitor_new_from_netlink(pUdev, "udev") : nullptr;
    // The context goes only after the monitor: the monitor and the devices it hands out point to it.
    const auto release = [pUdev, pMonitor] {
        udev_monitor_unref(pMonitor);
        udev_unref(pUdev);
    };
    if (pMonitor == nullptr || udev_monitor_filter_add_match_subsystem_devtype(pMonitor, "hidraw", nullptr) < 0
        || udev_monitor_enable_receiving(pMonitor) < 0 || (m_wakeFd = eventfd(0, EFD_CLOEXEC)) < 0) {
        Trace("Hot-plug monitor unavailable\n");
        release();
        return false;
    }
    // From here the thread owns the monitor and context and releases them once Run returns, so
    // Stop's join is what ensures they are gone.
    m_thread = std::thread([this, pMonitor, hWnd, id, release] {
        SetThreadName("hot-plug");
        Run(pMonitor, hWnd, id);
        release();
    });
    return true;
}

void CHidHotplugMonitor::Stop()
{
    if (!IsRunning())
        return;
    const std::uint64_t one = 1;
    // Writing 1 makes the eventfd readable, which ends Run's poll; a failed write is only traced.
    if (write(m_wakeFd, &one, sizeof one) != sizeof one)
        Trace("Hot-plug monitor: wake-up failed: %s\n", strerror(errno));
    m_thread.join();
    // Closed only after the join, since the thread polls this descriptor until it returns.
    close(m_wakeFd);
    m_wakeFd = -1;
}

void CHidHotplugMonitor::Run(udev_monitor* pMonitor, WndHandle hWnd, HidDeviceId id) const
{
    pollfd fds[2] = {{udev_monitor_get_fd(pMonitor), POLLIN, 0}, {m_wakeFd, POLLIN, 0}};
    for (;;) {
        // No time-out; an interrupted poll is repeated, and any other failure ends the thread.
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            Trace("Hot-plug monitor: poll failed: %s\n", strerror(errno));
            return;
        }
        // The wake-up is checked before the monitor, so a stop wins over pending device events.
        if (fds[1].revents != 0)
            return;
        udev_device* pDevice = udev_monitor_receive_device(pMonitor);
        if (pDevice == nullptr)
            continue;
        const char* action = udev_device_get_action(pDevice);
        const char* node = udev_device_get_devnode(pDevice);
        if (action != nullptr && node != nullptr) {
            // An add must match vendor, product and version; a remove is posted for any hidraw
            // node with a path.
            if (std::strcmp(action, "add") == 0 && DeviceIdOf(pDevice) == id)
                PostDeviceChange(hWnd, DBT_DEVICEARRIVAL, node);
            else if (std::strcmp(action, "remove") == 0)
                PostDeviceChange(hWnd, DBT_DEVICEREMOVECOMPLETE, node);
        }
        // Every received device is released, whether or not a message was posted.
        udev_device_unref(pDevice);
    }
}
