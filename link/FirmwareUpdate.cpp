/*
 * Loads a firmware file's images into the update engine and turns them into queued frames, one
 * step group per NextFirmwarePacket call, while also remembering the last file and folder in the
 * settings store. LoadFirmwareFile resets the shared packet flags, has the file read and split,
 * and hands the images to LoadFirmwareImages. The builders then consume m_dspImage and m_mcuImage
 * from the front, with g_nDspUpdateState and g_nMcuUpdateState recording which command comes next.
 * Every frame goes through QueueFrame, which fills the shared g_cmdFrame template under g_csLink
 * and adds the built frame to the command queue. A separate Intel-hex path feeds g_hexState one
 * record at a time, and ConfirmHexVersion judges the result.
 */
#include "link/FirmwareUpdate.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <mutex>

#include "link/DeviceVersion.h"
#include "link/FirmwareCommands.h"
#include "link/KTVCommand.h"
#include "link/LinkState.h"
#include "model/CommandFrame.h"
#include "model/StdAfx.h"
#include "platform/HexDigit.h"
#include "platform/LinkLock.h"
#include "platform/MessageBox.h"
#include "platform/PathText.h"
#include "platform/SettingsStore.h"
#include "platform/Trace.h"

namespace {
constexpr char SETTINGS_KEY[] = "Software/Tarvi_1.exe/DspMcu";
constexpr BYTE FIRMWARE_DEVICE = 1;
constexpr int ZERO_PAYLOAD_SIZE = 16;  // apply and erase request
constexpr int ENTER_PAIRS = 24;
// Each DSP data frame carries a four-byte address and up to 44 image bytes, 48 payload bytes in
// all. A full DSP image of 0x3FFFF (262143) bytes takes 5958 data frames: 5957 full ones (262108
// bytes) and a last one of 35 bytes, whose 9 remaining payload bytes stay zero.
constexpr int DSP_PIECE = 44;
constexpr int DSP_ADDRESS_SIZE = 4;
// MCU data frames carry 48 image bytes and no address; a shorter last piece is padded with
// MCU_FILLER.
constexpr int MCU_PIECE = 48;
constexpr BYTE MCU_FILLER = 0xFF;
// The update dialog's bar goes this far beyond the packet estimate.
constexpr int PROGRESS_RANGE_EXTRA = 6;
// Caption codes of the program's message box: the prompt caption, in Chinese or in English.

int ShowPrompt(const std::string& strText, unsigned nType = MB_OK)
{
    // Returns the message box's result, so ConfirmHexVersion can compare a Yes/No answer with
    // IDYES.
    return AfxMessageBox(strText, nType, g_bChinese ? CAPTION_PROMPT_CN : CAPTION_PROMPT_EN);
}

void ShowFileError()
{
    ShowPrompt(LangText("更新文件错误!", "Update file error!"));
}

// The flash start ConfirmHexVersion demands, compared with m_byAddr[4..7]; the two arrays below
// give the extended address and the address of the data record that carries the version.
constexpr BYTE FLASH_START[4] = {0x08, 0x00, 0x50, 0x00};
constexpr BYTE VERSION_EXT_ADDRESS[2] = {0x08, 0x00};
constexpr BYTE VERSION_ADDRESS[2] = {0x80, 0x00};
constexpr int HEX_DATA = 0;
constexpr int HEX_EXT_ADDRESS = 4;
// g_hexState: m_byExtAddr[0..1] the current extended address, [4..7] the first data record's
// address; m_byAddr[0..1] the current record's address, [4..7] the recorded flash start.
constexpr int FIRST_ADDRESS = 4;

// The line's fields after the colon as bytes; empty when it is no record line.
std::vector<BYTE> HexFields(const std::string& strLine)
{
    std::string strText = strLine;
    while (!strText.empty() && (strText.back() == '\r' || strText.back() == '\n'))
        strText.pop_back();
    // A record needs the colon plus at least four two-digit fields (9 characters), and an odd
    // total so that the digits after the colon pair up; ":0400" is too short and is refused.
    if (strText.size() < 9 || strText[0] != ':' || strText.size() % 2 == 0)
        return {};
    std::vector<BYTE> bytes;
    // Each pair becomes one byte, high digit first: "1A" gives 0x1A. The last pair is kept as
    // well, but ParseHexRecord reads only the count's worth of data after the four head bytes, so
    // a trailing byte beyond the data goes unread.
    for (std::size_t i = 1; i + 1 < strText.size(); i += 2) {
        const int nHigh = HexDigit(strText[i]);
        const int nLow = HexDigit(strText[i + 1]);
        // A single non-hexadecimal character refuses the whole line; no partial record is
        // returned.
        if (nHigh < 0 || nLow < 0)
            return {};
        bytes.push_back(static_cast<BYTE>(nHigh << 4 | nLow));
    }
    return bytes;
}
}  // namespace

