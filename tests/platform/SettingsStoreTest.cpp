#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/SettingsStore.h"
#include "tests/support/TestEnvironment.h"

namespace {
enum class StoreKind { Memory, File };

class SettingsStoreTest : public testing::TestWithParam<StoreKind> {
protected:
    std::unique_ptr<ISettingsStore> MakeStore()
    {
        if (GetParam() == StoreKind::Memory)
            return std::make_unique<CMemorySettingsStore>();
        // A file of each test's own, so the tests hold when the whole binary runs in one process.
        std::string strTest = testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(strTest.begin(), strTest.end(), '/', '-');
        return std::make_unique<CFileSettingsStore>(ConfigFolder() + "/" + strTest + "/settings.ini");
    }
};
}  // namespace

TEST(SettingsNumber, ANumberIsBroughtIntoItsRangeAndATextThatIsNoNumberGivesNothing)
{
    struct Case {
        const char* szText;
        std::optional<int> expected;
    };
    // In the range -1 to 100.
    const Case cases[] = {
        {"3", 3},
        {"-1", -1},
        {"100", 100},
        {"101", 100},
        {"-2", -1},
        {"2147483647", 100},
        {"-2147483648", -1},
        {"99999999999999999999999", 100},
        {"-99999999999999999999999", -1},
        {"0", 0},
        {"007", 7},
        {"", std::nullopt},
        {"lots", std::nullopt},
        {"5x", std::nullopt},
        {" 5", std::nullopt},
        {"-", std::nullopt},
        {"1.5", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SettingsNumber(c.szText, -1, 100), c.expected) << "\"" << c.szText << "\"";
}

TEST_P(SettingsStoreTest, ValuesRoundTripIncludingNamesThatAreDevicePaths)
{
    auto store = MakeStore();
    EXPECT_FALSE(store->ReadString("Software/Tarvi_1.exe/PC_File", "File_Path"));
    EXPECT_TRUE(store->WriteString("Software/Tarvi_1.exe/PC_File", "File_Path", "/home/u/presets"));
    EXPECT_TRUE(store->WriteString("Software/Tarvi.exe/USB", "/dev/hidraw3", "0"));
    EXPECT_TRUE(store->WriteString("Software/Tarvi.exe/USB", "/dev/hidraw4", "0"));
    EXPECT_EQ(store->ReadString("Software/Tarvi_1.exe/PC_File", "File_Path"), "/home/u/presets");

    auto names = store->ValueNames("Software/Tarvi.exe/USB");
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"/dev/hidraw3", "/dev/hidraw4"}));

    EXPECT_TRUE(store->DeleteValue("Software/Tarvi.exe/USB", "/dev/hidraw3"));
    EXPECT_FALSE(store->DeleteValue("Software/Tarvi.exe/USB", "/dev/hidraw3"));
    EXPECT_EQ(store->ValueNames("Software/Tarvi.exe/USB"), std::vector<std::string>{"/dev/hidraw4"});
}

TEST_P(SettingsStoreTest, AKeyExistsOnceCreatedOrWrittenAndOutlivesItsValues)
{
    const char kUsb[] = "Software/Tarvi.exe/USB";
    auto store = MakeStore();
    EXPECT_FALSE(store->HasKey(kUsb));
    EXPECT_TRUE(store->CreateKey(kUsb));
    EXPECT_TRUE(store->HasKey(kUsb));
    EXPECT_TRUE(store->ValueNames(kUsb).empty());
    EXPECT_TRUE(store->CreateKey(kUsb));  // a second time changes nothing
    EXPECT_TRUE(store->ValueNames(kUsb).empty());

    EXPECT_TRUE(store->WriteString("Software/Tarvi_1.exe/PC_File", "File_Path", "/tmp"));
    EXPECT_TRUE(store->HasKey("Software/Tarvi_1.exe/PC_File"));
    EXPECT_TRUE(store->DeleteValue("Software/Tarvi_1.exe/PC_File", "File_Path"));
    EXPECT_TRUE(store->HasKey("Software/Tarvi_1.exe/PC_File"));
    EXPECT_FALSE(store->HasKey("Software/Tarvi_1.exe/Line_Set"));
}

INSTANTIATE_TEST_SUITE_P(Stores, SettingsStoreTest, testing::Values(StoreKind::Memory, StoreKind::File),
                         [](const auto& info) { return info.param == StoreKind::Memory ? "Memory" : "File"; });

// Running copies share the file: what one writes and flushes, the other sees after Reload.
TEST(FileSettingsStore, ACopyReloadsWhatAnotherFlushed)
{
    EXPECT_EQ(CFileSettingsStore::DefaultPath(), ConfigFolder() + "/tarvi/settings.ini");
    const std::string path = ConfigFolder() + "/shared/settings.ini";
    CFileSettingsStore first(path), second(path);
    first.WriteString("Software/Tarvi.exe/USB", "/dev/hidraw0", "0");
    ASSERT_TRUE(first.Flush());
    EXPECT_FALSE(second.ReadString("Software/Tarvi.exe/USB", "/dev/hidraw0"));
    second.Reload();
    EXPECT_EQ(second.ReadString("Software/Tarvi.exe/USB", "/dev/hidraw0"), "0");
}

