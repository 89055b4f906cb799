// The bounds that the README and bench/README.md give, read against the constants the code
// keeps them in: a change of one shows in the other.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include <zkplatform/textline.h>

#include <zkplatform/pdf_bounds.h>

namespace {

// The file's text with every run of white space (a line's break and indent) as one blank.
std::string flowed(std::string const& file)
{
    // A file that cannot be opened leaves the stream failed, so the loop below reads no word and
    // the result is empty. The search then finds nothing and the case fails, instead of passing
    // unread.
    std::ifstream in(std::string(ZK_SOURCE_DIR) + "/" + file, std::ios::binary);
    std::stringstream words;
    // Extraction skips blanks, line breaks and indents alike, and one blank goes after each word,
    // the last one too. A sentence wrapped in the README as "more than" at a line's end and "64
    // MB" on the next still matches, as long as the expected text has single blanks.
    for (std::string word; in >> word;)
        words << word << ' ';
    return words.str();
}

// A count as the README writes it, its thousands set off by commas.
std::string grouped(long long count)
{
    std::string digits = std::to_string(count);
    // Working from the right keeps the places still to come valid: 1234567 becomes 1234,567 and
    // then 1,234,567. The test at > 0 keeps a comma off the front of 123 or 123456. The count must
    // not be negative, for a minus sign would be taken as a digit.
    for (int at = int(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(std::size_t(at), ",");
    return digits;
}

TEST(ReadmeBounds, TheReadmesGiveTheBoundsTheCodeKeeps)
{
    struct Case {
        char const* file;
        std::string text;
    };
    // Shifting by 20 turns bytes or pixels into whole units of 1,048,576 and drops a remainder, so
    // 3 << 20 is written as 3. The number of image drawings is a quotient of two constants, so a
    // change of either one can alter that sentence.
    Case const cases[] = {
        {"README.md", "font program inflates to more than " + std::to_string(zkplatform::kMaxFontProgramBytes >> 20) + " MB"},
        {"README.md", "annotation appearances it draws) inflates to more than " +
                          std::to_string(zkplatform::kMaxPageContentBytes >> 20) + " MB"},
        {"README.md", "or of a picture whose pages hold more than " +
                          std::to_string(zkplatform::kMaxDocumentContentBytes >> 20) + " MB of content"},
        {"README.md", "take more than " + std::to_string(zkplatform::kMaxRewrittenProgramBytes >> 20) +
                          " MB written (all of a picture's programs together " +
                          std::to_string(zkplatform::kMaxRewrittenDocumentBytes >> 20) + " MB)"},
        {"README.md", "or more than " + std::to_string(int(zkplatform::kMaxRewriteSeconds)) +
                          " s of processor time to write"},
        {"README.md", "or images of more than " + std::to_string(zkplatform::kMaxPageImagesPixels >> 20) +
                          " Mi pixels together, each as large as"},
        {"README.md", "a page whose images come to more than " + std::to_string(zkplatform::kMaxPageImagesPixels >> 20) +
                          " Mi pixels together, counted for every drawing of them, is refused by the worker"},
        {"README.md", "and each drawing as at least " + grouped(zkplatform::kLeastPixelsADrawing) +
                          " pixels, so that a page draws images at most " +
                          grouped(zkplatform::kMaxPageImagesPixels / zkplatform::kLeastPixelsADrawing) + " times"},
        {"README.md", "every drawing of the form they lie in, each patch of a mesh painted as " +
                          std::to_string(zkplatform::kOperationsAMeshPatch) + ", at most " +
                          grouped(zkplatform::kMaxDrawnOperations) + " together"},
        {"README.md", "a mesh's patches " + std::to_string(zkplatform::kMaxDrawnMeshBytes >> 20) +
                          " MB, the rest the content bound, all of them together " +
                          std::to_string(zkplatform::kMaxDrawnStreamsBytes >> 20) + " MB)"},
        {"README.md", "whose tiling patterns paint with one another more than " +
                          std::to_string(zkplatform::kMaxPatternNesting) + " deep"},
        {"README.md", "every " + std::to_string(int(zkplatform::kTabInterval)) + " points from the text's start"},
        {"bench/README.md",
         std::to_string(zkplatform::kMaxFontProgramBytes >> 20) + " MiB (`kMaxFontProgramBytes`)"},
        {"bench/README.md",
         std::to_string(zkplatform::kMaxPageContentBytes >> 20) + " MiB (`kMaxPageContentBytes`)"},
        {"bench/README.md",
         std::to_string(int(zkplatform::kMaxRewriteSeconds)) + " s of processor time (`kMaxRewriteSeconds`)"},
    };
    // EXPECT lets the loop go on after a miss, so one run names every sentence that no longer
    // agrees with its constant.
    for (Case const& c : cases)
        EXPECT_NE(flowed(c.file).find(c.text), std::string::npos) << c.file << " does not say: " << c.text;
    // The cast to int above cuts off a fraction: 2.5 would be written as 2 and could still match
    // the text. These two comparisons fail in that case.
    EXPECT_EQ(zkplatform::kTabInterval, double(int(zkplatform::kTabInterval)));  // the README gives it whole
    EXPECT_EQ(zkplatform::kMaxRewriteSeconds, double(int(zkplatform::kMaxRewriteSeconds)));
}

}  // namespace
