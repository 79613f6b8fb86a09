/*
 * Tests the ping-based reachability check, the IPv4 address filter in front of it and subnet
 * matching against local adapters. The real ping answers for loopback. Fake ping programs print
 * fixed output, optionally after a delay, so that the decision on the output and the time bound
 * can be tested. Adapters are listed from the host.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <future>

#include "platform/NetAdapters.h"
#include "platform/Ping.h"
#include "tests/support/FakePing.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/WaitBound.h"

using namespace std::chrono_literals;

TEST(Ping, TheLoopbackAddressAnswers)
{
    EXPECT_TRUE(PingDevice("127.0.0.1", {"ping", kWaitBound}));
}

TEST(Ping, OnlyATtlFieldInTimeCountsAsAnAnswer)
{
    const std::string strLinux = "64 bytes from 10.10.100.254: icmp_seq=1 ttl=255 time=3.1 ms";
    struct Case {
        const char* name;
        std::string output;
        bool bReachable;
    };
    // A reply counts whether its TTL field is written as ttl= or as TTL=. The unreachable line has
    // no such field.
    const Case cases[] = {
        {"linux", strLinux, true},
        {"windows", "Reply from 10.10.100.254: bytes=32 time=3ms TTL=255", true},
        {"unreachable", "From 10.10.100.1 icmp_seq=1 Destination Host Unreachable", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PingDevice("10.10.100.254", {FakePing(c.name, c.output), kWaitBound}), c.bReachable);
    }

    // Too late: the answer comes after a sleep that outlasts the wait for the ping here, so only
    // the ping's bound can end it in time. (A ping that waits for the program is left to end with it.)
    const std::string late = FakePing("too late", strLinux, static_cast<int>(2 * kWaitBound.count()));
    // The bound handed to PingDevice is 500ms, far shorter than the script's sleep, so a return
    // within kWaitBound shows that the bound killed it.
    auto pinged = std::async(std::launch::async, [&late] { return PingDevice("10.10.100.254", {late, 500ms}); });
    ASSERT_EQ(pinged.wait_for(kWaitBound), std::future_status::ready) << "the ping waited for the program";
    EXPECT_FALSE(pinged.get());
}

TEST(Ping, OnlyAnIPv4AddressIsEverHandedToPing)
{
    const std::string program = FakePing("never", "ttl=64");
    // These are an empty string, an 81-character string, an option, a shell command tail and a
    // host name; each is refused before any program runs.
    for (const std::string& address : {std::string(), std::string(81, '1'), std::string("-f"),
                                      std::string("10.10.100.254; reboot"), std::string("host.example")}) {
        EXPECT_FALSE(PingDevice(address, {program, kWaitBound})) << address;
    }
    EXPECT_FALSE(std::filesystem::exists(program + ".ran"));  // a ping run is waited for, so its mark would be there
    // A program that does not exist also yields false.
    EXPECT_FALSE(PingDevice("10.10.100.254", {ConfigFolder() + "/no-such-program", kWaitBound}));
}

TEST(Subnet, MaskOctetsOf255AreCompared)
{
    struct Case {
        const char* address;
        const char* mask;
        const char* device;
        bool bInSubnet;
    };
    const Case cases[] = {
        {"10.10.100.7", "255.255.255.0", "10.10.100.254", true},
        {"10.10.101.7", "255.255.255.0", "10.10.100.254", false},
        {"10.10.101.7", "255.255.0.0", "10.10.100.254", true},
        {"10.11.101.7", "255.255.0.0", "10.10.100.254", false},
        {"10.10.101.7", "255.255.254.0", "10.10.100.254", true},  // 254 is not compared
        {"10.10.100.254", "0.0.0.0", "10.10.100.254", false},     // nothing compared: never
        {"10.10.100.7", "255.255.255.0", "10.10.100", false},
        {"10.10.100.7", "255.255.255.0", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsInSubnet({"test", c.address, c.mask}, c.device), c.bInSubnet)
            << c.address << " / " << c.mask << " vs " << c.device;
}

TEST(Subnet, TheLoopbackAdapterHoldsTheLoopbackAddress)
{
    const std::vector<NetAdapter> adapters = LocalAdapters();
    const NetAdapter* pAdapter = FindAdapterInSubnet(adapters, "127.0.0.1");
    ASSERT_NE(pAdapter, nullptr);
    EXPECT_EQ(pAdapter->strAddress.substr(0, 4), "127.");
    for (const NetAdapter& adapter : adapters)
        EXPECT_NE(adapter.strAddress.find('.'), std::string::npos) << adapter.strName;
}
