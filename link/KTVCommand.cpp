/*
 * Turns bytes arriving from USB reports, network reads or single serial bytes into verified reply
 * frames, and applies them to the send queue and to the mirrored device state. All three entries
 * copy into m_byStaging and call ParseReceived, which hunts for the sync run, collects bytes into
 * m_byFrame until the length in the header is reached, and hands the frame to CmdCallback.
 * CmdCallback checks the XOR check byte and the end byte, lets UpDataPGRange move the bars for the
 * head frame, then acknowledges, refuses or stores the reply. Stored data lands in the live or
 * stored preset images or in system globals, and the UI learns of it only through messages posted
 * to m_hNotifyWnd.
 */
#include "link/KTVCommand.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <utility>

#include "link/FirmwareCommands.h"
#include "link/LinkState.h"
#include "link/ProgressTarget.h"
#include "model/ActiveInput.h"
#include "model/CommandFrame.h"
#include "model/DataDefine.h"
#include "model/StdAfx.h"
#include "platform/MessageIds.h"
#include "platform/Trace.h"

CKTVCommand* g_pCommand = nullptr;
// Handlers load these pointers once into a local before use, so each works with a single pointer
// value even if the global changes meanwhile.
std::atomic<IProgressBar*> g_pDisplayProgress{nullptr};
std::atomic<IProgressBar*> g_pUpdateProgress{nullptr};
std::atomic<IStatusLine*> g_pCurHexUpTip{nullptr};

namespace {

// Indices into the frame buffer, which starts at frame byte 3 (the 0xEE sync byte).
constexpr int FB_KIND = 1;
constexpr int FB_PRESET = 3;
constexpr int FB_BLOCK = 4;
constexpr int FB_INDEX = 5;
constexpr int FB_SUB = 6;
// The payload length sits at buffer bytes 9 and 10, low byte first.
constexpr int FB_LENGTH = 9;
constexpr int FB_PAYLOAD = 11;
constexpr int FB_HEADER = FB_PAYLOAD;           // bytes before the payload
// Example: length bytes 05 00 mean 5 payload bytes and an 18-byte frame, with the check byte at
// index 16 and the end byte at 17.
constexpr int FB_OVERHEAD = FB_HEADER + 2;      // plus check and end byte

void ShowBeginText()
{
    ShowUpdateTip("固件更新开始 请勿中断", "Firmware update begins Do not interrupt");
}

void ShowProgrammingText()
{
    ShowUpdateTip("数据传输中 请勿中断", "Programming Do not interrupt");
}

void ShowSuccessText()
{
    ShowUpdateTip("更新完成", "Update successfully");
}

// A stored image by the preset number of a reply (1-6), or none for any other number.
PresetImage* StoredImage(int nPreset)
{
    // Preset numbers 1 to STORED_PRESETS map to g_devImages[0] onward; callers treat the null
    // returned for 0 or a larger number as nothing to store.
    return nPreset >= 1 && nPreset <= STORED_PRESETS ? &g_devImages[nPreset - 1] : nullptr;
}

}  // namespace

void ShowUpdateTip(const char* szChinese, const char* szEnglish)
{
    // Does nothing while no status line is registered.
    if (IStatusLine* pTip = g_pCurHexUpTip)
        pTip->SetText(LangText(szChinese, szEnglish));
}

CKTVCommand::CKTVCommand()
{
    std::memset(m_byFrame, 0, sizeof(m_byFrame));
    std::memset(m_byStaging, 0, sizeof(m_byStaging));
}

void CKTVCommand::Notify(unsigned nMsg, WPARAM wParam, LPARAM lParam) const
{
    // Posts the message rather than sending it, so the handlers here never wait for the window to
    // process it.
    PostMessage(m_hNotifyWnd, nMsg, wParam, lParam);
}

