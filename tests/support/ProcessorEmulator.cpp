/*
 * Emulates the processor for tests. A transport passes every received byte to Receive, which
 * watches for the enter-update pattern, and feeds the same bytes through a CEmuRequestAssembler,
 * whose complete frames go to Handle. Handle parses a frame and lets the first matching fault rule
 * reshape or replace the answer. Otherwise it routes the frame through Answer to Read, Write or
 * the firmware loader, then logs the request with what was done. Stored state, fault rules, the
 * log and the held counters share one mutex, and the condition variable wakes test threads waiting
 * on the log.
 */
#include "tests/support/ProcessorEmulator.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <random>

using namespace emu;

// Images hold the effect block, the microphone, six music channels and eight output channels back
// to back. For example, output channel 2 starts at 2024 + 296 * 2 = 2616. Other block types give
// 0; callers never use that offset, because BlockSize is 0 for them and the request is refused
// first.
std::size_t emu::BlockOffset(std::uint8_t byBlock, std::size_t nChannel)
{
    switch (byBlock) {
    case BLOCK_MIC: return MIC_OFFSET;
    case BLOCK_EFFECT: return EFFECT_OFFSET;
    case BLOCK_MUSIC: return MUSIC_OFFSET + MUSIC_SIZE * nChannel;
    case BLOCK_OUTPUT: return OUTPUT_OFFSET + OUTPUT_SIZE * nChannel;
    default: return 0;
    }
}

// 0 marks a block type with no image storage, and Read and Write refuse block requests of such a
// type.
std::size_t emu::BlockSize(std::uint8_t byBlock)
{
    switch (byBlock) {
    case BLOCK_MIC: return MIC_SIZE;
    case BLOCK_EFFECT: return EFFECT_SIZE;
    case BLOCK_MUSIC: return MUSIC_SIZE;
    case BLOCK_OUTPUT: return OUTPUT_SIZE;
    default: return 0;
    }
}

namespace {
// Exclusive upper bound for the index byte of a block request. A byte can never reach 256, so any
// index passes for the microphone and effect blocks.
std::size_t ChannelCount(std::uint8_t byBlock)
{
    switch (byBlock) {
    case BLOCK_MUSIC: return MUSIC_CHANNELS;
    case BLOCK_OUTPUT: return OUTPUT_CHANNELS;
    default: return 256;  // the microphone and the effect have one block: the index is not read
    }
}

// A whole effect block is written with 96 bytes, fewer than the 152 it occupies and a read
// returns. A whole write therefore leaves its last 56 bytes as they were.
std::size_t WholeWriteSize(std::uint8_t byBlock)
{
    return byBlock == BLOCK_EFFECT ? EFFECT_WRITE_SIZE : BlockSize(byBlock);
}

// The length field is not compared with the frame size, so the frame is expected to come whole
// from the assembler. A frame shorter than 16 bytes keeps only its raw bytes and stays not intact,
// which Answer refuses. Header byte 11 is not read.
EmuRequest Parse(const std::vector<std::uint8_t>& frame)
{
    EmuRequest request;
    request.bytes = frame;
    const std::size_t n = frame.size();
    if (n < FRAME_EXTRA)
        return request;
    request.byClass = frame[4];
    request.byDevice = frame[5];
    request.byPreset = frame[6];
    request.byBlock = frame[7];
    request.byIndex = frame[8];
    request.bySub = frame[9];
    request.byLink = frame[10];
    request.payload.assign(frame.begin() + HEADER_SIZE, frame.end() - 2);
    // The check byte is the XOR of everything from the class byte up to, but not including, the
    // check byte itself, so the sync bytes never enter it.
    std::uint8_t check = 0;
    for (std::size_t i = 4; i < n - 2; ++i)
        check ^= frame[i];
    request.bIntact = check == frame[n - 2] && frame[n - 1] == END;
    return request;
}

// A reply echoes the request's header with the reply kind in the class byte.
std::vector<std::uint8_t> Reply(std::uint8_t byKind, const EmuRequest& request, std::span<const std::uint8_t> payload)
{
    // The payload length goes into bytes 12 and 13, low byte first. For a 288-byte music block
    // that is 0x20, then 0x01.
    std::vector<std::uint8_t> reply = {SYNC, SYNC, SYNC, SYNC_END, byKind, request.byDevice, request.byPreset,
                                       request.byBlock, request.byIndex, request.bySub, request.byLink, 0,
                                       static_cast<std::uint8_t>(payload.size() & 0xFF),
                                       static_cast<std::uint8_t>(payload.size() >> 8)};
    reply.insert(reply.end(), payload.begin(), payload.end());
    std::uint8_t check = 0;
    for (std::size_t i = 4; i < reply.size(); ++i)
        check ^= reply[i];
    reply.push_back(check);
    reply.push_back(END);
    return reply;
}

// Records the answer on the request, which Handle logs afterwards, so the log shows Ack, Data or
// Refuse even when a fault chose it.
EmuOutput Answered(EmuRequest& request, EmuAnswer answer, std::span<const std::uint8_t> payload = {})
{
    request.answer = answer;
    const std::uint8_t byKind = answer == EmuAnswer::Ack ? ACK : answer == EmuAnswer::Data ? DATA : REFUSE;
    return {Reply(byKind, request, payload)};
}

// Bytes that hold no frame, though they start like one.
std::vector<std::uint8_t> Garbage(std::size_t n)
{
    // Holds only two sync bytes before the sync-end byte, one short of what the assembler's hunt
    // needs. The filler stays between 0x10 and 0x5F, because i * 37 % 0x50 is below 0x50, so no
    // sync, sync-end or end byte appears either.
    std::vector<std::uint8_t> bytes = {SYNC, SYNC, SYNC_END, DATA};
    for (std::size_t i = bytes.size(); i < n; ++i)
        bytes.push_back(static_cast<std::uint8_t>(i * 37 % 0x50 + 0x10));  // never a sync byte
    return bytes;
}

// Cuts the name to 15 characters and pads it with NULs to exactly 16, so a stored name always ends
// in a NUL. "Preset 3" becomes its 8 characters and 8 NULs.
std::string FixedName(const std::string& strName)
{
    std::string name = strName.substr(0, NAME_SIZE - 1);
    name.resize(NAME_SIZE, '\0');
    return name;
}

// Takes the payload only when it has exactly the array's size. Otherwise the target is untouched
// and the caller refuses the write.
template <std::size_t N>
bool Store(std::array<std::uint8_t, N>& target, const std::vector<std::uint8_t>& payload)
{
    if (payload.size() != N)
        return false;
    std::copy(payload.begin(), payload.end(), target.begin());
    return true;
}
}  // namespace

