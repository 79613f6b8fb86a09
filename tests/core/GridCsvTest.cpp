// The grid's comma-separated files: the line format, reading files written here and elsewhere,
// and the grid saved and rebuilt through real files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "grid/GridCsv.h"
#include "model/StdAfx.h"
#include "tests/core/RecordingGridHost.h"
#include "tests/support/FilesNoLoadTakes.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/ScopedFlag.h"

namespace fs = std::filesystem;

namespace {
using Lines = std::vector<std::vector<std::string>>;

// Fixture for the tests that touch real files: each test gets a fresh folder under the system temp
// directory, message boxes are recorded in m_boxes instead of shown, and g_bChinese is held at 0
// so messages come in English unless a test switches it.
class GridCsvFiles : public testing::Test {
protected:
    void SetUp() override
    {
        // The process id in the folder name keeps two test processes that run at once from writing
        // into the same folder.
        m_dir = fs::temp_directory_path() / ("tarvi-csv-" + std::to_string(getpid()));
        // create_directories does not fail when the folder is already there, for example one left
        // by an earlier run with the same process id.
        fs::create_directories(m_dir);
    }
    // remove_all takes the folder and every file a test made in it, including the special files
    // CFilesNoLoadTakes creates there.
    void TearDown() override { fs::remove_all(m_dir); }

    std::string PathOf(const std::string& strName) const { return (m_dir / strName).string(); }
    // Writes the bytes exactly as given and returns the full path, so a case table can build a
    // file and name it in one expression.
    std::string Write(const std::string& strName, const std::string& bytes) const
    {
        // Binary mode keeps "\r\n" and zero bytes as written, with no newline translation. The
        // unnamed stream is flushed and closed at the end of this statement, so the file is
        // complete before anyone reads the path.
        std::ofstream(PathOf(strName), std::ios::binary) << bytes;
        return PathOf(strName);
    }
    // Reads the whole file back byte for byte, in binary mode, so line ends can be compared
    // exactly.
    std::string Read(const std::string& strName) const
    {
        std::ostringstream bytes;
        bytes << std::ifstream(PathOf(strName), std::ios::binary).rdbuf();
        return bytes.str();
    }
    // Collects every cell's text, fixed cells included, one inner vector per row, so a comparison
    // also covers the header row and column.
    static Lines TextsOf(const CGridCore& grid)
    {
        Lines texts(std::size_t(grid.GetRowCount()));
        for (int r = 0; r < grid.GetRowCount(); ++r)
            for (int c = 0; c < grid.GetColumnCount(); ++c)
                texts[std::size_t(r)].push_back(grid.GetItemText(r, c));
        return texts;
    }
    // Sizes the grid from the table and copies in each text. The column count comes from the first
    // row, so texts must not be empty and every row needs at least that many fields.
    static void Fill(CGridCore& grid, const Lines& texts)
    {
        grid.SetRowCount(int(texts.size()));
        grid.SetColumnCount(int(texts.front().size()));
        for (int r = 0; r < int(texts.size()); ++r)
            for (int c = 0; c < int(texts.front().size()); ++c)
                grid.SetItemText(r, c, texts[std::size_t(r)][std::size_t(c)]);
    }

    // Per-test folder, set in SetUp and removed in TearDown.
    fs::path m_dir;
    CMessageBoxRecorder m_boxes;
    // Holds g_bChinese at 0 for the whole test; a test that needs Chinese opens its own ScopedFlag
    // in an inner scope.
    ScopedFlag<std::atomic<int>> m_english{g_bChinese, 0};
};
}  // namespace

