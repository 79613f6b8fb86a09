// Firmware files and the frames the update engine makes of them, without a link: files are
// written to a temporary folder and loaded, and the engine's queue is drained as the worker's
// firmware passes would. Frames are written from the protocol description.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "link/FirmwareCommands.h"
#include "link/FirmwareImage.h"
#include "link/FirmwareUpdate.h"
#include "link/KTVCommand.h"
#include "link/LinkState.h"
#include "model/CommandFrame.h"
#include "model/StdAfx.h"
#include "platform/SettingsStore.h"
#include "tests/support/FilesNoLoadTakes.h"
#include "tests/support/FirmwareFiles.h"
#include "tests/support/FrameBytes.h"
#include "tests/support/MessageBoxRecorder.h"

using Bytes = std::vector<BYTE>;

namespace {

// One frame as the drain saw it, copied out of the queue head before the head is removed, so the
// record does not depend on the queued object.
struct Sent {
    Bytes bytes;
    int nCommand;
    int nBatchIndex;
};

// Every frame the engine queues, one builder call per empty queue, as the worker asks for them.
std::vector<Sent> Drain(CFirmwareUpdate& engine, CKTVCommand& command)
{
    std::vector<Sent> sent;
    // Each pass makes one builder call with the queue empty, as the worker's firmware passes
    // would; a call that queues nothing ends the drain, so a refused or unloaded file gives an
    // empty list.
    for (;;) {
        engine.NextFirmwarePacket();
        if (command.GetQueueCount() == 0)
            return sent;
        // Empties the queue completely, so the next builder call again starts on an empty queue.
        while (CSendData* pHead = command.GetHead()) {
            sent.push_back({Bytes(pHead->GetBuffer(), pHead->GetBuffer() + pHead->GetLength()), pHead->GetCommand(),
                            pHead->GetBatchIndex()});
            command.RemoveHead();
        }
    }
}

// The expected frame written from the protocol description: a ten-byte body head with the command
// byte and the payload length low byte first (48 gives 0x30, 0x00), then the payload, passed
// through Framed.
Bytes FirmwareFrame(BYTE byCommand, const Bytes& payload)
{
    Bytes body = {0xA1, 0x01, 0x00, 0x09, byCommand, 0x00, 0x00, 0x00, static_cast<BYTE>(payload.size()),
                  static_cast<BYTE>(payload.size() >> 8)};
    body.insert(body.end(), payload.begin(), payload.end());
    return Framed(body);
}

// Only the command codes, so a test can check the order of frames without their bytes.
std::vector<int> Commands(const std::vector<Sent>& sent)
{
    std::vector<int> commands;
    for (const Sent& s : sent)
        commands.push_back(s.nCommand);
    return commands;
}

// Each test gets its own queue and an engine bound to it, with settings held in memory.
class FirmwareUpdate : public testing::Test {
protected:
    void SetUp() override
    {
        InitCommandFrame();
        // Installed before the test body so the settings calls in the tests reach this fixture's
        // store.
        SetSettingsStore(&store);
    }
    void TearDown() override
    {
        // Removed before the store is destroyed with the fixture; the firmware path is cleared so
        // the next test does not start with it.
        SetSettingsStore(nullptr);
        g_strFirmwareFile.clear();
    }

    // Writes the file and loads it; 1 when the engine took it.
    int Load(const Bytes& file)
    {
        // The engine reads the path from the global, not from an argument.
        g_strFirmwareFile = files.Write(file);
        return engine.LoadFirmwareFile();
    }

    CTempFirmwareFiles files;
    CMemorySettingsStore store;
    CMessageBoxRecorder boxes;
    CKTVCommand command;
    // Declared after command because members are built in declaration order and the engine is
    // bound to the queue at construction.
    CFirmwareUpdate engine{command};
};

}  // namespace