// Negative arguments act as wildcards. The values are compared with raw header bytes, so a value
// above 255 never matches.
EmuMatch EmuRequestOf(int nBlock, int nIndex)
{
    return [nBlock, nIndex](const EmuRequest& request) {
        return (nBlock < 0 || request.byBlock == nBlock) && (nIndex < 0 || request.byIndex == nIndex);
    };
}

// Each call of the matcher draws one number, so the rule consumes the sequence for every request
// it is asked about, matched or not. nOneIn 1 matches every request.
EmuMatch EmuOneIn(unsigned nOneIn, std::uint32_t nSeed)
{
    // Shared, so that the copies a fault rule makes draw from one sequence.
    auto pRandom = std::make_shared<std::minstd_rand>(nSeed);
    return [pRandom, nOneIn](const EmuRequest&) { return (*pRandom)() % nOneIn == 0; };
}

// Frames may be split over several calls, since the sync count, the in-frame flag and the partial
// frame persist in the members. Several frames in one call are all returned, in order.
std::vector<std::vector<std::uint8_t>> CEmuRequestAssembler::Feed(std::span<const std::uint8_t> bytes)
{
    std::vector<std::vector<std::uint8_t>> frames;
    for (const std::uint8_t by : bytes) {
        if (!m_bInFrame) {
            // The sync-end byte opens a frame after three or more sync bytes in a row, and the
            // header is rebuilt with exactly four. The count is updated after this test, so it is
            // 0 once a frame opens.
            if (by == SYNC_END && m_nSync >= 3) {
                m_bInFrame = true;
                m_frame = {SYNC, SYNC, SYNC, SYNC_END};
            }
            m_nSync = by == SYNC ? m_nSync + 1 : 0;
            continue;
        }
        m_frame.push_back(by);
        // The length is known only after byte 13, so bytes are collected blindly until the 14-byte
        // header is complete.
        if (m_frame.size() < HEADER_SIZE)
            continue;
        const std::size_t nPayload = m_frame[12] | m_frame[13] << 8;
        if (nPayload > MAX_PAYLOAD) {
            Reset();  // no request is that long: hunt again
        } else if (m_frame.size() == nPayload + FRAME_EXTRA) {
            frames.push_back(std::move(m_frame));
            Reset();
        }
    }
    return frames;
}

