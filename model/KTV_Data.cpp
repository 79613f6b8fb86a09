/*
 * Builds the default preset layout (one microphone, six music inputs and eight outputs, each with
 * a colour, a name and an EQ). It moves a whole preset between the channel objects and the packed
 * image, and picks the single frame the link worker sends next. GetNextChangedFrame runs under
 * g_csLink and tries the pending device-state flags first. It then scans the music inputs and the
 * outputs for change marks, and falls back to a meter poll. Any mark a scan finds sets
 * g_bLiveEdited, which later turns the live preset's name into the custom name. The constructor
 * points g_outLinks at this instance's outputs, and the destructor clears those entries again.
 */
#include "model/KTV_Data.h"

#include <mutex>

#include "model/CommandFrame.h"
#include "model/StdAfx.h"
#include "model/TextFields.h"
#include "platform/LinkLock.h"
#include "platform/Message.h"
#include "platform/MessageIds.h"

// Each flag is taken with exchange(0) in NextDeviceStateFrame, so setting it twice before the
// worker looks still yields one frame.
std::atomic<int> g_bSendMaster{0};
std::atomic<int> g_bSendInput{0};
std::atomic<int> g_bSendName{0};

namespace {

constexpr int MIC_LAST_BAND = MIC_BANDS - 1;
constexpr int CHANNEL_LAST_BAND = CHANNEL_BANDS - 1;
constexpr int FIRST_MUSIC_LEVEL = 450;
constexpr int OUT_HPF_FREQ = 20;
constexpr int OUT_LPF_FREQ = 20000;

constexpr const char* MUSIC_NAMES[MUSIC_CHANNELS] = {"Music 1", "Music 2", "Music 3", "Music 4", "Music 5", "Music 6"};
// Outputs 7 and 8 start without a name.
constexpr const char* OUT_NAMES[OUTPUT_CHANNELS] = {"FL", "FR", "SL", "SR", "Center", "ULF", nullptr, nullptr};
// The high-pass range id handed to InitEq for each output, by output index.
constexpr int OUT_HPF_RANGE_IDS[OUTPUT_CHANNELS] = {11, 10, 9, 11, 10, 9, 9, 9};

// Effect block in the image: only preset 0 (the live one) and 6 carry it.
bool PresetCarriesEffect(int nPreset)
{
    return nPreset == 0 || nPreset == 6;
}

std::unique_ptr<CSendData> LiveNameFrame()
{
    return MakeWriteSystemFrame(SYS_PRESET_NAME, 0);
}

void WriteCustomName()
{
    StringToBytes(reinterpret_cast<BYTE*>(g_liveImage.m_szName), sizeof(g_liveImage.m_szName), g_strCustomName);
}

void PostPresetModified()
{
    PostMessage(g_pNotifyWnd.load(), WM_PRESET_MODIFIED, 0, 0);
}

// The first marked peaking band, one octave nearer its set frequency. A band stays marked until
// its device frequency has arrived, so it goes out again before any later band.
template <typename Channel>
std::unique_ptr<CSendData> SendFirstChangedBand(Channel& channel)
{
    // Returns at most one band per call, the lowest-numbered marked one, so later bands wait until
    // this band's device frequency arrives.
    for (int j = 0; j < CHANNEL_BANDS; ++j) {
        CFilter& band = *channel.GetBand(j);
        if (band.GetChanged()) {
            band.StepDeviceFreq(0);
            g_bLiveEdited = 1;
            return channel.SendPeqBand(j, band.GetGroup());
        }
    }
    return nullptr;
}

}  // namespace

CKTV_Data::CKTV_Data()
{
    CMIC_InData& mic = *m_micRoute.GetAt(0);
    mic.SetChannelColor(g_clrMicRoute);
    mic.SetCurveColor(g_clrMicRoute);
    mic.SetName("Mic 1");
    mic.SetChannel(0);
    mic.InitEq(MIC_LAST_BAND, MIC_GROUP_CROSSOVER);

    for (int i = 0; i < MUSIC_CHANNELS; ++i) {
        CMusic_InData& music = *m_musicRoute.GetAt(i);
        music.SetChannelColor(g_clrMusicRoutes[i]);
        music.SetCurveColor(g_clrMusicRoutes[i]);
        music.SetName(MUSIC_NAMES[i]);
        // Only the first music input starts at FIRST_MUSIC_LEVEL; the others keep their default
        // level.
        if (i == 0)
            music.SetLevel(FIRST_MUSIC_LEVEL);
        music.SetChannel(i);
        music.InitEq(CHANNEL_LAST_BAND, MUSIC_GROUP_CROSSOVER);
        if (i != 0)
            music.SetFirst(0);
    }

    for (int i = 0; i < OUTPUT_CHANNELS; ++i) {
        CKTV_OutData& out = *m_outRoute.GetAt(i);
        out.SetChannelColor(g_clrOutRoutes[i]);
        out.SetCurveColor(g_clrOutRoutes[i]);
        if (OUT_NAMES[i] != nullptr)
            out.SetName(OUT_NAMES[i]);
        out.InitEq(CHANNEL_LAST_BAND, OUT_GROUP_CROSSOVER, OUT_HPF_RANGE_IDS[i], OUT_HPF_FREQ, OUT_LPF_FREQ);
        out.SetRole(g_roleStates.m_byOutRole[i]);
        out.SetChannel(static_cast<BYTE>(i));
    }

    InitOutputLinks();
}

