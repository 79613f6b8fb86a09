// The main view's PC files: one preset, all presets and the output map saved and loaded through
// the file dialogs (answered by the test hook, or the toolkit's own chosen in as a person would),
// the folders remembered for each kind, the extension and the overwrite question, and files that
// must change nothing.
#include <gtest/gtest.h>
#include <wx/stdpaths.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <vector>

#include "app/HalvekView.h"
#include "app/MainFrm.h"
#include "app/ViewIds.h"
#include "controls/ControlIds.h"
#include "controls/FileDialogST.h"
#include "controls/NumEdit.h"
#include "controls/WndMessages.h"
#include "link/FirmwareUpdate.h"
#include "link/LinkState.h"
#include "model/DataDefine.h"
#include "model/HalvekDoc.h"
#include "model/InputSourceTable.h"
#include "model/StdAfx.h"
#include "pages/Level_Delay_Dlg.h"
#include "pages/OutRoute_Dlg.h"
#include "pages/OutRoute_DlgIds.h"
#include "pages/OutputDlg.h"
#include "pages/OutputDlgIds.h"
#include "platform/MessageBox.h"
#include "platform/SafeFile.h"
#include "platform/SettingsStore.h"
#include "tests/support/DeviceStateSnapshot.h"
#include "tests/support/DialogItem.h"
#include "tests/support/EmulatedHid.h"
#include "tests/support/FilesNoLoadTakes.h"
#include "tests/support/FrameBytes.h"
#include "tests/support/LinkRig.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/ProcessorEmulator.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/ThreadChecks.h"
#include "tests/support/TransferShown.h"
#include "tests/ui/FileChooserAnswer.h"
#include "tests/ui/ManualTimerClock.h"
#include "tests/ui/ReadBackEnd.h"
#include "tests/ui/ReadBackHeld.h"
#include "tests/ui/RequestLabels.h"
#include "tests/ui/TwoPolls.h"
#include "tests/ui/UiTestUtil.h"

namespace {
constexpr char kFileKey[] = "Software/Tarvi_1.exe/PC_File";
constexpr char kUsbPath[] = "/dev/hidraw-emulated";

CNetOptions NoNetwork()
{
    CNetOptions options;
    options.adapters = [] { return std::vector<NetAdapter>{}; };
    return options;
}

std::string Documents()
{
    return wxStandardPaths::Get().GetDocumentsDir().utf8_string();
}

std::string ReadFile(const std::string& strPath)
{
    std::string bytes;
    EXPECT_TRUE(ReadWholeFile(strPath, bytes, 1 << 20)) << strPath;
    return bytes;
}

std::optional<std::string> Remembered(const char* szValue)
{
    Settings().Reload();
    return Settings().ReadString(kFileKey, szValue);
}

class MainViewFiles : public testing::Test {
protected:
    void SetUp() override { Open(false); }

    // The main window; with the processor plugged in the view connects to it by itself.
    void Open(bool bPlugged)
    {
        ResetLinkGlobals();
        g_bChinese = 0;
        g_bOutMapLocked = 0;
        m_doc.OnNewDocument();
        if (bPlugged)
            m_hid.Plug(kUsbPath, m_emulator);
        m_pFrame = new CMainFrame;
        m_pView = m_pFrame->OpenDocument(m_doc, m_hid, NoNetwork(), FastLinkTimeouts());
        m_pView->SetVersionWaitClock(m_versionClock);
        m_hid.SetNotifyWnd(GetWndHandle(m_pView));
        m_pFrame->Show();
        ASSERT_TRUE(SettleShown(*m_pFrame));
        m_strFolder = ConfigFolder() + "/files";
        std::filesystem::create_directories(m_strFolder);
    }

    void TearDown() override
    {
        CFileDialogST::SetTestAnswer({});
        m_hid.SetNotifyWnd(0);
        m_pFrame->Destroy();
        wxTheApp->ProcessIdle();
        PumpPendingEvents();
        g_bChinese = 0;
        ResetLinkGlobals();
    }

    // The dialogs that open next answer with these paths in turn (nothing: Cancel), and record
    // the folder each one starts in.
    void Answer(std::vector<std::optional<std::string>> answers)
    {
        m_answers = std::move(answers);
        m_starts.clear();
        CFileDialogST::SetTestAnswer([this](const CFileDialogST& dlg) -> std::optional<std::string> {
            m_starts.push_back(dlg.GetFileDir());
            if (m_starts.size() > m_answers.size()) {
                ADD_FAILURE() << "an unexpected file dialog";
                return std::nullopt;
            }
            return m_answers[m_starts.size() - 1];
        });
    }

    void Command(int nCommand)
    {
        wxCommandEvent event(wxEVT_MENU, WxId(nCommand));
        event.SetEventObject(m_pView);
        m_pView->ProcessWindowEvent(event);
    }

    std::string Path(const std::string& strName) const { return m_strFolder + "/" + strName; }

    CKTV_Data& Data() { return m_doc.m_data; }
    std::string PresetNameShown() const { return m_pView->GetDlgItem(2770)->GetLabel().utf8_string(); }
    std::string LiveName() const { return std::string(g_liveImage.m_szName, strnlen(g_liveImage.m_szName, sizeof g_liveImage.m_szName)); }
    int QueueCount()
    {
        std::lock_guard lock(g_csLink);
        return m_pView->m_command.GetQueueCount();
    }

    // Every value a file may carry, away from its default.
    void MakeDistinctData()
    {
        for (int k = 0; k < OUTPUT_CHANNELS; ++k) {
            Data().GetOutData(k)->SetLevel(static_cast<std::int16_t>(300 + 7 * k));
            Data().GetOutData(k)->SetDelay(static_cast<std::int16_t>(11 * k));
            Data().GetOutData(k)->SetLimLevel(static_cast<std::int16_t>(20 + k));
        }
        for (int m = 0; m < MUSIC_CHANNELS; ++m)
            Data().GetMusicData(m)->SetLevel(100 + m);
        SetDistinctDeviceState();
    }

    // The three kinds of PC file, each saved through one save dialog, loaded through one open
    // dialog, and its folder remembered under its value. The preset last: its values, checked
    // after a loop over them, are the last loaded.
    struct FileKind {
        const char* szValue;
        std::function<int()> save;
        std::function<int()> load;
        const char* szFile;  // as "f" is saved
        std::size_t nSize;
    };
    std::vector<FileKind> FileKinds()
    {
        return {
            {"Map_Path", [this] { return m_pView->SaveOutputMapFile(); },
             [this] { return m_pView->LoadOutputMapFile(); }, "f.TarviMAP1", OUT_MAP_FILE_SIZE},
            {"AllFile_Path", [this] { return m_pView->ChooseAllPresetsFile() * m_pView->SaveAllPresetsFile(); },
             [this] { return m_pView->LoadAllPresetsFile(); }, "f.TarviAC1", ALL_PRESETS_FILE_SIZE},
            {"File_Path", [this] { return m_pView->SavePresetFile(); }, [this] { return m_pView->LoadPresetFile(); },
             "f.TarviC1", PRESET_FILE_SIZE},
        };
    }

    // The data back at its defaults, as after start-up.
    void ResetData()
    {
        InitDeviceData();
        Data().LoadFromDevice(g_liveImage, -1);
    }

