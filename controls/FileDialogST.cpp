#include "controls/FileDialogST.h"

#include <gtk/gtk.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/filename.h>

#include <filesystem>
#include <system_error>

#include "controls/ToolkitPath.h"
#include "model/StdAfx.h"
#include "platform/MessageBox.h"
#include "platform/PathText.h"

namespace {
CFileDialogST::Answer& TestAnswer()
{
    static CFileDialogST::Answer answer;
    return answer;
}

// What the GTK chooser of an accepted dialog hands over: its file names, GLib's file-name bytes as
// they are on the disk, in a list the taker frees; nothing for Cancel. wx's GetPath and GetPaths
// would convert them from UTF-8 and give an empty path for a name that is not.
GSList* ChosenNames(wxDialog& dialog)
{
    if (dialog.ShowModal() != wxID_OK)
        return nullptr;
    return gtk_file_chooser_get_filenames(GTK_FILE_CHOOSER(dialog.GetHandle()));
}

// A test's answer handed over as the chooser hands over its one file name.
GSList* AnsweredNames(const std::optional<std::string>& path)
{
    return path ? g_slist_prepend(nullptr, g_strdup(path->c_str())) : nullptr;
}

// The paths the program takes from the names handed over, byte for byte.
std::vector<std::string> TakeNames(GSList* pNames)
{
    std::vector<std::string> paths;
    for (const GSList* pName = pNames; pName != nullptr; pName = pName->next)
        paths.emplace_back(static_cast<const char*>(pName->data));
    g_slist_free_full(pNames, g_free);
    return paths;
}
}  // namespace

CFileDialogST::CFileDialogST() = default;

CFileDialogST::CFileDialogST(bool bOpen, const char* szDefExt, const char* szFileName, unsigned nFlags,
                             const char* szFilter, wxWindow* pParent)
    : m_bOpen(bOpen),
      m_strDefExt(szDefExt != nullptr ? szDefExt : ""),
      m_strFileName(szFileName != nullptr ? szFileName : ""),
      m_strWildcard(FilterToWildcard(szFilter)),
      m_nFlags(nFlags | OFN_EXPLORER),
      m_pParent(pParent)
{
}

void CFileDialogST::SetTestAnswer(Answer answer)
{
    TestAnswer() = std::move(answer);
}

int CFileDialogST::DoModal()
{
    for (;;) {
        std::vector<std::string> paths;
        if (!ChooseFiles(paths))
            return IDCANCEL;
        TakeChosen(paths);
        // The toolkit asks about the name as typed, before the default extension is added: the
        // question is asked here about the file that will be written.
        const bool bAsk = !m_bOpen && (m_nFlags & OFN_OVERWRITEPROMPT) != 0;
        if (!bAsk || ConfirmOverwrite(m_strFileName))
            return IDOK;
    }
}

bool CFileDialogST::ConfirmOverwrite(const std::string& strPath)
{
    std::error_code error;
    if (!std::filesystem::exists(strPath, error))
        return true;
    const std::string strName = PathText(std::filesystem::path(strPath).filename().string());
    const int nAnswer = g_bChinese ? AfxMessageBox(strName + " 已存在。\n要替换它吗?", MB_YESNO, CAPTION_PROMPT_CN)
                                   : AfxMessageBox(strName + " already exists.\nDo you want to replace it?", MB_YESNO, CAPTION_PROMPT_EN);
    return nAnswer == IDYES;
}

bool CFileDialogST::ChooseFiles(std::vector<std::string>& paths)
{
    if (const Answer& answer = TestAnswer()) {
        paths = TakeNames(AnsweredNames(answer(*this)));
        return !paths.empty();
    }
    long nStyle = m_bOpen ? wxFD_OPEN : wxFD_SAVE;
    if (m_bOpen && (m_nFlags & OFN_ALLOWMULTISELECT) != 0)
        nStyle |= wxFD_MULTIPLE;
    if (m_bOpen && (m_nFlags & OFN_FILEMUSTEXIST) != 0)
        nStyle |= wxFD_FILE_MUST_EXIST;
    const FileNameParts start = SplitFileName(m_strFileName);
    wxFileDialog dialog(m_pParent, wxString::FromUTF8(GetTitle()), ToolkitPath(start.strDir),
                        ToolkitPath(start.strName + start.strExt), wxString::FromUTF8(m_strWildcard), nStyle);
    paths = TakeNames(ChosenNames(dialog));
    return !paths.empty();
}

std::string CFileDialogST::GetTitle() const
{
    if (!m_strTitle.empty())
        return m_strTitle;
    return m_bOpen ? LangText("打开", "Open") : LangText("另存为", "Save As");
}

// The path of a single-file dialog gets the default extension when it has none.
void CFileDialogST::TakeChosen(const std::vector<std::string>& chosen)
{
    std::vector<std::string> paths = chosen;
    const bool bMultiple = m_bOpen && (m_nFlags & OFN_ALLOWMULTISELECT) != 0;
    if (!bMultiple && paths.size() == 1 && !m_strDefExt.empty()) {
        wxFileName path(ToolkitPath(paths[0]));
        if (!path.HasExt())
            path.SetExt(wxString::FromUTF8(m_strDefExt));
        paths[0] = PathBytes(path.GetFullPath());
    }
    m_strFileName = MakeFileNameBuffer(paths, (m_nFlags & OFN_EXPLORER) != 0);
    if (paths.size() == 1) {
        const FileNameParts parts = SplitFileName(paths[0]);
        m_strFileTitle = parts.strName + parts.strExt;
    }
}

std::string CFileDialogST::GetFileDir() const
{
    const FileNameParts parts = SplitFileName(m_strFileName);
    return parts.strDrive + parts.strDir;
}

std::string CFileDialogST::GetNextPathName(POSITION& pos) const
{
    return NextPathName(m_strFileName, pos, (m_nFlags & OFN_ALLOWMULTISELECT) != 0, (m_nFlags & OFN_EXPLORER) != 0);
}

// The browse flags of the system the program came from have no GTK counterpart.
int CFileDialogST::SelectFolder(const std::string& strTitle, const std::string& strInitialFolder,
                                [[maybe_unused]] unsigned nFlags, wxWindow* pParent)
{
    wxDirDialog dialog(pParent, wxString::FromUTF8(strTitle), ToolkitPath(strInitialFolder),
                       wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST);
    const std::vector<std::string> folders = TakeNames(ChosenNames(dialog));
    if (folders.empty())
        return IDCANCEL;
    m_strFolder = folders.front();
    return IDOK;
}