// Drops the partial frame and the sync count, so the hunt restarts at the next byte.
void CEmuRequestAssembler::Reset()
{
    m_nSync = 0;
    m_bInFrame = false;
    m_frame.clear();
}

CProcessorEmulator::CProcessorEmulator() : m_state(FactoryState()) {}

EmuState CProcessorEmulator::FactoryState()
{
    EmuState state;
    // Image 0 is named "Current" and image p "Preset p". Bytes 16 to 31 stay zero, and the fill
    // shifts by 29 per preset: byte 32 is 227 in image 0 and 0 in image 1.
    for (std::size_t p = 0; p < state.images.size(); ++p) {
        EmuImage& image = state.images[p];
        const std::string name = FixedName(p == 0 ? "Current" : "Preset " + std::to_string(p));
        std::copy(name.begin(), name.end(), image.begin());
        // Distinct bytes in every preset and block, so a block that lands in the wrong place shows.
        for (std::size_t i = EFFECT_OFFSET; i < IMAGE_SIZE; ++i)
            image[i] = static_cast<std::uint8_t>((i * 7 + p * 29 + 3) & 0xFF);
    }
    state.input = {0, 0, 3, 0, 255, 0, 0, 2};
    state.master = {60, 0, 0, 0, 0, 0, 1, 0};
    state.roles = {6, 12, 15, 18, 22, 23, 0, 0};
    // Preset 1 is reported as current, though image 0 holds its own pattern rather than a copy of
    // preset 1.
    state.byCurPreset = 1;
    return state;
}

// The frame is parsed and timestamped before the lock is taken, so received is when it reached
// Handle. Faults that call Answer (CorruptCheck, Truncate, Late, OtherKind, Held) still change
// state like a normal request. Refuse, Drop, Garbage, Close, EmptyData and BareAck leave state
// untouched.
EmuOutput CProcessorEmulator::Handle(const std::vector<std::uint8_t>& frame)
{
    EmuRequest request = Parse(frame);
    request.received = std::chrono::steady_clock::now();
    EmuOutput output;
    std::unique_lock lock(m_mutex);
    const std::optional<FaultRule> fault = TakeFault(request);
    if (!fault) {
        output = Answer(request);
    } else {
        switch (fault->fault) {
        case EmuFault::Refuse:
            output = Answered(request, EmuAnswer::Refuse);
            break;
        case EmuFault::Drop:
            request.answer = EmuAnswer::Silent;
            break;
        case EmuFault::CorruptCheck:
            output = Answer(request);
            // The check byte is the second-to-last byte of every reply.
            if (output.bytes.size() >= 2)
                output.bytes[output.bytes.size() - 2] ^= 0xFF;
            break;
        case EmuFault::Truncate:
            output = Answer(request);
            if (!output.bytes.empty())
                output.bytes.pop_back();
            break;
        case EmuFault::Late:
            output = Answer(request);
            output.delay = fault->delay;
            break;
        case EmuFault::Garbage:
            request.answer = EmuAnswer::Garbage;
            output.bytes = Garbage(std::max<std::size_t>(request.bytes.size(), 24));
            break;
        case EmuFault::Close:
            request.answer = EmuAnswer::Close;
            output.bClose = true;
            break;
        case EmuFault::EmptyData:
            output = Answered(request, EmuAnswer::Data);
            break;
        case EmuFault::OtherKind:
            output = Answer(request);
            // Answer runs first, so the request is still taken and logged with its real answer.
            // Only the bytes sent are replaced, by an empty reply of the unknown kind.
            output.bytes = Reply(OTHER_KIND, request, {});
            break;
        case EmuFault::BareAck:
            output = Answered(request, EmuAnswer::Ack);
            break;
        case EmuFault::Held:
            output = Answer(request);
            break;
        }
    }
    // The request is logged before a held request starts waiting, so WaitHeld and WaitForRequests
    // already see it.
    m_log.push_back(std::move(request));
    // Each held request takes a ticket number. Waiting releases the mutex, so other requests,
    // tests and ReleaseHeld go on meanwhile. With tickets 1 and 2 held, one ReleaseHeld sets the
    // released count to 2 and frees both.
    if (fault && fault->fault == EmuFault::Held) {
        const int nHold = ++m_nHeld;
        m_logged.notify_all();
        m_logged.wait(lock, [&] { return m_nReleased >= nHold; });
        return output;
    }
    m_logged.notify_all();
    return output;
}