// Only a comma, a quote, CR or LF forces quotes; spaces do not. A byte order mark also forces them
// when it starts a field ("\xEF\xBB\xBFx" is quoted, "y\xEF\xBB\xBF" is not), because Parse drops
// a leading mark as not being text.
TEST(GridCsv, FieldsAreQuotedOnlyWhenTheyHoldACommaAQuoteOrALineBreak)
{
    struct Case {
        const char* szName;
        std::vector<std::string> fields;
        std::string expected;
    };
    // Every expected line ends in CR LF, and an empty field writes nothing between its commas.
    const Case cases[] = {
        {"plain texts", {"No.", "Name", "前左高音"}, "No.,Name,前左高音\r\n"},
        {"empty texts", {"", "a", ""}, ",a,\r\n"},
        {"a comma", {"1,5 dB", "x"}, "\"1,5 dB\",x\r\n"},
        {"quotes are doubled", {"say \"hi\""}, "\"say \"\"hi\"\"\"\r\n"},
        {"line breaks", {"a\nb", "c\r\nd", "e\rf"}, "\"a\nb\",\"c\r\nd\",\"e\rf\"\r\n"},
        {"spaces alone need no quotes", {" padded "}, " padded \r\n"},
        {"a leading byte order mark", {"\xEF\xBB\xBFx", "y\xEF\xBB\xBF"}, "\"\xEF\xBB\xBFx\",y\xEF\xBB\xBF\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szName);
        EXPECT_EQ(GridCsv::FormatLine(c.fields), c.expected);
    }
}

// Parse gives the lines plus one problem code. OpenQuote keeps the lines it read, while NotText
// gives no lines at all.
TEST(GridCsv, ReadsLinesWrittenHereAndElsewhere)
{
    // A field longer than 1024 characters, as the case name says, so a line may not be cut at that
    // length.
    const std::string strLong(1500, 'x');
    struct Case {
        const char* szName;
        std::string bytes;
        Lines expected;
        GridCsv::Problem problem;
    };
    // In the cut-short case, the unclosed field is kept as raw text, opening quote and line break
    // included ("\"d\r\ne"). A quote that is not the first character of a field, or that closes
    // before more text follows, counts as an ordinary character.
    const Case cases[] = {
        {"lines ended by CR LF", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}, GridCsv::Problem::None},
        {"lines ended by LF", "a,b\nc,d\n", {{"a", "b"}, {"c", "d"}}, GridCsv::Problem::None},
        {"a last line without its line end", "a,b\r\nc,d", {{"a", "b"}, {"c", "d"}}, GridCsv::Problem::None},
        {"a comma at the end gives an empty field", "a,\r\nb,", {{"a", ""}, {"b", ""}}, GridCsv::Problem::None},
        {"an empty line is one empty field", "a\r\n\r\nb\r\n", {{"a"}, {""}, {"b"}}, GridCsv::Problem::None},
        {"a line far over 1024 characters stays whole", strLong + ",y\r\nz\r\n", {{strLong, "y"}, {"z"}},
         GridCsv::Problem::None},
        {"quoted commas, quotes and line breaks", "\"1,5\",\"say \"\"hi\"\"\",\"a\r\nb\"\r\nc\r\n",
         {{"1,5", "say \"hi\"", "a\r\nb"}, {"c"}}, GridCsv::Problem::None},
        {"a quoted empty field", "\"\",a", {{"", "a"}}, GridCsv::Problem::None},
        {"a quote inside a text is a character", "ab\"c,d", {{"ab\"c", "d"}}, GridCsv::Problem::None},
        {"a quote closed before more text was no quoting", "\"a\" b,c", {{"\"a\" b", "c"}}, GridCsv::Problem::None},
        {"a byte order mark is not text", "\xEF\xBB\xBFNo.,Name\r\n", {{"No.", "Name"}}, GridCsv::Problem::None},
        {"no bytes", "", {}, GridCsv::Problem::None},
        {"cut inside a quoted text", "a,b\r\nc,\"d\r\ne", {{"a", "b"}, {"c", "\"d\r\ne"}},
         GridCsv::Problem::OpenQuote},
        {"a zero byte", std::string("a,b\0c", 5), {}, GridCsv::Problem::NotText},
        {"bytes that are not UTF-8", "\xC7\xB0\xD7\xF3,b", {}, GridCsv::Problem::NotText},
        {"a character cut at the end", "a,\xE5\x89", {}, GridCsv::Problem::NotText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szName);
        // Each case parses from bytes in memory; no file is involved.
        const GridCsv::Table table = GridCsv::Parse(c.bytes);
        EXPECT_EQ(table.lines, c.expected);
        EXPECT_EQ(table.problem, c.problem);
    }
}