// Returns every packet flag and the engine's images to the no-file state. Setting
// g_bEnterUpdatePending to 1 makes the next NextFirmwarePacket call queue the enter-update pattern
// before any image frame.
void CFirmwareUpdate::ResetPacketState()
{
    ResetHexParseState();
    g_bMcuImageLoaded = 0;
    g_bDspImageLoaded = 0;
    g_nDspUpdateState = FW_DSP_START;
    g_nMcuUpdateState = FW_MCU_APPLY;
    g_nDspChunkAddress = 0;
    g_nUpdateProgressRange = 0;
    g_bEnterUpdatePending = 1;
    g_bUpdateFinished = 0;
    m_dspImage.clear();
    m_mcuImage.clear();
    m_nDspSent = 0;
    m_nMcuSent = 0;
    m_byMcuChecksum = FW_MCU_CHECKSUM_SEED;
    m_nPacketEstimate = 0;
}

int CFirmwareUpdate::LoadFirmwareFile()
{
    std::string strPath;
    {
        // The path is copied under g_csLink because the same string is cleared under that lock
        // below; the file read itself then runs unlocked.
        std::lock_guard lock(g_csLink);
        strPath = g_strFirmwareFile;
    }
    // The reset comes first, so a refused file leaves none of an earlier file's images behind for
    // the builders.
    ResetPacketState();
    FirmwareImages images;
    const FirmwareFileError error = ReadFirmwareFile(strPath, images);
    if (error != FirmwareFileError::None) {
        Trace("Firmware file %s refused: %s\n", strPath.c_str(), std::string(ToString(error)).c_str());
        g_bEnterUpdatePending = 0;  // nothing at all goes out for a refused file
        ShowFileError();
        // Only an unreadable file is forgotten; a file refused for its contents keeps its path for
        // the next attempt.
        if (error == FirmwareFileError::Unreadable) {
            std::lock_guard lock(g_csLink);
            g_strFirmwareFile.clear();
        }
        return 0;
    }
    LoadFirmwareImages(std::move(images));
    return 1;
}

void CFirmwareUpdate::LoadFirmwareImages(FirmwareImages images)
{
    ResetPacketState();
    m_dspImage = std::move(images.dsp);
    m_mcuImage = std::move(images.mcu);
    m_byMcuChecksum = images.byMcuChecksum;
    m_nPacketEstimate = images.nPacketEstimate;
    g_bDspImageLoaded = !m_dspImage.empty();
    g_bMcuImageLoaded = !m_mcuImage.empty();
    // With a DSP image, the DSP sequence queues the only apply frame, so the MCU sequence starts
    // at its start command; without one, the MCU sequence begins with its own apply.
    if (g_bDspImageLoaded)
        g_nMcuUpdateState = FW_MCU_START;  // the DSP sequence has applied already
    // Example: an estimate of 100 packets gives a bar range of 106.
    g_nUpdateProgressRange = m_nPacketEstimate + PROGRESS_RANGE_EXTRA;
}

