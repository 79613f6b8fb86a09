/*
 * Tests exporting a report list to a spreadsheet workbook. Each test fills a CReportList on a
 * frame with the same four-row table and answers the Save As dialog through CFileDialogST's test
 * hook. It then calls ExportToSpreadsheet or AskExportFileName and checks the file written, the
 * path and title offered, or the message boxes recorded. SetUp makes a per-process temporary
 * folder and points g_szStartDir at it, so every proposed and written path lies inside it.
 * TearDown undoes all of this, and Answer has to run before each export so that the dialog finds a
 * stored answer.
 */
#include <gtest/gtest.h>
#include <unistd.h>
#include <wx/frame.h>

#include <filesystem>
#include <optional>
#include <regex>

#include "app/HalvekView.h"
#include "controls/FileDialogST.h"
#include "controls/ReportList.h"
#include "grid/ReportExport.h"
#include "model/StdAfx.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/XlsxReader.h"
#include "tests/ui/UiTestUtil.h"

namespace fs = std::filesystem;

namespace {
class ReportExport : public testing::Test {
protected:
    void SetUp() override
    {
        // The process id in the name keeps concurrent test runs apart, and remove_all clears what
        // an earlier run with the same id left behind.
        m_dir = fs::temp_directory_path() / ("tarvi-export-" + std::to_string(getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        m_pFrame = new wxFrame(nullptr, wxID_ANY, "report");
        m_pList = new CReportList;
        ASSERT_TRUE(m_pList->Create(m_pFrame, 1367, wxRect(0, 0, 400, 260)));
        m_pList->InsertColumn(0, "Args", LVCFMT_CENTER, 110);
        m_pList->InsertColumn(1, "CH1", LVCFMT_CENTER, 90);
        m_pList->InsertColumn(2, "", LVCFMT_CENTER, 80);
        // The rows cover an empty third title, a UTF-8 Chinese label, an apostrophe, an all-empty
        // row and a row after it, all of which the first test checks cell by cell.
        const char* kRows[][3] = {{"EQ1 Type", "PEQ", ""}, {"均衡1增益", "0.0dB", "it's"}, {"", "", ""}, {"Delay", "1.000ms", "x"}};
        for (const auto& row : kRows) {
            const int nItem = m_pList->InsertItem(m_pList->GetItemCount(), wxString::FromUTF8(row[0]));
            m_pList->SetItemText(nItem, 1, wxString::FromUTF8(row[1]));
            m_pList->SetItemText(nItem, 2, wxString::FromUTF8(row[2]));
        }
        // The export builds its proposed folder from g_szStartDir, so the test expecting MusicFile
        // looks for it under this temporary folder.
        g_szStartDir = m_dir.string();
    }
    void TearDown() override
    {
        // The stored answer captures this, which ends with the fixture, so it is cleared before a
        // later test could call it.
        CFileDialogST::SetTestAnswer({});
        g_bChinese = 0;
        g_szStartDir.clear();
        m_pFrame->Destroy();
        // Destroy on a top-level frame only schedules its deletion, and pumping lets the frame and
        // its list go before the next test.
        PumpPendingEvents();
        fs::remove_all(m_dir);
    }

    // Answers the Save As dialog with strPath (nothing: Cancel) and records what it offered.
    void Answer(std::optional<std::string> path)
    {
        // Each dialog shown is counted and its proposed path and title are kept. The stored answer
        // is returned, and nullopt acts as Cancel.
        CFileDialogST::SetTestAnswer([this, path](const CFileDialogST& dlg) {
            ++m_nDialogs;
            m_strProposed = dlg.GetPathName();
            m_strTitle = dlg.GetTitle();
            return path;
        });
    }

    fs::path m_dir;
    wxFrame* m_pFrame = nullptr;
    CReportList* m_pList = nullptr;
    int m_nDialogs = 0;
    std::string m_strProposed;
    std::string m_strTitle;
};
}  // namespace

TEST_F(ReportExport, WritesTheListToTheFullPathChosen)
{
    CMessageBoxRecorder boxes;
    fs::create_directories(m_dir / "elsewhere");
    const std::string strPath = (m_dir / "elsewhere" / "report.xlsx").string();
    Answer(strPath);
    ExportToSpreadsheet(*m_pList, "Pelmo", m_pFrame);

    EXPECT_EQ(m_nDialogs, 1);
    EXPECT_TRUE(boxes.shown.empty());
    const XlsxSheet sheet = ReadFirstXlsxSheet(strPath);
    ASSERT_TRUE(sheet.ok);
    EXPECT_EQ(sheet.name, "Pelmo");
    // List row n goes to sheet row n+1 under the titles, and empty cells are absent. So the fourth
    // list row gives no cells, and Delay lands in row 5.
    const std::map<std::string, std::string> expected = {
        {"A1", "Args"},     {"B1", "CH1"},                       // an empty title stays empty
        {"A2", "EQ1 Type"}, {"B2", "PEQ"},
        {"A3", "均衡1增益"}, {"B3", "0.0dB"}, {"C3", "it's"},
        {"A5", "Delay"},    {"B5", "1.000ms"}, {"C5", "x"},     // an empty row keeps its place
    };
    EXPECT_EQ(sheet.cells, expected);
}

TEST_F(ReportExport, ProposesATimeNamedWorkbookInTheExportFolder)
{
    // Both language settings run through the same checks, and SCOPED_TRACE tags any failure with
    // the one in force.
    for (const int bChinese : {0, 1}) {
        SCOPED_TRACE(bChinese);
        g_bChinese = bChinese;
        Answer(std::nullopt);
        std::string strPath;
        // Cancel makes AskExportFileName return false, yet the path and title it offered were
        // recorded by the hook.
        EXPECT_FALSE(AskExportFileName(strPath, m_pFrame));
        const fs::path proposed(m_strProposed);
        EXPECT_EQ(proposed.parent_path(), m_dir / "MusicFile");
        // The proposed name is fourteen digits beginning with 20, followed by the .xlsx extension.
        EXPECT_TRUE(std::regex_match(proposed.filename().string(), std::regex("20[0-9]{12}\\.xlsx"))) << m_strProposed;
        EXPECT_EQ(m_strTitle, bChinese ? "导出" : "Load");
    }
}

TEST_F(ReportExport, NoRowsOrACancelExportNothing)
{
    CMessageBoxRecorder boxes;
    Answer(std::nullopt);
    // Cancelling shows the dialog once and writes nothing.
    ExportToSpreadsheet(*m_pList, "Pelmo", m_pFrame);
    EXPECT_EQ(m_nDialogs, 1);

    m_pList->DeleteAllItems();
    m_nDialogs = 0;
    // A usable path is offered here, so the empty folder checked below comes from the list having
    // no rows and not from a cancel.
    Answer((m_dir / "empty.xlsx").string());
    ExportToSpreadsheet(*m_pList, "Pelmo", m_pFrame);
    EXPECT_EQ(m_nDialogs, 0) << "a list without rows shows no dialog";
    EXPECT_TRUE(boxes.shown.empty());
    // An empty temporary folder shows that neither the cancel nor the empty list wrote a file.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 0);
}

// A folder name that is no UTF-8 is shown with those bytes escaped.
TEST_F(ReportExport, AWorkbookThatCannotBeWrittenIsReportedInTheProgramsMessageDialog)
{
    for (const int bChinese : {0, 1}) {
        for (const auto& [szFolder, szShown] : {std::pair{"no-such-folder", "no-such-folder"},
                                                  std::pair{"no-such-\xFF\xFE", "no-such-\\xFF\\xFE"}}) {
            SCOPED_TRACE(std::to_string(bChinese) + " " + szShown);
            g_bChinese = bChinese;
            CMessageBoxRecorder boxes;
            // The folder is never created, so writing the workbook has to fail.
            const std::string strPath = (m_dir / szFolder / "report.xlsx").string();
            Answer(strPath);
            ExportToSpreadsheet(*m_pList, "Pelmo", m_pFrame);
            ASSERT_EQ(boxes.shown.size(), 1u);
            // The box shows the language's error line, a newline and the path, with the folder's
            // non-UTF-8 bytes written as \x escapes.
            EXPECT_EQ(boxes.shown[0].text, std::string(bChinese ? "导出Excel文件错误!\n" : "Export Excel file error!\n") +
                                               m_dir.string() + "/" + szShown + "/report.xlsx");
            // The recorded code is the warning caption of the language in force.
            EXPECT_EQ(boxes.shown[0].code, bChinese ? CAPTION_WARNING_CN : CAPTION_WARNING_EN);
            EXPECT_FALSE(fs::exists(strPath));
        }
    }
}