TEST(FirmwareImage, FilesAreSplitOrRefusedByTheirLayout)
{
    struct Case {
        const char* name;
        Bytes file;
        FirmwareFileError error;
        std::size_t nDsp, nMcu;
        int nEstimate;
    };
    // The same length as a DSP-only file but with the MCU tag at 0 and at 4: expected to be
    // refused as WouldTruncate, while bigMcuFile below, with other bytes at 4, is refused as
    // NoTag.
    Bytes notDspButMcuAt4 = CombinedFirmwareFile(Bytes(), 0);
    std::copy_n("WMCU", 4, notDspButMcuAt4.begin());
    std::copy_n("WMCU", 4, notDspButMcuAt4.begin() + 4);
    // A trailer whose tag does not match is ignored: the DSP image is taken alone.
    Bytes dspWithTrailer = CombinedFirmwareFile(Bytes(), 0);
    dspWithTrailer.insert(dspWithTrailer.end(), {'X', 'M', 'C', 'U', 1, 2});
    // Two bytes of a second tag after the DSP image: SecondTagCut.
    Bytes mcuTagCut = CombinedFirmwareFile(Bytes(), 0);
    mcuTagCut.insert(mcuTagCut.end(), {'W', 'M'});
    Bytes bigMcuFile = notDspButMcuAt4;
    std::copy_n("ABCD", 4, bigMcuFile.begin() + 4);

    // The estimates are whole divisions: 0x3FFFF DSP bytes give 5957 though 5958 pieces go out,
    // and a 44-byte MCU image in a 48-byte file gives 1; a 4-byte image gives 0.
    const std::vector<Case> cases = {
        {"mcu 52", McuFirmwareFile(TestImage(52)), FirmwareFileError::None, 0, 52, 1},
        {"mcu file of 48 bytes, counted whole", McuFirmwareFile(TestImage(44)), FirmwareFileError::None, 0, 44, 1},
        {"mcu of the head only", McuFirmwareFile(TestImage(4)), FirmwareFileError::None, 0, 4, 0},
        {"tag alone", McuFirmwareFile({}), FirmwareFileError::McuTooShort, 0, 0, 0},
        {"mcu of 3 bytes", McuFirmwareFile(TestImage(3)), FirmwareFileError::McuTooShort, 0, 0, 0},
        {"empty", {}, FirmwareFileError::NoTag, 0, 0, 0},
        {"lower-case tag", Bytes{'w', 'm', 'c', 'u', 1, 2, 3, 4}, FirmwareFileError::NoTag, 0, 0, 0},
        {"dsp tag on a short file", Bytes{'W', 'D', 'S', 'P', 1, 2, 3, 4}, FirmwareFileError::NoTag, 0, 0, 0},
        {"dsp only", CombinedFirmwareFile(Bytes(), 0), FirmwareFileError::None, 0x3FFFF, 0, 5957},
        {"dsp with a trailer that is no tag", dspWithTrailer, FirmwareFileError::None, 0x3FFFF, 0, 5957},
        {"dsp, second tag cut", mcuTagCut, FirmwareFileError::SecondTagCut, 0, 0, 0},
        {"dsp and mcu tag without image", CombinedFirmwareFile(Bytes(), 0, true), FirmwareFileError::McuTooShort, 0, 0, 0},
        {"dsp and mcu of 3", CombinedFirmwareFile(TestImage(3), 0, true), FirmwareFileError::McuTooShort, 0, 0, 0},
        {"dsp and mcu 100", CombinedFirmwareFile(TestImage(100), 0), FirmwareFileError::None, 0x3FFFF, 100, 5959},
        {"256 KiB mcu file", notDspButMcuAt4, FirmwareFileError::WouldTruncate, 0, 0, 0},
        {"256 KiB without tags", bigMcuFile, FirmwareFileError::NoTag, 0, 0, 0},
    };
    // Each refusal expects both images empty and an estimate of 0, so a refused file leaves no
    // partial split behind.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FirmwareImages images;
        EXPECT_EQ(ParseFirmwareFile(c.file, images), c.error);
        EXPECT_EQ(images.dsp.size(), c.nDsp);
        EXPECT_EQ(images.mcu.size(), c.nMcu);
        EXPECT_EQ(images.nPacketEstimate, c.nEstimate);
    }
}

