/*
 * The backend keeps a map from path to a shared Port under m_mutex, and each Port guards its own
 * queue and counters with its own mutex. A write on an opened device feeds the emulator, and each
 * reply is queued as input reports stamped with when they arrive. A read waits on the port's
 * condition variable until the front report is due or its deadline passes. A device that closes is
 * unplugged. One that re-enumerates is unplugged and queued in m_returns, and comes back on the
 * first Enumerate or Open after its due time.
 */
#include "tests/support/EmulatedHid.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <thread>

#include "platform/DeviceChange.h"

using Clock = std::chrono::steady_clock;

namespace {
// The latest time point, so a held piece is never due in Read and a read's wait ends at its own
// deadline; ReleaseReplies rewrites it to the time of release.
constexpr Clock::time_point kHeld = Clock::time_point::max();  // a reply's arrival until it is let go
}  // namespace

// Shared by the backend's map and every device opened on it. strPath, id and pEmulator are set
// before the port is published; the rest is guarded by mutex.
struct CEmulatedHidBackend::Port {
    std::string strPath;
    HidDeviceId id;
    CProcessorEmulator* pEmulator = nullptr;

    std::mutex mutex;
    std::condition_variable changed;
    bool bPlugged = true;
    bool bLeaving = false;  // re-enumerates once the queued replies are read
    // Opens still to refuse; EMU_ALWAYS is never counted down.
    int nDeny = 0;
    int nOpens = 0;
    int nOpenAttempts = 0;  // the refused opens too
    int nReadsBegun = 0;
    std::chrono::milliseconds openDelay{0};
    CEmuRequestAssembler assembler;
    std::deque<std::pair<Clock::time_point, HidReport>> input;  // reports and when they arrive
    // Each written report whole, report-id byte included.
    std::vector<HidReport> written;
};

// A handle keeps its Port alive through the shared_ptr after Unplug drops it from the map, so a
// late read or write finds bPlugged false and answers Closed.
class CEmulatedHidDevice final : public IHidDevice {
public:
    CEmulatedHidDevice(CEmulatedHidBackend& backend, std::shared_ptr<CEmulatedHidBackend::Port> pPort)
        : m_backend(backend), m_pPort(std::move(pPort))
    {
    }

    LinkError Write(HidReportOut report) override
    {
        CEmulatedHidBackend::Port& port = *m_pPort;
        bool bFellOff = false;
        {
            std::lock_guard lock(port.mutex);
            if (!port.bPlugged)
                return LinkError::Closed;
            // Only report id 0 is taken; the emulator and assembler get the 64 bytes after it.
            if (report[0] != 0)
                return LinkError::Malformed;
            HidReport& copy = port.written.emplace_back();
            std::copy(report.begin(), report.end(), copy.begin());
            port.pEmulator->Receive(report.subspan<1>());
            for (const auto& frame : port.assembler.Feed(report.subspan<1>())) {
                const EmuOutput output = port.pEmulator->Handle(frame);
                // One due time per reply, so all its pieces become readable together after
                // output.delay.
                const Clock::time_point due = m_backend.m_bHoldReplies ? kHeld : Clock::now() + output.delay;
                // A 130-byte reply becomes three reports carrying 64, 64 and 2 bytes, the last
                // zero-filled; byte 0 of each stays 0 as the report id.
                for (std::size_t i = 0; i < output.bytes.size(); i += HID_REPORT_DATA) {
                    HidReport piece{};
                    const std::size_t n = std::min(HID_REPORT_DATA, output.bytes.size() - i);
                    std::copy_n(output.bytes.begin() + static_cast<std::ptrdiff_t>(i), n, piece.begin() + 1);
                    port.input.emplace_back(due, piece);
                }
                bFellOff = bFellOff || output.bClose;
                // Re-enumeration waits until Read has drained the queue, so the replies already
                // sent still reach the reader.
                port.bLeaving = port.bLeaving || output.bReenumerate;
            }
            // Wakes reads blocked in wait_until, so they see new input or the port's state.
            port.changed.notify_all();
        }
        // Done after the port lock is released, because Unplug takes this port's mutex itself.
        if (bFellOff)
            m_backend.Unplug(port.strPath);
        return LinkError::None;
    }