    CHalvekDoc m_doc;
    CProcessorEmulator m_emulator;
    CEmulatedHidBackend m_hid;
    // A new link's version wait counts on it, which no test moves: it never ends a link here.
    CManualTimerClock m_versionClock{CManualTimerClock::NotInstalled{}};
    CMainFrame* m_pFrame = nullptr;
    CHalvekView* m_pView = nullptr;
    std::string m_strFolder;
    std::vector<std::optional<std::string>> m_answers;
    std::vector<std::string> m_starts;
};
// The processor is plugged in before start-up; the view connects to it and reads it back.
class MainViewFilesOnLink : public MainViewFiles {
protected:
    void SetUp() override
    {
        Open(true);
        ASSERT_TRUE(SettleReadBackEnd(*m_pView));
        // The read-back's live name is queued behind its last read, whose reply ends it: the
        // tests start once it has reached the processor.
        ASSERT_TRUE(WaitTwoPolls(m_emulator));
    }
    // Nothing queued, marked or in transfer, the view taking input: the link carries only meter polls.
    bool Quiet() { return QueueCount() == 0 && g_bSendName == 0 && TransferShownOver(); }
    // The requests of at least nCount frames once the link is quiet again, polls left out.
    std::vector<std::string> WaitReceived(std::size_t nCount)
    {
        EXPECT_TRUE(SettleUntil([&] { return RequestLabels(m_emulator.Log()).size() >= nCount && Quiet(); }));
        return RequestLabels(m_emulator.Log());
    }
    void ExpectFilesRefusedWhileConnecting(bool bReadBack);
    // Once the link has polled twice more (anything queued would have gone first): nothing but
    // meter polls reached the processor since its log was cleared, and the processor and the PC's
    // device state are as they were.
    void ExpectNothingSent(const EmuState& processor, const DeviceStateSnapshot& before)
    {
        ASSERT_TRUE(WaitTwoPolls(m_emulator));
        EXPECT_EQ(RequestLabels(m_emulator.Log()), std::vector<std::string>{});
        const EmuState after = m_emulator.State();
        EXPECT_TRUE(after.images == processor.images);
        EXPECT_TRUE(after.input == processor.input);
        EXPECT_TRUE(after.master == processor.master);
        EXPECT_TRUE(after.roles == processor.roles);
        EXPECT_TRUE(DeviceStateSnapshot::Take() == before);
    }
};

// Bytes nFrom to nTo (not included) of the image that starts at byte nAt of a file.
std::string FileBytes(const std::string& file, std::size_t nAt, std::size_t nFrom, std::size_t nTo)
{
    return file.substr(nAt + nFrom, nTo - nFrom);
}

// Bytes nFrom to nTo (not included) of one of the processor's images.
std::string ImageBytes(const EmuImage& image, std::size_t nFrom, std::size_t nTo)
{
    return std::string(image.begin() + std::ptrdiff_t(nFrom), image.begin() + std::ptrdiff_t(nTo));
}
}  // namespace

TEST_F(MainViewFiles, APresetFileSavedAndLoadedRestoresEveryValue)
{
    MakeDistinctData();
    Answer({Path("evening")});
    ASSERT_EQ(m_pView->SavePresetFile(), 1);
    const std::string saved = ReadFile(Path("evening.TarviC1"));
    ASSERT_EQ(saved.size(), PRESET_FILE_SIZE);
    // The preset takes the file's name.
    EXPECT_EQ(PresetNameShown(), "evening");
    EXPECT_EQ(LiveName(), "evening");

    ResetData();
    g_bLiveEdited = 1;
    Answer({Path("evening.TarviC1")});
    ASSERT_EQ(m_pView->LoadPresetFile(), 1);
    EXPECT_EQ(g_bLiveEdited, 0);
    EXPECT_EQ(Data().GetOutData(5)->GetLevel(), 335);
    EXPECT_EQ(PresetNameShown(), "evening");
    // Without a link only the PC's data changes.
    EXPECT_EQ(QueueCount(), 0);
    // Saved again, the file differs only in the name, which the preset took from the file.
    Answer({Path("again")});
    ASSERT_EQ(m_pView->SavePresetFile(), 1);
    const std::string again = ReadFile(Path("again.TarviC1"));
    constexpr std::size_t kName = 15;
    EXPECT_EQ(again.substr(kName, 8), std::string("evening\0", 8));
    EXPECT_TRUE(again.substr(kName + sizeof g_liveImage.m_szName) == saved.substr(kName + sizeof g_liveImage.m_szName));
    EXPECT_TRUE(LinkLockIsFree());
}

TEST_F(MainViewFiles, AnAllPresetsFileSavedAndLoadedRestoresEveryValue)
{
    MakeDistinctData();
    g_nCurInput = 4;
    Answer({Path("whole")});
    ASSERT_EQ(m_pView->ChooseAllPresetsFile(), 1);
    EXPECT_EQ(g_strAllPresetFile, Path("whole.TarviAC1"));
    g_strPresetFileName = "named";
    ASSERT_EQ(m_pView->SaveAllPresetsFile(), 1);
    EXPECT_TRUE(g_strPresetFileName.empty());
    const std::string saved = ReadFile(Path("whole.TarviAC1"));
    ASSERT_EQ(saved.size(), ALL_PRESETS_FILE_SIZE);
    const DeviceStateSnapshot before = DeviceStateSnapshot::Take();

    ResetData();
    g_inputSettings.SetField(&InputSettings::m_byOptInputs, before.input.m_byOptInputs);
    Answer({Path("whole.TarviAC1")});
    ASSERT_EQ(m_pView->LoadAllPresetsFile(), 1);
    DeviceStateSnapshot loaded = DeviceStateSnapshot::Take();
    loaded.master.m_byNoiseEcho = before.master.m_byNoiseEcho;  // not in the file
    std::memcpy(loaded.xover, before.xover, sizeof loaded.xover);
    EXPECT_TRUE(loaded == before);
    EXPECT_EQ(QueueCount(), 0);
    // The music input the file makes active is shown and chosen.
    EXPECT_EQ(g_nCurInput, 1);
    EXPECT_EQ(g_nInputMode, 1);
    EXPECT_EQ(g_inputSourceTable.m_nSource, 4);
    Answer({Path("again")});
    ASSERT_EQ(m_pView->ChooseAllPresetsFile(), 1);
    ASSERT_EQ(m_pView->SaveAllPresetsFile(), 1);
    EXPECT_EQ(ReadFile(Path("again.TarviAC1")), saved);
    EXPECT_TRUE(LinkLockIsFree());
}

TEST_F(MainViewFiles, AnOutputMapSavedAndLoadedRestoresRolesAndCrossovers)
{
    MakeDistinctData();
    // Each output with its role's crossover, as the program keeps them (a tweeter from 1 kHz).
    for (int k = 0; k < OUTPUT_CHANNELS; ++k)
        Data().GetOutData(k)->SetRole(g_byDevRoles[k]);
    Answer({Path("map")});
    ASSERT_EQ(m_pView->SaveOutputMapFile(), 1);
    const std::string saved = ReadFile(Path("map.TarviMAP1"));
    ASSERT_EQ(saved.size(), OUT_MAP_FILE_SIZE);
    const DeviceStateSnapshot before = DeviceStateSnapshot::Take();

    std::memset(g_byDevRoles, 0, sizeof g_byDevRoles);
    std::memset(g_outXover, 0, sizeof g_outXover);
    Answer({Path("map.TarviMAP1")});
    ASSERT_EQ(m_pView->LoadOutputMapFile(), 1);
    EXPECT_EQ(std::memcmp(g_byDevRoles, before.roles, sizeof g_byDevRoles), 0);
    EXPECT_EQ(std::memcmp(g_outXover, before.xover, sizeof g_outXover), 0);
}

