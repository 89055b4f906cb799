#include <zkplatform/files.h>
#include <zkplatform/system_reason.h>

#include <gtest/gtest.h>

#include <libintl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using zkplatform::ReasonLanguage;

bool hasGermanCatalogue()
{
    std::error_code error;
    return std::filesystem::is_regular_file("/usr/share/locale/de/LC_MESSAGES/libc.mo", error);
}

TEST(SystemReason, EnglishIsTheSystemsOwnAndGermanComesFromItsCatalogue)
{
    EXPECT_EQ(zkplatform::systemReason(ENOENT, ReasonLanguage::English), "No such file or directory");
    EXPECT_EQ(zkplatform::systemReason(ENOSPC, ReasonLanguage::English), "No space left on device");
    if (!hasGermanCatalogue())
        GTEST_SKIP() << "the C library's German messages are not installed (libc's de/LC_MESSAGES/libc.mo)";
    EXPECT_EQ(zkplatform::systemReason(ENOENT, ReasonLanguage::German), "Datei oder Verzeichnis nicht gefunden");
    EXPECT_EQ(zkplatform::systemReason(EISDIR, ReasonLanguage::German), "Ist ein Verzeichnis");
}

// A message the catalogue does not hold (an error number of no meaning) is the system's English.
TEST(SystemReason, AnErrorTheCatalogueDoesNotHoldIsTheSystemsEnglish)
{
    EXPECT_EQ(zkplatform::systemReason(123456, ReasonLanguage::German),
              zkplatform::systemReason(123456, ReasonLanguage::English));
}

// Every refused save names why: the call's reason where one failed, else that no regular file
// has the name; nothing where neither tells.
TEST(SystemReason, ARefusedSaveNamesTheCallsReasonOrThatItIsNoRegularFile)
{
    struct {
        int status, error;
        ReasonLanguage language;
        std::string reason;
    } const cases[] = {
        {zkplatform::kFileNotAFile, 0, ReasonLanguage::English, "not a regular file"},
        {zkplatform::kFileNotAFile, 0, ReasonLanguage::German, "keine regul\u00e4re Datei"},
        {zkplatform::kFileNotAFile, EISDIR, ReasonLanguage::English, "Is a directory"},
        {zkplatform::kFileIOError, ENOSPC, ReasonLanguage::English, "No space left on device"},
        {zkplatform::kFileIOError, 0, ReasonLanguage::English, ""},
        {zkplatform::kFileParameter, 0, ReasonLanguage::German, ""},
    };
    for (auto const& c : cases)
        EXPECT_EQ(zkplatform::refusedSaveReason(c.status, c.error, c.language), c.reason) << c.status << " " << c.error;
}

}  // namespace

// The German catalogue as a hostile or damaged file would have it: the C library's folder of
// catalogues is moved to one of the test's own (bindtextdomain, which the reader asks), and each
// catalogue is read by a process of its own, as a program reads its catalogue once. The reader
// must answer a reason in bounded time, without reading past the bytes it has.
class HostileGermanCatalogue : public ::testing::Test {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
    void TearDown() override { std::filesystem::remove_all(mFolder); }

    // A catalogue of the given strings, in the C library's own layout: header, the originals'
    // table, the translations' table, then the strings, each ended by a NUL.
    static std::string catalogue(std::vector<std::pair<std::string, std::string>> const& entries)
    {
        uint32_t const count = uint32_t(entries.size());
        std::string tables, strings;
        uint32_t const stringsAt = 28 + count * 16;
        std::vector<uint32_t> originals, translations;
        for (auto const& [original, translation] : entries) {
            originals.insert(originals.end(), {uint32_t(original.size()), uint32_t(stringsAt + strings.size())});
            strings += original + '\0';
        }
        for (auto const& [original, translation] : entries) {
            translations.insert(translations.end(), {uint32_t(translation.size()), uint32_t(stringsAt + strings.size())});
            strings += translation + '\0';
        }
        std::vector<uint32_t> words{0x950412deu, 0, count, 28, 28 + count * 8, 0, 0};
        words.insert(words.end(), originals.begin(), originals.end());
        words.insert(words.end(), translations.begin(), translations.end());
        std::string bytes(words.size() * 4, '\0');
        std::memcpy(bytes.data(), words.data(), bytes.size());
        return bytes + strings;
    }

    static void putWord(std::string& bytes, std::size_t at, uint32_t value) { std::memcpy(bytes.data() + at, &value, 4); }

    std::filesystem::path catalogueFile() const { return mFolder / "de" / "LC_MESSAGES" / "libc.mo"; }

    void install(std::string const& bytes) const
    {
        std::filesystem::create_directories(catalogueFile().parent_path());
        std::ofstream(catalogueFile(), std::ios::binary) << bytes;
    }

    // The German reason of ENOENT as the child reads it, or exits 2 where it is empty or 3 where
    // it is not `expected` (when given). A child that takes longer than the bound is killed.
    void expectReason(char const* what, std::optional<std::string> const& expected = std::nullopt) const
    {
        SCOPED_TRACE(what);
        std::string const folder = mFolder.string();
        EXPECT_EXIT(
            {
                ::alarm(kBoundSeconds);
                bindtextdomain("libc", folder.c_str());
                std::string const reason = zkplatform::systemReason(ENOENT, ReasonLanguage::German);
                // The child ran the test up to here in a folder of its own, which no TearDown removes.
                std::filesystem::remove_all(folder);
                std::exit(reason.empty() ? 2 : expected && reason != *expected ? 3 : 0);
            },
            ::testing::ExitedWithCode(0), "");
    }

