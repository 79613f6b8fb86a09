/*
 * Wraps a blocking TCP client with a fixed link endpoint and a periodic reachability check.
 * Connect copies the stored device address and port into m_linkEndpoint under g_csEndpoint.
 * Reconnect pings and connects only to that copy. Receives repeat short socket waits until the
 * receive time-out has passed or the cancel event is set. CheckLink runs on the ping thread: it
 * sets m_bReachable from the subnet test and the ping result, and posts WM_NET_AVAILABLE when a
 * ping succeeds while the processor is unreachable.
 */
#include "link/Net_Socket.h"

#include <algorithm>
#include <mutex>
#include <string>

#include "link/LinkState.h"
#include "model/StdAfx.h"
#include "platform/Message.h"
#include "platform/MessageIds.h"
#include "platform/Trace.h"

namespace {
// Read size of ReceiveShort, used in place of NET_RECV_SIZE.
constexpr int FIRMWARE_REPLY_BYTES = 16;

std::string StoredAddress()
{
    // The address is copied under g_csEndpoint, so a concurrent change to the stored endpoint
    // cannot be read half-written.
    std::lock_guard lock(g_csEndpoint);
    return g_strDeviceIP;
}
}  // namespace

// m_options is declared first and so initialised first; m_receiveTimeout and the ping thread's
// clock therefore read the moved-in options, not the moved-from parameter.
CNet_Socket::CNet_Socket(CNetOptions options)
    : m_options(std::move(options)), m_receiveTimeout(m_options.tcp.receive), m_pingThread(*m_options.pCheckClock)
{
    m_pingThread.SetNetSocket(this);
}

CNet_Socket::~CNet_Socket()
{
    // The ping thread ends first, so no CheckLink step can run during the rest of the teardown.
    m_pingThread.Quit();
    Close();
}

int CNet_Socket::Connect()
{
    // While unreachable, the stored endpoint is not taken and the old link endpoint stays.
    if (!m_bReachable)
        return 0;
    {
        std::lock_guard lock(g_csEndpoint);
        // Address and port are copied together under one lock, so both come from the same stored
        // endpoint.
        m_linkEndpoint = {g_strDeviceIP, g_nDevicePort};
    }
    return Reconnect();
}

int CNet_Socket::Reconnect()
{
    const Endpoint& endpoint = m_linkEndpoint;
    if (!PingDevice(endpoint.strAddress, m_options.ping))
        return 0;
    // The port must lie in 1..65535 before the narrowing cast below: 70000 is refused rather than
    // wrapped to 4464.
    if (endpoint.nPort <= 0 || endpoint.nPort > 0xFFFF)
        return 0;
    // Every connection starts with the normal receive time-out: a firmware pass sets its own
    // per command, and a wait of up to 50 s must not outlive the pass that needed it.
    m_receiveTimeout = m_options.tcp.receive;
    // The socket's own time-out is a slice of the receive time-out (see Receive).
    TcpTimeouts timeouts = m_options.tcp;
    // With the defaults this is min(50 ms, 1000 ms), a 50 ms socket wait that ReceiveInto repeats
    // about 20 times.
    timeouts.receive = std::min(m_options.receiveSlice, m_receiveTimeout);
    const LinkError error = m_socket.Connect(endpoint.strAddress, static_cast<std::uint16_t>(endpoint.nPort), timeouts);
    if (error != LinkError::None) {
        Trace("Connect %s:%d failed: %s\n", endpoint.strAddress.c_str(), endpoint.nPort, std::string(ToString(error)).c_str());
        return 0;
    }
    return 1;
}

int CNet_Socket::Close()
{
    m_socket.Close();
    return 1;
}

int CNet_Socket::Send(const BYTE* pBuffer, int nLength)
{
    // A negative length is refused before the size_t cast, where -1 would become a huge size.
    if (nLength < 0)
        return 0;
    // The comparison gives a bool, which becomes 1 or 0.
    return m_socket.Send({pBuffer, static_cast<std::size_t>(nLength)}) == LinkError::None;
}