// Rules are tried in injection order, and only the first match applies. A counted rule is erased
// when its count reaches zero, and the loop returns at once, so the erased iterator is not used
// again. EMU_ALWAYS rules are never counted down.
std::optional<CProcessorEmulator::FaultRule> CProcessorEmulator::TakeFault(const EmuRequest& request)
{
    for (auto it = m_faults.begin(); it != m_faults.end(); ++it) {
        if (it->match && !it->match(request))
            continue;
        FaultRule rule = *it;
        if (it->nRemaining != EMU_ALWAYS && --it->nRemaining == 0)
            m_faults.erase(it);
        return rule;
    }
    return std::nullopt;
}

// Order matters: a damaged frame is refused first. Firmware commands reach HandleFirmware before
// the loader test, so they get through while the loader runs. Everything else is refused unless
// the loader is Off.
EmuOutput CProcessorEmulator::Answer(EmuRequest& request)
{
    if (!request.bIntact)
        return Answered(request, EmuAnswer::Refuse);
    if (request.byClass == WRITE && request.byBlock == BLOCK_SYSTEM && request.byIndex >= FIRST_FIRMWARE_ITEM &&
        request.byIndex <= LAST_FIRMWARE_ITEM)
        return HandleFirmware(request);
    if (m_state.firmware.loader != EmuLoader::Off)
        return Answered(request, EmuAnswer::Refuse);  // the loader knows nothing else
    if (request.byClass == READ)
        return Read(request);
    if (request.byClass == WRITE)
        return Write(request);
    return Answered(request, EmuAnswer::Refuse);
}

EmuOutput CProcessorEmulator::Read(EmuRequest& request)
{
    const std::size_t p = request.byPreset;
    if (request.byBlock == BLOCK_SYSTEM) {
        std::vector<std::uint8_t> payload;
        switch (request.byIndex) {
        case ITEM_HELLO: payload = {m_state.byHello}; break;
        case ITEM_NAME:
            // Only presets 0 to 6 are valid. The name is the image's first 16 bytes, with the last
            // forced to 0 whatever a write stored there.
            if (p > STORED_PRESETS)
                return Answered(request, EmuAnswer::Refuse);
            payload.assign(m_state.images[p].begin(), m_state.images[p].begin() + NAME_SIZE);
            payload.back() = 0;
            break;
        case ITEM_INPUT: payload.assign(m_state.input.begin(), m_state.input.end()); break;
        // 14 meter bytes plus two input bytes make a 16-byte status reply.
        case ITEM_STATUS:
            payload.assign(m_state.meters.begin(), m_state.meters.end());
            payload.push_back(m_state.input[0]);  // the active music input
            payload.push_back(m_state.input[4]);  // the mix source
            break;
        case ITEM_VERSION:
            payload.assign(m_state.strVersion.begin(), m_state.strVersion.end());
            payload.resize(11, ' ');
            break;
        case ITEM_MASTER: payload.assign(m_state.master.begin(), m_state.master.end()); break;
        case ITEM_ROLES: payload.assign(m_state.roles.begin(), m_state.roles.end()); break;
        case ITEM_CUR_PRESET: payload = {m_state.byCurPreset}; break;
        case ITEM_MODE_TABLE: payload.assign(m_state.modeTable.begin(), m_state.modeTable.end()); break;
        default: return Answered(request, EmuAnswer::Refuse);
        }
        return Answered(request, EmuAnswer::Data, payload);
    }
    const std::size_t nSize = BlockSize(request.byBlock);
    // Preset 0 is the current image and 1 to 6 the stored ones. A music index of 6 or above, or an
    // output index of 8 or above, is refused.
    if (nSize == 0 || p > STORED_PRESETS || request.byIndex >= ChannelCount(request.byBlock))
        return Answered(request, EmuAnswer::Refuse);
    const std::size_t nOffset = BlockOffset(request.byBlock, request.byIndex);
    // Group 0 instead of the whole-block mark recalls the stored preset into the current one.
    if (request.bySub == 0 && p != 0) {
        std::copy_n(m_state.images[p].begin() + nOffset, nSize, m_state.images[0].begin() + nOffset);
        m_state.byCurPreset = static_cast<std::uint8_t>(p);
    }
    // After a recall the reply comes from the stored image, which now equals the current image for
    // this block. Any other sub value, or preset 0, reads without changing anything.
    const EmuImage& image = m_state.images[p];
    return Answered(request, EmuAnswer::Data, std::span(image).subspan(nOffset, nSize));
}

