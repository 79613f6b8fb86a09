/*
 * Drives one serial port for the command link. InitPort opens and configures the device, and
 * StartMonitoring runs CommThread, which serves the frame in g_pCurSend. Each turn waits for a
 * shutdown, write or readable event, with a time-out chosen from the frame. Writes set the awaited
 * flag in g_commFlags, and received bytes go one at a time to g_pCommand until a reply completes
 * and g_hSendDone is set. Time-outs and bad frames count attempts on the frame; past three, or on
 * a device error, NotifyClosed posts WM_LINK_FAILED. Frame and flag state are touched under
 * g_csLink, device calls under m_csPort.
 */
#include "link/SerialPort.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "link/FirmwareCommands.h"
#include "link/KTVCommand.h"
#include "link/LinkState.h"
#include "link/SendData.h"
#include "platform/LinkLock.h"
#include "platform/MessageBox.h"
#include "platform/MessageIds.h"
#include "platform/ThreadName.h"
#include "platform/Trace.h"

// ReceiveChar signals this once the current frame's reply has been taken.
CManualEvent g_hSendDone;

namespace {
using std::chrono::milliseconds;

// The driver's size for both the input and the output queue.
constexpr int kDriverQueueBytes = 10000;
constexpr int kTimeoutMs = 1000;
constexpr int kMaxAttempts = 3;        // time-outs a frame survives
// Consecutive empty reads with a frame pending before RetryOrFail is called.
constexpr int kEmptyReadsToRetry = 50;
constexpr int kLinkFailedSerial = 3;   // lParam of WM_LINK_FAILED

// The empty-read count lives in the last two bytes of the serial flags, so ClearCommFlags clears it.
constexpr std::size_t kEmptyReadsAt = sizeof(g_commFlags) - 2;
int EmptyReads()
{
    // The low byte comes first: 300 is stored as the bytes 44 and 1.
    return g_commFlags[kEmptyReadsAt] | (g_commFlags[kEmptyReadsAt + 1] << 8);
}
void SetEmptyReads(int n)
{
    g_commFlags[kEmptyReadsAt] = static_cast<BYTE>(n);
    g_commFlags[kEmptyReadsAt + 1] = static_cast<BYTE>(n >> 8);
}

void Sleep(int nMs)
{
    std::this_thread::sleep_for(milliseconds(nMs));
}

// The number a port name ends with (ttyUSB3: 3), for the error text.
int PortNumber(const std::string& strName)
{
    std::size_t i = strName.size();
    // At most 9 trailing digits are taken, so stoi cannot overflow. A name ending in 12 gives 12;
    // a name with no trailing digit gives 0.
    while (i > 0 && std::isdigit(static_cast<unsigned char>(strName[i - 1])) && strName.size() - i < 9)
        --i;
    return i < strName.size() ? std::stoi(strName.substr(i)) : 0;
}
}  // namespace

CSerialPort::~CSerialPort()
{
    ClosePort();
}

std::string CSerialPort::ErrorMessage(const char* szCall) const
{
    char szText[512];
    // snprintf cuts the text at 511 characters when the device's error text is long.
    std::snprintf(szText, sizeof szText, "WARNING:  %s Failed with the following error: \n%s\nPort: %d\n", szCall,
                  m_device.ErrorText().c_str(), PortNumber(m_strPortName));
    return szText;
}

void CSerialPort::ProcessErrorMessage(const char* szCall)
{
    // InitPort reports its configuration failures this way and then carries on.
    AfxMessageBox(ErrorMessage(szCall), MB_OK | MB_ICONSTOP, 0);
}

void CSerialPort::NotifyClosed()
{
    // At its next turn CommThread sees m_bClosing, stops serving frames and waits only for
    // shutdown.
    m_bClosing = true;
    PostMessage(g_pNotifyWnd, WM_LINK_FAILED, 0, kLinkFailedSerial);
}

void CSerialPort::SetSerialEvent(int nEvent)
{
    // The array follows the event numbers up to SERIAL_RESUME, and the range check keeps nEvent
    // inside it.
    CManualEvent* events[] = {&m_hShutdownEvent, &m_hWriteEvent, &m_hCommEvent, &m_hResumeEvent};
    if (nEvent < 0 || nEvent > SERIAL_RESUME)
        return;
    events[nEvent]->Set();
    std::lock_guard lock(m_csPort);
    // The event is set before Wake, so anything woken finds it already set.
    m_device.Wake();
}