TEST(FirmwareImage, TheChecksumCoversTheMcuImageFromByteFourOn)
{
    // The four leading bytes do not count: an image of only those gives 0x12, the value the
    // DSP-only update sends as its end checksum.
    EXPECT_EQ(McuChecksum(Bytes{9, 9, 9, 9, 0x01, 0x02}), 0x11);
    EXPECT_EQ(McuChecksum(Bytes{9, 9, 9, 9}), 0x12);
    FirmwareImages images;
    // The stored image keeps its first four bytes; only the checksum skips them.
    ASSERT_EQ(ParseFirmwareFile(McuFirmwareFile({0xA0, 0xA1, 0xA2, 0xA3, 0x01, 0x02}), images), FirmwareFileError::None);
    EXPECT_EQ(images.byMcuChecksum, 0x11);
    EXPECT_EQ(images.mcu, (Bytes{0xA0, 0xA1, 0xA2, 0xA3, 0x01, 0x02}));
}

TEST_F(FirmwareUpdate, AnMcuFileGoesOutAsApplyStartDataAndEnd)
{
    const Bytes image = TestImage(52);
    ASSERT_EQ(Load(McuFirmwareFile(image)), 1);
    // The estimate of 1 plus six.
    EXPECT_EQ(g_nUpdateProgressRange, 1 + 6);
    EXPECT_EQ(g_bMcuImageLoaded, 1);
    EXPECT_EQ(g_bDspImageLoaded, 0);

    const std::vector<Sent> sent = Drain(engine, command);
    // The enter pattern, then the apply, the MCU start, one data piece and the end.
    ASSERT_EQ(Commands(sent), (std::vector<int>{0xFF, 0x36, 0x37, 0x38, 0x39}));
    Bytes pattern;
    // The enter pattern is 24 two-byte pairs, 48 payload bytes.
    for (int i = 0; i < 24; ++i)
        pattern.insert(pattern.end(), {0x43, 0x11});
    EXPECT_EQ(sent[0].bytes, FirmwareFrame(0xFF, pattern));
    EXPECT_EQ(sent[1].bytes, FirmwareFrame(0x36, Bytes(16)));
    EXPECT_EQ(sent[2].bytes, FirmwareFrame(0x37, Bytes(image.begin(), image.begin() + 4)));
    // 48 image bytes exactly: no filler.
    EXPECT_EQ(sent[3].bytes, FirmwareFrame(0x38, Bytes(image.begin() + 4, image.end())));
    EXPECT_EQ(sent[4].bytes, FirmwareFrame(0x39, {McuChecksum(image)}));
    // Pins the first 32 bytes: four bytes from Framed, then the body head with command 0x36 and
    // length 0x10, 0x00, then the sixteen zeros.
    EXPECT_EQ(HexText(sent[1].bytes.data(), 32),
              "6B 6B 6B EE A1 01 00 09 36 00 00 00 10 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 8F AA");
    // The enter pattern steps no progress; the rest count from 1 within their builder call, the
    // end command sharing the index of the frame before it.
    std::vector<int> indices;
    for (const Sent& s : sent)
        indices.push_back(s.nBatchIndex);
    // The enter pattern has index 0; the end command repeats 3, the index of the data piece before
    // it.
    EXPECT_EQ(indices, (std::vector<int>{0, 1, 2, 3, 3}));
    EXPECT_EQ(g_nMcuUpdateState, FW_MCU_DONE);
}

TEST_F(FirmwareUpdate, TheLastMcuPieceIsFilledWithFF)
{
    const Bytes image = TestImage(53);
    ASSERT_EQ(Load(McuFirmwareFile(image)), 1);
    const std::vector<Sent> sent = Drain(engine, command);
    // 53 bytes: four go in the start command, and the other 49 make one full piece and a piece
    // with one byte.
    ASSERT_EQ(Commands(sent), (std::vector<int>{0xFF, 0x36, 0x37, 0x38, 0x38, 0x39}));
    // MCU pieces are filled with 0xFF, unlike DSP pieces, which are filled with zeros.
    Bytes last(48, 0xFF);
    last[0] = image[52];
    EXPECT_EQ(sent[4].bytes, FirmwareFrame(0x38, last));
    EXPECT_EQ(sent[4].nBatchIndex, 1);  // a later call counts from 1 again
    EXPECT_EQ(sent[5].nBatchIndex, 1);
}