// Mended: a file that cannot be read, is cut short, too long or of another kind is refused
// whole, with its kind's message; nothing changes and the link lock is free. A fifo chosen kept the
// window waiting for a writer: it, a socket or a device node is refused at once as well.
TEST_F(MainViewFiles, ARefusedFileChangesNothingAndShowsItsMessage)
{
    Answer({Path("p"), Path("m")});
    ASSERT_EQ(m_pView->SavePresetFile(), 1);
    ASSERT_EQ(m_pView->SaveOutputMapFile(), 1);
    Answer({Path("a")});
    ASSERT_EQ(m_pView->ChooseAllPresetsFile(), 1);
    ASSERT_EQ(m_pView->SaveAllPresetsFile(), 1);
    const std::string preset = ReadFile(Path("p.TarviC1"));
    const std::string all = ReadFile(Path("a.TarviAC1"));
    const std::string map = ReadFile(Path("m.TarviMAP1"));

    MakeDistinctData();
    g_bLiveEdited = 1;
    const DeviceStateSnapshot before = DeviceStateSnapshot::Take();
    CMessageBoxRecorder boxes;
    struct Kind {
        std::function<int()> load;
        const std::string& own;
        const std::string& foreign;
        const char* szEnglish;
        const char* szChinese;
    };
    const Kind kinds[] = {
        {[&] { return m_pView->LoadPresetFile(); }, preset, map, "Read presets file  error!", "读场景文件错误!"},
        {[&] { return m_pView->LoadAllPresetsFile(); }, all, preset, "Read all presets file error!", "读整机场景文件错误!"},
        {[&] { return m_pView->LoadOutputMapFile(); }, map, all, "Read output map error!", "读输出配置错误!"},
    };
    const CFilesNoLoadTakes chosen(m_strFolder);
    for (const Kind& kind : kinds) {
        const std::pair<const char*, std::string> written[] = {
            {"truncated", kind.own.substr(0, kind.own.size() - 1)},
            {"signature only", kind.own.substr(0, 5)},
            {"too long", kind.own + '\0'},
            {"another kind", kind.foreign},
            {"empty", ""},
        };
        std::vector<ChosenFile> files = chosen.All();
        for (const auto& [szCase, bytes] : written) {
            files.push_back({szCase, Path(std::string(szCase) + ".data")});
            ASSERT_TRUE(WriteFileReplacing(files.back().strPath, bytes));
        }
        for (const ChosenFile& file : files) {
            SCOPED_TRACE(std::string(kind.szEnglish) + " " + file.strWhat);
            for (int bChinese : {0, 1}) {
                g_bChinese = bChinese;
                boxes.shown.clear();
                Answer({file.strPath});
                int nLoaded = 1;
                EXPECT_TRUE(chosen.Returns([&] { nLoaded = kind.load(); }));
                EXPECT_EQ(nLoaded, 0);
                ASSERT_EQ(boxes.shown.size(), 1u);
                EXPECT_EQ(boxes.shown[0].text, bChinese ? kind.szChinese : kind.szEnglish);
                EXPECT_EQ(boxes.shown[0].code, bChinese ? -2 : -3);
                EXPECT_TRUE(DeviceStateSnapshot::Take() == before);
                EXPECT_EQ(g_bLiveEdited, 1);
                EXPECT_TRUE(LinkLockIsFree());
            }
        }
    }
}

// Mended: a save that fails says so and returns 0; the old file stays as it was.
TEST_F(MainViewFiles, AFailedSaveSaysSoAndKeepsTheOldFile)
{
    CMessageBoxRecorder boxes;
    Answer({Path("missing folder/p"), Path("missing folder/m")});
    EXPECT_EQ(m_pView->SavePresetFile(), 0);
    EXPECT_EQ(m_pView->SaveOutputMapFile(), 0);
    Answer({Path("missing folder/a")});
    ASSERT_EQ(m_pView->ChooseAllPresetsFile(), 1);
    EXPECT_EQ(m_pView->SaveAllPresetsFile(), 0);
    ASSERT_EQ(boxes.shown.size(), 3u);
    EXPECT_EQ(boxes.shown[0].text, "Save presets file error!");
    EXPECT_EQ(boxes.shown[1].text, "Save output map error!");
    EXPECT_EQ(boxes.shown[2].text, "Save all presets file error!");

    // A folder in the way of the file: it cannot be replaced and stays.
    std::filesystem::create_directories(Path("kept.TarviC1/inside"));
    boxes.answer = IDYES;
    g_bChinese = 1;
    Answer({Path("kept")});
    EXPECT_EQ(m_pView->SavePresetFile(), 0);
    EXPECT_EQ(boxes.shown.back().text, "保存场景文件错误!");
    EXPECT_TRUE(std::filesystem::is_directory(Path("kept.TarviC1/inside")));
}

// Mended: a file name as long as the file system takes (255 bytes, about 81 Chinese characters)
// could not be saved ("Save presets file error!"): the temporary file beside it bore its name and
// seven bytes more. Every kind saves under such a name and replaces the file there in one step:
// a second name of the old file still holds the old bytes, and no temporary file is left.
TEST_F(MainViewFiles, AFileNameAsLongAsTheFileSystemTakesSavesForEveryKind)
{
    struct Kind {
        const char* szExt;
        std::function<int()> save;
        std::size_t nSize;
    };
    const Kind kinds[] = {
        {".TarviC1", [this] { return m_pView->SavePresetFile(); }, PRESET_FILE_SIZE},
        {".TarviAC1", [this] { return m_pView->ChooseAllPresetsFile() && m_pView->SaveAllPresetsFile(); },
         ALL_PRESETS_FILE_SIZE},
        {".TarviMAP1", [this] { return m_pView->SaveOutputMapFile(); }, OUT_MAP_FILE_SIZE},
    };
    constexpr std::size_t kNameMax = 255;
    CMessageBoxRecorder boxes;
    boxes.answer = IDYES;  // to replacing the file
    for (const Kind& kind : kinds) {
        const std::size_t nStem = kNameMax - std::strlen(kind.szExt);
        std::string strChinese;
        while (strChinese.size() + 3 <= nStem)
            strChinese += "前";
        strChinese.resize(nStem, 'x');
        for (const std::string& strStem : {std::string(nStem, 'n'), strChinese}) {
            const std::string strName = strStem + kind.szExt;
            SCOPED_TRACE(strName);
            ASSERT_EQ(strName.size(), kNameMax);
            std::filesystem::remove_all(m_strFolder);
            std::filesystem::create_directories(m_strFolder);
            std::ofstream(Path(strName)) << "old";
            std::filesystem::create_hard_link(Path(strName), Path("old"));
            Answer({Path(strName)});
            EXPECT_EQ(kind.save(), 1);
            EXPECT_EQ(ReadFile(Path(strName)).size(), kind.nSize);
            EXPECT_EQ(ReadFile(Path("old")), "old");
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_strFolder), {}), 2);
        }
    }
    // Only the overwrite questions: no error.
    for (const CMessageBoxRecorder::Shown& box : boxes.shown)
        EXPECT_EQ(box.type, MB_YESNO) << box.text;
}