// An empty key is written to the file: a copy started later finds it.
TEST(FileSettingsStore, AnEmptyKeyIsStored)
{
    const std::string path = ConfigFolder() + "/empty-key/settings.ini";
    {
        CFileSettingsStore store(path);
        ASSERT_TRUE(store.CreateKey("Software/Tarvi.exe/USB"));
        ASSERT_TRUE(store.Flush());
    }
    CFileSettingsStore later(path);
    EXPECT_TRUE(later.HasKey("Software/Tarvi.exe/USB"));
    EXPECT_TRUE(later.ValueNames("Software/Tarvi.exe/USB").empty());
}

namespace {
void WriteFile(const std::string& path, const std::string& bytes)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::string RandomBytes(unsigned nSeed, std::size_t nCount)
{
    std::mt19937 random(nSeed);
    std::string bytes(nCount, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random() & 0xFF);
    return bytes;
}

// Without an application the toolkit reports a failed assertion on stderr, naming the config's
// source file (a program shows it in a box that stops the start).
std::unique_ptr<CFileSettingsStore> OpenQuietly(const std::string& path)
{
    testing::internal::CaptureStderr();
    auto store = std::make_unique<CFileSettingsStore>(path);
    const std::string strErr = testing::internal::GetCapturedStderr();
    EXPECT_EQ(strErr.find("fileconf"), std::string::npos) << strErr;
    return store;
}

constexpr char kPcFile[] = "Software/Tarvi_1.exe/PC_File";

// Folders that take no file: a file in the folder's place; a file whose temporary copy would get
// too long a name.
struct UnwritableCase {
    const char* szName;
    std::string path;
    std::string text;  // the file's text before; nothing: no file
};

std::vector<UnwritableCase> UnwritableCases()
{
    const std::string strInPlace = ConfigFolder() + "/in-place";
    WriteFile(strInPlace, "a file where the folder would be");
    return {
        {"a file in the folder's place", strInPlace + "/settings.ini", ""},
        {"a name too long for a temporary file beside it", ConfigFolder() + "/long/" + std::string(250, 's') + ".ini",
         "[Software/Tarvi_1.exe/PC_File]\nFile_Path=/old\nMap_Path=/old\n"},
    };
}
}  // namespace

// A file edited by hand or damaged: the lines that can be read are read, the others left out of
// the file, and the store writes as before.
TEST(FileSettingsStore, ADamagedFileIsReadAsFarAsItCanBe)
{
    const std::string strGood = "[Software/Tarvi_1.exe/PC_File]\nFile_Path=/home/u/预设\nLine_Set=3\n";
    struct Case {
        const char* szName;
        std::string text;
    };
    const Case cases[] = {
        {"a value without a name", "[Software/Tarvi_1.exe/PC_File]\nFile_Path=/home/u/预设\n=1\nLine_Set=3\n"},
        {"names of blanks or a lone backslash",
         "[Software/Tarvi_1.exe/PC_File]\n \t=1\nFile_Path=/home/u/预设\n\\ =2\n\\=3\nLine_Set=3\n"},
        {"a line that is no UTF-8", "[Software/Tarvi_1.exe/PC_File]\nFile_Path=/home/u/预设\n\xFF\xFE\xC0=x\nLine_Set=3\n"},
        {"a group header that is no UTF-8, with its values",
         "[Software/Tarvi_1.exe/PC_File]\nFile_Path=/home/u/预设\nLine_Set=3\n[Gr\xFFoup]\nFile_Path=/other\nLine_Set=4\n"},
        {"a group header without its closing bracket, with its values",
         "[Software/Tarvi_1.exe/PC_File]\nFile_Path=/home/u/预设\nLine_Set=3\n[Other\nFile_Path=/other\n[Next]\nx=1\n"},
        {"lines ended by a carriage return", "[Software/Tarvi_1.exe/PC_File]\rFile_Path=/home/u/预设\r=1\r\nLine_Set=3\r"},
        {"a group written twice, once in other words",
         "[Software/Tarvi_1.exe/PC_File]\nFile_Path=/home/u/预设\n[Other]\nx=1\n[Software//Tarvi_1.exe/PC_File]\nLine_Set=3"},
        {"random bytes between", strGood + RandomBytes(1, 4096) + "\n" + strGood},
        {"random bytes between, another draw", strGood + RandomBytes(2, 4096) + "\n" + strGood},
    };
    int nCase = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szName);
        const std::string path = ConfigFolder() + "/damaged-" + std::to_string(nCase++) + "/settings.ini";
        WriteFile(path, c.text);
        {
            auto store = OpenQuietly(path);
            EXPECT_EQ(store->ReadString(kPcFile, "File_Path"), "/home/u/预设");
            EXPECT_EQ(store->ReadString(kPcFile, "Line_Set"), "3");
            EXPECT_TRUE(store->WriteString(kPcFile, "Ad_Set", "1"));
            EXPECT_TRUE(store->Flush());
        }
        auto later = OpenQuietly(path);
        EXPECT_EQ(later->ReadString(kPcFile, "File_Path"), "/home/u/预设");
        EXPECT_EQ(later->ReadString(kPcFile, "Ad_Set"), "1");
    }
}

