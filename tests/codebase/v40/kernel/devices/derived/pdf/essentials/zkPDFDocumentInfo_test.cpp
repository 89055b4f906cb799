/*
 * Checks the document information entries: dates, producer and the texts a user can set. Setters
 * tidy and shorten a text, while setMetadata copies it as it is; getData then appends everything
 * to a byte buffer in a fixed order.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "zkDictionary.h"
#include "zkPDFDocumentInfo.h"

using zkGRAPH::zkDictionary;
using zkGRAPH::zkPDFDocumentInfo;
using zkGRAPH::zkString_v3;

namespace {
// The two leading bytes stand for a buffer already in use. getData must append behind them, and
// they are cut off again before comparing.
std::string data(zkPDFDocumentInfo const& info)
{
    std::vector<unsigned char> bytes = {'<', '<'};
    info.getData(bytes);
    return std::string(bytes.begin() + 2, bytes.end());
}
} // namespace

TEST(zkPDFDocumentInfo, DatesAndProducerOnly)
{
    zkPDFDocumentInfo info;
    // The stamp is 14 digits followed by the zone offset, and both dates must carry the same one.
    std::string const stamp = info.getCreationDate().getStringSTL();
    EXPECT_TRUE(std::regex_match(stamp, std::regex("[0-9]{14}[+-][0-9]{2}'[0-9]{2}'"))) << stamp;
    // zkPDFLib 4.0.3
    EXPECT_EQ(data(info), " /CreationDate (D:" + stamp + ") /ModDate (D:" + stamp +
                              ") /Producer <7a6b5044464c696220342e302e33>");
    EXPECT_TRUE(std::regex_match(info.getTimeStamp().getStringSTL(),
                                 std::regex("[0-9]{14}[+-][0-9]{2}'[0-9]{2}'")));
    info.setTrappedFlag(zkPDFDocumentInfo::kTrappedTrue);
    // Setting the trapped flag leaves no trace in the output.
    EXPECT_EQ(data(info).find("Trapped"), std::string::npos);
}

TEST(zkPDFDocumentInfo, TextsArePreparedAndWrittenInOrder)
{
    zkPDFDocumentInfo info;
    // Outer blanks go and a run of tabs shrinks to one blank. The setters below run in another
    // order than the one the entries are written in.
    info.setTitle(zkString_v3(L"   A\t\tB "));
    EXPECT_EQ(info.getTitle().getStringSTL(), "A B");
    info.setKeywords(zkString_v3(L"k"));
    info.setAuthor(zkString_v3(L"a"));
    info.setSubject(zkString_v3(L"s"));
    info.setCreator(zkString_v3(L"c"));
    std::string const text = data(info);
    EXPECT_NE(text.find(" /Title <412042> /Subject <73> /Author <61> /Creator <63> /Keywords <6b>"),
              std::string::npos) << text;

    std::wstring const hundred(100, L'x');
    info.setTitle(zkString_v3(hundred));
    EXPECT_EQ(info.getTitle().getSize(), 100UL);
    // The limit is 100 characters: exactly 100 pass unchanged, while 101 are cut to 100 plus an
    // ellipsis.
    info.setTitle(zkString_v3(hundred + L"y"));
    EXPECT_EQ(info.getTitle().getWStringSTL(), hundred + L"\u2026");
    // The ellipsis makes it a UTF-16 text: single bytes would read as another character.
    std::string expected = " /Title <feff";
    for (int i = 0; i < 100; ++i)
        expected += "0078";
    EXPECT_NE(data(info).find(expected + "2026>"), std::string::npos);
}

TEST(zkPDFDocumentInfo, MetadataIsCopiedUnprepared)
{
    zkDictionary metadata;
    std::wstring const long300(300, L'z');
    metadata.addProperty(zkDictionary::kKeyPDFTitle, zkString_v3(long300));
    metadata.addProperty(zkDictionary::kKeyPDFAuthor, zkString_v3(L"  two  blanks "));
    zkPDFDocumentInfo info;
    // The metadata has no subject, so setMetadata must leave this one alone.
    info.setSubject(zkString_v3(L"kept"));
    info.setMetadata(metadata);
    EXPECT_EQ(info.getTitle().getSize(), 300UL);
    std::string const text = data(info);
    EXPECT_NE(text.find(" /Subject <6b657074>"), std::string::npos);
    // Each doubled blank survives as 2020, which the setter would have reduced.
    EXPECT_NE(text.find(" /Author <202074776f2020626c616e6b7320>"), std::string::npos);
}