TEST_F(FirmwareUpdate, ACombinedFileSendsTheWholeDspImageThenTheMcuImage)
{
    const Bytes dsp = TestImage(0x3FFFF);
    const Bytes mcu = TestImage(100);
    ASSERT_EQ(Load(CombinedFirmwareFile(mcu, 0, false, dsp)), 1);
    // The estimate of 5957 DSP pieces and 2 MCU pieces, plus six.
    EXPECT_EQ(g_nUpdateProgressRange, 5959 + 6);
    const std::vector<Sent> sent = Drain(engine, command);
    // Enter pattern, apply and erase request, 5958 DSP pieces, MCU start, two MCU pieces of 96
    // bytes, end.
    ASSERT_EQ(sent.size(), 1u + 2 + 5958 + 1 + 2 + 1);
    EXPECT_EQ(sent[1].nCommand, 0x36);
    EXPECT_EQ(sent[2].bytes, FirmwareFrame(0x3A, Bytes(16)));
    // Each DSP piece starts with its image offset in four bytes, low first, followed by 44 image
    // bytes.
    Bytes first = {0, 0, 0, 0};
    first.insert(first.end(), dsp.begin(), dsp.begin() + 44);
    EXPECT_EQ(sent[3].bytes, FirmwareFrame(0x3B, first));
    // The last piece: offset 262108 (0x0003FFDC), 35 image bytes and 9 zeros.
    Bytes last = {0xDC, 0xFF, 0x03, 0x00};
    last.insert(last.end(), dsp.begin() + 262108, dsp.end());
    last.resize(48, 0);
    // sent[3] is the first DSP piece, so index 3 + 5957 is the last.
    EXPECT_EQ(sent[3 + 5957].bytes, FirmwareFrame(0x3B, last));
    // No second apply: the MCU part starts at once.
    EXPECT_EQ(Commands({sent.end() - 4, sent.end()}), (std::vector<int>{0x37, 0x38, 0x38, 0x39}));
    EXPECT_EQ(sent.back().bytes, FirmwareFrame(0x39, {McuChecksum(mcu)}));
    EXPECT_EQ(g_nDspUpdateState, FW_DSP_MCU_FOLLOWS);
}

TEST_F(FirmwareUpdate, ADspOnlyFileEndsWithTheChecksumOfNoMcuBytesWhateverWasLoadedBefore)
{
    // An MCU file loaded first must not leave its checksum behind.
    const Bytes mcu = {1, 2, 3, 4, 0x40};
    ASSERT_EQ(Load(McuFirmwareFile(mcu)), 1);
    // Makes sure the earlier checksum differs from 0x12, so a checksum left behind would show.
    ASSERT_NE(engine.GetMcuChecksum(), 0x12);

    ASSERT_EQ(Load(CombinedFirmwareFile(Bytes(), 0)), 1);
    // 5957 plus six.
    EXPECT_EQ(g_nUpdateProgressRange, 5963);
    EXPECT_EQ(engine.GetPacketEstimate(), 5957);
    const std::vector<Sent> sent = Drain(engine, command);
    // No MCU start or pieces: the end command follows the last DSP piece at once.
    ASSERT_EQ(sent.size(), 1u + 2 + 5958 + 1);
    EXPECT_EQ(sent[sent.size() - 2].nCommand, 0x3B);
    EXPECT_EQ(sent.back().bytes, FirmwareFrame(0x39, {0x12}));
    // The end shares the batch index of the DSP piece before it, as on the MCU route.
    EXPECT_EQ(sent.back().nBatchIndex, sent[sent.size() - 2].nBatchIndex);
    EXPECT_EQ(g_nDspUpdateState, FW_DSP_DONE);
}

TEST_F(FirmwareUpdate, ALoadStartsAnUpdateAfresh)
{
    const Bytes image = TestImage(200);
    ASSERT_EQ(Load(McuFirmwareFile(image)), 1);
    engine.NextFirmwarePacket();
    engine.NextFirmwarePacket();
    // The update is left mid-way; the reload below must restart from the enter pattern rather than
    // resume after the two builder calls.
    command.ClearQueue();  // an update broken off after its first packets
    ASSERT_EQ(engine.LoadFirmwareFile(), 1);
    const std::vector<Sent> sent = Drain(engine, command);
    ASSERT_GE(sent.size(), 3u);
    EXPECT_EQ(Commands({sent.begin(), sent.begin() + 3}), (std::vector<int>{0xFF, 0x36, 0x37}));
    EXPECT_EQ(sent[2].bytes, FirmwareFrame(0x37, Bytes(image.begin(), image.begin() + 4)));
}

