/*
 * Checks the platform layer's answers about the machine and its services: system facts, the tick
 * count, pages brought into memory ahead of use, and the beep, mouse and modal window calls. A
 * fact comes from a programmatic override first, then from an environment variable, then from a
 * built-in default. Overrides, variables, hooks and counters outlive a single test, so the tests
 * put the first three back and compare counters with a value read beforehand.
 */
#include <zkplatform/system.h>

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

namespace {

using namespace zkplatform;

// Each test starts and ends with neither overrides nor the three variables set. Without this a
// variable exported by the shell that runs the tests would change the defaults, and one test's
// override would answer in the next.
class SystemFacts : public ::testing::Test {
protected:
    void SetUp() override
    {
        clearSystemFactOverrides();
        for (char const* name : {"ZKGRAPH_GESTALT_SYSV", "ZKGRAPH_GESTALT_QTIM", "ZKGRAPH_GESTALT_ICMP"}) {
            unsetenv(name);
        }
    }
    void TearDown() override { SetUp(); }
};

TEST_F(SystemFacts, FourCharCodesPackTheFirstCharacterHigh)
{
    // In hex the bytes of 's', 'y', 's', 'v' are 73, 79, 73, 76, placed from the high byte down.
    // The trailing space of "PDF " counts too, as 20.
    EXPECT_EQ(kFactSystemVersion, 0x73797376u);
    EXPECT_EQ(fourCharCode("PDF "), 0x50444620u);
}

TEST_F(SystemFacts, DefaultsDescribeAModernSystem)
{
    struct Case {
        uint32_t selector;
        int32_t expected;
    };
    for (Case c : {Case{kFactSystemVersion, 0x1060}, Case{kFactMediaVersion, 0x07608000},
                   Case{kFactImageCompression, kDefaultImageCompression}}) {
        int32_t response = -1;
        EXPECT_EQ(querySystemFact(c.selector, response), kFactNoError);
        EXPECT_EQ(response, c.expected);
    }
    // the media toolkit is new enough for the exporters (greater than 6.4 final)
    int32_t media = 0;
    querySystemFact(kFactMediaVersion, media);
    EXPECT_GT(media, 0x06407FFF);
}

TEST_F(SystemFacts, UnknownSelectorFailsAndLeavesTheResponse)
{
    int32_t response = 1234;
    EXPECT_EQ(querySystemFact(fourCharCode("zzzz"), response), kFactUnknownSelector);
    EXPECT_EQ(response, 1234);
}

TEST_F(SystemFacts, EnvironmentOverridesTheDefaults)
{
    struct Case {
        char const* name;
        char const* value;
        uint32_t selector;
        int status;
        int32_t expected;
    };
    // Numbers are read as hex or decimal (4169 is 0x1049), while the words error and absent make
    // the selector unknown. The 0 in those two rows is not compared.
    Case const cases[] = {
        {"ZKGRAPH_GESTALT_SYSV", "0x1028", kFactSystemVersion, kFactNoError, 0x1028},
        {"ZKGRAPH_GESTALT_SYSV", "4169", kFactSystemVersion, kFactNoError, 4169},
        {"ZKGRAPH_GESTALT_SYSV", "error", kFactSystemVersion, kFactUnknownSelector, 0},
        {"ZKGRAPH_GESTALT_SYSV", "10.4", kFactSystemVersion, kFactNoError, 0x1060},  // unreadable: ignored
        {"ZKGRAPH_GESTALT_QTIM", "0x06400000", kFactMediaVersion, kFactNoError, 0x06400000},
        {"ZKGRAPH_GESTALT_ICMP", "absent", kFactImageCompression, kFactUnknownSelector, 0},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "=" + c.value);
        setenv(c.name, c.value, 1);
        int32_t response = 0;
        EXPECT_EQ(querySystemFact(c.selector, response), c.status);
        if (c.status == kFactNoError) {
            EXPECT_EQ(response, c.expected);
        }
        unsetenv(c.name);
    }
}

TEST_F(SystemFacts, ProgrammaticOverrideWinsOverEnvironmentAndCanBeRemoved)
{
    setenv("ZKGRAPH_GESTALT_SYSV", "0x1049", 1);
    overrideSystemFact(kFactSystemVersion, SystemFactAnswer{kFactNoError, 0x1020});
    int32_t response = 0;
    ASSERT_EQ(querySystemFact(kFactSystemVersion, response), kFactNoError);
    EXPECT_EQ(response, 0x1020);

    overrideSystemFact(kFactSystemVersion, SystemFactAnswer{-50, 0});
    EXPECT_EQ(querySystemFact(kFactSystemVersion, response), -50);

    // Removing the override uncovers the variable set at the start, hence 0x1049 and not the
    // default 0x1060.
    overrideSystemFact(kFactSystemVersion, std::nullopt);
    ASSERT_EQ(querySystemFact(kFactSystemVersion, response), kFactNoError);
    EXPECT_EQ(response, 0x1049);
}