// Mended: a name typed without the extension gets it before the overwrite question, so the
// existing file of that name is never replaced without asking. An extension in other letters is
// not the kind's: the kind's is added and that file is asked about too.
TEST_F(MainViewFiles, TheOverwriteQuestionIsAskedAboutTheFileWritten)
{
    ASSERT_TRUE(WriteFileReplacing(Path("old.TarviC1"), "old"));
    ASSERT_TRUE(WriteFileReplacing(Path("odd.tarvic1.TarviC1"), "odd"));
    ASSERT_TRUE(WriteFileReplacing(Path("raw\xFF.TarviC1"), "raw"));
    CMessageBoxRecorder boxes;
    struct Case {
        const char* szTyped;
        int nAnswer;
        const char* szWritten;  // nothing: the old file stays
        const char* szAsked;
    };
    const Case cases[] = {
        {"old", IDNO, nullptr, "old.TarviC1 already exists.\nDo you want to replace it?"},
        {"old", IDYES, "old.TarviC1", "old.TarviC1 already exists.\nDo you want to replace it?"},
        {"odd.tarvic1", IDNO, nullptr, "odd.tarvic1.TarviC1 already exists.\nDo you want to replace it?"},
        {"odd.tarvic1", IDYES, "odd.tarvic1.TarviC1", "odd.tarvic1.TarviC1 already exists.\nDo you want to replace it?"},
        {"new", IDNO, "new.TarviC1", nullptr},
        // A name that is no UTF-8 is asked about with those bytes escaped.
        {"raw\xFF", IDNO, nullptr, "raw\\xFF.TarviC1 already exists.\nDo you want to replace it?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.szTyped) + (c.nAnswer == IDYES ? " yes" : " no"));
        boxes.shown.clear();
        boxes.answer = c.nAnswer;
        // After No the dialog opens again with that file; Cancel there.
        if (c.nAnswer == IDNO && c.szAsked != nullptr)
            Answer({Path(c.szTyped), std::nullopt});
        else
            Answer({Path(c.szTyped)});
        EXPECT_EQ(m_pView->SavePresetFile(), c.szWritten != nullptr ? 1 : 0);
        if (c.szAsked == nullptr) {
            EXPECT_TRUE(boxes.shown.empty());
        } else {
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown[0].text, c.szAsked);
            EXPECT_EQ(boxes.shown[0].type, MB_YESNO);
        }
        if (c.szWritten != nullptr) {
            EXPECT_EQ(ReadFile(Path(c.szWritten)).size(), PRESET_FILE_SIZE);
        }
        if (c.nAnswer == IDNO && c.szAsked != nullptr) {
            ASSERT_EQ(m_starts.size(), 2u);
            EXPECT_EQ(m_starts[1], m_strFolder + "/");
        }
    }
    EXPECT_FALSE(std::filesystem::exists(Path("old")));
    EXPECT_FALSE(std::filesystem::exists(Path("odd.tarvic1")));
}

// Mended: the folder remembered is the folder of the file chosen (GTK does not change the
// working directory); each kind has its own, kept in the settings store.
TEST_F(MainViewFiles, EachKindRemembersTheFolderOfItsLastFile)
{
    // Start-up made the settings with the documents folder for every kind.
    for (const char* szValue : {"File_Path", "AllFile_Path", "Map_Path", "Hex"})
        EXPECT_EQ(Remembered(szValue), Documents()) << szValue;

    const std::string strPresets = Path("presets");
    const std::string strMaps = Path("maps");
    std::filesystem::create_directories(strPresets);
    std::filesystem::create_directories(strMaps);
    Answer({strPresets + "/a", strMaps + "/m"});
    ASSERT_EQ(m_pView->SavePresetFile(), 1);
    ASSERT_EQ(m_pView->SaveOutputMapFile(), 1);
    EXPECT_EQ(m_starts, (std::vector<std::string>{Documents() + "/", Documents() + "/"}));
    EXPECT_EQ(Remembered("File_Path"), strPresets);
    EXPECT_EQ(Remembered("Map_Path"), strMaps);
    EXPECT_EQ(Remembered("AllFile_Path"), Documents());

    // A load remembers its folder too, even when the file is refused.
    CMessageBoxRecorder boxes;
    Answer({std::nullopt, strMaps + "/none.TarviAC1", strPresets + "/a.TarviC1", strMaps + "/m.TarviMAP1"});
    EXPECT_EQ(m_pView->LoadAllPresetsFile(), 0);
    EXPECT_EQ(m_pView->LoadAllPresetsFile(), 0);
    EXPECT_EQ(m_pView->LoadPresetFile(), 1);
    EXPECT_EQ(m_pView->LoadOutputMapFile(), 1);
    EXPECT_EQ(m_starts, (std::vector<std::string>{Documents() + "/", Documents() + "/", strPresets + "/", strMaps + "/"}));
    EXPECT_EQ(Remembered("AllFile_Path"), strMaps);

    // Another folder written by a running copy is read before the dialog opens; a folder that is
    // gone falls back to the documents folder and is written back.
    Settings().WriteString(kFileKey, "File_Path", strMaps);
    std::filesystem::remove_all(strPresets);
    Settings().Flush();
    Answer({std::nullopt, std::nullopt});
    m_pView->SavePresetFile();
    m_pView->LoadPresetFile();
    EXPECT_EQ(m_starts[0], strMaps + "/");
    Settings().WriteString(kFileKey, "File_Path", strPresets);
    Settings().Flush();
    Answer({std::nullopt});
    m_pView->LoadPresetFile();
    EXPECT_EQ(m_starts[0], Documents() + "/");
    EXPECT_EQ(Remembered("File_Path"), Documents());
}

TEST_F(MainViewFiles, SettingsRemovedWhileRunningAreMadeAnew)
{
    const std::string strMaps = Path("maps");
    std::filesystem::create_directories(strMaps);
    for (const char* szValue : {"File_Path", "AllFile_Path", "Map_Path", "Hex"})
        Settings().DeleteValue(kFileKey, szValue);
    Settings().Flush();
    Answer({strMaps + "/m"});
    ASSERT_EQ(m_pView->SaveOutputMapFile(), 1);
    EXPECT_EQ(m_starts[0], Documents() + "/");
    // The output map's folder is written with the firmware folder beside it.
    EXPECT_EQ(Remembered("Map_Path"), strMaps);
    EXPECT_EQ(Remembered("Hex"), Documents());
    EXPECT_EQ(Remembered("File_Path"), Documents());
    EXPECT_EQ(Remembered("AllFile_Path"), Documents());
}

// Preset, all-presets and output-map files in a folder whose name holds bytes that are no UTF-8
// (old archives, other systems' disks) save and load as elsewhere: the path chosen reaches the
// file system byte for byte. The folder is remembered in a form the settings file keeps, so a
// restart (a new store on the same file) starts each dialog there again.
TEST_F(MainViewFiles, FilesInAFolderWhoseNameIsNoUtf8SaveAndLoadAndTheFolderIsRemembered)
{
    const std::string strFolder = Path("old\xFF\xFE");
    std::filesystem::create_directories(strFolder);
    const std::vector<FileKind> kinds = FileKinds();
    CMessageBoxRecorder boxes;
    for (const FileKind& kind : kinds) {
        SCOPED_TRACE(kind.szValue);
        MakeDistinctData();
        Answer({strFolder + "/f"});
        ASSERT_EQ(kind.save(), 1);
        EXPECT_EQ(ReadFile(strFolder + "/" + kind.szFile).size(), kind.nSize);
        ResetData();
        Answer({strFolder + "/" + kind.szFile});
        EXPECT_EQ(kind.load(), 1);
        EXPECT_EQ(Remembered(kind.szValue), m_strFolder + "/old\\xFF\\xFE");
    }
    EXPECT_EQ(Data().GetOutData(5)->GetLevel(), 335);
    EXPECT_TRUE(boxes.shown.empty());

    CFileSettingsStore restarted;
    ISettingsStore* pBefore = SetSettingsStore(&restarted);
    Answer({std::nullopt, std::nullopt, std::nullopt});
    for (const FileKind& kind : kinds)
        kind.load();
    SetSettingsStore(pBefore);
    EXPECT_EQ(m_starts, std::vector<std::string>(3, strFolder + "/"));
}