    LinkError Read(HidReportIn report, std::chrono::milliseconds timeout) override
    {
        CEmulatedHidBackend::Port& port = *m_pPort;
        // The deadline is fixed once, so wake-ups that find nothing due do not stretch the
        // timeout.
        const Clock::time_point deadline = Clock::now() + timeout;
        std::unique_lock lock(port.mutex);
        ++port.nReadsBegun;
        for (;;) {
            if (!port.bPlugged)
                return LinkError::Closed;
            const Clock::time_point now = Clock::now();
            // Only the front piece is tried, so replies arrive in the order written even when a
            // later one's delay is shorter.
            if (!port.input.empty() && port.input.front().first <= now) {
                std::copy(port.input.front().second.begin(), port.input.front().second.end(), report.begin());
                port.input.pop_front();
                if (port.bLeaving && port.input.empty()) {
                    // The lock is dropped first because Reenumerate unplugs this port, which takes
                    // its mutex, and then runs the leave callback.
                    lock.unlock();
                    m_backend.Reenumerate(port.strPath);
                }
                return LinkError::None;
            }
            // Checked after the queue, so a piece already due is returned even with a zero
            // timeout.
            if (now >= deadline)
                return LinkError::TimedOut;
            // Sleeps until the earlier of the deadline and the front piece's due time; a write or
            // an unplug notifies sooner.
            port.changed.wait_until(lock, port.input.empty() ? deadline : std::min(deadline, port.input.front().first));
        }
    }

private:
    CEmulatedHidBackend& m_backend;
    std::shared_ptr<CEmulatedHidBackend::Port> m_pPort;
};

void CEmulatedHidBackend::Plug(const std::string& strPath, CProcessorEmulator& emulator, const HidDeviceId& id)
{
    auto pPort = std::make_shared<Port>();
    pPort->strPath = strPath;
    pPort->id = id;
    pPort->pEmulator = &emulator;
    {
        std::lock_guard lock(m_mutex);
        // A port already at that path is replaced in the map; the arrival is posted after the map
        // holds the new port, so a window enumerating on the message finds it.
        m_ports[strPath] = pPort;
    }
    if (m_hNotify != 0)
        PostDeviceChange(m_hNotify, DBT_DEVICEARRIVAL, strPath);
}

void CEmulatedHidBackend::Unplug(const std::string& strPath)
{
    std::shared_ptr<Port> pPort;
    {
        std::lock_guard lock(m_mutex);
        auto it = m_ports.find(strPath);
        if (it == m_ports.end())
            return;
        // Taken out of the map first, so Find, Enumerate and Open no longer see it, then marked
        // unplugged so blocked reads wake and return Closed.
        pPort = std::move(it->second);
        m_ports.erase(it);
    }
    {
        std::lock_guard lock(pPort->mutex);
        pPort->bPlugged = false;
        pPort->changed.notify_all();
    }
    if (m_hNotify != 0)
        PostDeviceChange(m_hNotify, DBT_DEVICEREMOVECOMPLETE, strPath);
}

void CEmulatedHidBackend::ReleaseReplies()
{
    // The ports are copied under m_mutex and their own locks are taken only after it is released,
    // so the two mutexes are never held together here.
    std::vector<std::shared_ptr<Port>> ports;
    {
        std::lock_guard lock(m_mutex);
        m_bHoldReplies = false;
        for (const auto& entry : m_ports)
            ports.push_back(entry.second);
    }
    for (const auto& pPort : ports) {
        std::lock_guard lock(pPort->mutex);
        const Clock::time_point now = Clock::now();
        // Every held piece gets the same time, so the queue order stays the reply order.
        for (auto& report : pPort->input)
            if (report.first == kHeld)
                report.first = now;
        pPort->changed.notify_all();
    }
}

void CEmulatedHidBackend::DenyAccess(const std::string& strPath, int nTimes)
{
    // A path not plugged is ignored; a later Plug at it starts a fresh Port with no denial.
    if (auto pPort = Find(strPath)) {
        std::lock_guard lock(pPort->mutex);
        pPort->nDeny = nTimes;
    }
}

void CEmulatedHidBackend::DelayOpen(const std::string& strPath, std::chrono::milliseconds delay)
{
    if (auto pPort = Find(strPath)) {
        std::lock_guard lock(pPort->mutex);
        pPort->openDelay = delay;
    }
}

std::vector<HidReport> CEmulatedHidBackend::WrittenReports(const std::string& strPath) const
{
    auto pPort = Find(strPath);
    if (!pPort)
        return {};
    std::lock_guard lock(pPort->mutex);
    return pPort->written;
}

int CEmulatedHidBackend::OpenCount(const std::string& strPath) const
{
    return Counted(strPath, &Port::nOpens);
}