EmuOutput CProcessorEmulator::Write(EmuRequest& request)
{
    const std::size_t p = request.byPreset;
    const std::vector<std::uint8_t>& payload = request.payload;
    if (request.byBlock == BLOCK_SYSTEM) {
        bool bTaken = false;
        switch (request.byIndex) {
        case ITEM_NAME:
            // Name writes need exactly 16 bytes, and any preset 0 to 6 can be renamed.
            bTaken = p <= STORED_PRESETS && payload.size() == NAME_SIZE;
            if (bTaken)
                std::copy(payload.begin(), payload.end(), m_state.images[p].begin());
            break;
        case ITEM_INPUT: bTaken = Store(m_state.input, payload); break;
        case ITEM_MASTER: bTaken = Store(m_state.master, payload); break;
        case ITEM_ROLES: bTaken = Store(m_state.roles, payload); break;
        case ITEM_MODE_TABLE: bTaken = Store(m_state.modeTable, payload); break;
        case ITEM_CUR_PRESET:
            bTaken = payload.size() == 1;
            if (bTaken)
                m_state.byCurPreset = payload[0];
            break;
        case ITEM_FACTORY_RESET:
            // The factory-default command needs an 8-byte payload. It is counted and acknowledged,
            // and the output asks the transport for a WiFi reset.
            if (payload.size() == 8) {
                ++m_state.nWifiResets;
                EmuOutput output = Answered(request, EmuAnswer::Ack);
                output.bWifiReset = true;
                return output;
            }
            break;
        default: break;
        }
        return Answered(request, bTaken ? EmuAnswer::Ack : EmuAnswer::Refuse);
    }
    const std::size_t nSize = BlockSize(request.byBlock);
    if (nSize == 0 || request.byIndex >= ChannelCount(request.byBlock))
        return Answered(request, EmuAnswer::Refuse);
    // A group write carries 8 bytes at group bySub, so a music block has 288 / 8 = 36 groups,
    // numbered 0 to 35. A whole write uses sub 0 and the block's write size. Both cannot hold at
    // once, since every block is longer than 8 bytes.
    const bool bGroup = payload.size() == GROUP_SIZE && request.bySub < nSize / GROUP_SIZE;
    const bool bBlock = request.bySub == 0 && payload.size() == WholeWriteSize(request.byBlock);
    // Presets 21 to 40 are effect library records, which this processor takes and keeps nowhere.
    const bool bLibrary = request.byBlock == BLOCK_EFFECT && p >= 21 && p <= 40;
    // Presets 7 to 20, and any preset above 6 outside the effect library, are refused. Library
    // writes still need a valid group or whole size.
    if (!(bGroup || bBlock) || (p > STORED_PRESETS && !bLibrary))
        return Answered(request, EmuAnswer::Refuse);
    if (!bLibrary) {
        // Group 3 of music channel 2 lands at 296 + 288 * 2 + 3 * 8 = 896. The write goes only
        // into image p, so writing preset 1 to 6 leaves the current image 0 alone.
        const std::size_t nOffset = BlockOffset(request.byBlock, request.byIndex) + (bBlock ? 0 : request.bySub * GROUP_SIZE);
        std::copy(payload.begin(), payload.end(), m_state.images[p].begin() + nOffset);
    }
    return Answered(request, EmuAnswer::Ack);
}

// Sees raw bytes before framing, so the pattern is counted across calls and frame boundaries. The
// pattern alternates 'C' and 0x11, starting with 'C'. A wrong byte restarts the count at 1 if it
// is 'C', else at 0. After 64 matching bytes in a row the loader is entered from any state, and
// counting starts over.
void CProcessorEmulator::Receive(std::span<const std::uint8_t> bytes)
{
    std::lock_guard lock(m_mutex);
    for (const std::uint8_t by : bytes) {
        const std::uint8_t byNext = m_nPatternBytes % 2 == 0 ? 'C' : 0x11;
        if (by == byNext)
            ++m_nPatternBytes;
        else
            m_nPatternBytes = by == 'C' ? 1 : 0;
        if (m_nPatternBytes == 2 * ENTER_PATTERN_PAIRS) {
            m_state.firmware.loader = EmuLoader::Entered;
            m_nPatternBytes = 0;
        }
    }
}