int CKTVCommand::OnUsbReport(int nCount)
{
    // A count of zero or less is treated as handled, and nothing is parsed.
    if (nCount <= 0)
        return 1;
    constexpr int REPORT_DATA = HID_REPORT_SIZE - 1;
    // The report buffer's first byte is skipped. The rest is moved to staging and cleared, and a
    // count n parses n-1 bytes, capped at HID_REPORT_SIZE-1.
    std::memcpy(m_byStaging, g_byHidIn + 1, REPORT_DATA);
    std::memset(g_byHidIn + 1, 0, REPORT_DATA);
    return ParseReceived(std::min(nCount - 1, REPORT_DATA));
}

int CKTVCommand::OnNetworkData(int nCount)
{
    // Counts outside 0..NET_RECV_SIZE are clamped, so a negative count parses nothing.
    const int n = std::clamp(nCount, 0, NET_RECV_SIZE);
    std::memcpy(m_byStaging, g_byNetRecv, static_cast<size_t>(n));
    std::memset(g_byNetRecv, 0, static_cast<size_t>(n));
    return ParseReceived(n);
}

int CKTVCommand::OnSerialByte(BYTE by)
{
    // Serial bytes come one per call. The hunt and collection state kept in members lets a frame
    // span any number of calls.
    m_byStaging[0] = by;
    return ParseReceived(1);
}

CSendData* CKTVCommand::AddSendData(std::unique_ptr<CSendData> pFrame)
{
    // While writes are held, a write-class frame is destroyed and nullptr is returned; other
    // frames still queue. The returned pointer stays owned by the queue.
    if (m_bWritesHeld && pFrame->GetBuffer()[offsetof(CommandFrame, m_byClass)] == FRAME_WRITE) {
        Trace("Write dropped: the version is not accepted yet\n");
        return nullptr;
    }
    CSendData* pQueued = pFrame.get();
    m_queue.Add(std::move(pFrame));
    if (m_pQueued)
        m_pQueued->Set();
    return pQueued;
}

void CKTVCommand::RemoveHead()
{
    // The current-send pointer and the comm flags are cleared only when a frame was actually
    // removed.
    if (!m_queue.RemoveHead())
        return;
    g_pCurSend = nullptr;
    ClearCommFlags();
}

void CKTVCommand::ClearQueue()
{
    // Also drops any half-collected reply, so none survives the cleared queue.
    m_queue.Clear();
    ResetParser();
    m_statusNews.Reset();
}

void CKTVCommand::ResetParser()
{
    m_nCollected = 0;
    m_bInFrame = 0;
    m_nSyncCount = 0;
    std::memset(m_byFrame, 0, sizeof(m_byFrame));
}

void CKTVCommand::RewindHead()
{
    if (CSendData* pHead = GetHead())
        pHead->Rewind();
}