void CFirmwareUpdate::NextFirmwarePacket()
{
    // Each call queues one group: the enter-update frame alone, else the next DSP step while DSP
    // bytes remain, else the next MCU step. Once the enter frame is out and both images are fully
    // consumed, calls queue nothing.
    if (g_bEnterUpdatePending) {
        MakeEnterUpdatePacket();
        g_bEnterUpdatePending = 0;
    } else if (m_nDspSent < m_dspImage.size()) {
        MakeDspUpdatePacket();
    } else if (m_nMcuSent < m_mcuImage.size()) {
        MakeMcuUpdatePacket();
    }
}

void CFirmwareUpdate::QueueFrame(int nCommand, const BYTE* pPayload, int nPayload, int nBatchIndex)
{
    // The header template is shared with the UI's frame builders; the link and pad bytes keep
    // what it holds.
    std::lock_guard lock(g_csLink);
    g_cmdFrame.m_byClass = FRAME_WRITE;
    g_cmdFrame.m_byDevice = FIRMWARE_DEVICE;
    g_cmdFrame.m_byPreset = 0;
    g_cmdFrame.m_byBlock = BLOCK_SYSTEM;
    g_cmdFrame.m_byIndex = static_cast<BYTE>(nCommand);
    g_cmdFrame.m_bySub = 0;
    g_cmdFrame.m_nLength = static_cast<WORD>(nPayload);
    std::memcpy(g_cmdFrame.m_byPayload, pPayload, static_cast<std::size_t>(nPayload));
    // The frame is built while the lock is still held, from the header just filled; its size is
    // the payload plus FRAME_OVERHEAD.
    std::unique_ptr<CSendData> pFrame = MakeFrameFromTemplate(nPayload + FRAME_OVERHEAD);
    pFrame->SetCommand(nCommand);
    // The batch index drives the progress handling of replies. Frames with index 0, such as the
    // enter-update frame, leave the update bar alone.
    pFrame->SetBatchIndex(nBatchIndex);
    m_command.AddSendData(std::move(pFrame));
}

void CFirmwareUpdate::MakeEnterUpdatePacket()
{
    // The transports send their own pattern in its place; the frame only marks its turn.
    BYTE payload[ENTER_PAIRS * 2];
    for (int i = 0; i < ENTER_PAIRS * 2; i += 2) {
        payload[i] = 0x43;
        payload[i + 1] = 0x11;
    }
    QueueFrame(FW_ENTER_UPDATE, payload, sizeof(payload), 0);
}

void CFirmwareUpdate::MakeDspUpdatePacket()
{
    static constexpr BYTE zeros[ZERO_PAYLOAD_SIZE] = {};
    // Batch indices restart from 0 on every call. The first call numbers the apply, the erase
    // request and the first data frame 1, 2 and 3; each later call numbers its single data frame
    // 1.
    int nCounter = 0;
    if (g_nDspUpdateState == FW_DSP_START) {
        QueueFrame(FW_HEX_APPLY, zeros, ZERO_PAYLOAD_SIZE, ++nCounter);
        QueueFrame(FW_DSP_REQUEST_INFO, zeros, ZERO_PAYLOAD_SIZE, ++nCounter);
        g_nDspUpdateState = FW_DSP_SENDING;
    }
    if (g_nDspUpdateState == FW_DSP_SENDING) {
        BYTE payload[DSP_ADDRESS_SIZE + DSP_PIECE] = {};
        // The address goes out low byte first: after two full pieces g_nDspChunkAddress is 88, and
        // the bytes are 58 00 00 00.
        const auto nAddress = static_cast<std::uint32_t>(g_nDspChunkAddress);
        for (int i = 0; i < DSP_ADDRESS_SIZE; ++i)
            payload[i] = static_cast<BYTE>(nAddress >> (8 * i));
        const std::size_t nLeft = m_dspImage.size() - m_nDspSent;
        const std::size_t nPiece = std::min<std::size_t>(nLeft, DSP_PIECE);
        std::copy_n(m_dspImage.begin() + static_cast<std::ptrdiff_t>(m_nDspSent), nPiece, payload + DSP_ADDRESS_SIZE);
        m_nDspSent += nPiece;
        QueueFrame(FW_DSP_DATA, payload, sizeof(payload), ++nCounter);
        // More than one piece was left, so this piece was not the last; the address advances only
        // after pieces that are not the last.
        if (nLeft > DSP_PIECE) {
            g_nDspChunkAddress += DSP_PIECE;
            return;
        }
        // When an MCU image follows, the DSP sequence ends without an end command; the only end
        // command is then the MCU sequence's.
        g_nDspUpdateState = m_mcuImage.empty() ? FW_DSP_END_PENDING : FW_DSP_MCU_FOLLOWS;
    }
    if (g_nDspUpdateState == FW_DSP_END_PENDING) {
        // Queued in the same call as the last data piece, with its batch index. For a file with
        // only a DSP image the checksum is the seed.
        QueueFrame(FW_HEX_END, &m_byMcuChecksum, 1, nCounter);
        g_nDspUpdateState = FW_DSP_DONE;
    }
}

