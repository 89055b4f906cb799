/*
 * Checks a page as a buffer of content operators with a media box and a stream filter. Operators
 * are appended as they are written, and the buffer stays readable text until compress is called,
 * which packs it according to the filter. Copies take over all three parts and then grow
 * independently.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zkEncodeFlate.h"
#include "zkPDFPage.h"
#include "zkPDFStream.h"
#include "zkRect2D.h"
#include "zkStreamStringOut.h"

using zkGRAPH::zkEncodeFlate;
using zkGRAPH::zkPDFPage;
using zkGRAPH::zkPDFStream;
using zkGRAPH::zkRect2D;
using zkGRAPH::zkStreamStringOut;
using zkGRAPH::zkString_v3;

namespace {
std::string content(zkPDFPage const& page)
{
    zkStreamStringOut out;
    page.getBuffer(out);
    return out.getBuffer()->str();
}
} // namespace

TEST(zkPDFPage, NewPageAndGraphicsStates)
{
    zkPDFPage page;
    // A new page has no content, no filter entry and a media box of zero size.
    EXPECT_EQ(page.getBufferSize(), 0UL);
    EXPECT_EQ(page.getFilter().getStringSTL(), "");
    EXPECT_EQ(page.getMediaBoxAsArray().getStringSTL(), "[0 0 0 0]");
    page.writeSaveGraphicsState();
    page.writeRestoreGraphicsState();
    EXPECT_EQ(content(page), "q Q\r\n");
    page.write(zkString_v3("0 0 m "));
    page.writeEndOfLine();
    EXPECT_EQ(content(page), "q Q\r\n0 0 m \r\n");
    page.setMediaBox(zkRect2D(0, 0, 595.5, 842));
    EXPECT_EQ(page.getMediaBoxAsArray().getStringSTL(), "[0 0 595.5 842]");
}

TEST(zkPDFPage, CopiesKeepContentBoxAndFilter)
{
    zkPDFPage page(zkPDFStream::kFilterFlate);
    page.write(zkString_v3("1 g "));
    page.setMediaBox(zkRect2D(0, 0, 400, 300));
    zkPDFPage copy(page);
    zkPDFPage assigned;
    // The target starts with other content to show that assignment replaces the buffer instead of
    // appending to it.
    assigned.write(zkString_v3("old content"));
    assigned = page;
    for (zkPDFPage* p : {&copy, &assigned}) {
        EXPECT_EQ(content(*p), "1 g ");
        EXPECT_EQ(p->getMediaBoxAsArray().getStringSTL(), "[0 0 400 300]");
        EXPECT_EQ(p->getFilterType(), zkPDFStream::kFilterFlate);
        // Writes go behind the copied content.
        p->write(zkString_v3("f "));
        EXPECT_EQ(content(*p), "1 g f ");
    }
    // Writing to the copies must not reach the source, so no buffer is shared.
    EXPECT_EQ(content(page), "1 g ");
}

TEST(zkPDFPage, CompressionFollowsTheFilter)
{
    std::string operators;
    // The line has 16 characters, so 625 repeats give exactly 10000, repetitive enough to pack
    // well.
    while (operators.size() < 10000)
        operators += "0 0 m 10 10 l S ";
    zkPDFPage plain;
    plain.write(zkString_v3(operators));
    // Without a filter, compress leaves the content as it is, in line with the empty filter entry.
    plain.compress();
    EXPECT_EQ(content(plain), operators);
    EXPECT_EQ(plain.getFilter().getStringSTL(), "");

    zkPDFPage packed(zkPDFStream::kFilterFlate);
    packed.write(zkString_v3(operators));
    packed.compress();
    std::vector<unsigned char> expected;
    zkEncodeFlate encoder;
    // The expected bytes come from the same encoder, so the test does not depend on one fixed
    // compressed form.
    ASSERT_TRUE(encoder.encode(expected, std::vector<unsigned char>(operators.begin(), operators.end())));
    EXPECT_EQ(content(packed), std::string(expected.begin(), expected.end()));
    // The size must be that of the packed bytes, since the buffer was replaced.
    EXPECT_EQ(packed.getBufferSize(), expected.size());
    EXPECT_EQ(packed.getFilter().getStringSTL(), " /Filter /FlateDecode");
    std::vector<unsigned char> inflated;
    // Decoding needs the unpacked size from the caller; it also proves that the expected bytes
    // hold the original operators.
    ASSERT_TRUE(encoder.decode(inflated, operators.size(), expected));
    EXPECT_EQ(std::string(inflated.begin(), inflated.end()), operators);
}