// A firmware file in such a folder is taken byte for byte, and its folder and name are kept for
// the next start.
TEST_F(MainViewFiles, AFirmwareFileInAFolderWhoseNameIsNoUtf8IsChosenAndRemembered)
{
    const std::string strFolder = Path("firmware\xFF\xFE");
    std::filesystem::create_directories(strFolder);
    const std::string strFile = strFolder + "/new.bin";
    Answer({strFile});
    ASSERT_EQ(m_pView->ChooseFirmwareFile(), 1);
    EXPECT_EQ(g_strFirmwareFile, strFile);

    g_strFirmwareFile.clear();
    Settings().Reload();
    std::string strHexPath;
    CFirmwareUpdate::LoadFirmwareSettings(strHexPath, Documents());
    EXPECT_EQ(strHexPath, strFolder);
    EXPECT_EQ(g_strFirmwareFile, strFile);
    g_strFirmwareFile.clear();
}

// The same through the toolkit's own dialogs, chosen in as a person would: what GTK's chooser
// hands over for such a folder reaches the file system byte for byte, for Save As, Open and the
// firmware file alike.
TEST_F(MainViewFiles, FilesChosenInTheToolkitsDialogsInAFolderWhoseNameIsNoUtf8SaveAndLoad)
{
    const std::string strFolder = Path("old\xFF\xFE");
    std::filesystem::create_directories(strFolder);
    CMessageBoxRecorder boxes;
    for (const FileKind& kind : FileKinds()) {
        SCOPED_TRACE(kind.szValue);
        MakeDistinctData();
        {
            const CFileChooserAnswer chooser = CFileChooserAnswer::Save(strFolder, "f");
            ASSERT_EQ(kind.save(), 1);
            EXPECT_TRUE(chooser.Accepted());
        }
        ASSERT_EQ(ReadFile(strFolder + "/" + kind.szFile).size(), kind.nSize);
        ResetData();
        {
            const CFileChooserAnswer chooser = CFileChooserAnswer::Open({strFolder + "/" + kind.szFile});
            EXPECT_EQ(kind.load(), 1);
            EXPECT_TRUE(chooser.Accepted());
        }
        EXPECT_EQ(Remembered(kind.szValue), m_strFolder + "/old\\xFF\\xFE");
    }
    EXPECT_EQ(Data().GetOutData(5)->GetLevel(), 335);
    EXPECT_TRUE(boxes.shown.empty());

    const std::string strFirmware = strFolder + "/new.bin";
    std::ofstream(strFirmware) << "firmware";
    const CFileChooserAnswer chooser = CFileChooserAnswer::Open({strFirmware});
    ASSERT_EQ(m_pView->ChooseFirmwareFile(), 1);
    EXPECT_EQ(g_strFirmwareFile, strFirmware);
    g_strFirmwareFile.clear();
}

TEST_F(MainViewFiles, ThePresetCommandsRunTheFileOperations)
{
    MakeDistinctData();
    Answer({Path("by menu")});
    Command(725);
    const std::string saved = ReadFile(Path("by menu.TarviC1"));
    EXPECT_EQ(saved.size(), PRESET_FILE_SIZE);
    ResetData();
    Answer({Path("by menu.TarviC1")});
    Command(723);
    EXPECT_EQ(Data().GetOutData(0)->GetLevel(), 300);

    Answer({Path("all")});
    ASSERT_EQ(m_pView->ChooseAllPresetsFile(), 1);
    ASSERT_EQ(m_pView->SaveAllPresetsFile(), 1);
    ResetData();
    Answer({Path("all.TarviAC1")});
    Command(724);
    EXPECT_EQ(std::memcmp(&g_devImages[5], ReadFile(Path("all.TarviAC1")).data() + 18 + 5 * sizeof(PresetImage),
                          sizeof(PresetImage)),
              0);
}

TEST_F(MainViewFiles, TheFileDialogsAreTitledInTheCurrentLanguage)
{
    std::vector<std::string> titles;
    CFileDialogST::SetTestAnswer([&](const CFileDialogST& dlg) -> std::optional<std::string> {
        titles.push_back(dlg.GetTitle());
        return std::nullopt;
    });
    for (const int bChinese : {0, 1}) {
        g_bChinese = bChinese;
        m_pView->SavePresetFile();
        m_pView->LoadPresetFile();
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"Save As", "Open", "另存为", "打开"}));
}

// Saving all presets first reads the six stored presets from the processor (84 blocks), then
// writes them to the file chosen.
TEST_F(MainViewFilesOnLink, SavingAllPresetsReadsThemFromTheProcessorIntoTheFile)
{
    m_emulator.Edit([](EmuState& state) {
        for (int p = 1; p <= emu::STORED_PRESETS; ++p)
            for (std::size_t i = emu::MUSIC_OFFSET; i < emu::IMAGE_SIZE; ++i)
                state.images[std::size_t(p)][i] = static_cast<std::uint8_t>(i * 7 + std::size_t(p) * 31);
    });
    m_emulator.ClearLog();
    Answer({Path("device")});
    Command(726);
    ASSERT_TRUE(SettleUntil([this] { return std::filesystem::exists(Path("device.TarviAC1")) && TransferShownOver(); }));

    int nBlocks = 0;
    for (const EmuRequest& r : m_emulator.Log())
        nBlocks += r.byClass == emu::READ && r.byBlock != emu::BLOCK_SYSTEM;
    EXPECT_EQ(nBlocks, 84);
    const std::string file = ReadFile(Path("device.TarviAC1"));
    ASSERT_EQ(file.size(), ALL_PRESETS_FILE_SIZE);
    const EmuState state = m_emulator.State();
    constexpr std::size_t kSignature = 18;
    for (int p = 1; p <= emu::STORED_PRESETS; ++p) {
        const std::size_t nImage = kSignature + std::size_t(p - 1) * emu::IMAGE_SIZE;
        EXPECT_EQ(std::memcmp(file.data() + nImage + emu::MUSIC_OFFSET, state.images[std::size_t(p)].data() + emu::MUSIC_OFFSET,
                              emu::IMAGE_SIZE - emu::MUSIC_OFFSET),
                  0)
            << p;
    }
    EXPECT_EQ(Remembered("AllFile_Path"), m_strFolder);
}

TEST_F(MainViewFilesOnLink, SavingAllPresetsWithTheDialogCancelledReadsNothing)
{
    m_emulator.ClearLog();
    Answer({std::nullopt});
    Command(726);
    ASSERT_TRUE(WaitTwoPolls(m_emulator));  // a read would come first
    for (const EmuRequest& r : m_emulator.Log())
        EXPECT_FALSE(r.byClass == emu::READ && r.byBlock != emu::BLOCK_SYSTEM);
    EXPECT_EQ(g_bTransferring, 0);
}