// The link table must not keep pointing at outputs that are gone.
CKTV_Data::~CKTV_Data()
{
    // Only entries that still point at this instance's own outputs are cleared, so pointers to
    // another instance's outputs stay in place.
    for (int i = 0; i < OUTPUT_CHANNELS; ++i) {
        if (g_outLinks.m_pOut[i] == m_outRoute.GetAt(i))
            g_outLinks.m_pOut[i] = nullptr;
    }
}

void CKTV_Data::InitOutputLinks()
{
    for (int i = 0; i < OUTPUT_CHANNELS; ++i) {
        g_outLinks.m_nGroup[i] = i;
        g_outLinks.m_pOut[i] = m_outRoute.GetAt(i);
    }
    g_bLinkLR = 0;
}

void CKTV_Data::Serialize(CArchive& ar)
{
    m_effect.Serialize(ar);
    m_micRoute.Serialize(ar);
    m_musicRoute.Serialize(ar);
    m_outRoute.Serialize(ar);
}

// All channel marks are dropped without sending; bSendMaster decides whether the master settings
// still go out once, while the input settings never do.
void CKTV_Data::ResetChangeFlags(int bSendMaster)
{
    m_effect.ResetChangeFlags(0);
    m_micRoute.ResetChangeFlags(0);
    m_musicRoute.ResetChangeFlags(0);
    m_outRoute.ResetChangeFlags(0);
    g_bSendMaster = bSendMaster;
    g_bSendInput = 0;
    // A name set while no link was open (a preset file's) is the PC's alone, like its edits.
    g_bSendName = 0;
}

void CKTV_Data::SetOutGraphRect(const Rect& rc)
{
    for (int i = 0; i < OUTPUT_CHANNELS; ++i)
        m_outRoute.GetAt(i)->SetGraphRect(rc);
}

void CKTV_Data::SetMusicGraphRect(const Rect& rc)
{
    for (int i = 0; i < MUSIC_CHANNELS; ++i)
        m_musicRoute.GetAt(i)->SetGraphRect(rc);
}

void CKTV_Data::SetGraphRect(const Rect& rc)
{
    SetOutGraphRect(rc);
    SetMusicGraphRect(rc);
}

// For any preset other than 0 or 6, m_effect keeps the values it already had.
void CKTV_Data::LoadFromDevice(PresetImage& image, int nPreset)
{
    if (PresetCarriesEffect(nPreset))
        m_effect.LoadFromDevice(image.m_effect);
    m_micRoute.GetAt(0)->LoadFromDevice(image.m_mic);
    for (int m = 0; m < MUSIC_CHANNELS; ++m)
        m_musicRoute.GetAt(m)->LoadFromDevice(image.m_music[m]);
    for (int k = 0; k < OUTPUT_CHANNELS; ++k)
        m_outRoute.GetAt(k)->LoadFromDevice(image.m_out[k]);
}

void CKTV_Data::PackAll()
{
    m_effect.PackAll();
    m_micRoute.GetAt(0)->PackAll();
    for (int m = 0; m < MUSIC_CHANNELS; ++m)
        m_musicRoute.GetAt(m)->PackAll();
    for (int k = 0; k < OUTPUT_CHANNELS; ++k)
        m_outRoute.GetAt(k)->PackAll();
}

// The frequencies the user set: the device frequency may still be walking towards them.
void CKTV_Data::CollectCrossovers()
{
    for (int i = 0; i < OUTPUT_CHANNELS; ++i) {
        const CKTV_OutData& out = *m_outRoute.GetAt(i);
        out.GetCrossoverGroup(g_outXover[i]);
        g_outXover[i].m_wHpfFreq = static_cast<WORD>(out.GetHPF()->GetFreq());
        g_outXover[i].m_wLpfFreq = static_cast<WORD>(out.GetLPF()->GetFreq());
    }
}

