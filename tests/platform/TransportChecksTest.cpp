// One set of checks for both ways to the processor: the in-memory HID backend (65-byte reports)
// and TCP to the emulator's listener. Request and reply bytes are written from the protocol.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/Hid.h"
#include "platform/TcpClient.h"
#include "tests/support/EmulatedHid.h"
#include "tests/support/EmulatorTcpServer.h"
#include "tests/support/FrameBytes.h"
#include "tests/support/ProcessorEmulator.h"
#include "tests/support/WaitBound.h"

using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;

namespace {
// For what must come on the loopback: the connection, a reply, its end.
constexpr TcpTimeouts kPatient{kWaitBound, kWaitBound, kWaitBound};

// Builds the 18-byte body of a read: class A2, device 01, preset, block, item, sub, two zero
// bytes, length 8 as a little-endian pair, then eight zero bytes. Framed wraps it to 24 bytes. The
// hand-written frames below show 6B 6B 6B EE before the body and, after it, the XOR of every body
// byte and then AA.
Bytes ReadRequest(std::uint8_t preset, std::uint8_t block, std::uint8_t index, std::uint8_t sub = 0)
{
    return Framed({0xA2, 0x01, preset, block, index, sub, 0x00, 0x00, 0x08, 0x00, 0, 0, 0, 0, 0, 0, 0, 0});
}

// The caller keeps offset + size within the image; the result is a copy, so later emulator changes
// don't reach it.
Bytes Slice(const EmuImage& image, std::size_t offset, std::size_t size)
{
    return Bytes(image.begin() + static_cast<std::ptrdiff_t>(offset), image.begin() + static_cast<std::ptrdiff_t>(offset + size));
}

// Tests every 4-byte window for the sync 6B 6B 6B EE. Writing the bound as i + 4 <= size keeps an
// input shorter than 4 bytes, empty included, from underflowing; such an input gives false.
bool HoldsSync(const Bytes& bytes)
{
    for (std::size_t i = 0; i + 4 <= bytes.size(); ++i)
        if (bytes[i] == 0x6B && bytes[i + 1] == 0x6B && bytes[i + 2] == 0x6B && bytes[i + 3] == 0xEE)
            return true;
    return false;
}

// A way to the emulated processor, used as the link uses it.
class CWay {
public:
    virtual ~CWay() = default;
    // HID: the frame in 64-byte pieces, one 65-byte report each; TCP: the whole frame in one send.
    virtual LinkError Send(const Bytes& frame) = 0;
    // One report's 64 bytes (HID) or one receive (TCP), waiting at most `timeout`.
    virtual LinkError ReceivePiece(Bytes& bytes, std::chrono::milliseconds timeout) = 0;
    // Makes the emulator send its replies in several pieces (HID always does beyond 64 bytes).
    virtual void SplitReplies() {}
    // Replies wait on the way until let go.
    virtual void HoldReplies() = 0;
    virtual void ReleaseReplies() = 0;

    // Receives pieces until `count` bytes are in; the bytes after them must be report padding.
    LinkError Receive(std::size_t count, Bytes& reply, int* pPieces = nullptr,
                      std::chrono::milliseconds timeout = kWaitBound)
    {
        // The timeout bounds each piece, not the whole reply, so a long reply may take several
        // timeouts in all.
        Bytes bytes;
        int pieces = 0;
        while (bytes.size() < count) {
            // The first failing piece ends the receive and leaves reply untouched, which is why
            // reply stays empty after a closed connection.
            if (const LinkError error = ReceivePiece(bytes, timeout); error != LinkError::None)
                return error;
            ++pieces;
        }
        // Over HID a 17-byte reply arrives as one report of 64 bytes, so bytes 17 to 63 must be
        // zero; a 312-byte reply takes 5 reports, 320 bytes, leaving 8 padding bytes.
        for (std::size_t i = count; i < bytes.size(); ++i)
            EXPECT_EQ(bytes[i], 0) << "padding byte " << i;
        bytes.resize(count);
        reply = bytes;
        if (pPieces)
            *pPieces = pieces;
        return LinkError::None;
    }