void CSerialPort::EndThread()
{
    // Resume is set first so that a thread parked at its resume wait gets past it and finds the
    // shutdown. Both are repeated every 50 ms until the thread clears m_bThreadAlive.
    while (m_bThreadAlive) {
        SetSerialEvent(SERIAL_RESUME);
        SetSerialEvent(SERIAL_SHUTDOWN);
        Sleep(50);
    }
    if (m_thread.joinable()) {
        m_thread.join();
        Trace("Thread ended\n");
    }
}

int CSerialPort::InitPort(WndHandle hOwner, const std::string& strPortName, int nBaud, char cParity, int nDataBits,
                          int nStopBits, unsigned nEvents, int nBufferSize)
{
    // Any running thread ends before the events and the buffer are reset.
    EndThread();
    for (CManualEvent* pEvent : {&m_hShutdownEvent, &m_hWriteEvent, &m_hCommEvent, &m_hResumeEvent})
        pEvent->Reset();
    m_hOwner = hOwner;
    m_nWriteBufferSize = nBufferSize;
    // A negative size gives an empty buffer, which WriteChar grows as needed.
    m_writeBuffer.assign(static_cast<std::size_t>(std::max(nBufferSize, 0)), 0);

    std::lock_guard lock(m_csPort);
    m_strPortName = strPortName;
    m_dwCommEvents = nEvents;
    char szSettings[64];
    std::snprintf(szSettings, sizeof szSettings, "baud=%d parity=%c data=%d stop=%d", nBaud, cParity, nDataBits,
                  nStopBits);
    // A failed open returns 0 without a message.
    if (m_device.Open(strPortName) != LinkError::None)
        return 0;
    // All five time-outs are 1000 ms.
    m_timeouts = {kTimeoutMs, kTimeoutMs, kTimeoutMs, kTimeoutMs, kTimeoutMs};
    if (!m_device.SetTimeouts(m_timeouts))
        ProcessErrorMessage("SetCommTimeouts()");
    if (!m_device.GetState(m_dcb))
        ProcessErrorMessage("GetCommState()");
    // RTS is set on the state read back before the settings text is applied to it.
    m_dcb.bRtsOn = true;
    // A failed build or set is only reported; the port stays open.
    if (!BuildSerialDcb(szSettings, m_dcb))
        ProcessErrorMessage("BuildCommDCB()");
    else if (!m_device.SetState(m_dcb))
        ProcessErrorMessage("SetCommState()");
    // Only a queue failure closes the device and fails the call.
    if (!m_device.SetQueues(kDriverQueueBytes, kDriverQueueBytes)) {
        m_device.Close();
        return 0;
    }
    m_device.Purge();
    return 1;
}

int CSerialPort::StartMonitoring()
{
    // Refused while closed or while a thread is still joinable; after EndThread has joined,
    // monitoring can start again.
    if (!m_device.IsOpen() || m_thread.joinable())
        return 0;
    m_bThreadAlive = true;  // before the thread runs, so that an early ClosePort waits for it
    try {
        m_thread = std::thread([this] {
            SetThreadName("serial port");
            CommThread();
        });
    } catch (const std::system_error&) {
        // Without a thread, the flag must be cleared, or EndThread would loop forever.
        m_bThreadAlive = false;
        return 0;
    }
    Trace("Thread started\n");
    return 1;
}

int CSerialPort::ResumeMonitoring()
{
    Trace("Thread resumed\n");
    SetSerialEvent(SERIAL_RESUME);
    return 1;
}

int CSerialPort::SuspendMonitoring()
{
    Trace("Thread suspended\n");
    // CommThread then stops at its resume wait after its current turn.
    m_hResumeEvent.Reset();
    return 1;
}

int CSerialPort::ClosePort()
{
    EndThread();
    std::lock_guard lock(m_csPort);
    m_device.Close();
    return 1;
}

SerialDcb CSerialPort::GetDCB() const
{
    std::lock_guard lock(m_csPort);
    return m_dcb;
}

unsigned CSerialPort::GetCommEvents() const
{
    std::lock_guard lock(m_csPort);
    return m_dwCommEvents;
}

int CSerialPort::GetWriteBufferSize() const
{
    return m_nWriteBufferSize;
}

int CSerialPort::WaitForEvents(milliseconds timeout)
{
    // The deadline runs on m_pReplyClock. Shutdown outranks write, and write outranks a readable
    // line.
    const auto deadline = m_pReplyClock->Now() + timeout;
    for (;;) {
        if (m_hShutdownEvent.IsSet())
            return SERIAL_SHUTDOWN;
        if (m_hWriteEvent.IsSet())
            return SERIAL_WRITE;
        if (m_hCommEvent.IsSet())
            return SERIAL_COMM;
        const auto left = std::chrono::duration_cast<milliseconds>(deadline - m_pReplyClock->Now());
        // -1 means time-out and -2 a device failure; CommThread treats any other number as an
        // error.
        if (left.count() <= 0)
            return -1;
        switch (m_device.WaitReadable(left)) {
        // A readable line becomes the comm event, so the next loop returns SERIAL_COMM.
        case CSerialDevice::WaitResult::Readable: m_hCommEvent.Set(); break;
        case CSerialDevice::WaitResult::Failed: return -2;
        default: break;
        }
    }
}