// A saved grid keeps no sign of fixed cells: its header row is just the first plain line. Loading
// gives a grid with no fixed rows or columns, centred single-line cells, and columns sized to
// their text.
TEST_F(GridCsvFiles, AGridSavesAsPlainLinesAndLoadsBackWithoutFixedCells)
{
    GridFixture saved(3, 3, 1, 1);
    Fill(saved.grid, {{"No.", "Name", "Level"}, {"1", "Rock", "0.0dB"}, {"2", "流行音乐", ""}});
    ASSERT_TRUE(saved.grid.SaveCsvFile(PathOf("grid.csv")));
    // No byte order mark is written, each line ends in CR LF, and the empty last cell leaves a
    // trailing comma.
    EXPECT_EQ(Read("grid.csv"), "No.,Name,Level\r\n1,Rock,0.0dB\r\n2,流行音乐,\r\n");

    // The loaded grid starts at a different size; LoadCsvFile sizes it from the file.
    GridFixture loaded(1, 1, 0, 0);
    ASSERT_TRUE(loaded.grid.LoadCsvFile(PathOf("grid.csv")));
    EXPECT_EQ(TextsOf(loaded.grid), TextsOf(saved.grid));
    EXPECT_EQ(loaded.grid.GetFixedRowCount(), 0);
    EXPECT_EQ(loaded.grid.GetFixedColumnCount(), 0);
    EXPECT_EQ(loaded.grid.GetItemFormat(2, 1), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    // The width must equal the measured extent of that cell's text, "流行音乐", which is the widest
    // text in column 1.
    EXPECT_EQ(loaded.grid.GetColumnWidth(1), loaded.grid.GetCellTextExtent(2, 1).cx) << "sized to its widest text";
    EXPECT_TRUE(m_boxes.shown.empty());
}

TEST_F(GridCsvFiles, EveryTextSurvivesASaveAndALoad)
{
    GridFixture saved(3, 3, 1, 0);
    // Texts that a naive writer or reader would spoil: a leading byte order mark, quotes, CR LF
    // and LF breaks, commas, a 1500-character field, a trailing comma, a lone quote and an empty
    // text.
    const Lines texts{{"\xEF\xBB\xBF" "a,b", "\"quoted\"", "two\r\nlines"},
                      {"前左高音, 低音", std::string(1500, 'w') + ",end", "line\nfeed"},
                      {"", "trailing,", "\""}};
    Fill(saved.grid, texts);
    ASSERT_TRUE(saved.grid.SaveCsvFile(PathOf("texts.csv")));
    GridFixture loaded(0, 0, 0, 0);
    ASSERT_TRUE(loaded.grid.LoadCsvFile(PathOf("texts.csv")));
    EXPECT_EQ(TextsOf(loaded.grid), texts);
    EXPECT_TRUE(m_boxes.shown.empty());
}

// None of these paths loads. For each one the grid keeps its texts, and exactly one warning is
// shown that names the path.
TEST_F(GridCsvFiles, AFileThatCannotBeTakenLeavesTheGridAsItWas)
{
    GridFixture f(2, 2, 1, 1);
    Fill(f.grid, {{"h1", "h2"}, {"a", "b"}});
    // Snapshot taken before any load, so each case is checked against the same texts.
    const Lines before = TextsOf(f.grid);
    struct Case {
        const char* szName;
        std::string strPath;
        const char* szMessage;
    };
    // A missing file and a folder fail to open at all, while the two written files open but hold
    // bytes that are not UTF-8 text.
    std::vector<Case> cases = {
        {"missing", PathOf("missing.csv"), "The file could not be read:"},
        {"a folder", m_dir.string(), "The file could not be read:"},
        {"GBK bytes", Write("gbk.csv", "No.,\xC3\xFB\xB3\xC6\r\n1,a\r\n"), "The file is not UTF-8 text"},
        {"binary", Write("binary.csv", std::string("PK\x03\x04\0\0", 6)), "The file is not UTF-8 text"},
    };
    // Nor is a fifo waited on, or a socket or a device node read.
    const CFilesNoLoadTakes chosen(m_dir.string());
    // Adds one case for each non-regular file CFilesNoLoadTakes made in the folder, all expected
    // to give the read message.
    for (const ChosenFile& file : chosen.NotRegular())
        cases.push_back({file.strWhat.c_str(), file.strPath, "The file could not be read:"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szName);
        m_boxes.shown.clear();
        // Starts as true, so the EXPECT_FALSE below proves that the call ran and returned false.
        bool bLoaded = true;
        // Returns must report that the load came back rather than being left waiting on the file.
        EXPECT_TRUE(chosen.Returns([&] { bLoaded = f.grid.LoadCsvFile(c.strPath); }));
        EXPECT_FALSE(bLoaded);
        EXPECT_EQ(TextsOf(f.grid), before);
        ASSERT_EQ(m_boxes.shown.size(), 1u);
        // rfind with position 0 tests whether the text starts with the message; it can only match
        // at the start.
        EXPECT_EQ(m_boxes.shown[0].text.rfind(c.szMessage, 0), 0u) << m_boxes.shown[0].text;
        EXPECT_NE(m_boxes.shown[0].text.find(c.strPath), std::string::npos);
        // No case here may be reported as a size problem.
        EXPECT_EQ(m_boxes.shown[0].text.find("too large"), std::string::npos);
        EXPECT_EQ(m_boxes.shown[0].code, CAPTION_WARNING_EN);
    }
}

// Two loads that still succeed but warn. One file ends inside a quoted field; the other has lines
// of different lengths, and its rows are padded to the longest line.
TEST_F(GridCsvFiles, ACutShortOrForeignFileLosesNothingAndSaysSo)
{
    GridFixture f(0, 0, 0, 0);
    {
        // The inner scope switches to Chinese for this load only, so the warning text and caption
        // come in Chinese; the second load is back in English.
        ScopedFlag chinese(g_bChinese, 1);
        // Returns true even though the quote never closes: what was read is kept.
        ASSERT_TRUE(f.grid.LoadCsvFile(Write("cut.csv", "No.,Name\r\n1,\"Rock\r\nand")));
    }
    // The unclosed field keeps its opening quote and its line break as text.
    EXPECT_EQ(TextsOf(f.grid), (Lines{{"No.", "Name"}, {"1", "\"Rock\r\nand"}}));
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_EQ(m_boxes.shown[0].text.rfind("文件在引号中的文字里结束", 0), 0u);
    EXPECT_EQ(m_boxes.shown[0].code, CAPTION_WARNING_CN);

    m_boxes.shown.clear();
    // The widest line has four fields, so the grid gets four columns and shorter lines are padded
    // with empty texts; the load still succeeds.
    ASSERT_TRUE(f.grid.LoadCsvFile(Write("ragged.csv", "a,b\nc\nd,e,f,g\n")));
    EXPECT_EQ(TextsOf(f.grid), (Lines{{"a", "b", "", ""}, {"c", "", "", ""}, {"d", "e", "f", "g"}}));
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_EQ(m_boxes.shown[0].text.rfind("Some lines of the file hold more fields than its first line", 0), 0u);
}

// Saving into a folder that does not exist fails, leaves no file behind, and shows one message.
// The message starts with the heading, then the path on its own line.
TEST_F(GridCsvFiles, AFailedSaveSaysSoAndLeavesNoFile)
{
    GridFixture f(2, 2, 1, 1);
    const std::string strPath = PathOf("no-such-folder/grid.csv");
    EXPECT_FALSE(f.grid.SaveCsvFile(strPath));
    EXPECT_FALSE(fs::exists(strPath));
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_EQ(m_boxes.shown[0].text.rfind("The file could not be saved:\n" + strPath + "\n", 0), 0u);
}