// The three file loads and reading the stored presets into a file, each chosen in a dialog opened
// offline and confirmed once the processor is back, while its new link connects: in the version
// wait, or (bReadBack) once the version is accepted, in the read-back. Each is refused with a
// message and changes nothing; after the read-back the window shows the processor's preset. The
// window thread is held from the link's open to the last command, so neither the version nor the
// read-back's end can be taken meanwhile.
void MainViewFilesOnLink::ExpectFilesRefusedWhileConnecting(bool bReadBack)
{
    MakeDistinctData();
    Answer({Path("current"), Path("all"), Path("map")});
    ASSERT_EQ(m_pView->SavePresetFile(), 1);
    ASSERT_EQ(m_pView->ChooseAllPresetsFile(), 1);
    ASSERT_EQ(m_pView->SaveAllPresetsFile(), 1);
    ASSERT_EQ(m_pView->SaveOutputMapFile(), 1);
    m_pView->DisconnectLink();
    ResetData();
    m_emulator.ClearLog();
    ForgetDeviceVersion();
    const DeviceStateSnapshot before = DeviceStateSnapshot::Take();
    const std::string packed = PackedData(Data());

    CMessageBoxRecorder boxes;
    std::string strChosen;
    CFileDialogST::SetTestAnswer([&](const CFileDialogST&) -> std::optional<std::string> {
        if (!m_pView->IsOnline()) {
            EXPECT_EQ(m_pView->ConnectUsbPath(kUsbPath), 1);
            if (bReadBack) {
                EXPECT_TRUE(AcceptVersionHoldingTheReadBack(*m_pView));
            }
        }
        return strChosen;
    });
    const std::pair<const char*, std::function<int()>> loads[] = {
        {"current.TarviC1", [this] { return m_pView->LoadPresetFile(); }},
        {"all.TarviAC1", [this] { return m_pView->LoadAllPresetsFile(); }},
        {"map.TarviMAP1", [this] { return m_pView->LoadOutputMapFile(); }},
        {"read", [this] { return m_pView->ReadAllPresets(); }},  // the stored presets read into a file
    };
    for (const auto& [szFile, load] : loads) {
        SCOPED_TRACE(szFile);
        boxes.shown.clear();
        strChosen = Path(szFile);
        EXPECT_EQ(load(), 0);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, "Connecting to the processor, please wait");
        // The read-back's replies fill the device state meanwhile.
        EXPECT_TRUE(bReadBack || DeviceStateSnapshot::Take() == before);
        EXPECT_EQ(PackedData(Data()), packed);
    }

    ASSERT_TRUE(SettleReadBackEnd(*m_pView));
    ASSERT_TRUE(WaitTwoPolls(m_emulator));
    constexpr std::size_t kLevel = emu::OUTPUT_OFFSET + 2 * emu::OUTPUT_SIZE + OUT_GROUP_BASE * emu::GROUP_SIZE + 2;
    const EmuImage image = m_emulator.State().images[0];
    EXPECT_EQ(Data().GetOutData(2)->GetLevel(), static_cast<std::int16_t>(image[kLevel] | image[kLevel + 1] << 8));
    for (const EmuRequest& r : m_emulator.Log()) {
        EXPECT_TRUE(r.byClass != emu::WRITE || (r.byBlock == emu::BLOCK_SYSTEM && r.byIndex == emu::ITEM_NAME))
            << HexText(r.bytes.data(), static_cast<int>(r.bytes.size()));
        EXPECT_FALSE(r.byClass == emu::READ && r.byBlock != emu::BLOCK_SYSTEM && r.byPreset != 0)
            << HexText(r.bytes.data(), static_cast<int>(r.bytes.size()));
    }
    EXPECT_FALSE(std::filesystem::exists(Path("read.TarviAC1")));
    EXPECT_EQ(boxes.shown.size(), 1u);  // nothing more is said
}

// Fault mended: a preset, all-presets or output-map file chosen in a dialog opened offline and
// confirmed once the processor was back, while its new link waited for the version, went into the
// window and reached no processor, unsaid (the all-presets file's stored presets stayed the PC's
// for good); reading the stored presets into a file started a batch beside the read-back.
TEST_F(MainViewFilesOnLink, FilesConfirmedBeforeANewLinksVersionIsAcceptedLoadNothing)
{
    ExpectFilesRefusedWhileConnecting(false);
}

// Fault mended: confirmed in the read-back that follows the version (seconds with a processor that
// answers slowly), a file's writes reached the processor behind the read-back's reads, whose
// replies then put the processor's old values in the window.
TEST_F(MainViewFilesOnLink, FilesConfirmedInANewLinksReadBackLoadNothing)
{
    ExpectFilesRefusedWhileConnecting(true);
}

// While a link is open a loaded preset becomes the processor's current preset, and loaded
// presets all go to the processor.
TEST_F(MainViewFilesOnLink, LoadedFilesGoToTheConnectedProcessor)
{
    Answer({Path("current"), Path("all")});
    ASSERT_EQ(m_pView->SavePresetFile(), 1);
    ASSERT_EQ(m_pView->ChooseAllPresetsFile(), 1);
    ASSERT_EQ(m_pView->SaveAllPresetsFile(), 1);

    // A preset file whose third output has another level.
    std::string preset = ReadFile(Path("current.TarviC1"));
    constexpr std::size_t kPresetSignature = 15;
    constexpr std::size_t kLevel = emu::OUTPUT_OFFSET + 2 * emu::OUTPUT_SIZE + OUT_GROUP_BASE * emu::GROUP_SIZE + 2;
    const std::size_t nLevel = kPresetSignature + kLevel;
    preset[nLevel] = '\x2C';
    preset[nLevel + 1] = '\x01';
    ASSERT_TRUE(WriteFileReplacing(Path("current.TarviC1"), preset));
    m_emulator.ClearLog();
    Answer({Path("current.TarviC1")});
    ASSERT_EQ(m_pView->LoadPresetFile(), 1);
    EXPECT_EQ(Data().GetOutData(2)->GetLevel(), 300);
    ASSERT_TRUE(SettleUntil([this] {
        const EmuState state = m_emulator.State();
        return TransferShownOver() && state.images[0][kLevel] == 0x2C && state.images[0][kLevel + 1] == 0x01;
    }));
    EXPECT_EQ(std::memcmp(m_emulator.State().images[0].data(), "current", 8), 0);

    // An all-presets file with other stored presets.
    std::string all = ReadFile(Path("all.TarviAC1"));
    constexpr std::size_t kAllSignature = 18;
    for (int p = 0; p < STORED_PRESETS; ++p)
        all[kAllSignature + std::size_t(p) * emu::IMAGE_SIZE + emu::OUTPUT_OFFSET] = static_cast<char>(0x50 + p);
    ASSERT_TRUE(WriteFileReplacing(Path("all.TarviAC1"), all));
    Answer({Path("all.TarviAC1")});
    ASSERT_EQ(m_pView->LoadAllPresetsFile(), 1);
    EXPECT_EQ(g_bTransferring, 1);
    ASSERT_TRUE(SettleUntil([this] { return TransferShownOver() && QueueCount() == 0; }));
    const EmuState state = m_emulator.State();
    for (int p = 1; p <= STORED_PRESETS; ++p)
        EXPECT_EQ(state.images[std::size_t(p)][emu::OUTPUT_OFFSET], 0x50 + p - 1) << p;
    // The worker still runs and takes the lock for its transactions; the view must not keep it.
    EXPECT_FALSE(g_csLink.HeldByThisThread());
}

