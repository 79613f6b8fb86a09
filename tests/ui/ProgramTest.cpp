// The program as a whole: the server switches, a normal start and a termination signal, with
// and without a modal dialog open; and the pieces of start-up that decide them (the switch scan,
// the splash window).
#include <gtest/gtest.h>
#include <signal.h>
#include <wx/debug.h>
#include <wx/image.h>
#include <wx/log.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/HalvekModule.h"
#include "app/Splash.h"
#include "app/ToolkitDiagnostics.h"
#include "app/ViewIds.h"
#include "controls/TemplateItems.h"
#include "platform/SettingsStore.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/WaitBound.h"
#include "tests/ui/ManualTimerClock.h"
#include "tests/ui/UiTestUtil.h"

namespace {
constexpr char kShownLine[] = "Main window shown";
constexpr char kPolledLine[] = "Processor: meters polled";
// Up while a new link reads the processor back, holding the main window, which takes no click.
// The processor's line says only that the link has polled for a while: the window thread of a
// busy machine can trail it by longer, so a test that clicks waits for this window to go.
constexpr char kTransferWindow[] = "Data transmission";
constexpr int kViewTemplate = 101;  // the main view's
constexpr int kExitPromptTemplate = 719;
constexpr int kExitPromptNo = 2790;

// One step of the way to a modal window from outside: a click on a control of the main view,
// or keys pressed; then the window that shows, by its title.
struct WayStep {
    int nClickId;  // 0: press the keys
    const char* szKeys;
    const char* szShows;
};

// The centre of a template's item, in pixels of the window made from the template.
wxPoint ItemCentre(int nTemplate, int nId)
{
    CTemplateItems items(nTemplate);
    items.UseTemplateFont();
    const wxRect rc = items.ItemRect(nId);
    return {rc.x + rc.width / 2, rc.y + rc.height / 2};
}

bool TakeStep(pid_t pid, const WayStep& step)
{
    if (step.nClickId != 0) {
        const wxPoint centre = ItemCentre(kViewTemplate, step.nClickId);
        if (!ClickInWindowOf(pid, centre.x, centre.y))
            return false;
    } else if (!PressKeys(step.szKeys)) {
        return false;
    }
    return WaitForWindowOf(pid, step.szShows, kWaitBound);
}

std::string FileText(const std::string& strPath)
{
    std::ifstream file(strPath);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

bool HasXdotool()
{
    return std::system("command -v xdotool >/dev/null") == 0;
}
}  // namespace

TEST(CommandLine, ServerSwitchesAreTheWholeRestAfterADashOrSlash)
{
    using Switch = CHalvekModule::Switch;
    struct Case {
        const char* szCmdLine;
        Switch expected;
    };
    const Case cases[] = {
        {"", Switch::None},
        {"/RegServer", Switch::RegServer},
        {"-regserver", Switch::RegServer},
        {"-UnregServer", Switch::UnregServer},
        {"/UNREGSERVER", Switch::UnregServer},
        {"file.TarviC1 /RegServer", Switch::RegServer},
        {"-RegServer extra", Switch::None},
        {"/Reg-RegServer", Switch::RegServer},
        {"RegServer", Switch::None},
        {"-Embedding", Switch::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CHalvekModule::ScanCommandLine(c.szCmdLine), c.expected) << "\"" << c.szCmdLine << "\"";
    EXPECT_STREQ(CHalvekModule::FindOneOf("ab/cd", "-/"), "cd");
    EXPECT_EQ(CHalvekModule::FindOneOf("abcd", "-/"), nullptr);
}

TEST(Program, ServerSwitchesEndItWithoutAWindow)
{
    for (const char* szSwitch : {"-RegServer", "/UnregServer"}) {
        SCOPED_TRACE(szSwitch);
        CProgramRun program(TARVI_PROGRAM, {szSwitch});
        ASSERT_TRUE(program.Started());
        EXPECT_EQ(program.WaitForExit(kWaitBound), 0);
        EXPECT_EQ(program.Output().find(kShownLine), std::string::npos) << program.Output();
    }
}

TEST(Program, StartsWithOtherTextAfterASwitchAndEndsCleanlyOnATerminationSignal)
{
    CProgramRun program(TARVI_PROGRAM, {"-RegServer", "extra"});
    ASSERT_TRUE(program.WaitForLine(kShownLine, kWaitBound)) << program.Output();
    program.Signal(SIGTERM);
    EXPECT_EQ(program.WaitForExit(kWaitBound), 0) << program.Output();
}

// Connected, nothing but the closing link may wake the main loop, and the window still goes. The
// program runs on a network of its own (a namespace), where the emulated processor answers at
// its factory address, so the program finds, pings and connects to it as to a real one. Here and
// below each case is a test of its own that starts the program once: a test then takes a few wait
// bounds at most, however slowly a sanitizer build starts on a busy machine.
struct SignalCase {
    int nSignal;
    const char* szName;
};
void PrintTo(const SignalCase& c, std::ostream* pOut) { *pOut << c.szName; }

class ProgramWhileConnected : public testing::TestWithParam<SignalCase> {};

TEST_P(ProgramWhileConnected, EndsOnATerminationSignal)
{
    const std::string strUnshare = NetworkNamespaceRunner();
    if (strUnshare.empty())
        GTEST_SKIP() << "this machine lets no network namespace be made";
    CProgramRun program(strUnshare, {"-rn", TARVI_PROCESSOR_ON_NETWORK, TARVI_PROGRAM});
    ASSERT_TRUE(program.WaitForLine(kPolledLine, kWaitBound)) << program.Output().substr(0, 2000);
    program.Signal(GetParam().nSignal);
    EXPECT_EQ(program.WaitForExit(kWaitBound), 0);
}

INSTANTIATE_TEST_SUITE_P(Each, ProgramWhileConnected,
                         testing::Values(SignalCase{SIGTERM, "SIGTERM"}, SignalCase{SIGHUP, "SIGHUP"},
                                         SignalCase{SIGINT, "SIGINT"}),
                         [](const testing::TestParamInfo<SignalCase>& info) { return std::string(info.param.szName); });

// A modal loop runs on the stack of the handler that opened it: the signal ends it as its own close
// would, and only then does the window close, the settings file as it was.
struct ModalCase {
    const char* szName;
    std::vector<WayStep> way;
};
void PrintTo(const ModalCase& c, std::ostream* pOut) { *pOut << c.szName; }

class ProgramWithAModalWindowOpen : public testing::TestWithParam<ModalCase> {};

TEST_P(ProgramWithAModalWindowOpen, EndsOnATerminationSignal)
{
    if (!HasXdotool())
        GTEST_SKIP() << "xdotool is not installed";
    CProgramRun program(TARVI_PROGRAM, {});
    ASSERT_TRUE(program.WaitForLine(kShownLine, kWaitBound)) << program.Output();
    for (const WayStep& step : GetParam().way)
        ASSERT_TRUE(TakeStep(program.Pid(), step)) << step.szShows;
    const std::string strSettings = FileText(CFileSettingsStore::DefaultPath());
    ASSERT_NE(strSettings.find("Line_Set"), std::string::npos) << strSettings;
    program.Signal(SIGTERM);
    EXPECT_EQ(program.WaitForExit(kWaitBound), 0) << program.Output();
    EXPECT_EQ(FileText(CFileSettingsStore::DefaultPath()), strSettings);
}

INSTANTIATE_TEST_SUITE_P(
    Each, ProgramWithAModalWindowOpen,
    testing::Values(ModalCase{"ExitPrompt", {{IDC_CLOSE, "", "Prompting"}}},
                    ModalCase{"MessageBox", {{IDC_TOOLS_MENU, "", "tarvi"}, {0, "Down Down Down Down Return", "Help"}}},
                    ModalCase{"SystemDialog", {{IDC_SYSTEM, "", "System"}}},
                    ModalCase{"AdvancedDialog", {{IDC_TOOLS_MENU, "", "tarvi"}, {0, "Down Down Return", "Advanced Setting"}}},
                    ModalCase{"FileChooser", {{IDC_PRESET_MENU, "", "tarvi"}, {0, "Down Return", "Open"}}},
                    ModalCase{"FileChooserOfTheExitPromptsYes", {{IDC_CLOSE, "", "Prompting"}, {0, "Return", "Save As"}}},
                    ModalCase{"PopUpMenu", {{IDC_TOOLS_MENU, "", "tarvi"}}}),
    [](const testing::TestParamInfo<ModalCase>& info) { return std::string(info.param.szName); });

// The stored-preset manager needs the processor.
TEST(Program, EndsOnATerminationSignalWithTheStoredPresetManagerOpen)
{
    const std::string strUnshare = NetworkNamespaceRunner();
    if (strUnshare.empty() || !HasXdotool())
        GTEST_SKIP() << "this machine lets no network namespace be made, or has no xdotool";
    CProgramRun program(strUnshare, {"-rn", TARVI_PROCESSOR_ON_NETWORK, TARVI_PROGRAM});
    ASSERT_TRUE(program.WaitForLine(kPolledLine, kWaitBound)) << program.Output().substr(0, 2000);
    const pid_t pid = ChildOf(program.Pid());
    ASSERT_TRUE(WaitForNoWindowOf(pid, kTransferWindow, kWaitBound));
    ASSERT_TRUE(TakeStep(pid, {IDC_PRESET_MENU, "", "tarvi"}));
    ASSERT_TRUE(TakeStep(pid, {0, "Down Return", "Load Machine Preset"}));
    program.Signal(SIGTERM);
    EXPECT_EQ(program.WaitForExit(kWaitBound), 0);
}

// A settings file edited by hand ("=1") or damaged: the program starts with what it can read,
// without the toolkit's assertion box, which would hold the start until a click.
TEST(Program, StartsWithADamagedSettingsFile)
{
    const std::string strPath = CFileSettingsStore::DefaultPath();
    const bool bHadFile = std::filesystem::exists(strPath);
    const std::string strBefore = FileText(strPath);
    std::string strDamaged = "[Software/Tarvi_1.exe/Line_Set]\nLine_Set=1\n=1\n";
    for (int i = 0; i < 2048; ++i)
        strDamaged += static_cast<char>((i * 131 + 7) % 256);
    std::filesystem::create_directories(std::filesystem::path(strPath).parent_path());
    std::ofstream(strPath, std::ios::binary) << strDamaged;
    {
        CProgramRun program(TARVI_PROGRAM, {});
        EXPECT_TRUE(program.WaitForLine(kShownLine, kWaitBound)) << program.Output();
        program.Signal(SIGTERM);
        EXPECT_EQ(program.WaitForExit(kWaitBound), 0) << program.Output();
        EXPECT_EQ(program.Output().find("assert"), std::string::npos) << program.Output();
    }
    CFileSettingsStore later(strPath);
    EXPECT_EQ(later.ReadString("Software/Tarvi_1.exe/Line_Set", "Line_Set"), "1");
    if (bHadFile)
        std::ofstream(strPath, std::ios::binary) << strBefore;
    else
        std::filesystem::remove(strPath);
}

// A settings folder that takes no file (on a read-only disk; here a file in its place, as root
// writes into a read-only folder): the program ends with 0, closed after a dialog has shown: by its
// close button with No to the exit question, on a link or not, or by a termination signal while
// the question shows.
struct NoFolderCase {
    const char* szName;
    bool bLinked;
    bool bAnswersNo;  // else a termination signal ends it while the question shows
};
void PrintTo(const NoFolderCase& c, std::ostream* pOut) { *pOut << c.szName; }

class ProgramWhereTheSettingsFolderTakesNoFile : public testing::TestWithParam<NoFolderCase> {};

TEST_P(ProgramWhereTheSettingsFolderTakesNoFile, EndsCleanly)
{
    const NoFolderCase& c = GetParam();
    const std::string strUnshare = NetworkNamespaceRunner();
    if (!HasXdotool() || (c.bLinked && strUnshare.empty()))
        GTEST_SKIP() << "xdotool is not installed, or this machine lets no network namespace be made";
    const std::filesystem::path folder = std::filesystem::path(CFileSettingsStore::DefaultPath()).parent_path();
    std::filesystem::remove_all(folder);
    std::ofstream(folder) << "a file where the settings folder would be";
    CProgramRun program(c.bLinked ? strUnshare : std::string(TARVI_PROGRAM),
                        c.bLinked ? std::vector<std::string>{"-rn", TARVI_PROCESSOR_ON_NETWORK, TARVI_PROGRAM}
                                  : std::vector<std::string>{});
    ASSERT_TRUE(program.WaitForLine(c.bLinked ? kPolledLine : kShownLine, kWaitBound))
        << program.Output().substr(0, 2000);
    const pid_t pid = c.bLinked ? ChildOf(program.Pid()) : program.Pid();
    ASSERT_TRUE(WaitForNoWindowOf(pid, kTransferWindow, kWaitBound));
    ASSERT_TRUE(TakeStep(pid, {IDC_CLOSE, "", "Prompting"}));
    if (c.bAnswersNo) {
        const wxPoint no = ItemCentre(kExitPromptTemplate, kExitPromptNo);
        ASSERT_TRUE(ClickInWindowNamed(pid, "Prompting", no.x, no.y));
    } else {
        program.Signal(SIGTERM);
    }
    const std::string strOutput = program.Output();
    EXPECT_EQ(program.WaitForExit(kWaitBound), 0) << program.Output().substr(strOutput.size());
    EXPECT_EQ(FileText(folder), "a file where the settings folder would be");
}

INSTANTIATE_TEST_SUITE_P(Each, ProgramWhereTheSettingsFolderTakesNoFile,
                         testing::Values(NoFolderCase{"NoNotLinked", false, true}, NoFolderCase{"NoLinked", true, true},
                                         NoFolderCase{"ATerminationSignal", false, false}),
                         [](const testing::TestParamInfo<NoFolderCase>& info) { return std::string(info.param.szName); });

// The toolkit's window hands its key and focus events to the widget that holds its focus: that is
// never one of a page that was never shown. A box closes, the preset pop-up opens offline, keys go
// to the main window; the System dialog opening last shows that everything before was handled.
TEST(Program, SendsNoEventToAWidgetNotShown)
{
    if (!HasXdotool())
        GTEST_SKIP() << "xdotool is not installed";
    const WayStep way[] = {
        {IDC_TOOLS_MENU, "", "tarvi"},
        {0, "Down Down Down Down Return", "Help"},
        {0, "Return Escape Tab", "Tarvi"},
        {IDC_PRESET_MENU, "", "tarvi"},
        {0, "Escape", "Tarvi"},
        {0, "Escape Tab", "Tarvi"},
        {IDC_SYSTEM, "", "System"},
    };
    CProgramRun program(TARVI_PROGRAM, {});
    ASSERT_TRUE(program.WaitForLine(kShownLine, kWaitBound)) << program.Output();
    for (const WayStep& step : way)
        ASSERT_TRUE(TakeStep(program.Pid(), step)) << step.szShows;
    program.Signal(SIGTERM);
    EXPECT_EQ(program.WaitForExit(kWaitBound), 0);
    EXPECT_EQ(program.Output().find("Gtk-CRITICAL"), std::string::npos) << program.Output();
}

// What a release build does with the toolkit's own diagnostics: its debug lines are not written,
// and a failed assertion is a line on stderr where it would open a box that waits for a click.
TEST(ToolkitDiagnostics, KeptFromUsersTheDebugLinesAreNotWrittenAndAnAssertionIsALine)
{
    const wxAssertHandler_t previousHandler = wxSetAssertHandler(nullptr);
    wxSetAssertHandler(previousHandler);
    const wxLogLevel previousLevel = wxLog::GetLogLevel();
    testing::internal::CaptureStderr();
    wxLogDebug("a debug line before");
    KeepToolkitDiagnosticsFromUsers();
    wxLogDebug("a debug line after");
    wxFAIL_MSG("a check that fails");
    const std::string strErr = testing::internal::GetCapturedStderr();
    wxSetAssertHandler(previousHandler);
    wxLog::SetLogLevel(previousLevel);
    EXPECT_NE(strErr.find("a debug line before"), std::string::npos) << strErr;
    EXPECT_EQ(strErr.find("a debug line after"), std::string::npos) << strErr;
    EXPECT_NE(strErr.find("a check that fails"), std::string::npos) << strErr;
}

TEST(Splash, ShowsAPictureFileOnlyWhenEnabledAndHidesOnAKeyOrAtItsTimeOut)
{
    const std::string strFile = ConfigFolder() + "/splash.png";
    wxImage picture(120, 60);
    picture.SetRGB(wxRect(0, 0, 120, 60), 13, 133, 138);
    wxImage::AddHandler(new wxPNGHandler);
    ASSERT_TRUE(picture.SaveFile(strFile, wxBITMAP_TYPE_PNG));
    // Its time-out passes only when the test lets it: a slow settle below must not end it.
    CManualTimerClock clock;

    CSplashWnd::EnableSplashScreen(false);
    EXPECT_FALSE(CSplashWnd::ShowSplashScreen(5000, strFile, nullptr));
    CSplashWnd::EnableSplashScreen(true);
    EXPECT_FALSE(CSplashWnd::ShowSplashScreen(5000, "", nullptr));
    EXPECT_FALSE(CSplashWnd::ShowSplashScreen(5000, ConfigFolder() + "/missing.png", nullptr));
    ASSERT_TRUE(CSplashWnd::ShowSplashScreen(5000, strFile, nullptr));
    EXPECT_FALSE(CSplashWnd::ShowSplashScreen(5000, strFile, nullptr));
    ASSERT_NE(CSplashWnd::GetInstance(), nullptr);
    EXPECT_TRUE(SettleUntil([] { return CSplashWnd::GetInstance()->GetClientSize() == wxSize(120, 60); }))
        << CSplashWnd::GetInstance()->GetClientSize().x;

    EXPECT_FALSE(CSplashWnd::PreTranslateAppMessage(wxMouseEvent(wxEVT_MOTION)));
    EXPECT_TRUE(CSplashWnd::PreTranslateAppMessage(wxKeyEvent(wxEVT_KEY_DOWN)));
    EXPECT_EQ(CSplashWnd::GetInstance(), nullptr);
    EXPECT_FALSE(CSplashWnd::PreTranslateAppMessage(wxKeyEvent(wxEVT_KEY_DOWN)));

    ASSERT_TRUE(CSplashWnd::ShowSplashScreen(5000, strFile, nullptr));
    clock.Advance(4999);
    EXPECT_NE(CSplashWnd::GetInstance(), nullptr);
    clock.Advance(1);
    EXPECT_EQ(CSplashWnd::GetInstance(), nullptr);
    wxTheApp->ProcessIdle();
}
