/*
 * Checks and stores the device's network endpoint and carries out the advanced settings dialog's
 * rules on the shared model. ParseEndpoint checks each dotted part and the port with DecimalNumber
 * and rebuilds the address from the parsed numbers. CurrentEndpoint and SetCurrentEndpoint copy
 * the endpoint globals while holding g_csEndpoint. The CAdvSetingLogic members read the global
 * source table, role states and link flag. Only SelectMixSource changes anything: it writes the
 * table and the input settings, then asks the host to send and refresh.
 */
#include "pages/AdvSetingLogic.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "model/DataDefine.h"
#include "model/InputSourceTable.h"
#include "model/SpeakerRole.h"
#include "model/StdAfx.h"
#include "pages/Adv_SetingIds.h"
#include "pages/PageHost.h"

using namespace Adv_SetingIds;

namespace {
constexpr int kMaxPort = 65535;

// The ten fields that Left and Right (and Enter and Tab) walk through, in order.
constexpr std::array<int, 10> kFocusRing = {IDC_MIX_THRESHOLD, IDC_MIX_ATTEN, IDC_MIX_RELEASE, IDC_GROUP_DELAY,
                                            IDC_NOISE,         IDC_PORT,      IDC_LIM_ATTACK,  IDC_LIM_RELEASE,
                                            IDC_LIM_DBU,       IDC_LIM_VOLT};

// A decimal number of at most nDigits digits and nothing else, up to nMax.
std::optional<int> DecimalNumber(std::string_view text, std::size_t nDigits, int nMax)
{
    // The digit test rejects empty text, signs, spaces and over-long text before parsing. For
    // example, "0255" fails with nDigits 3 even though its value fits.
    if (text.empty() || text.size() > nDigits ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int n = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    // With the digits already checked, n > nMax is the test that matters here: 256 fails for an
    // address part and 65536 fails for a port.
    if (error != std::errc() || end != text.data() + text.size() || n > nMax)
        return std::nullopt;
    return n;
}
}  // namespace

std::optional<DeviceEndpoint> ParseEndpoint(std::string_view address, std::string_view port)
{
    DeviceEndpoint endpoint;
    for (int i = 0; i < 4; ++i) {
        const std::size_t nDot = i < 3 ? address.find('.') : address.size();
        if (nDot == std::string_view::npos)
            return std::nullopt;
        const std::optional<int> n = DecimalNumber(address.substr(0, nDot), 3, 255);
        if (!n)
            return std::nullopt;
        endpoint.strAddress += (i > 0 ? "." : "") + std::to_string(*n);
        // On the fourth pass nDot equals the size, and std::min keeps remove_prefix inside the
        // view.
        address.remove_prefix(std::min(nDot + 1, address.size()));
    }
    const std::optional<int> nPort = DecimalNumber(port, 5, kMaxPort);
    // DecimalNumber accepts 0, so port 0 is rejected here.
    if (!nPort || *nPort < 1)
        return std::nullopt;
    endpoint.nPort = *nPort;
    return endpoint;
}

DeviceEndpoint CurrentEndpoint()
{
    // The pair is copied into the result while the lock is held.
    std::lock_guard lock(g_csEndpoint);
    return {g_strDeviceIP, g_nDevicePort};
}

void SetCurrentEndpoint(const DeviceEndpoint& endpoint)
{
    std::lock_guard lock(g_csEndpoint);
    g_strDeviceIP = endpoint.strAddress;
    g_nDevicePort = endpoint.nPort;
}

int CAdvSetingLogic::ShownSource()
{
    const int nSource = g_inputSourceTable.m_nSource;
    // Any value outside 0..SOURCE_COUNT-1 shows as SOURCE_OFF.
    return nSource >= 0 && nSource < SOURCE_COUNT ? nSource : SOURCE_OFF;
}

int CAdvSetingLogic::SourceFace(int nSource, bool bHot, bool bChinese)
{
    const int nBase = bChinese ? IDB_SOURCE_CN : IDB_SOURCE_EN;
    const int nShown = nSource >= 0 && nSource < SOURCE_COUNT ? nSource : SOURCE_OFF;
    // Faces are laid out per language as a block of normal faces plus an offset for the hot ones,
    // indexed by source. An unknown source uses the off face.
    return nBase + (bHot ? IDB_SOURCE_HOT : 0) + nShown;
}

bool CAdvSetingLogic::SelectMixSource(int k)
{
    // The range check comes before m_bAvail[k] is indexed. The host is asked last, so a no-op
    // choice never reaches RefuseWhileConnecting.
    if (k < 0 || k >= SOURCE_COUNT || k == g_inputSourceTable.m_nSource || !g_inputSourceTable.m_bAvail[k] ||
        m_host.RefuseWhileConnecting())
        return false;
    g_inputSourceTable.m_nSource = k;
    // Off is stored as SOURCE_BYTE_OFF, not as its index.
    g_inputSettings.SetField(&InputSettings::m_bySource, BYTE(k == SOURCE_OFF ? SOURCE_BYTE_OFF : k));
    // The table and settings are updated first, so the send and the button refresh see the new
    // source.
    m_host.SendSystemItem(SYS_INPUT, 0);
    m_host.RefreshInputSourceButtons();
    return true;
}

int CAdvSetingLogic::RingStep(int nCtrlId, int nStep)
{
    const auto it = std::find(kFocusRing.begin(), kFocusRing.end(), nCtrlId);
    const int nSize = static_cast<int>(kFocusRing.size());
    // An id outside the ring counts as position 0.
    const int nAt = it == kFocusRing.end() ? 0 : static_cast<int>(it - kFocusRing.begin());
    // The double modulo keeps negative steps in range. From IDC_MIX_THRESHOLD, a step of -1 gives
    // ((-1)%10+10)%10 = 9, which is IDC_LIM_VOLT.
    return kFocusRing[static_cast<std::size_t>(((nAt + nStep) % nSize + nSize) % nSize)];
}

std::vector<int> CAdvSetingLogic::LinkedRows(int nSelected)
{
    // When left and right are not linked, no row is marked.
    return g_bLinkLR ? LinkedOutputs(nSelected) : std::vector<int>{};
}

// The role names carry a doubled "&" for the menus and buttons that show them; a list shows
// its texts as they are.
std::string CAdvSetingLogic::RoleText(int nOutput)
{
    // An output index out of range reads as ROLE_NONE instead of indexing the array.
    const int nRole = nOutput >= 0 && nOutput < OUTPUT_CHANNELS ? g_roleStates.m_byOutRole[nOutput] : ROLE_NONE;
    std::string strName = SpeakerRoleName(nRole);
    // Each "&&" loses one "&", and the search resumes just past the kept one. So "R&&L" becomes
    // "R&L" and "&&&&" becomes "&&".
    for (std::size_t nAt = strName.find("&&"); nAt != std::string::npos; nAt = strName.find("&&", nAt + 1))
        strName.erase(nAt, 1);
    return strName;
}