int CKTVCommand::ParseReceived(int n)
{
    if (n == 0)
        return 0;

    int i = 0;
    if (!m_bInFrame) {
        // Counts consecutive FRAME_SYNC bytes. FRAME_SYNC_LAST starts a frame only after exactly
        // three, and any other byte restarts the count. The count survives between calls, so a
        // sync run split across two reads still counts.
        for (; i < n; ++i) {
            const BYTE by = m_byStaging[i];
            if (by == FRAME_SYNC) {
                ++m_nSyncCount;
            } else if (by == FRAME_SYNC_LAST && m_nSyncCount == 3) {
                m_bInFrame = 1;
                m_nSyncCount = 0;
                // Breaking leaves i on the FRAME_SYNC_LAST byte, so that byte is copied as
                // m_byFrame[0] and the header indices count from it.
                break;
            } else {
                m_nSyncCount = 0;
                m_bInFrame = 0;
            }
        }
        if (!m_bInFrame) {
            // No frame start in this chunk: the staging bytes are discarded.
            std::memset(m_byStaging, 0, static_cast<size_t>(n));
            return 0;
        }
    }

    // Bytes beyond the buffer can only belong to a reply too long to keep; they are dropped.
    const int nTake = std::min(n - i, BUFFER_SIZE - m_nCollected);
    std::memcpy(m_byFrame + m_nCollected, m_byStaging + i, static_cast<size_t>(nTake));
    m_nCollected += nTake;
    std::memset(m_byStaging, 0, static_cast<size_t>(n));

    // The length field is read only once the whole fixed overhead of 13 bytes is in, so bytes 9
    // and 10 hold received data.
    if (m_nCollected < FB_OVERHEAD)
        return 0;
    m_nExpectedLength = (m_byFrame[FB_LENGTH] | (m_byFrame[FB_LENGTH + 1] << 8)) + FB_OVERHEAD;
    // A declared length the buffer cannot hold abandons the frame and returns to hunting.
    if (m_nExpectedLength > BUFFER_SIZE) {
        ResetParser();
        return 0;
    }
    if (m_nCollected < m_nExpectedLength)
        return 0;

    // Set for every complete frame before its check is verified; a failed check adds
    // COMM_FLAG_BAD_FRAME as well.
    g_commFlags[COMM_FLAG_COMPLETE] = 1;
    Trace("CmdCallback\n");
    // Returns CmdCallback's verdict: 1 for an acknowledged, stored or ignored reply, 0 for a
    // refusal or a bad frame.
    return CmdCallback();
}

int CKTVCommand::CmdCallback()
{
    const int nEnd = m_nExpectedLength;
    // The frame is complete: whatever happens, the next byte starts a new hunt.
    m_nCollected = 0;
    m_bInFrame = 0;

    BYTE byCheck = 0;
    // XOR over buffer bytes 1 to nEnd-3, leaving out the sync byte at 0 and the check and end
    // bytes; for the 18-byte frame above, bytes 1 to 15.
    for (int i = 1; i <= nEnd - 3; ++i)
        byCheck ^= m_byFrame[i];
    if (m_byFrame[nEnd - 1] != FRAME_END || m_byFrame[nEnd - 2] != byCheck) {
        g_commFlags[COMM_FLAG_BAD_FRAME] = 1;
        return 0;
    }

    m_nReplyKind = m_byFrame[FB_KIND];
    m_nPreset = m_byFrame[FB_PRESET];
    m_nBlock = m_byFrame[FB_BLOCK];
    m_nIndex = m_byFrame[FB_INDEX];
    m_nSub = m_byFrame[FB_SUB];
    m_nPayloadLength = nEnd - FB_OVERHEAD;

    // Runs before dispatch, while the answered frame is still the head, and for refusals too, so a
    // refused firmware frame still moves the bar.
    UpDataPGRange();

    switch (m_nReplyKind) {
    case REPLY_ACK:
        // An acknowledged long-wait frame reports success (lParam 1) before it leaves the queue.
        if (CSendData* pHead = GetHead(); pHead && pHead->IsLongWait())
            Notify(WM_WIFI_RESET_DONE, 0, 1);
        RemoveHead();
        return 1;
    case REPLY_REFUSED: {
        ResetParser();
        // A refused head is rewound for resending rather than removed. A long-wait head is the
        // exception: it is dropped and reported as a failure (lParam 0). Whichever frame is then
        // at the head is marked refused.
        RewindHead();
        if (CSendData* pHead = GetHead(); pHead && pHead->IsLongWait()) {
            RemoveHead();
            Notify(WM_WIFI_RESET_DONE, 0, 0);
        }
        if (CSendData* pHead = GetHead())
            pHead->SetRefused(1);
        return 0;
    }
    case REPLY_DATA:
        StoreDataReply();
        return 1;
    default:
        return 1;
    }
}