void CFirmwareUpdate::MakeMcuUpdatePacket()
{
    static constexpr BYTE zeros[ZERO_PAYLOAD_SIZE] = {};
    // Batch indices continue from the queue's current length, so with an empty queue the apply
    // frame gets index 1.
    int nCounter = m_command.GetQueueCount();
    if (g_nMcuUpdateState == FW_MCU_APPLY) {
        QueueFrame(FW_HEX_APPLY, zeros, ZERO_PAYLOAD_SIZE, ++nCounter);
        g_nMcuUpdateState = FW_MCU_START;
    }
    if (g_nMcuUpdateState == FW_MCU_START) {
        // The loader refuses images shorter than the head, so the head is always there.
        QueueFrame(FW_HEX_START, m_mcuImage.data() + m_nMcuSent, FW_MCU_HEAD_SIZE, ++nCounter);
        // The head counts as sent, so the data pieces begin at image byte 4.
        m_nMcuSent += FW_MCU_HEAD_SIZE;
        g_nMcuUpdateState = FW_MCU_SENDING;
    }
    if (g_nMcuUpdateState == FW_MCU_SENDING) {
        BYTE payload[MCU_PIECE];
        std::memset(payload, MCU_FILLER, sizeof(payload));
        const std::size_t nLeft = m_mcuImage.size() - m_nMcuSent;
        const std::size_t nPiece = std::min<std::size_t>(nLeft, MCU_PIECE);
        std::copy_n(m_mcuImage.begin() + static_cast<std::ptrdiff_t>(m_nMcuSent), nPiece, payload);
        m_nMcuSent += nPiece;
        QueueFrame(FW_HEX_DATA, payload, sizeof(payload), ++nCounter);
        // Example: a 100-byte image sends its 4-byte head, then 96 bytes as two 48-byte pieces.
        // The second call sees exactly 48 bytes left, so it queues the end command as well.
        if (nLeft > MCU_PIECE)
            return;
        g_nMcuUpdateState = FW_MCU_END_PENDING;
    }
    if (g_nMcuUpdateState == FW_MCU_END_PENDING) {
        // The end command reuses the last data frame's batch index.
        QueueFrame(FW_HEX_END, &m_byMcuChecksum, 1, nCounter);
        g_nMcuUpdateState = FW_MCU_DONE;
    }
}

void CFirmwareUpdate::LoadFirmwareSettings(std::string& strHexPath, const std::string& strDocuments)
{
    ISettingsStore& store = Settings();
    const std::optional<std::string> name = store.ReadString(SETTINGS_KEY, "Name");
    const std::optional<std::string> path = store.ReadString(SETTINGS_KEY, "Path");
    // The keys are created from the current file and folder only when both are missing; strHexPath
    // then stays as the caller passed it.
    if (!name && !path) {
        std::string strFile;
        {
            std::lock_guard lock(g_csLink);
            strFile = g_strFirmwareFile;
        }
        store.WriteString(SETTINGS_KEY, "Name", PathText(strFile));
        store.WriteString(SETTINGS_KEY, "Path", PathText(strHexPath));
        store.Flush();
        return;
    }
    {
        std::lock_guard lock(g_csLink);
        g_strFirmwareFile = PathOfText(name.value_or(""));
    }
    std::error_code error;
    const std::string strPath = PathOfText(path.value_or(""));
    // The error_code overload of is_directory reports failure as false instead of throwing, so an
    // unreachable folder falls back to strDocuments, like a missing one.
    strHexPath = path && std::filesystem::is_directory(strPath, error) ? strPath : strDocuments;
}