EmuOutput CProcessorEmulator::HandleFirmware(EmuRequest& request)
{
    EmuFirmware& fw = m_state.firmware;
    const std::vector<std::uint8_t>& payload = request.payload;
    const auto is = [&](std::uint8_t byCommand, std::size_t nSize) {
        return request.byIndex == byCommand && payload.size() == nSize;
    };
    const auto isZeros = [&](std::uint8_t byCommand) {
        return is(byCommand, FW_ZERO_PAYLOAD) && std::all_of(payload.begin(), payload.end(), [](auto by) { return by == 0; });
    };
    const auto ack = [&] { return Answered(request, EmuAnswer::Ack); };
    // Every loader command must carry device 1, preset 0 and sub 0. A command that does not fit
    // the current state leaves the switch and is refused with the state unchanged, so the sender
    // may retry.
    if (request.byDevice != FIRMWARE_DEVICE || request.byPreset != 0 || request.bySub != 0)
        return Answered(request, EmuAnswer::Refuse);

    switch (fw.loader) {
    case EmuLoader::Off:
        break;
    case EmuLoader::Entered:
        // The apply command is 16 zero bytes. It discards images from an earlier attempt, and the
        // reply asks HID transports to re-enumerate.
        if (isZeros(FW_APPLY)) {
            fw.loader = EmuLoader::Applied;
            fw.dsp.clear();
            fw.mcu.clear();
            EmuOutput output = ack();
            output.bReenumerate = true;  // the loader restarts the USB interface
            return output;
        }
        break;
    case EmuLoader::Applied:
        if (isZeros(FW_DSP_ERASE)) {
            fw.loader = EmuLoader::DspPieces;
            return ack();
        }
        // Skipping the DSP erase leads straight from Applied to the MCU start, so an update may
        // carry no DSP image. The end command is taken here only after a complete DSP image, not
        // from Applied.
        [[fallthrough]];
    case EmuLoader::DspDone:
        if (is(FW_START, FW_START_PAYLOAD)) {
            // The 4 start bytes head the MCU image and are left out of the checksum.
            fw.mcu = payload;
            fw.loader = EmuLoader::McuPieces;
            return ack();
        }
        if (fw.loader == EmuLoader::DspDone && is(FW_END, 1))
            return FinishFirmware(request);
        break;
    case EmuLoader::DspPieces:
        if (is(FW_DSP_DATA, FW_PIECE_PAYLOAD)) {
            // A piece is a 4-byte little-endian address and 44 data bytes. The image is 0x3FFFF =
            // 262143 bytes, so after 5957 full pieces (262108 bytes) the last piece takes 35
            // bytes, and its other 9 must be zero.
            const std::size_t nAddress = payload[0] | payload[1] << 8 | payload[2] << 16 | std::size_t{payload[3]} << 24;
            const std::size_t nTaken = std::min(FW_DSP_PIECE, FW_DSP_IMAGE - std::min(nAddress, FW_DSP_IMAGE));
            const auto pieceEnd = payload.begin() + 4 + static_cast<std::ptrdiff_t>(nTaken);
            // Pieces come in address order, and the last one is filled up with zeros.
            if (nAddress != fw.dsp.size() || !std::all_of(pieceEnd, payload.end(), [](auto by) { return by == 0; }))
                break;
            fw.dsp.insert(fw.dsp.end(), payload.begin() + 4, pieceEnd);
            if (fw.dsp.size() == FW_DSP_IMAGE)
                fw.loader = EmuLoader::DspDone;
            return ack();
        }
        break;
    case EmuLoader::McuPieces:
        if (is(FW_DATA, FW_PIECE_PAYLOAD)) {
            // MCU pieces are kept whole, filler included, and FinishFirmware trims the filler.
            fw.mcu.insert(fw.mcu.end(), payload.begin(), payload.end());
            return ack();
        }
        if (is(FW_END, 1))
            return FinishFirmware(request);
        break;
    }
    return Answered(request, EmuAnswer::Refuse);
}