LinkError CNet_Socket::Receive(int& nCount)
{
    return ReceiveInto(NET_RECV_SIZE, nCount);
}

LinkError CNet_Socket::ReceiveShort(int& nCount)
{
    return ReceiveInto(FIRMWARE_REPLY_BYTES, nCount);
}

// The socket waits one slice per receive call; the receive time-out is the sum of empty slices,
// so the worker's quit event is seen within a slice.
LinkError CNet_Socket::ReceiveInto(int nMax, int& nCount)
{
    // -1 means no data, and it stays -1 on every return except None.
    nCount = -1;
    const auto deadline = std::chrono::steady_clock::now() + m_receiveTimeout;
    for (;;) {
        const TcpReceived received = m_socket.Receive({g_byNetRecv, static_cast<std::size_t>(nMax)});
        // Anything other than an empty slice ends the call at once, errors such as Closed
        // included.
        if (received.error != LinkError::TimedOut) {
            if (received.error == LinkError::None)
                nCount = static_cast<int>(received.nCount);
            return received.error;
        }
        // The deadline is checked only after a full slice, so a 1000 ms time-out can run up to one
        // slice over. The cancel event is also checked only between slices.
        if (std::chrono::steady_clock::now() >= deadline || (m_pCancel && m_pCancel->IsSet()))
            return LinkError::TimedOut;
    }
}

int CNet_Socket::SetReceiveTimeout(std::chrono::milliseconds timeout)
{
    // The socket gets a slice no longer than the new time-out. On failure the socket is closed and
    // the old time-out is kept.
    if (m_socket.SetReceiveTimeout(std::min(m_options.receiveSlice, timeout)) != LinkError::None) {
        Close();
        return 0;
    }
    m_receiveTimeout = timeout;
    return 1;
}

bool CNet_Socket::InSubnet(const std::string& strAddress) const
{
    // The adapters are listed anew on each call, so a change in the local network shows at the
    // next check.
    const std::vector<NetAdapter> adapters = m_options.adapters();
    return FindAdapterInSubnet(adapters, strAddress) != nullptr;
}

int CNet_Socket::CheckSubnet() const
{
    return InSubnet(StoredAddress());
}

int CNet_Socket::CheckLinkSubnet() const
{
    return InSubnet(m_linkEndpoint.strAddress);
}

void CNet_Socket::CheckLink(const std::atomic<int>& bRunning)
{
    // Outside the subnet the processor is marked unreachable, but only while the check is armed; a
    // stopped check leaves m_bReachable as it was.
    if (!CheckSubnet()) {
        if (bRunning) {
            m_bReachable = 0;
            m_pingThread.Pause(m_options.checkPause);
        }
        return;
    }
    if (!m_bReachable) {
        // The ping happens only while unreachable. Once reachable, m_nLastPing keeps its nonzero
        // value and is written back below, so the link stays reachable for as long as the subnet
        // test passes.
        m_nLastPing = PingDevice(StoredAddress(), m_options.ping);
        if (m_nLastPing) {
            // The flag is consumed here, so the longer pause after an update comes once, before
            // the processor is announced.
            if (g_bUpdateFinished) {
                m_pingThread.Pause(m_options.updateFinishedPause);
                g_bUpdateFinished = 0;
            }
            // Reachable before the view hears of it: its connect asks for it.
            if (bRunning)
                m_bReachable = 1;
            // Posted even if the check was stopped in the meantime.
            PostMessage(g_pNotifyWnd, WM_NET_AVAILABLE, 0, 0);
        }
    }
    if (bRunning) {
        m_bReachable = m_nLastPing;
        m_pingThread.Pause(m_options.checkPause);
    }
}

void CNet_Socket::StartLinkCheck()
{
    // Set again at each start; m_pNet is atomic because a check may be running.
    m_pingThread.SetNetSocket(this);
    m_pingThread.StartTimer(m_options.checkPeriod);
}

void CNet_Socket::StopLinkCheck(int bKeepThread)
{
    m_pingThread.StopTimer();
    // Without Quit the thread stays parked, and a later StartLinkCheck can arm it again.
    if (!bKeepThread)
        m_pingThread.Quit();
}
