// The file dialogs shown as they are (GTK's chooser, chosen in as a person would) hand over the
// paths chosen byte for byte: in a folder whose name is no UTF-8 (old archives, other systems'
// disks) an open, a multiple open, a save and a folder choice give the names on the disk.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "controls/FileDialogST.h"
#include "model/StdAfx.h"
#include "platform/MessageBox.h"
#include "tests/support/TestEnvironment.h"
#include "tests/ui/FileChooserAnswer.h"

namespace {
constexpr char kFilter[] = ".TarviC1\0*.TarviC1\0\0";

class FileDialogST : public testing::Test {
protected:
    void SetUp() override
    {
        CFileDialogST::SetTestAnswer({});
        std::filesystem::create_directories(m_strFolder);
        for (const std::string& strPath : {File("a.TarviC1"), File("b.TarviC1")})
            std::ofstream(strPath) << "preset";
    }

    std::string File(const std::string& strName) const { return m_strFolder + "/" + strName; }

    std::string m_strFolder = ConfigFolder() + "/old\xFF\xFE";
};

std::vector<std::string> PathsOf(const CFileDialogST& dlg)
{
    std::vector<std::string> paths;
    for (CFileDialogST::POSITION pos = dlg.GetStartPosition(); pos != kNoPosition;)
        paths.push_back(dlg.GetNextPathName(pos));
    return paths;
}
}  // namespace

TEST_F(FileDialogST, FilesChosenInAFolderWhoseNameIsNoUtf8ComeByteForByte)
{
    struct Case {
        const char* szName;
        bool bOpen;
        unsigned nFlags;
        std::vector<std::string> paths;  // chosen to open; to save "c" is typed
    };
    const Case cases[] = {
        {"open", true, OFN_FILEMUSTEXIST, {File("a.TarviC1")}},
        {"open several", true, OFN_FILEMUSTEXIST | OFN_ALLOWMULTISELECT, {File("a.TarviC1"), File("b.TarviC1")}},
        // The default extension is added to the name typed.
        {"save", false, 0, {File("c.TarviC1")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szName);
        // The dialog starts in the folder above: the chooser goes into the folder as a person would.
        CFileDialogST dlg(c.bOpen, g_strPresetExt, (ConfigFolder() + "/").c_str(), c.nFlags, kFilter, nullptr);
        const CFileChooserAnswer chooser =
            c.bOpen ? CFileChooserAnswer::Open(c.paths) : CFileChooserAnswer::Save(m_strFolder, "c");
        ASSERT_EQ(dlg.DoModal(), IDOK);
        EXPECT_TRUE(chooser.Accepted());
        std::vector<std::string> paths = PathsOf(dlg);
        std::sort(paths.begin(), paths.end());
        EXPECT_EQ(paths, c.paths);
    }
}

TEST_F(FileDialogST, AFolderChosenWhoseNameIsNoUtf8ComesByteForByte)
{
    CFileDialogST dlg;
    const CFileChooserAnswer chooser = CFileChooserAnswer::Open({m_strFolder});
    ASSERT_EQ(dlg.SelectFolder("Folder", ConfigFolder(), 0, nullptr), IDOK);
    EXPECT_TRUE(chooser.Accepted());
    EXPECT_EQ(dlg.GetSelectedFolder(), m_strFolder);
}