void CKTVCommand::StoreDataReply()
{
    const BYTE* pPayload = m_byFrame + FB_PAYLOAD;
    // Until the hello reply comes, only a system hello with the single payload byte 0 is taken,
    // and it removes the head; every other data reply is ignored.
    if (g_bAwaitHello) {
        if (m_nBlock == BLOCK_SYSTEM && m_nIndex == SYS_HELLO && m_nPayloadLength == 1 &&
            pPayload[0] == 0) {
            RemoveHead();
            g_bAwaitHello = 0;
        }
        return;
    }
    // An empty data reply posts WM_DEVICE_FAULT and pauses traffic, leaving the head queued.
    if (m_nPayloadLength == 0) {
        Notify(WM_DEVICE_FAULT, 0, 0);
        g_bTrafficPaused = 1;
        return;
    }

    switch (m_nBlock) {
    // Mic and effect replies remove the head but are not stored.
    case BLOCK_MIC:
    case BLOCK_EFFECT:
        break;
    case BLOCK_MUSIC:
        StoreBlock(offsetof(PresetImage, m_music), sizeof(MusicBlock), MUSIC_CHANNELS);
        break;
    case BLOCK_OUTPUT:
        StoreBlock(offsetof(PresetImage, m_out), sizeof(OutputBlock), OUTPUT_CHANNELS);
        break;
    case BLOCK_SYSTEM:
        StoreSystemItem();
        break;
    default:
        return;  // an unknown block type answers nothing: the head stays
    }
    RemoveHead();
}

// A whole-block reply to a stored preset's read goes to that stored image, everything else to
// the live image. Replies with a preset, channel or length the image cannot hold are dropped; a
// shorter payload fills the start of the block.
void CKTVCommand::StoreBlock(int nOffset, int nBlockSize, int nChannels)
{
    const bool bToStored = m_nSub == SUB_WHOLE_BLOCK && m_nPreset != 0;
    PresetImage* pImage = bToStored ? StoredImage(m_nPreset) : &g_liveImage;
    if (!pImage || m_nIndex >= nChannels || m_nPayloadLength > nBlockSize)
        return;
    // Channel m_nIndex's block lies nBlockSize * m_nIndex past the block array: output channel 2
    // starts two OutputBlock sizes after m_out.
    auto* pBlock = reinterpret_cast<BYTE*>(pImage) + nOffset + nBlockSize * m_nIndex;
    std::memcpy(pBlock, m_byFrame + FB_PAYLOAD, static_cast<size_t>(m_nPayloadLength));

    // Messages go out only after the last output channel, the final reply of a preset read. A
    // single-item read reports its preset, a whole-block read of the last stored preset reports
    // all presets, and one of preset 0 reports the live image; whole-block reads of the presets in
    // between post nothing.
    if (m_nBlock != BLOCK_OUTPUT || m_nIndex != OUTPUT_CHANNELS - 1)
        return;
    if (m_nSub != SUB_WHOLE_BLOCK)
        Notify(WM_PRESET_RECEIVED, static_cast<WPARAM>(m_nPreset), 0);
    else if (m_nPreset == STORED_PRESETS)
        Notify(WM_ALL_PRESETS_RECEIVED, STORED_PRESETS, 0);
    else if (m_nPreset == 0)
        Notify(WM_PRESET_RECEIVED, 0, 0);
}