// The end command carries the seed XOR the MCU image from byte 4 on. The loader tells the filler
// of the last piece by its 0xFF bytes, so test images must not end in 0xFF.
EmuOutput CProcessorEmulator::FinishFirmware(EmuRequest& request)
{
    // Works on a copy, so a refused end command leaves fw.mcu as it was for a retry. payload[0]
    // exists because both callers accept only a 1-byte end payload.
    EmuFirmware& fw = m_state.firmware;
    std::vector<std::uint8_t> mcu = fw.mcu;
    // Only the last 48-byte piece may lose trailing 0xFF bytes. With the start bytes and two
    // pieces (100 bytes), trimming stops at byte 52. With only the start bytes, nothing is
    // trimmed.
    const std::size_t nLastPiece = mcu.size() > FW_START_PAYLOAD ? mcu.size() - FW_PIECE_PAYLOAD : mcu.size();
    while (mcu.size() > nLastPiece && mcu.back() == 0xFF)
        mcu.pop_back();
    std::uint8_t byChecksum = FW_CHECKSUM_SEED;
    for (std::size_t i = FW_START_PAYLOAD; i < mcu.size(); ++i)
        byChecksum ^= mcu[i];
    if (request.payload[0] != byChecksum)
        return Answered(request, EmuAnswer::Refuse);
    ++fw.nUpdates;
    // lastDsp is empty when the update skipped the DSP erase, because the apply command cleared
    // it.
    fw.lastDsp = fw.dsp;
    fw.lastMcu = std::move(mcu);
    fw.loader = EmuLoader::Off;
    return Answered(request, EmuAnswer::Ack);
}

// Returns a copy taken under the lock, so the caller can read it while requests keep arriving.
EmuState CProcessorEmulator::State() const
{
    std::lock_guard lock(m_mutex);
    return m_state;
}

// The callback runs with the mutex held, so it must not call another member of this emulator.
void CProcessorEmulator::Edit(const std::function<void(EmuState&)>& change)
{
    std::lock_guard lock(m_mutex);
    change(m_state);
}

// New rules go last, so earlier rules win for requests both match. An empty match matches every
// request.
void CProcessorEmulator::InjectFault(EmuFault fault, int nTimes, EmuMatch match, std::chrono::milliseconds delay)
{
    std::lock_guard lock(m_mutex);
    m_faults.push_back({fault, nTimes, std::move(match), delay});
}

void CProcessorEmulator::ClearFaults()
{
    std::lock_guard lock(m_mutex);
    m_faults.clear();
}

std::vector<EmuRequest> CProcessorEmulator::Log() const
{
    std::lock_guard lock(m_mutex);
    return m_log;
}

// WaitForRequests counts the whole log, so after a clear it counts only requests logged since.
void CProcessorEmulator::ClearLog()
{
    std::lock_guard lock(m_mutex);
    m_log.clear();
}

// Handle notifies after each request. The result is false if fewer than nCount requests are logged
// when the timeout ends.
bool CProcessorEmulator::WaitForRequests(std::size_t nCount, std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(m_mutex);
    return m_logged.wait_for(lock, timeout, [&] { return m_log.size() >= nCount; });
}

bool CProcessorEmulator::WaitHeld(std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(m_mutex);
    return m_logged.wait_for(lock, timeout, [&] { return m_nHeld > m_nReleased; });
}

// Frees only the requests held so far; a request held later waits for the next call.
void CProcessorEmulator::ReleaseHeld()
{
    std::lock_guard lock(m_mutex);
    m_nReleased = m_nHeld;
    m_logged.notify_all();
}

// The caller must hold m_mutex. Counts status reads logged as Data, so a poll answered under
// EmptyData counts, while refused, dropped or garbled ones do not.
int CProcessorEmulator::MeterPollsLocked() const
{
    return static_cast<int>(std::count_if(m_log.begin(), m_log.end(), [](const EmuRequest& r) {
        return r.byClass == READ && r.byBlock == BLOCK_SYSTEM && r.byIndex == ITEM_STATUS && r.answer == EmuAnswer::Data;
    }));
}

int CProcessorEmulator::MeterPolls() const
{
    std::lock_guard lock(m_mutex);
    return MeterPollsLocked();
}

// Uses the unlocked counter, because wait_for evaluates its predicate with the mutex held.
bool CProcessorEmulator::WaitForMeterPolls(int nCount, std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(m_mutex);
    return m_logged.wait_for(lock, timeout, [&] { return MeterPollsLocked() >= nCount; });
}