void CSerialPort::CommThread()
{
    m_bClosing = false;
    {
        std::lock_guard lock(m_csPort);
        // Bytes left over from before the thread started are dropped.
        m_device.Purge();
    }
    for (;;) {
        if (m_bClosing) {
            // Once closing, no frame is served: the thread waits only for the shutdown event.
            m_hShutdownEvent.Wait();
            break;
        }
        // A comm wait that completes at once: bytes are waiting.
        const auto ready = m_device.WaitReadable(milliseconds(0));
        // After NotifyClosed, continue leads straight into the closing branch.
        if (ready == CSerialDevice::WaitResult::Failed) {
            Trace("%s", ErrorMessage("WaitCommEvent()").c_str());
            NotifyClosed();
            continue;
        }
        if (ready == CSerialDevice::WaitResult::Readable)
            m_hCommEvent.Set();

        CSendData* pFrame = nullptr;
        milliseconds timeout{500};
        {
            std::lock_guard link(g_csLink);
            pFrame = g_pCurSend;
            // An update frame waits 5000 ms, the last frame of a batch 2000 ms, any other frame
            // 500 ms.
            if (pFrame != nullptr && g_bUpdating)
                timeout = milliseconds(5000);
            else if (pFrame != nullptr && (pFrame->IsLastOfReadBatch() || pFrame->IsLastOfWriteBatch()))
                timeout = milliseconds(2000);
        }
        // With no frame nothing is awaited: shutdown ends the loop, otherwise the turn goes
        // straight to the resume wait.
        if (pFrame != nullptr) {
            switch (WaitForEvents(timeout)) {
            // This return skips the end of the function, so m_bThreadAlive is cleared here.
            case SERIAL_SHUTDOWN: m_bThreadAlive = false; return;
            case SERIAL_WRITE: WriteChar(); break;
            case SERIAL_COMM: OnCommEvent(); break;
            case -1: OnTimeout(); break;
            default:
                Trace("%s", ErrorMessage("WaitForMultipleObjects()").c_str());
                NotifyClosed();
                break;
            }
        } else if (m_hShutdownEvent.IsSet()) {
            break;
        }
        // Each turn blocks here while monitoring is suspended or a reply has been completed.
        m_hResumeEvent.Wait();
    }
    m_bThreadAlive = false;
}

void CSerialPort::OnCommEvent()
{
    m_hCommEvent.Reset();
    bool bAwaited = false;
    {
        std::lock_guard lock(m_csPort);
        // The event mask is overwritten with a fixed set on every comm event.
        m_dwCommEvents = EV_RXCHAR | EV_TXEMPTY | EV_CTS;
    }
    {
        std::lock_guard link(g_csLink);
        bAwaited = g_commFlags[COMM_FLAG_AWAITED] != 0;
    }
    // Reply bytes are expected: they are read, then a short pause comes before the next turn.
    if (bAwaited) {
        ReceiveChar();
        Sleep(5);
        return;
    }
    // Bytes nobody asked for: the next write would purge them; drop them now, since the line
    // stays readable until they are read.
    std::lock_guard lock(m_csPort);
    m_device.PurgeInput();
}

void CSerialPort::OnTimeout()
{
    // The choice is made under g_csLink and carried out after the lock is released, since
    // WriteChar and ReceiveChar take it themselves.
    enum { NOTHING, RECEIVE, REWRITE, FIRST_WRITE, FAIL } action = NOTHING;
    {
        std::lock_guard link(g_csLink);
        CSendData* pFrame = g_pCurSend;
        if (pFrame == nullptr)
            return;
        if (g_commFlags[COMM_FLAG_AWAITED] != 0) {
            const int nAttempt = pFrame->GetRetryCount() + 1;
            pFrame->SetRetryCount(nAttempt);
            // With a reply awaited, attempt 2 writes the frame again to a reset parser, attempts 1
            // and 3 only read again, and attempt 4 fails the link.
            action = nAttempt > kMaxAttempts ? FAIL : nAttempt == 2 ? REWRITE : RECEIVE;
            if (action == REWRITE && g_pCommand != nullptr)
                g_pCommand->ResetParser();
        } else if (pFrame->GetRetryCount() == 0) {
            pFrame->SetRetryCount(1);
            action = FIRST_WRITE;
        }
    }
    switch (action) {
    case FAIL: NotifyClosed(); break;
    case REWRITE: case FIRST_WRITE: WriteChar(); break;
    case RECEIVE:
        Sleep(10);
        ReceiveChar();
        break;
    case NOTHING: break;
    }
}