// Mended: the processor holds values no page shows (its own data does, in every block), and the
// files the program saved from it were refused when they were loaded ("Read presets file  error!"
// and "Read all presets file error!"). Both files, saved from the processor's own data, load
// without a question and go back to it as they stand: the frames carry the files' bytes.
TEST_F(MainViewFilesOnLink, FilesSavedFromTheProcessorLoadAgainAndGoToItAsTheyStand)
{
    Answer({Path("own")});
    Command(725);
    Answer({Path("own all")});
    Command(726);
    ASSERT_TRUE(SettleUntil([this] { return std::filesystem::exists(Path("own all.TarviAC1")) && Quiet(); }));
    const std::string preset = ReadFile(Path("own.TarviC1"));
    const std::string all = ReadFile(Path("own all.TarviAC1"));
    ASSERT_EQ(preset.size(), PRESET_FILE_SIZE);
    ASSERT_EQ(all.size(), ALL_PRESETS_FILE_SIZE);
    // The processor holds other blocks and roles now: only the loads can bring the files' back.
    m_emulator.Edit([](EmuState& state) {
        for (EmuImage& image : state.images)
            std::fill(image.begin() + std::ptrdiff_t(emu::MUSIC_OFFSET), image.end(), std::uint8_t{0x5A});
        state.roles.fill(0);
    });
    CMessageBoxRecorder boxes;

    // One preset: the current preset takes its music and output blocks.
    constexpr std::size_t kPresetImage = 15;
    Answer({Path("own.TarviC1")});
    Command(723);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(SettleUntil([&] {
        return Quiet() && ImageBytes(m_emulator.State().images[0], emu::MUSIC_OFFSET, emu::IMAGE_SIZE) ==
            FileBytes(preset, kPresetImage, emu::MUSIC_OFFSET, emu::IMAGE_SIZE);
    }));

    // All presets: the six stored presets, the current one and the roles.
    m_emulator.Edit([](EmuState& state) {
        std::fill(state.images[0].begin() + std::ptrdiff_t(emu::MUSIC_OFFSET), state.images[0].end(), std::uint8_t{0x5A});
    });
    constexpr std::size_t kStored = 18;
    constexpr std::size_t kLive = kStored + STORED_PRESETS * emu::IMAGE_SIZE;
    constexpr std::size_t kRoles = kLive + emu::IMAGE_SIZE + 15;
    Answer({Path("own all.TarviAC1")});
    Command(724);
    EXPECT_TRUE(boxes.shown.empty());
    const auto carried = [&] {
        const EmuState state = m_emulator.State();
        bool bSame = ImageBytes(state.images[0], emu::MUSIC_OFFSET, emu::IMAGE_SIZE) ==
            FileBytes(all, kLive, emu::MUSIC_OFFSET, emu::IMAGE_SIZE);
        for (int p = 1; p <= STORED_PRESETS; ++p)
            bSame = bSame && ImageBytes(state.images[std::size_t(p)], emu::MUSIC_OFFSET, emu::IMAGE_SIZE) ==
                FileBytes(all, kStored + std::size_t(p - 1) * emu::IMAGE_SIZE, emu::MUSIC_OFFSET, emu::IMAGE_SIZE);
        return bSame && std::string(state.roles.begin(), state.roles.end()) == all.substr(kRoles, OUTPUT_CHANNELS);
    };
    EXPECT_TRUE(SettleUntil([&] { return Quiet() && carried(); }));
    EXPECT_FALSE(g_csLink.HeldByThisThread());
}

// A preset file cut short, on a link, is refused with the message of a file that cannot be read:
// nothing is queued or sent, the processor, the PC's copy and the data stay as they were.
TEST_F(MainViewFilesOnLink, ADamagedPresetFileSendsNothing)
{
    struct Kind {
        std::function<int()> load;
        std::string file;
        const char* szEnglish;
    };
    // The signature as the archive writes it, then 0xFF to a byte short of the kind's size.
    const auto damaged = [](const char* szSignature, std::size_t nSize) {
        const std::string strSignature = char(std::strlen(szSignature)) + std::string(szSignature);
        return strSignature + std::string(nSize - 1 - strSignature.size(), '\xFF');
    };
    const Kind kinds[] = {
        {[&] { return m_pView->LoadPresetFile(); }, damaged(g_strPresetSig, PRESET_FILE_SIZE), "Read presets file  error!"},
        {[&] { return m_pView->LoadAllPresetsFile(); }, damaged(g_strAllPresetSig, ALL_PRESETS_FILE_SIZE),
         "Read all presets file error!"},
    };
    CMessageBoxRecorder boxes;
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.szEnglish);
        ASSERT_TRUE(WriteFileReplacing(Path("damaged.data"), kind.file));
        const EmuState processor = m_emulator.State();
        const DeviceStateSnapshot before = DeviceStateSnapshot::Take();
        const std::string fields = PackedData(Data());
        boxes.shown.clear();
        m_emulator.ClearLog();
        Answer({Path("damaged.data")});
        EXPECT_EQ(kind.load(), 0);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, kind.szEnglish);
        EXPECT_EQ(g_bTransferring, 0);
        ExpectNothingSent(processor, before);
        EXPECT_TRUE(PackedData(Data()) == fields);
        EXPECT_FALSE(g_csLink.HeldByThisThread());
    }
}

// Mended: a fifo chosen as a file froze the window until another program opened it for writing.
// A fifo, a socket or a device node chosen through the window's commands for any kind is refused
// at once with the kind's message, nothing reaches the processor, and the window goes on answering.
TEST_F(MainViewFilesOnLink, AFifoASocketOrADeviceChosenIsRefusedAtOnceAndTheWindowStaysLive)
{
    struct Kind {
        std::function<void()> command;
        const char* szEnglish;
    };
    const Kind kinds[] = {
        {[this] { Command(723); }, "Read presets file  error!"},
        {[this] { Command(724); }, "Read all presets file error!"},
        {[this] { SendCommandToParent(m_pView->m_pageOutput->GetDlgItem(OutputDlgIds::IDC_LOAD_MAP)); },
         "Read output map error!"},
    };
    const CFilesNoLoadTakes chosen(m_strFolder);
    const EmuState processor = m_emulator.State();
    const DeviceStateSnapshot before = DeviceStateSnapshot::Take();
    CMessageBoxRecorder boxes;
    m_emulator.ClearLog();
    for (const Kind& kind : kinds) {
        for (const ChosenFile& file : chosen.NotRegular()) {
            SCOPED_TRACE(std::string(kind.szEnglish) + " " + file.strWhat);
            boxes.shown.clear();
            Answer({file.strPath});
            EXPECT_TRUE(chosen.Returns(kind.command));
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown[0].text, kind.szEnglish);
            EXPECT_EQ(g_bTransferring, 0);
        }
    }
    // The window answers its page buttons.
    SendCommandToParent(m_pView->GetDlgItem(IDC_PAGE_LEVEL));
    PumpPendingEvents();
    EXPECT_TRUE(m_pView->m_pageLevel->IsShown());
    ExpectNothingSent(processor, before);
}