void CKTVCommand::StoreSystemItem()
{
    const BYTE* pPayload = m_byFrame + FB_PAYLOAD;
    const int nLength = m_nPayloadLength;
    // Copies what the reply carries, at most the destination's size; the rest stays.
    const auto copyInto = [&](void* pDest, size_t nSize) {
        std::memcpy(pDest, pPayload, std::min(static_cast<size_t>(nLength), nSize));
    };

    switch (m_nIndex) {
    case SYS_PRESET_NAME: {
        PresetImage* pImage = m_nPreset == 0 ? &g_liveImage : StoredImage(m_nPreset);
        if (!pImage)
            break;
        // Thirteen printable bytes; control and high bytes, and what the reply lacks, become 0.
        constexpr int NAME_BYTES = 13;
        for (int i = 0; i < NAME_BYTES; ++i) {
            const BYTE by = i < nLength ? pPayload[i] : 0;
            pImage->m_szName[i] = static_cast<char>(by >= 0x20 && by <= 0x7F ? by : 0);
        }
        // Bytes 13 and 14 are forced to 0, so the 15-byte name always ends in a terminator.
        pImage->m_szName[13] = 0;
        pImage->m_szName[14] = 0;
        break;
    }
    case SYS_INPUT:
        g_inputSettings.Update([&](InputSettings& input) { copyInto(&input, sizeof(input)); });
        break;
    case SYS_STATUS: {
        bool bMetersChanged = false;
        // Takes one payload byte per status entry, as many as both hold. Meter entries are
        // compared before they are overwritten, to detect a change.
        const int nInts = std::min(nLength, static_cast<int>(std::size(g_nDevStatus)));
        for (int i = 0; i < nInts; ++i) {
            const bool bMeter = i >= STATUS_FIRST_METER && i < STATUS_FIRST_METER + OUTPUT_CHANNELS;
            bMetersChanged = bMetersChanged || (bMeter && g_nDevStatus[i] != pPayload[i]);
            g_nDevStatus[i] = pPayload[i];
        }
        // A new input is judged only from a reply of the full status length. Whether a message is
        // posted is left to m_statusNews, given both changes and the current time.
        const bool bInputNew = nLength == STATUS_REPLY_BYTES && IsReportedInputNew(g_nDevStatus[STATUS_ACTIVE_INPUT]);
        if (m_statusNews.Take(bMetersChanged, bInputNew, m_now()))
            Notify(WM_STATUS_RECEIVED, 0, nLength);
        break;
    }
    case SYS_VERSION: {
        constexpr size_t VERSION_CHARS = 11;
        // Cleared first, so a shorter reply leaves zeros after its end rather than old version
        // characters.
        std::memset(g_szDeviceVersion, 0, VERSION_CHARS);
        copyInto(g_szDeviceVersion, VERSION_CHARS);
        Notify(WM_VERSION_RECEIVED, 0, 0);
        break;
    }
    case SYS_MASTER:
        g_masterSettings.Update([&](MasterSettings& master) {
            copyInto(&master, sizeof(master));
            // The echo field is overwritten with the threshold after every copy.
            master.m_byNoiseEcho = master.m_byNoiseThreshold;
        });
        break;
    case SYS_OUT_ROLES:
        copyInto(g_byDevRoles, sizeof(g_byDevRoles));
        // Entries 6 and 7 are forced to 0, whatever the reply carried.
        g_byDevRoles[6] = 0;
        g_byDevRoles[7] = 0;
        Notify(WM_DEVICE_SETTINGS_RECEIVED, 0, 0);
        break;
    case SYS_CUR_PRESET: {
        // pPayload[0] exists because empty replies never reach this point. For presets 1 to
        // STORED_PRESETS the stored name becomes the live name; the number is recorded in every
        // case.
        const BYTE byPreset = pPayload[0];
        if (const PresetImage* pStored = StoredImage(byPreset))
            std::memcpy(g_liveImage.m_szName, pStored->m_szName, 15);
        g_byCurPreset = byPreset;
        break;
    }
    case SYS_MODE_TABLE:
        copyInto(&g_modeTable, sizeof(g_modeTable));
        Notify(WM_DEVICE_SETTINGS_RECEIVED, 0, 0);
        break;
    default:
        break;
    }
}