void CSerialPort::WriteChar()
{
    m_hWriteEvent.Reset();
    std::size_t nLength = 0;
    int nCommand = 0;
    {
        std::lock_guard link(g_csLink);
        const CSendData* pFrame = g_pCurSend;
        if (pFrame == nullptr || pFrame->GetBuffer() == nullptr)
            return;
        // A negative length is treated as 0.
        nLength = static_cast<std::size_t>(std::max(pFrame->GetLength(), 0));
        if (m_writeBuffer.size() < nLength)
            m_writeBuffer.resize(nLength);
        // The bytes are copied under g_csLink, so a later change to the frame cannot affect the
        // write.
        std::memcpy(m_writeBuffer.data(), pFrame->GetBuffer(), nLength);
        nCommand = pFrame->GetCommand();
    }
    LinkError error;
    {
        std::lock_guard lock(m_csPort);
        // Purged before writing, so the bytes read afterwards belong to this frame's reply.
        m_device.Purge();
        error = m_device.Write(std::span(m_writeBuffer.data(), nLength));
    }
    if (error != LinkError::None) {
        Trace("%s", ErrorMessage("WriteFile()").c_str());
        NotifyClosed();
        return;
    }
    {
        std::lock_guard link(g_csLink);
        // A reply is awaited only after a write that succeeded.
        g_commFlags[COMM_FLAG_AWAITED] = 1;
    }
    // After the apply command the processor restarts into the new firmware: give it time.
    Sleep(nCommand == FW_HEX_APPLY ? 4000 : 10);
}

void CSerialPort::RetryOrFail()
{
    // Called only from ReceiveChar, with g_csLink held.
    CSendData* pFrame = g_pCurSend;
    if (pFrame == nullptr)
        return;
    // Each retry counts as an attempt, so a line that keeps failing ends in a link failure.
    const int nAttempt = pFrame->GetRetryCount() + 1;
    pFrame->SetRetryCount(nAttempt);
    // A retry goes through the write event, so the next WaitForEvents returns SERIAL_WRITE.
    if (nAttempt <= kMaxAttempts)
        SetSerialEvent(SERIAL_WRITE);
    else
        NotifyClosed();
}

void CSerialPort::ReceiveChar()
{
    for (;;) {
        SerialStatus status;
        {
            std::lock_guard lock(m_csPort);
            status = m_device.GetStatus();
        }
        // g_csLink is held for the rest of this pass, through the parser and flag updates.
        std::lock_guard link(g_csLink);
        if (!status.bOk) {
            Trace("%s", ErrorMessage("ClearCommError()").c_str());
            NotifyClosed();
            return;
        }
        if (status.nInQueue == 0) {
            if (g_pCurSend != nullptr) {
                const int nEmpty = EmptyReads() + 1;
                // The first 49 empty reads are only counted; the 50th resets the count to 0 and
                // calls RetryOrFail.
                SetEmptyReads(nEmpty < kEmptyReadsToRetry ? nEmpty : 0);
                if (nEmpty >= kEmptyReadsToRetry)
                    RetryOrFail();
            }
            return;
        }
        SetEmptyReads(0);

        std::uint8_t by = 0;
        LinkError error;
        {
            std::lock_guard lock(m_csPort);
            error = m_device.ReadByte(by);
        }
        if (error != LinkError::None) {
            Trace("%s", ErrorMessage("ReadFile()").c_str());
            NotifyClosed();
            return;
        }
        // A nonzero result from the byte handler ends the exchange at once, without checking the
        // completion flags.
        if (g_pCommand != nullptr && g_pCommand->OnSerialByte(by) != 0) {
            m_hResumeEvent.Reset();
            g_hSendDone.Set();
            return;
        }
        // An unfinished reply means the next byte is read straight away.
        if (g_commFlags[COMM_FLAG_COMPLETE] == 0)
            continue;
        // A bad frame resets the parser and both flags, then counts as an attempt.
        if (g_commFlags[COMM_FLAG_BAD_FRAME] != 0) {
            if (g_pCommand != nullptr)
                g_pCommand->ResetParser();
            g_commFlags[COMM_FLAG_COMPLETE] = 0;
            g_commFlags[COMM_FLAG_BAD_FRAME] = 0;
            RetryOrFail();
            return;
        }
        // After a good reply, clearing the resume event parks the thread, and g_hSendDone tells
        // the sender.
        m_hResumeEvent.Reset();
        g_hSendDone.Set();
        return;
    }
}