// A file of the right signature and length loads whatever values it holds: with every byte after
// the signature 0xFF, both kinds load without a question, the processor takes the bytes as the
// PC holds them, and the pages show the values at their bounds.
TEST_F(MainViewFilesOnLink, AFileOfNothingButFFLoadsAndThePagesShowItsValuesAtTheirBounds)
{
    // The signature as the archive writes it, then 0xFF to the kind's size.
    const auto filled = [](const char* szSignature, std::size_t nSize) {
        const std::string strSignature = char(std::strlen(szSignature)) + std::string(szSignature);
        return strSignature + std::string(nSize - strSignature.size(), '\xFF');
    };
    const std::string ff(emu::IMAGE_SIZE, '\xFF');
    const auto shownAtTheBounds = [this] {
        COutputDlg& page = *m_pView->m_pageOutput;
        EXPECT_EQ(Item<CNumEdit>(*page.GetStrip(0), OutRoute_DlgIds::IDC_LEVEL_EDIT)->GetText(), "OFF");
        EXPECT_EQ(Item<CNumEdit>(page, OutputDlgIds::IDC_HPF_FREQ)->GetText(), "20000Hz");
        EXPECT_EQ(Item<CNumEdit>(page, OutputDlgIds::IDC_FREQ_EDIT)->GetText(), "20");
        EXPECT_EQ(Item<CNumEdit>(page, OutputDlgIds::IDC_GAIN_EDIT)->GetText(), "-12.0");
    };
    CMessageBoxRecorder boxes;

    ASSERT_TRUE(WriteFileReplacing(Path("ff.TarviC1"), filled(g_strPresetSig, PRESET_FILE_SIZE)));
    Answer({Path("ff.TarviC1")});
    ASSERT_EQ(m_pView->LoadPresetFile(), 1);
    EXPECT_TRUE(boxes.shown.empty());
    shownAtTheBounds();
    // The music blocks go as they stand; the outputs' crossover slopes come down to the two the
    // outputs have.
    EXPECT_TRUE(SettleUntil([&] {
        return Quiet() && ImageBytes(m_emulator.State().images[0], emu::MUSIC_OFFSET, emu::OUTPUT_OFFSET) ==
            ff.substr(emu::MUSIC_OFFSET, emu::OUTPUT_OFFSET - emu::MUSIC_OFFSET);
    }));

    ASSERT_TRUE(WriteFileReplacing(Path("ff.TarviAC1"), filled(g_strAllPresetSig, ALL_PRESETS_FILE_SIZE)));
    Answer({Path("ff.TarviAC1")});
    ASSERT_EQ(m_pView->LoadAllPresetsFile(), 1);
    EXPECT_TRUE(boxes.shown.empty());
    // Each page in turn shows the values; the volume, read as the signed -1, at the bottom.
    for (const int nPage : {0, 2, 1}) {
        m_pView->ShowPage(nPage, 1);
        PumpPendingEvents();
    }
    shownAtTheBounds();
    EXPECT_EQ(Item<CNumEdit>(*m_pView->m_pageOutput, OutputDlgIds::IDC_MASTER_EDIT)->GetText(), "OFF");
    EXPECT_TRUE(SettleUntil([&] {
        const EmuState state = m_emulator.State();
        bool bStored = true;
        for (int p = 1; p <= STORED_PRESETS; ++p)
            bStored = bStored && ImageBytes(state.images[std::size_t(p)], emu::MUSIC_OFFSET, emu::IMAGE_SIZE) ==
                ff.substr(emu::MUSIC_OFFSET);
        return Quiet() && bStored;
    }));
    EXPECT_FALSE(g_csLink.HeldByThisThread());
}

// A loaded preset goes to the processor muted: master off, the live name, its fourteen blocks,
// master back on; the live name the load marked follows the batch. An all-presets file: master
// off, the roles, the live blocks, each stored preset's name and blocks, the input, master on,
// then the marked live name. Each load runs a few times, so the batch meets the link at several
// points of its passes.
TEST_F(MainViewFilesOnLink, LoadedFilesSendTheirBatchThenTheMarkedName)
{
    Answer({Path("current"), Path("all")});
    ASSERT_EQ(m_pView->SavePresetFile(), 1);
    ASSERT_EQ(m_pView->ChooseAllPresetsFile(), 1);
    ASSERT_EQ(m_pView->SaveAllPresetsFile(), 1);
    const std::string strMasterBack = g_masterSettings.Get().m_byMasterOn ? "master on" : "master off";
    for (int nRun = 0; nRun < 4; ++nRun) {
        SCOPED_TRACE(nRun);
        ASSERT_TRUE(SettleUntil([this] { return Quiet(); }));
        m_emulator.ClearLog();
        Answer({Path("current.TarviC1")});
        ASSERT_EQ(m_pView->LoadPresetFile(), 1);
        std::vector<std::string> expected{"master off", "name 0 current"};
        AppendBlockWrites(expected, 0);
        expected.insert(expected.end(), {strMasterBack, "name 0 current"});
        EXPECT_EQ(WaitReceived(expected.size()), expected);

        m_emulator.ClearLog();
        Answer({Path("all.TarviAC1")});
        ASSERT_EQ(m_pView->LoadAllPresetsFile(), 1);
        expected = {"master off", "roles"};
        AppendBlockWrites(expected, 0);
        {
            std::lock_guard lock(g_csLink);
            for (int p = 1; p <= STORED_PRESETS; ++p) {
                expected.push_back(NameLabel(p, g_devImages[p - 1].m_szName));
                AppendBlockWrites(expected, p);
            }
            expected.insert(expected.end(), {"input", strMasterBack, NameLabel(0, g_liveImage.m_szName)});
        }
        EXPECT_EQ(WaitReceived(expected.size()), expected);
    }
}

// A preset loaded while the output map is locked: an output with a role becomes the current one;
// with no role anywhere the map is unlocked. An all-presets file brings its own roles and unlocks.
TEST_F(MainViewFiles, ALoadWithTheOutputMapLockedKeepsAnOutputWithARole)
{
    Answer({Path("p"), Path("a")});
    ASSERT_EQ(m_pView->SavePresetFile(), 1);
    ASSERT_EQ(m_pView->ChooseAllPresetsFile(), 1);
    ASSERT_EQ(m_pView->SaveAllPresetsFile(), 1);
    struct Case {
        const char* name;
        BYTE byRoleOf2;
        int nCurrentAfter;
        int bLockedAfter;
    };
    for (const Case& c : {Case{"output 3 has a role", 3, 2, 1}, Case{"no role anywhere", 0, 0, 0}}) {
        SCOPED_TRACE(c.name);
        std::memset(g_roleStates.m_byOutRole, 0, sizeof g_roleStates.m_byOutRole);
        g_roleStates.m_byOutRole[2] = c.byRoleOf2;
        g_nCurOutput = 0;
        g_bOutMapLocked = 1;
        Answer({Path("p.TarviC1")});
        ASSERT_EQ(m_pView->LoadPresetFile(), 1);
        EXPECT_EQ(g_nCurOutput, c.nCurrentAfter);
        EXPECT_EQ(g_bOutMapLocked, c.bLockedAfter);
    }
    g_bOutMapLocked = 1;
    Answer({Path("a.TarviAC1")});
    ASSERT_EQ(m_pView->LoadAllPresetsFile(), 1);
    EXPECT_EQ(g_bOutMapLocked, 0);
    EXPECT_EQ(std::memcmp(g_roleStates.m_byOutRole, g_byDevRoles, sizeof g_byDevRoles), 0);
}

// The settings folder takes no file (a file in its place, as a read-only disk would refuse it):
// the program works, and the folders chosen stay for the session.
class MainViewFilesUnstored : public MainViewFiles {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(WriteFileReplacing(ConfigFolder() + "/tarvi", "a file where the settings folder would be"));
        Open(false);
    }
};

TEST_F(MainViewFilesUnstored, TheFoldersChosenAreKeptForTheSession)
{
    const std::string strPresets = Path("presets");
    const std::string strMaps = Path("maps");
    const std::string strFirmware = Path("firmware");
    for (const std::string& strFolder : {strPresets, strMaps, strFirmware})
        std::filesystem::create_directories(strFolder);
    Answer({strPresets + "/a", strMaps + "/m", strFirmware + "/new.bin"});
    ASSERT_EQ(m_pView->SavePresetFile(), 1);
    ASSERT_EQ(m_pView->SaveOutputMapFile(), 1);
    ASSERT_EQ(m_pView->ChooseFirmwareFile(), 1);
    EXPECT_FALSE(Settings().Flush());

    Answer({std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt});
    m_pView->LoadPresetFile();
    m_pView->SaveOutputMapFile();
    m_pView->LoadAllPresetsFile();
    m_pView->SavePresetFile();
    m_pView->ChooseFirmwareFile();
    EXPECT_EQ(m_starts, (std::vector<std::string>{strPresets + "/", strMaps + "/", Documents() + "/", strPresets + "/",
                                                   strFirmware + "/"}));
}
