/*
 * Carries out the music input page's whole-EQ commands on the data model. Each asks Yes or No
 * through a message box, and the host's refusal is checked only after a Yes. BypassAll changes the
 * bands before asking and undoes the change on No or refusal. ResetEq and SetEqMode change nothing
 * until a Yes that is not refused, then have the host reset the input.
 */
#include "pages/InputEqCommands.h"

#include "model/ActiveInput.h"
#include "model/KTV_Data.h"
#include "model/Music_InData.h"
#include "model/StdAfx.h"
#include "pages/PageHost.h"
#include "platform/MessageBox.h"

namespace {
bool AskYesNo(const char* szChinese, const char* szEnglish)
{
    const bool bChinese = g_bChinese != 0;
    // The text and caption follow g_bChinese at the moment of the call.
    return AfxMessageBox(bChinese ? szChinese : szEnglish, MB_YESNO, bChinese ? CAPTION_PROMPT_CN : CAPTION_PROMPT_EN) ==
           IDYES;
}
}  // namespace

bool CInputEqCommands::BypassAll(int nInput, bool bBypass)
{
    // A non-music input returns false without a question.
    if (!IsMusicInput(nInput))
        return false;
    CMusic_InData& music = *m_data.GetMusicData(nInput);
    music.BypassAll(bBypass ? 1 : 0);
    const bool bAllOff = music.UpdateEQBypass() != 0;
    // A restore that leaves every band off is bypassed again and refused without asking.
    if (!bBypass && bAllOff) {
        music.BypassAll(1);
        return false;
    }
    // The question follows the bands' resulting state, not the button that was pressed.
    const bool bYes = bAllOff ? AskYesNo(g_strBypassEqCn, g_strBypassEqEn) : AskYesNo(g_strRestoreEqCn, g_strRestoreEqEn);
    if (!bYes || m_host.RefuseWhileConnecting()) {
        // This undoes the change: bands that ended all off are restored, and any others are
        // bypassed again.
        music.BypassAll(bAllOff ? 0 : 1);
        return false;
    }
    m_host.SendMusicChannelBlock(nInput);
    return true;
}

bool CInputEqCommands::ResetEq(int nInput)
{
    if (!IsMusicInput(nInput) || !AskYesNo(g_strResetEqCn, g_strResetEqEn) || m_host.RefuseWhileConnecting())
        return false;
    m_host.ResetMusicChannelFreqs(nInput);
    return true;
}

bool CInputEqCommands::SetEqMode(int nInput, bool bGraphic)
{
    if (!IsMusicInput(nInput))
        return false;
    const bool bYes = bGraphic ? AskYesNo(g_strPeqToGeqCn, g_strPeqToGeqEn) : AskYesNo(g_strGeqToPeqCn, g_strGeqToPeqEn);
    if (!bYes || m_host.RefuseWhileConnecting())
        return false;
    // The mode is set before the host resets the input's frequencies.
    m_data.GetMusicData(nInput)->SetGraphicEQ(bGraphic ? 1 : 0);
    m_host.ResetMusicChannelFreqs(nInput);
    return true;
}