    static constexpr unsigned kBoundSeconds = 60;
    std::filesystem::path const mFolder = std::filesystem::temp_directory_path() /
                                          ("zk_hostile_catalogue_" + std::to_string(::getpid()));
};

std::pair<std::string, std::string> const kHeader{"", "Content-Type: text/plain; charset=UTF-8\n"};
char const kEnglish[] = "No such file or directory";

// A catalogue of the right layout is read from the folder the C library is told, so that the
// damaged ones below reach the reader.
TEST_F(HostileGermanCatalogue, AWellFormedCatalogueGivesItsTranslation)
{
    install(catalogue({kHeader, {kEnglish, "nicht da"}}));
    expectReason("well formed", std::string("nicht da"));
}

TEST_F(HostileGermanCatalogue, ADamagedCatalogueGivesAReasonAndReadsNoByteBeyondIt)
{
    std::string const good = catalogue({kHeader, {kEnglish, "nicht da"}});
    struct Case {
        char const* what;
        std::string bytes;
    };
    std::vector<Case> cases{{"empty", ""}, {"the magic number alone", good.substr(0, 4)},
                            {"cut in the header", good.substr(0, 27)}, {"cut in the tables", good.substr(0, 40)},
                            {"cut in the strings", good.substr(0, good.size() - 5)}};
    auto changed = [&](char const* what, std::size_t at, uint32_t value) {
        std::string bytes = good;
        putWord(bytes, at, value);
        cases.push_back({what, bytes});
    };
    changed("a count of four thousand million", 8, 0xFFFFFFFFu);
    changed("a count one past the tables", 8, uint32_t(good.size() / 16 + 1));
    changed("the originals' table past the end", 12, 0xFFFFFFF0u);
    changed("the translations' table past the end", 16, uint32_t(good.size()));
    changed("a string's start past the end", 28 + 8 + 4, 0xFFFFFFFFu);
    changed("a string's length past the end", 28 + 8, 0xFFFFFFFFu);
    changed("a translation's length past the end", 28 + 16 + 8, uint32_t(good.size()));
    changed("a hash table that points at itself", 20, 1u << 30);
    changed("a hash table's offset past the end", 24, 0xFFFFFFFFu);
    {
        std::string swapped = good;  // the other byte order's magic number, the rest unswapped
        putWord(swapped, 0, 0xde120495u);
        cases.push_back({"the other byte order", swapped});
        std::string unended = good;  // strings without their NUL
        unended.erase(std::remove(unended.begin() + 28 + 32, unended.end(), '\0'), unended.end());
        cases.push_back({"strings without a NUL", unended});
    }
    for (Case const& c : cases) {
        install(c.bytes);
        expectReason(c.what);
    }
}

// Many entries that all stand for the whole file: each looked at without a copy of it, a reader
// that copied them would take hours.
TEST_F(HostileGermanCatalogue, EntriesThatAllSpanTheFileAreReadInBoundedTime)
{
    std::string bytes = catalogue({kHeader});
    uint32_t const count = 1u << 18;
    std::size_t const size = 28 + std::size_t(count) * 16 + (std::size_t(4) << 20);
    bytes.resize(size, 'x');
    putWord(bytes, 8, count);
    putWord(bytes, 12, 28);
    putWord(bytes, 16, 28 + count * 8);
    for (uint32_t i = 0; i < 2 * count; ++i) {
        putWord(bytes, 28 + i * 8, uint32_t(size - 1));
        putWord(bytes, 28 + i * 8 + 4, 0);
    }
    install(bytes);
    expectReason("a quarter million entries of 4 MB each");
}

// What is not a regular file in the catalogue's place (an endless device, a pipe without a
// writer) is no catalogue, and is not read.
TEST_F(HostileGermanCatalogue, ADeviceOrAPipeInTheCataloguesPlaceIsNotRead)
{
    std::filesystem::create_directories(catalogueFile().parent_path());
    std::filesystem::create_symlink("/dev/zero", catalogueFile());
    expectReason("the endless device");
    std::filesystem::remove(catalogueFile());
    ASSERT_EQ(::mkfifo(catalogueFile().c_str(), 0600), 0);
    expectReason("a pipe");
}

// A catalogue far larger than any the C library has (its own is some 150 KB) is not read, not
// even in part, and the reason is the English one: one of 2 GiB used to be read whole for one
// reason, and 8 GiB ended the program for want of memory. The file is sparse.
TEST_F(HostileGermanCatalogue, ACatalogueOfGibibytesIsNotReadAndTheReasonIsTheEnglishOne)
{
    install(catalogue({kHeader, {kEnglish, "nicht da"}}));
    std::filesystem::resize_file(catalogueFile(), (std::uintmax_t(2) << 30) + 1);
    expectReason("2 GiB", std::string(kEnglish));
}

// An entry of a megabyte is said as every message says outside text: its first and last 50
// characters around " ... ".
TEST_F(HostileGermanCatalogue, AnEntryOfAMegabyteIsCutToItsEnds)
{
    std::string const entry = "\xc3\xa4" + std::string(1000000, 'x') + "\xc3\xbc";
    install(catalogue({kHeader, {kEnglish, entry}}));
    expectReason("1 MB", "\xc3\xa4" + std::string(49, 'x') + " ... " + std::string(49, 'x') + "\xc3\xbc");
}
