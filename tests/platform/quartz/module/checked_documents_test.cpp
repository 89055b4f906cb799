// The documents checked last: the same bytes are checked once, however often they are opened,
// and only a few documents of bounded size are kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checked_documents.h"

namespace {

struct Check {
    int number = 0;           // which check found it
    std::size_t kept = 0;     // what it keeps
};

class Documents {
public:
    Check open(std::string const& bytes, std::size_t kept = 0)
    {
        return mDocuments.find(
            reinterpret_cast<std::uint8_t const*>(bytes.data()), bytes.size(),
            [&](std::uint8_t const*, std::size_t) { return Check{++mChecks, kept}; },
            [](Check const& c) { return c.kept; });
    }
    int checks() const { return mChecks; }

private:
    zkplatform::CheckedDocuments<Check> mDocuments;
    int mChecks = 0;
};

TEST(CheckedDocuments, TheSameBytesAreCheckedOnce)
{
    Documents documents;
    std::string const picture = "%PDF-1.7 a picture";
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(documents.open(picture).number, 1);
    EXPECT_EQ(documents.open(picture + " changed").number, 2);
    EXPECT_EQ(documents.open(std::string(picture.size(), 'x')).number, 3);  // the same size, other bytes
    EXPECT_EQ(documents.open(picture).number, 1);
    EXPECT_EQ(documents.checks(), 3);
}

TEST(CheckedDocuments, AFewDocumentsOfBoundedSizeAreKept)
{
    using Kept = zkplatform::CheckedDocuments<Check>;
    Documents documents;
    for (std::size_t i = 0; i <= Kept::kMostDocuments; ++i)
        documents.open("picture " + std::to_string(i));
    EXPECT_EQ(documents.open("picture 0").number, int(Kept::kMostDocuments) + 2);  // the oldest went
    EXPECT_EQ(documents.open("picture " + std::to_string(Kept::kMostDocuments)).number, int(Kept::kMostDocuments) + 1);

    Documents large;
    large.open("large", Kept::kMostBytes);  // past the bound with its own bytes: not kept
    EXPECT_EQ(large.open("large", Kept::kMostBytes).number, 2);
    large.open("half", Kept::kMostBytes / 2);
    large.open("another half", Kept::kMostBytes / 2);  // the two pass the bound: the first goes
    EXPECT_EQ(large.open("another half", Kept::kMostBytes / 2).number, 4);
    EXPECT_EQ(large.open("half", Kept::kMostBytes / 2).number, 5);
}

}  // namespace