void CFirmwareUpdate::SaveFirmwareSettings(const std::string& strHexPath)
{
    std::string strFile;
    {
        std::lock_guard lock(g_csLink);
        strFile = g_strFirmwareFile;
    }
    ISettingsStore& store = Settings();
    store.WriteString(SETTINGS_KEY, "Name", PathText(strFile));
    store.WriteString(SETTINGS_KEY, "Path", PathText(strHexPath));
    store.Flush();
}

void CFirmwareUpdate::ParseHexRecord(const std::string& strLine)
{
    const std::vector<BYTE> fields = HexFields(strLine);
    constexpr std::size_t HEAD = 4;  // count, address high, address low, type
    // The line must hold the four head bytes plus the count's data bytes; a count of 0x10 needs at
    // least 20 fields.
    if (fields.size() < HEAD || fields.size() < HEAD + fields[0])
        return;
    const std::span<const BYTE> data(fields.data() + HEAD, fields[0]);
    HexParseState& state = g_hexState;
    // Extended-address records with fewer than two data bytes are ignored, and other record types
    // change nothing.
    if (fields[3] == HEX_EXT_ADDRESS && data.size() >= 2) {
        std::copy_n(data.begin(), 2, state.m_byExtAddr);
    } else if (fields[3] == HEX_DATA) {
        state.m_byAddr[0] = fields[1];
        state.m_byAddr[1] = fields[2];
        // The first data record fixes the first address from the extended address and its own
        // address. After an extended record with data 08 00, a first data record at 5000 gives 08
        // 00 50 00, the FLASH_START value.
        if (state.m_nCount == 0) {
            std::copy_n(state.m_byExtAddr, 2, state.m_byExtAddr + FIRST_ADDRESS);
            std::copy_n(state.m_byAddr, 2, state.m_byExtAddr + FIRST_ADDRESS + 2);
        }
        ++state.m_nCount;
        // Only the record at extended address 0800, address 8000, with enough data supplies the
        // version. It also copies the first address into m_byAddr[4..7], where ConfirmHexVersion
        // looks.
        if (std::equal(VERSION_EXT_ADDRESS, VERSION_EXT_ADDRESS + 2, state.m_byExtAddr) &&
            std::equal(VERSION_ADDRESS, VERSION_ADDRESS + 2, state.m_byAddr) && data.size() >= sizeof(state.m_szVersion)) {
            std::copy_n(data.begin(), sizeof(state.m_szVersion), state.m_szVersion);
            std::copy_n(state.m_byExtAddr + FIRST_ADDRESS, 4, state.m_byAddr + FIRST_ADDRESS);
        }
        // Data is appended in arrival order; record addresses do not place it in the image.
        m_mcuImage.insert(m_mcuImage.end(), data.begin(), data.end());
    }
}

int CFirmwareUpdate::ConfirmHexVersion()
{
    const HexParseState& state = g_hexState;
    // The flash start is checked before the version, so a file with a wrong start gets the file
    // error whatever its version.
    if (!std::equal(FLASH_START, FLASH_START + 4, state.m_byAddr + FIRST_ADDRESS)) {
        ShowPrompt(LangText("更新文件错误!", "Update file is error!"));
        return 0;
    }
    if (CheckVersion(state.m_szVersion) != VersionVerdict::Accepted) {
        ShowPrompt(LangText("更新版本错误!", "Update version error!"));
        return 0;
    }
    // The question shows the version bytes as stored, the full size of m_szVersion.
    const std::string strVersion(state.m_szVersion, sizeof(state.m_szVersion));
    const std::string strQuestion = g_bChinese ? "是否将当前固件更新到" + strVersion + "版本?"
                                               : "Firmware Update to" + strVersion + "?";
    // Returns 1 only when the user answers Yes.
    return ShowPrompt(strQuestion, MB_YESNO) == IDYES;
}