    // Kept in the base so it is built before either subclass's members; CTcpWay's server is
    // constructed from it.
    CProcessorEmulator emulator;
};

class CHidWay final : public CWay {
public:
    CHidWay()
    {
        // The path must be plugged into the backend before Open can find it. A failed open is
        // recorded with EXPECT, since a constructor cannot ASSERT.
        backend.Plug("/dev/hidraw-test", emulator);
        HidOpenResult opened = backend.Open("/dev/hidraw-test");
        EXPECT_EQ(opened.error, LinkError::None);
        pDevice = std::move(opened.pDevice);
    }
    LinkError Send(const Bytes& frame) override
    {
        // Byte 0 of each report stays 0 as the report id, and the data goes from byte 1. The last
        // short piece keeps the zeros from report{}. Example: a 312-byte frame goes out as four
        // full pieces of 64 bytes and one of 56.
        for (std::size_t i = 0; i < frame.size(); i += HID_REPORT_DATA) {
            HidReport report{};
            std::copy(frame.begin() + static_cast<std::ptrdiff_t>(i),
                      frame.begin() + static_cast<std::ptrdiff_t>(std::min(frame.size(), i + HID_REPORT_DATA)),
                      report.begin() + 1);
            if (const LinkError error = pDevice->Write(report); error != LinkError::None)
                return error;
        }
        return LinkError::None;
    }
    void HoldReplies() override { backend.HoldReplies(); }
    void ReleaseReplies() override { backend.ReleaseReplies(); }
    LinkError ReceivePiece(Bytes& bytes, std::chrono::milliseconds timeout) override
    {
        HidReport report{};
        // Filled with 0xCD so a read that leaves bytes unwritten fails the report-id check or
        // Receive's padding check instead of passing as zeros.
        report.fill(0xCD);
        const LinkError error = pDevice->Read(report, timeout);
        if (error == LinkError::None) {
            EXPECT_EQ(report[0], 0) << "report id";
            bytes.insert(bytes.end(), report.begin() + 1, report.end());
        }
        return error;
    }

    CEmulatedHidBackend backend;
    std::unique_ptr<IHidDevice> pDevice;
};

class CTcpWay final : public CWay {
public:
    // server(emulator) reads the base member, which already exists here.
    CTcpWay() : server(emulator)
    {
        EXPECT_EQ(client.Connect("127.0.0.1", server.Port(), kPatient), LinkError::None);
    }
    LinkError Send(const Bytes& frame) override { return client.Send(frame); }
    LinkError ReceivePiece(Bytes& bytes, std::chrono::milliseconds timeout) override
    {
        // Set on every piece because Receive's timeout can differ from call to call, for example
        // 50ms, 200ms or kWaitBound.
        client.SetReceiveTimeout(timeout);
        std::uint8_t buffer[400];
        // At most nReceive bytes per call. The default 400 exceeds the longest reply here, 312
        // bytes, so one receive may take a whole reply.
        const TcpReceived received = client.Receive(std::span(buffer, nReceive));
        if (received.error == LinkError::None)
            bytes.insert(bytes.end(), buffer, buffer + received.nCount);
        return received.error;
    }
    // A receive takes at most a piece, so a reply longer than one takes several receives however
    // its pieces fall in time.
    void SplitReplies() override
    {
        server.SplitReplies(100, 20ms);
        // With a 100-byte cap the 312-byte reply needs at least 4 receives, so reassembly is
        // exercised even if the pieces arrive together.
        nReceive = 100;
    }
    void HoldReplies() override { server.HoldReplies(); }
    void ReleaseReplies() override { server.ReleaseReplies(); }

    CEmulatorTcpServer server;
    CTcpClient client;
    std::size_t nReceive = 400;
};

struct WayKind {
    const char* name;
    // A plain function pointer; the capture-free lambdas in the instantiation convert to it.
    std::unique_ptr<CWay> (*make)();
};

class TransportChecks : public testing::TestWithParam<WayKind> {
protected:
    // A fresh way and emulator for each test, so injected faults and written images don't carry
    // over from one test to the next.
    void SetUp() override { pWay = GetParam().make(); }
    CWay& way() { return *pWay; }
    std::unique_ptr<CWay> pWay;
};
}  // namespace