TEST_F(FirmwareUpdate, ARefusedFileShowsTheFileErrorAndQueuesNothing)
{
    struct Case {
        const char* name;
        Bytes file;
    };
    const std::vector<Case> cases = {
        {"tag alone", McuFirmwareFile({})},
        {"combined file cut short", CombinedFirmwareFile(TestImage(2), 0, true)},
        {"256 KiB mcu file", [] {
             // An MCU image of 0x40010 bytes with the MCU tag also at offset 4, the layout the
             // table expects to be refused as WouldTruncate.
             Bytes file = McuFirmwareFile(TestImage(0x40010));
             std::copy_n("WMCU", 4, file.begin() + 4);
             return file;
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.shown.clear();
        EXPECT_EQ(Load(c.file), 0);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, "Update file error!");
        EXPECT_EQ(boxes.shown[0].code, -3);  // the English prompt caption
        // A file refused for its content keeps its path, unlike a file that cannot be opened.
        EXPECT_FALSE(g_strFirmwareFile.empty());  // the path stays chosen
        EXPECT_TRUE(Drain(engine, command).empty());
    }
}

TEST_F(FirmwareUpdate, AFileThatCannotBeOpenedIsForgotten)
{
    // Set only around the load, so the Chinese text is checked without leaking the language into
    // later tests.
    g_bChinese = 1;
    g_strFirmwareFile = files.Folder() + "/missing.bin";
    EXPECT_EQ(engine.LoadFirmwareFile(), 0);
    g_bChinese = 0;
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "更新文件错误!");
    EXPECT_EQ(boxes.shown[0].code, -2);
    // A file that cannot be opened is forgotten, with code -2 rather than the -3 of a refused
    // file.
    EXPECT_TRUE(g_strFirmwareFile.empty());
}

// Mended: the open of a fifo chosen as the firmware file waited for a writer that might never
// come. A path to anything but a regular file (a fifo, a socket, a device, a folder), a symlink
// loop, a file far too large or one deleted is refused at once, like a file that cannot be opened.
TEST_F(FirmwareUpdate, APathThatIsNoRegularFileIsRefusedAtOnceAndForgotten)
{
    const CFilesNoLoadTakes chosen(files.Folder());
    for (const ChosenFile& file : chosen.All()) {
        SCOPED_TRACE(file.strWhat);
        boxes.shown.clear();
        g_strFirmwareFile = file.strPath;
        // Starts at 1 so that a call that never assigns fails the check for 0.
        int nLoaded = 1;
        // Returns wraps the load so that a load that blocks, as on a fifo, fails the check instead
        // of hanging the test.
        EXPECT_TRUE(chosen.Returns([&] { nLoaded = engine.LoadFirmwareFile(); }));
        EXPECT_EQ(nLoaded, 0);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, "Update file error!");
        EXPECT_TRUE(g_strFirmwareFile.empty());
        EXPECT_TRUE(Drain(engine, command).empty());
    }
}

TEST_F(FirmwareUpdate, SettingsRememberTheFileAndItsFolder)
{
    constexpr char KEY[] = "Software/Tarvi_1.exe/DspMcu";
    // No key yet: it is made from the current values.
    std::string strHexPath = files.Folder();
    g_strFirmwareFile = "/x/a.bin";
    // With no key in the store, the current path and folder are written under it.
    CFirmwareUpdate::LoadFirmwareSettings(strHexPath, "/home/docs");
    EXPECT_EQ(store.ReadString(KEY, "Name"), "/x/a.bin");
    EXPECT_EQ(store.ReadString(KEY, "Path"), files.Folder());

    g_strFirmwareFile = "/y/b.bin";
    CFirmwareUpdate::SaveFirmwareSettings(files.Folder());
    g_strFirmwareFile.clear();
    strHexPath.clear();
    // Both values come back from the store after the globals were cleared.
    CFirmwareUpdate::LoadFirmwareSettings(strHexPath, "/home/docs");
    EXPECT_EQ(g_strFirmwareFile, "/y/b.bin");
    EXPECT_EQ(strHexPath, files.Folder());

    // A folder that is gone gives the documents folder.
    store.WriteString(KEY, "Path", files.Folder() + "/gone");
    // The stored folder no longer exists, so the documents folder given as the second argument is
    // used.
    CFirmwareUpdate::LoadFirmwareSettings(strHexPath, "/home/docs");
    EXPECT_EQ(strHexPath, "/home/docs");
}