TEST(TickCount, CountsSixtiethsOfASecond)
{
    uint32_t before = tickCount();
    timespec pause{0, 120 * 1000 * 1000};  // 120 ms = 7.2 ticks
    nanosleep(&pause, nullptr);
    uint32_t after = tickCount();
    // Unsigned subtraction stays right if the count wraps between the two readings. A pause of 7.2
    // ticks crosses at least 7 tick boundaries, so 6 leaves one to spare.
    EXPECT_GE(after - before, 6u);
    EXPECT_LE(after - before, 60u);  // generous: a loaded machine may sleep longer
}

// Fresh memory of eight pages; each case asks for a range of it and names the pages that are
// then in memory. What the memory held stays.
TEST(PopulatePages, GivesTheWholePagesOfTheRangeAndKeepsTheirContent)
{
    std::size_t const page = std::size_t(sysconf(_SC_PAGESIZE));
    struct Case {
        char const* what;
        std::size_t offset, bytes;  // in bytes from the start of the memory
        std::vector<int> given;     // pages in memory afterwards (the first is written)
    };
    // With pages of 4096 bytes the second row runs from 4196 to 16484: pages 2 and 3 lie wholly
    // inside, 1 and 4 only in part, so 1 and 4 stay out. Page 0 is in each list because the test
    // writes to it.
    Case const cases[] = {
        {"whole pages", page, 3 * page, {0, 1, 2, 3}},
        {"a range starting and ending inside pages", page + 100, 3 * page, {0, 2, 3}},
        {"less than a page", page + 100, page - 200, {0}},
        {"nothing", page, 0, {0}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        // A new mapping for each row, since pages brought in by one row would still be resident in
        // the next.
        void* memory = mmap(nullptr, 8 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        ASSERT_NE(memory, MAP_FAILED);
        auto* bytes = static_cast<unsigned char*>(memory);
        std::memset(bytes, 0x5A, 16);
        bool const given = populatePages(bytes + c.offset, c.bytes);
        std::vector<unsigned char> resident(8);
        ASSERT_EQ(mincore(memory, 8 * page, resident.data()), 0);
        // A row that expects more than page 0 cannot be judged where the call gives nothing. The
        // skip returns from the test, so the memory is released first.
        if (!given && c.given.size() > 1) {
            munmap(memory, 8 * page);
            GTEST_SKIP() << "this system gives no pages ahead of their use";
        }
        EXPECT_EQ(given, c.given.size() > 1);
        std::vector<int> inMemory;
        for (int i = 0; i < 8; ++i)
            if (resident[std::size_t(i)] & 1)
                inMemory.push_back(i);
        EXPECT_EQ(inMemory, c.given);
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(bytes[i], 0x5A);
        munmap(memory, 8 * page);
    }
    EXPECT_FALSE(populatePages(nullptr, 4 * page));
}

TEST(HostServices, BeepIsCountedAndReachesTheHook)
{
    long before = beepCount();
    short heard = 0;
    setBeepHook([&](short duration) { heard = duration; });
    beep(1);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(beepCount(), before + 1);
    // The hook refers to a local variable, so it must be removed before the test returns.
    setBeepHook(nullptr);
    beep(1);  // default: silent when stderr is no terminal
    EXPECT_EQ(beepCount(), before + 2);
}

TEST(HostServices, MouseDefaultsToTheOriginAndFollowsHooks)
{
    // Starts away from the origin, so the zeros below must have been written by the call.
    WindowMouse where{5, 5};
    EXPECT_TRUE(frontWindowMouse(where));
    EXPECT_EQ(where.h, 0);
    EXPECT_EQ(where.v, 0);
    EXPECT_EQ(screenMouse().x, 0.0);

    setWindowMouseHook([](WindowMouse&) { return false; });
    EXPECT_FALSE(frontWindowMouse(where));
    setScreenMouseHook([] { return ScreenMouse{12.5, 40.0}; });
    EXPECT_EQ(screenMouse().x, 12.5);
    EXPECT_EQ(screenMouse().y, 40.0);
    setWindowMouseHook(nullptr);
    setScreenMouseHook(nullptr);
}

TEST(HostServices, ModalWindowWithoutHostReturnsAtOnceUndrawn)
{
    bool drawn = false;
    ModalWindow window{"Preferences", 400, 240, [&](void*) {
                           drawn = true;
                           return 0;
                       }};
    long before = modalWindowCount();
    // With no hook set the result is 0 and the draw function is not called, yet the window is
    // counted.
    EXPECT_EQ(runModalWindow(window), 0);
    EXPECT_FALSE(drawn);
    EXPECT_EQ(modalWindowCount(), before + 1);

    setModalWindowHook([](ModalWindow const& w) { return w.draw(nullptr) == 0 ? 0 : -1; });
    EXPECT_EQ(runModalWindow(window), 0);
    EXPECT_TRUE(drawn);
    setModalWindowHook(nullptr);
}

}  // namespace