TEST_P(TransportChecks, RequestsGetTheirReplies)
{
    // Taken before any writes so the stored name of preset 3 can be read from the image.
    const EmuState before = way().emulator.State();
    const Bytes group = {1, 2, 3, 4, 5, 6, 7, 8};
    // Group 5 of output 2, which shares its link group: link byte 1.
    const Bytes groupWrite = {0x6B, 0x6B, 0x6B, 0xEE, 0xA1, 0x01, 0x00, 0x04, 0x02, 0x05, 0x01, 0x00,
                              0x08, 0x00, 1, 2, 3, 4, 5, 6, 7, 8, 0xA2, 0xAA};
    Bytes name = Slice(before.images[3], 0, 16);
    name[15] = 0;
    // Data reply header: class 53, preset 3, block 9, item 0, length 0x10 = 16, followed by the
    // name with its last byte forced to 0.
    Bytes nameReply = {0x53, 0x01, 0x03, 0x09, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00};
    nameReply.insert(nameReply.end(), name.begin(), name.end());
    Bytes damaged = ReadRequest(0, 9, 4);
    // Flips bit 6 of the check byte; the last byte is AA, so size-2 is the check. The expected
    // reply is class 52, the same class as the Refuse fault, with no data.
    damaged[damaged.size() - 2] ^= 0x40;

    struct Case {
        const char* name;
        Bytes request;
        Bytes reply;
    };
    // Check worked for hello: 53^01^09^CC^01 = 96. For the group write: A1^01^04^02^05^01^08 = AA,
    // and 1^2^...^8 = 08, so AA^08 = A2.
    const Case cases[] = {
        {"hello", ReadRequest(0, 9, 0xCC),
         {0x6B, 0x6B, 0x6B, 0xEE, 0x53, 0x01, 0x00, 0x09, 0xCC, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x96, 0xAA}},
        {"version", ReadRequest(0, 9, 4),
         Framed({0x53, 0x01, 0x00, 0x09, 0x04, 0x00, 0x00, 0x00, 0x0B, 0x00,
                 'Z', 'I', 'R', 'E', '-', 'R', 'I', '1', '.', '0', '0'})},
        {"current preset", ReadRequest(0, 9, 52), Framed({0x53, 0x01, 0x00, 0x09, 0x34, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01})},
        {"roles", ReadRequest(0, 9, 6),
         Framed({0x53, 0x01, 0x00, 0x09, 0x06, 0x00, 0x00, 0x00, 0x08, 0x00, 6, 12, 15, 18, 22, 23, 0, 0})},
        {"stored name", ReadRequest(3, 9, 0), Framed(nameReply)},
        {"group write", groupWrite,
         {0x6B, 0x6B, 0x6B, 0xEE, 0x51, 0x01, 0x00, 0x04, 0x02, 0x05, 0x01, 0x00, 0x00, 0x00, 0x52, 0xAA}},
        {"damaged request", damaged, Framed({0x52, 0x01, 0x00, 0x09, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(way().Send(c.request), LinkError::None);
        Bytes reply;
        ASSERT_EQ(way().Receive(c.reply.size(), reply), LinkError::None);
        EXPECT_EQ(reply, c.reply);
        // The log's last entry equals the bytes sent, so each request reached the emulator whole,
        // even after HID splitting.
        EXPECT_EQ(way().emulator.Log().back().bytes, c.request);
    }
    const EmuState after = way().emulator.State();
    // The write landed in preset 0's image at 2024 + 2*296 + 5*8 = 2656.
    EXPECT_EQ(Slice(after.images[0], 2024 + 2 * 296 + 5 * 8, 8), group);
}

TEST_P(TransportChecks, AReplyLongerThanOnePieceIsReassembled)
{
    way().SplitReplies();
    ASSERT_EQ(way().Send(ReadRequest(0, 4, 7, 0x77)), LinkError::None);
    Bytes reply;
    int pieces = 0;
    // 312 = 4 sync + 10 header + 296 data + check + end; the header's length pair 28 01 is 0x128 =
    // 296.
    ASSERT_EQ(way().Receive(312, reply, &pieces), LinkError::None);
    EXPECT_GE(pieces, 2);
    // Only HID fixes the count: 312 bytes need more than 4*64 = 256, so 5 reports.
    if (std::string(GetParam().name) == "Hid") {
        EXPECT_EQ(pieces, 5);  // 312 bytes in 64-byte reports
    }
    Bytes expected = {0x53, 0x01, 0x00, 0x04, 0x07, 0x77, 0x00, 0x00, 0x28, 0x01};
    // Block 7 starts at 2024 + 7*296 = 4096. The request's sub byte 0x77 comes back in the reply
    // header.
    const Bytes block = Slice(way().emulator.State().images[0], 2024 + 7 * 296, 296);
    expected.insert(expected.end(), block.begin(), block.end());
    EXPECT_EQ(reply, Framed(expected));
}

TEST_P(TransportChecks, ARequestLongerThanOnePieceIsTaken)
{
    Bytes body = {0xA1, 0x01, 0x02, 0x04, 0x03, 0x00, 0x00, 0x00, 0x28, 0x01};
    Bytes block(296);
    for (std::size_t i = 0; i < block.size(); ++i)
        block[i] = static_cast<std::uint8_t>(255 - i % 251);
    body.insert(body.end(), block.begin(), block.end());
    ASSERT_EQ(way().Send(Framed(body)), LinkError::None);
    Bytes reply;
    ASSERT_EQ(way().Receive(16, reply), LinkError::None);
    EXPECT_EQ(reply, Framed({0x51, 0x01, 0x02, 0x04, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00}));
    // Preset byte 02 selects image 2; item 3 sits at 2024 + 3*296 = 2912.
    EXPECT_EQ(Slice(way().emulator.State().images[2], 2024 + 3 * 296, 296), block);
}

TEST_P(TransportChecks, FaultSwitchesShowAsTheLinkSeesThem)
{
    CProcessorEmulator& emulator = way().emulator;
    const Bytes masterWrite = Framed({0xA1, 0x01, 0x00, 0x09, 0x05, 0x00, 0x00, 0x00, 0x08, 0x00, 9, 9, 9, 9, 9, 9, 9, 9});
    Bytes reply;

    emulator.InjectFault(EmuFault::Refuse);
    ASSERT_EQ(way().Send(masterWrite), LinkError::None);
    ASSERT_EQ(way().Receive(16, reply), LinkError::None);
    EXPECT_EQ(reply, Framed({0x52, 0x01, 0x00, 0x09, 0x05, 0x00, 0x00, 0x00, 0x00, 0x00}));
    EXPECT_EQ(emulator.State().master, CProcessorEmulator::FactoryState().master);  // not taken

    emulator.InjectFault(EmuFault::CorruptCheck);
    ASSERT_EQ(way().Send(masterWrite), LinkError::None);
    ASSERT_EQ(way().Receive(16, reply), LinkError::None);
    Bytes ack = Framed({0x51, 0x01, 0x00, 0x09, 0x05, 0x00, 0x00, 0x00, 0x00, 0x00});
    // In a 16-byte frame byte 14 is the check and byte 15 the end byte; patching 14 and comparing
    // the whole frame shows nothing else differs.
    EXPECT_NE(reply[14], ack[14]);
    reply[14] = ack[14];
    EXPECT_EQ(reply, ack);  // only the check byte is spoilt; the write was taken
    EXPECT_EQ(emulator.State().master, (std::array<std::uint8_t, 8>{9, 9, 9, 9, 9, 9, 9, 9}));

    emulator.InjectFault(EmuFault::Garbage);
    ASSERT_EQ(way().Send(ReadRequest(0, 9, 3)), LinkError::None);
    ASSERT_EQ(way().Receive(24, reply), LinkError::None);
    // 24 bytes are read, the length of a read request; HoldsSync shows no frame start among them.
    EXPECT_FALSE(HoldsSync(reply));

    emulator.InjectFault(EmuFault::EmptyData);
    ASSERT_EQ(way().Send(ReadRequest(0, 9, 4)), LinkError::None);
    ASSERT_EQ(way().Receive(16, reply), LinkError::None);
    EXPECT_EQ(reply, Framed({0x53, 0x01, 0x00, 0x09, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00}));

    emulator.InjectFault(EmuFault::Drop);
    ASSERT_EQ(way().Send(ReadRequest(0, 9, 4)), LinkError::None);
    // Nothing answers a dropped request, so a short per-piece timeout ends the wait.
    EXPECT_EQ(way().Receive(17, reply, nullptr, 200ms), LinkError::TimedOut);

    // A fault aimed at one item leaves the others alone.
    emulator.InjectFault(EmuFault::Refuse, EMU_ALWAYS, EmuRequestOf(9, 5));
    ASSERT_EQ(way().Send(ReadRequest(0, 9, 0xCC)), LinkError::None);
    ASSERT_EQ(way().Receive(17, reply), LinkError::None);
    // Byte 4 is the reply class and byte 8 the item, right after sync, class, device, preset and
    // block.
    EXPECT_EQ(reply[4], 0x53);
    EXPECT_EQ(reply[8], 0xCC);  // replies come in order: none came for the version read dropped
    // The aimed Refuse did not fire, since item 0xCC is not item 5.
    EXPECT_EQ(emulator.Log().back().answer, EmuAnswer::Data);
}

// The reply is held until the first receive has timed out.
TEST_P(TransportChecks, ALateReplyTimesOutFirstAndArrivesLater)
{
    way().HoldReplies();
    ASSERT_EQ(way().Send(ReadRequest(0, 9, 0xCC)), LinkError::None);
    Bytes reply;
    // The first receive times out with nothing taken, so the held reply is still whole when
    // released.
    EXPECT_EQ(way().Receive(17, reply, nullptr, 50ms), LinkError::TimedOut);
    way().ReleaseReplies();
    ASSERT_EQ(way().Receive(17, reply), LinkError::None);
    EXPECT_EQ(reply[4], 0x53);
    EXPECT_EQ(reply[8], 0xCC);
}

TEST_P(TransportChecks, AClosedConnectionIsAnErrorNotAByteCount)
{
    way().emulator.InjectFault(EmuFault::Close);
    ASSERT_EQ(way().Send(ReadRequest(0, 9, 0xCC)), LinkError::None);
    Bytes reply;
    EXPECT_EQ(way().Receive(17, reply), LinkError::Closed);
    // A second receive is also Closed: once closed, the connection reports no byte count.
    EXPECT_EQ(way().Receive(17, reply), LinkError::Closed);
    EXPECT_TRUE(reply.empty());
}

INSTANTIATE_TEST_SUITE_P(BothWays, TransportChecks,
                         testing::Values(WayKind{"Hid", [] { return std::unique_ptr<CWay>(new CHidWay); }},
                                         WayKind{"Tcp", [] { return std::unique_ptr<CWay>(new CTcpWay); }}),
                         [](const testing::TestParamInfo<WayKind>& info) { return std::string(info.param.name); });

TEST(EmulatorTcpServer, TheWifiModuleDropsItsClientOnAResetAndTakesTheNext)
{
    CProcessorEmulator emulator;
    CEmulatorTcpServer server(emulator);
    CTcpClient client;
    ASSERT_EQ(client.Connect("127.0.0.1", server.Port(), kPatient), LinkError::None);
    ASSERT_EQ(client.Send(Framed({0xA1, 0x01, 0x00, 0x09, 0x41, 0x00, 0x00, 0x00, 0x08, 0x00, 0, 0, 0, 0, 0, 0, 0, 0})),
              LinkError::None);
    std::uint8_t buffer[64];
    // The server ends the connection instead of replying, and the emulator's counter shows it
    // counted the write as a wifi reset.
    EXPECT_EQ(client.Receive(buffer).error, LinkError::Closed);  // reset: no answer
    EXPECT_EQ(emulator.State().nWifiResets, 1);

    // The same client object connects again after the server closed the old connection.
    ASSERT_EQ(client.Connect("127.0.0.1", server.Port(), kPatient), LinkError::None);
    ASSERT_EQ(client.Send(ReadRequest(0, 9, 0xCC)), LinkError::None);
    const TcpReceived received = client.Receive(buffer);
    ASSERT_EQ(received.error, LinkError::None);
    EXPECT_EQ(buffer[4], 0x53);
    EXPECT_EQ(server.Connections(), 2);

    server.CloseConnection();
    // A close from the server side also reaches the client as Closed.
    EXPECT_EQ(client.Receive(buffer).error, LinkError::Closed);
}