void CKTVCommand::UpDataPGRange()
{
    CSendData* pHead = GetHead();
    if (!pHead)
        return;
    // A transfer-end head reports completion and nothing else.
    if (pHead->IsTransferEnd()) {
        Notify(WM_TRANSFER_DONE, 0, 0);
        return;
    }
    // Batch index 0 marks frames that carry no progress, such as the firmware enter-update frame.
    if (pHead->GetBatchIndex() == 0)
        return;
    // Command 0 frames belong to preset transfers. The display bar shows the batch index, and the
    // last frame of a write batch or a read batch posts WM_TRANSFER_DONE with lParam 1 or 0.
    if (pHead->GetCommand() == 0) {
        if (IProgressBar* pBar = g_pDisplayProgress)
            pBar->SetPos(pHead->GetBatchIndex());
        if (pHead->IsLastOfWriteBatch())
            Notify(WM_TRANSFER_DONE, 0, 1);
        if (pHead->IsLastOfReadBatch())
            Notify(WM_TRANSFER_DONE, 0, 0);
        return;
    }

    IProgressBar* pBar = g_pUpdateProgress;
    const int nUpper = pBar ? pBar->GetUpper() : 0;
    // Firmware replies advance the update bar by one each. After an abort the bar and the text are
    // left alone, but the finish flag and message still follow.
    int nPos = (pBar ? pBar->GetPos() : 0) + 1;
    const bool bShow = !g_bUpdateAbort;
    bool bFinished = false;
    switch (pHead->GetCommand()) {
    case FW_HEX_APPLY:
        m_bProgramText = 0;
        if (bShow)
            ShowBeginText();
        break;
    case FW_HEX_START:
        m_bProgramText = 0;
        break;
    case FW_HEX_DATA:
        if (!m_bProgramText) {
            if (bShow)
                ShowProgrammingText();
            // The first data reply of an MCU sequence keeps the bar one short of its upper bound,
            // so only an end reply fills it: with upper 106, a step from 105 to 106 stays at 105.
            if (nPos == nUpper)
                --nPos;
            m_bProgramText = 1;
        }
        break;
    case FW_HEX_END:
        if (bShow)
            ShowSuccessText();
        // The end reply fills the bar and finishes the update.
        nPos = nUpper;
        m_bProgramText = 0;
        bFinished = true;
        break;
    case FW_DSP_REQUEST_INFO:
        if (bShow)
            ShowProgrammingText();
        m_bProgramText = 1;
        break;
    case FW_DSP_DATA:
        if (bShow) {
            ShowProgrammingText();
            if (nPos == nUpper)
                --nPos;
        }
        m_bProgramText = 1;
        break;
    case FW_DSP_END_INF:
        if (bShow && !g_bMcuImageLoaded)
            ShowSuccessText();
        m_bProgramText = 0;
        // A DSP end finishes the update only when no MCU image was loaded; otherwise the MCU
        // sequence still follows.
        if (!g_bMcuImageLoaded) {
            nPos = nUpper;
            bFinished = true;
        }
        break;
    default:
        break;
    }
    // Counts every firmware reply handled here, whether shown or not.
    ++m_nSum_Pos;
    if (bShow && pBar)
        pBar->SetPos(nPos);
    // Only once the bar is written is the end made known: from then on the dialog may close
    // (its Quit no longer stops the worker) and take the bar with it.
    if (pHead->GetCommand() == FW_HEX_END)
        g_bUpdateFinished = 1;
    // WM_UPDATE_FINISHED always carries FW_HEX_END as lParam, also after a DSP end reply.
    if (bFinished)
        Notify(WM_UPDATE_FINISHED, 0, FW_HEX_END);
}

void CKTVCommand::FinishFirmwareUpdate()
{
    // Completes the update without waiting for a reply: first the success text and a full bar,
    // then the finished flag and message, and only then does the head leave the queue.
    ShowSuccessText();
    if (IProgressBar* pBar = g_pUpdateProgress)
        pBar->SetPos(pBar->GetUpper());
    m_bProgramText = 0;
    g_bUpdateFinished = 1;
    Notify(WM_UPDATE_FINISHED, 0, FW_HEX_END);
    RemoveHead();
}