namespace {
// An Intel-hex record line with its checksum.
std::string HexRecord(BYTE byType, unsigned nAddress, const Bytes& data)
{
    // Count, address high byte first (unlike the frame's length), type, then the data.
    Bytes fields = {static_cast<BYTE>(data.size()), static_cast<BYTE>(nAddress >> 8), static_cast<BYTE>(nAddress), byType};
    fields.insert(fields.end(), data.begin(), data.end());
    BYTE bySum = 0;
    for (BYTE by : fields)
        bySum = static_cast<BYTE>(bySum + by);
    // The two's complement of the byte sum, so every byte of the record sums to zero modulo 256:
    // type 4, address 0, data 08 00 sum to 0x0E and give the line ":020000040800F2".
    fields.push_back(static_cast<BYTE>(-bySum));
    std::string strLine = ":";
    for (BYTE by : fields) {
        // Two hex digits and the terminator.
        char sz[3];
        std::snprintf(sz, sizeof sz, "%02X", by);
        strLine += sz;
    }
    return strLine + "\r\n";
}

Bytes Text(const char* sz)
{
    // The string's bytes without its terminating zero.
    return Bytes(sz, sz + std::strlen(sz));
}
}  // namespace

TEST_F(FirmwareUpdate, TheIntelHexRouteRecordsTheVersionAndFlashStart)
{
    struct Case {
        const char* name;
        unsigned nFirstAddress;
        const char* szVersion;
        const char* szShown;
    };
    // The first data address and the version text written at 0x8000 choose which of the three
    // boxes is shown.
    const Case cases[] = {
        {"matching", 0x5000, "ZIRE-RI1.07", "Firmware Update toZIRE-RI1.07?"},
        {"another flash start", 0x6000, "ZIRE-RI1.07", "Update file is error!"},
        {"another generation", 0x5000, "ZIRE-RI2.00", "Update version error!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The hex parse state is global, so it is cleared before each case.
        ResetHexParseState();
        boxes.shown.clear();
        engine.ParseHexRecord(":zz00000000\r\n");  // no record: ignored
        // An Intel-hex type-4 record, which gives the upper 16 bits of the addresses that follow.
        engine.ParseHexRecord(HexRecord(4, 0, {0x08, 0x00}));
        engine.ParseHexRecord(HexRecord(0, c.nFirstAddress, {0xA0, 0xA1, 0xA2, 0xA3, 0xA4}));
        engine.ParseHexRecord(HexRecord(0, 0x8000, Text(c.szVersion)));
        // Two: the two data records; the unparsable line and the type-4 record are not counted.
        EXPECT_EQ(g_hexState.m_nCount, 2);
        // The box recorder never answers YES, so every case is declined after exactly one box.
        EXPECT_EQ(engine.ConfirmHexVersion(), 0);  // the recorder answers no question with YES
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, c.szShown);
    }
    // The data went into the MCU image, whose first four bytes the start command carries.
    g_bEnterUpdatePending = 0;
    // Skips the enter pattern and starts the MCU route at its apply step.
    g_nMcuUpdateState = FW_MCU_APPLY;
    engine.NextFirmwarePacket();
    ASSERT_EQ(command.GetQueueCount(), 4);  // apply, start, the one data piece, end
    // After the apply is removed, the head is the start command.
    command.RemoveHead();
    // In this frame, offset 14 is the first payload byte, after Framed's four bytes and the
    // ten-byte body head; those four bytes come from the first data record.
    EXPECT_EQ(Bytes(command.GetHead()->GetBuffer() + 14, command.GetHead()->GetBuffer() + 18),
              (Bytes{0xA0, 0xA1, 0xA2, 0xA3}));
}