int CEmulatedHidBackend::OpenAttempts(const std::string& strPath) const
{
    return Counted(strPath, &Port::nOpenAttempts);
}

int CEmulatedHidBackend::ReadsBegun(const std::string& strPath) const
{
    return Counted(strPath, &Port::nReadsBegun);
}

int CEmulatedHidBackend::Counted(const std::string& strPath, int Port::*pCount) const
{
    auto pPort = Find(strPath);
    if (!pPort)
        return 0;
    std::lock_guard lock(pPort->mutex);
    // pCount picks the counter, e.g. OpenCount passes &Port::nOpens.
    return (*pPort).*pCount;
}

void CEmulatedHidBackend::SetReenumeration(const std::string& strNewPath, std::chrono::milliseconds delay)
{
    std::lock_guard lock(m_mutex);
    m_strReturnPath = strNewPath;
    m_returnDelay = delay;
}

void CEmulatedHidBackend::Reenumerate(const std::string& strPath)
{
    std::shared_ptr<Port> pPort = Find(strPath);
    if (!pPort)
        return;
    // The Port is found before Unplug so that its emulator and id can be recorded for the return.
    Unplug(strPath);
    std::function<void(const std::string&)> fnOnLeave;
    {
        std::lock_guard lock(m_mutex);
        // With SetReenumeration("b", 50ms), a device leaving "a" comes back at "b" on the first
        // Enumerate or Open at least 50 ms later; an empty return path keeps "a".
        m_returns.push_back({Clock::now() + m_returnDelay, m_strReturnPath.empty() ? strPath : m_strReturnPath,
                             pPort->pEmulator, pPort->id});
        fnOnLeave = m_fnOnLeave;
    }
    // The callback is copied under the lock and run without it, so it may call back into the
    // backend.
    if (fnOnLeave)
        fnOnLeave(strPath);
}

void CEmulatedHidBackend::SetOnReenumerate(std::function<void(const std::string& strPath)> fnOnLeave)
{
    std::lock_guard lock(m_mutex);
    m_fnOnLeave = std::move(fnOnLeave);
}

void CEmulatedHidBackend::PlugReturnedDevices()
{
    std::vector<Return> due;
    {
        std::lock_guard lock(m_mutex);
        const Clock::time_point now = Clock::now();
        // Entries not yet due stay in front; the due ones (due <= now) move to the tail and are
        // cut off.
        auto it = std::partition(m_returns.begin(), m_returns.end(), [now](const Return& r) { return r.due > now; });
        due.assign(it, m_returns.end());
        m_returns.erase(it, m_returns.end());
    }
    for (const Return& r : due)
        Plug(r.strPath, *r.pEmulator, r.id);
}

std::vector<HidDeviceInfo> CEmulatedHidBackend::Enumerate(const HidDeviceId& id)
{
    PlugReturnedDevices();
    std::lock_guard lock(m_mutex);
    std::vector<HidDeviceInfo> found;
    for (const auto& [strPath, pPort] : m_ports)
        if (pPort->id == id)
            found.push_back({strPath, pPort->id});
    return found;
}

HidOpenResult CEmulatedHidBackend::Open(const std::string& strPath)
{
    PlugReturnedDevices();
    auto pPort = Find(strPath);
    if (!pPort)
        return {nullptr, LinkError::NotFound};
    std::chrono::milliseconds delay{0};
    {
        std::lock_guard lock(pPort->mutex);
        delay = pPort->openDelay;
    }
    // Slept with no lock held, so other threads can use the port during the delay; the attempt is
    // counted after it.
    std::this_thread::sleep_for(delay);
    {
        std::lock_guard lock(pPort->mutex);
        ++pPort->nOpenAttempts;
        if (pPort->nDeny != 0) {
            // With nDeny 2, the first two opens get AccessDenied and the third succeeds.
            if (pPort->nDeny != EMU_ALWAYS)
                --pPort->nDeny;
            return {nullptr, LinkError::AccessDenied};
        }
        ++pPort->nOpens;
    }
    return {std::make_unique<CEmulatedHidDevice>(*this, pPort), LinkError::None};
}

std::shared_ptr<CEmulatedHidBackend::Port> CEmulatedHidBackend::Find(const std::string& strPath) const
{
    std::lock_guard lock(m_mutex);
    auto it = m_ports.find(strPath);
    return it == m_ports.end() ? nullptr : it->second;
}