// The file cannot be mended where its folder takes no new file (here: the file reached through the
// kernel's folder of the process's open files, where no user, root neither, makes a file): the
// store reads what it can and reports that it stores nothing.
TEST(FileSettingsStore, ADamagedFileThatCannotBeMendedIsReadAndLeftAsItIs)
{
    const std::string path = ConfigFolder() + "/unmended/settings.ini";
    const std::string text = "[Software/Tarvi_1.exe/PC_File]\nFile_Path=/home/u\n=1\n";
    WriteFile(path, text);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    auto store = OpenQuietly("/proc/self/fd/" + std::to_string(fd));
    EXPECT_EQ(store->ReadString(kPcFile, "File_Path"), "/home/u");
    EXPECT_TRUE(store->WriteString(kPcFile, "Line_Set", "3"));
    EXPECT_EQ(store->ReadString(kPcFile, "Line_Set"), "3");
    EXPECT_FALSE(store->Flush());
    EXPECT_EQ(ReadFile(path), text);
    ::close(fd);
}

// A folder that takes no file keeps nothing: what this copy changed stays for the session under
// every Reload, and the file is left as it was.
TEST(FileSettingsStore, WhatCannotBeStoredStaysForTheSession)
{
    for (const UnwritableCase& c : UnwritableCases()) {
        SCOPED_TRACE(c.szName);
        if (!c.text.empty())
            WriteFile(c.path, c.text);
        CFileSettingsStore store(c.path);
        EXPECT_TRUE(store.WriteString(kPcFile, "File_Path", "/chosen"));
        EXPECT_TRUE(store.WriteString(kPcFile, "AllFile_Path", "/first"));
        EXPECT_TRUE(store.WriteString(kPcFile, "AllFile_Path", "/then"));
        store.DeleteValue(kPcFile, "Map_Path");
        EXPECT_TRUE(store.CreateKey("Software/Tarvi.exe/USB"));
        EXPECT_FALSE(store.Flush());
        for (int nReload = 0; nReload < 2; ++nReload) {
            store.Reload();
            EXPECT_EQ(store.ReadString(kPcFile, "File_Path"), "/chosen");
            EXPECT_EQ(store.ReadString(kPcFile, "AllFile_Path"), "/then");
            EXPECT_FALSE(store.ReadString(kPcFile, "Map_Path"));
            EXPECT_TRUE(store.HasKey("Software/Tarvi.exe/USB"));
        }
        EXPECT_EQ(ReadFile(c.path), c.text);
    }
}

// The program's store ends with the process, after the toolkit: a store over a folder that takes no
// file ends without trying once more to store what it holds, so it says nothing through a toolkit
// that may be gone.
TEST(FileSettingsStore, WhatCannotBeStoredIsDroppedWithoutAWordWhenTheStoreEnds)
{
    for (const UnwritableCase& c : UnwritableCases()) {
        SCOPED_TRACE(c.szName);
        if (!c.text.empty())
            WriteFile(c.path, c.text);
        auto store = std::make_unique<CFileSettingsStore>(c.path);
        EXPECT_TRUE(store->WriteString(kPcFile, "File_Path", "/chosen"));
        EXPECT_FALSE(store->Flush());
        testing::internal::CaptureStderr();
        store.reset();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(ReadFile(c.path), c.text);
    }
}

// The file is UTF-8 and a line that is not is left out when it is read: such a value is refused,
// and the value before stays.
TEST(FileSettingsStore, AValueThatIsNoUtf8IsRefusedAndTheOneBeforeKept)
{
    const std::string path = ConfigFolder() + "/no-utf8/settings.ini";
    {
        CFileSettingsStore store(path);
        ASSERT_TRUE(store.WriteString(kPcFile, "File_Path", "/home/u/预设"));
        EXPECT_FALSE(store.WriteString(kPcFile, "File_Path", "/home/u/\xFF\xFE"));
        EXPECT_EQ(store.ReadString(kPcFile, "File_Path"), "/home/u/预设");
        ASSERT_TRUE(store.Flush());
    }
    EXPECT_EQ(CFileSettingsStore(path).ReadString(kPcFile, "File_Path"), "/home/u/预设");
}
