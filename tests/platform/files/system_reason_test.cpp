#include <zkplatform/files.h>
#include <zkplatform/system_reason.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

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