std::unique_ptr<CSendData> CKTV_Data::GetNextChangedFrame()
{
    std::lock_guard lock(g_csLink);
    if (auto pFrame = NextDeviceStateFrame())
        return pFrame;
    // When no change mark was set since the last scan that found nothing, both channel scans are
    // skipped.
    const std::uint64_t nEpoch = CChangeFlag::Epoch();
    // m_nQuietEpoch starts at UINT64_MAX, so the first call scans unless Epoch() returns that
    // value.
    if (nEpoch != m_nQuietEpoch) {
        if (auto pFrame = NextMusicFrame())
            return pFrame;
        if (auto pFrame = NextOutputFrame())
            return pFrame;
        // The epoch is recorded only after both scans came back empty; a mark found earlier leaves
        // it unchanged, so the next call scans again.
        m_nQuietEpoch = nEpoch;
    }
    // The fallback keeps the result non-null, so every worker pass has a frame to send.
    return MakeWriteGroupFrame(GROUP_METER_POLL, 0, 0);
}

// After an edit the live preset is no longer the stored one it was loaded from: its name
// becomes "Custom", on the processor and (through the posted message) on the main view.
std::unique_ptr<CSendData> CKTV_Data::NextDeviceStateFrame()
{
    // Master, then input, then name, at most one per call; a flag set later waits for the next
    // call.
    if (g_bSendMaster.exchange(0))
        return MakeWriteSystemFrame(SYS_MASTER, 0);
    if (g_bSendInput.exchange(0))
        return MakeWriteSystemFrame(SYS_INPUT, 0);
    if (g_bSendName.exchange(0)) {
        // Sending the name also makes the current preset number 0.
        g_byCurPreset = 0;
        return LiveNameFrame();
    }
    // Without an edit the name is left as it is; each branch below returns a name frame, and null
    // comes back only once the image name, the preset number and g_strPresetName all agree with
    // the custom name.
    if (!g_bLiveEdited)
        return nullptr;
    // The name in g_liveImage is read again on each call, so a name that arrived from the
    // processor is compared too.
    m_strName = BytesToString(reinterpret_cast<const BYTE*>(g_liveImage.m_szName), sizeof(g_liveImage.m_szName));
    // The image then holds the custom name, so on the next call this check passes and the later
    // checks run.
    if (m_strName != g_strCustomName) {
        WriteCustomName();
        PostPresetModified();
        return LiveNameFrame();
    }
    if (g_byCurPreset != 0) {
        PostPresetModified();
        return LiveNameFrame();
    }
    if (g_strPresetName != g_strCustomName) {
        g_strPresetName = g_strCustomName;
        WriteCustomName();
        PostPresetModified();
        return LiveNameFrame();
    }
    return nullptr;
}

std::unique_ptr<CSendData> CKTV_Data::NextMusicFrame()
{
    for (int m = 0; m < MUSIC_CHANNELS; ++m) {
        CMusic_InData& music = *m_musicRoute.GetAt(m);
        // Within one music input the base goes before the gate and the gate before the bands; each
        // mark is cleared before its frame is built, so an edit made during the send marks the
        // input again.
        if (music.GetBaseChanged()) {
            music.SetBaseChanged(0);
            g_bLiveEdited = 1;
            return music.SendBase(1);
        }
        if (music.GetGateChanged()) {
            music.SetGateChanged(0);
            g_bLiveEdited = 1;
            return music.SendGate(1);
        }
        if (auto pFrame = SendFirstChangedBand(music))
            return pFrame;
    }
    return nullptr;
}

std::unique_ptr<CSendData> CKTV_Data::NextOutputFrame()
{
    // Each output's name, base, crossover, compressor, limiter and bands go out in that order, and
    // an output is drained of marks before the next output is looked at.
    for (int k = 0; k < OUTPUT_CHANNELS; ++k) {
        CKTV_OutData& out = *m_outRoute.GetAt(k);
        if (out.GetNameChanged()) {
            out.SetNameChanged(0);
            g_bLiveEdited = 1;
            return out.SendName();
        }
        if (out.GetBaseChanged()) {
            out.SetBaseChanged(0);
            g_bLiveEdited = 1;
            return out.SendBase(1);
        }
        if (out.TakeCrossoverChange()) {
            g_bLiveEdited = 1;
            return out.SendCrossover(1);
        }
        if (out.GetCompChanged()) {
            g_bLiveEdited = 1;
            out.SetCompChanged(0);
            return out.SendCompressor(1);
        }
        if (out.GetLimChanged()) {
            g_bLiveEdited = 1;
            out.SetLimChanged(0);
            return out.SendLimiter(1);
        }
        if (auto pFrame = SendFirstChangedBand(out))
            return pFrame;
    }
    return nullptr;
}
