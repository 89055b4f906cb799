// The embedding operations of zkPDFFontFile: the whole font file as a Flate-compressed font
// stream, which is an object of its own that the font descriptor's entry cites.
#include "zkPDFFontFile.h"

#include <algorithm>
#include <bit>

#include "zkEncodeFlate.h"
#include "zkPDFConstants.h"
#include "zkPDFFontABC.h"
#include "zkPDFFormat.h"
#include "zkPDFStream.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {

// Tags are exactly four characters, so "cvt " keeps its trailing space. An OpenType font with
// compact (CFF) outlines has no glyf or loca table, and an unhinted one may lack cvt, prep or
// fpgm; either fails the embedding test.
zkString_v3 const kEmbeddingTables[] = {
    zkString_v3("head"), zkString_v3("hhea"), zkString_v3("loca"), zkString_v3("maxp"), zkString_v3("cvt "),
    zkString_v3("prep"), zkString_v3("glyf"), zkString_v3("hmtx"), zkString_v3("fpgm")};

} // namespace

// Opens the file a second time, apart from parseTTFFile, and keeps its bytes in memory for
// getData. The stream lengths are set only after a good read, because getEntry and getData take an
// empty length map to mean that there is no stream.
void zkPDFFontFile::prepareFontEmbedding()
{
    if (!mDoEmbedFont)
        return;
    // The flag is true when file and machine differ in byte order: a big-endian font gives true on
    // a little-endian machine and false on a big-endian one.
    zkStreamParserBinary parser(mFilePath, mIsBigEndian != (std::endian::native == std::endian::big));
    if (!parser.isOpen()) {
        mErrorMsg = zkString_v3("Unable to open font file: ") + mFilePath;
        return;
    }
    mFontBytes.clear();
    mErrorMsg = readFontBytes(parser, mFontBytes);
    parser.close();
    if (mErrorMsg.isEmpty())
        setUpFontDataLengths();
    else
        mFontBytes.clear();
}

// These are the lengths of the uncompressed file. getData cites the numbered ones but takes the
// stream's own /Length from the bytes it writes: a 50000-byte TrueType file that compresses to
// 30000 gets /Length1 50000 and /Length 30000.
void zkPDFFontFile::setUpFontDataLengths()
{
    mFontDataLengths.clear();
    uint32_t const n = static_cast<uint32_t>(mFontBytes.size());
    mFontDataLengths[zkString_v3("/Length")] = n;
    if (mFontType == zkPDFFontABC::kTrueType) {
        mFontDataLengths[zkString_v3("/Length1")] = n;
    } else if (mFontType == zkPDFFontABC::kType1 || mFontType == zkPDFFontABC::kMMType1) {
        mFontDataLengths[zkString_v3("/Length1")] = n;
        mFontDataLengths[zkString_v3("/Length2")] = 0;
        mFontDataLengths[zkString_v3("/Length3")] = 0;
    }
}

bool zkPDFFontFile::hasAllRequiredTablesForFontEmbedding() const
{
    return std::all_of(std::begin(kEmbeddingTables), std::end(kEmbeddingTables),
                       [this](zkString_v3 const& tag) { return hasTable(tag); });
}

// The last two conditions depend on the parsed file: parseTable_OS2 sets the licence flag.
// prepareFontEmbedding looks at the request alone.
bool zkPDFFontFile::doEmbedFont() const
{
    return mDoEmbedFont && mIsEmbeddingAllowed && hasAllRequiredTablesForFontEmbedding();
}

// The tests here match those in getData, so that the descriptor does not cite an object whose body
// would stay empty. A change to the filters or font kinds in one method needs the same change in
// the other.
void zkPDFFontFile::getEntry(zkStreamStringOut& out) const
{
    if (mObjectID == zkPDFConstants::kUndefined || mFilePath.isEmpty() || mFontDataLengths.empty() ||
        (mFilterType != zkPDFStream::kFilterNone && mFilterType != zkPDFStream::kFilterFlate))
        return;
    bool const type1 = mFontType == zkPDFFontABC::kType1 || mFontType == zkPDFFontABC::kMMType1;
    char const* key = nullptr;
    if (type1)
        key = mIsCompactFontFormat ? " /FontFile3 " : " /FontFile ";
    else if (mFontType == zkPDFFontABC::kTrueType)
        key = " /FontFile2 ";
    else if (mFontType == zkPDFFontABC::kCIDFontType0 && mIsCompactFontFormat)
        key = " /FontFile3 ";
    if (key == nullptr)
        return;
    out << key << mObjectID << " 0 R";
}

void zkPDFFontFile::getData(zkStreamStringOut& out) const
{
    if (mFilePath.isEmpty() || mFontDataLengths.empty())
        return;
    if (mFilterType != zkPDFStream::kFilterNone && mFilterType != zkPDFStream::kFilterFlate)
        return;
    // A key that was not set counts as 0.
    auto const length = [this](char const* key) {
        auto const found = mFontDataLengths.find(zkString_v3(key));
        return static_cast<unsigned long>(found == mFontDataLengths.end() ? 0 : found->second);
    };
    // The dictionary is built apart from out: its filter and length are known only after
    // compression, and an unsupported font kind can still return with nothing written.
    zkStreamStringOut head;
    bool const type1 = mFontType == zkPDFFontABC::kType1 || mFontType == zkPDFFontABC::kMMType1;
    if (type1) {
        head << (mIsCompactFontFormat ? "<< /Subtype /Type1C" : "<<") << " /Length1 " << length("/Length1")
             << " /Length2 " << length("/Length2") << " /Length3 " << length("/Length3");
    } else if (mFontType == zkPDFFontABC::kTrueType) {
        head << "<< /Length1 " << length("/Length1");
    } else if (mFontType == zkPDFFontABC::kCIDFontType0 && mIsCompactFontFormat) {
        head << "<< /Subtype /CIDFontType0C";
    } else {
        return;
    }
    // Compressed first, so that the filter is declared only for a stream that has it.
    std::vector<unsigned char> compressed;
    bool const flate = mFilterType == zkPDFStream::kFilterFlate && zkEncodeFlate().encode(compressed, mFontBytes);
    // Bound by reference, so the font's bytes are not copied.
    std::vector<unsigned char> const& payload = flate ? compressed : mFontBytes;
    if (flate) {
        head << zkPDFFormat::toFilter(zkPDFStream::kFilterFlate);
        // Decode parameters describe the filter, so they are left out when the stream is written
        // as it is.
        if (!mDecodeParms.isEmpty())
            head << " /DecodeParms " << mDecodeParms;
    }
    // /Length counts the payload alone, not the line end written before "endstream".
    head << " /Length " << static_cast<unsigned long>(payload.size()) << " >>" << zkPDFConstants::kEndOfLine
         << "stream" << zkPDFConstants::kEndOfLine;
    out.write(head);
    out.write(payload);
    out << zkPDFConstants::kEndOfLine << "endstream";
}

} // namespace zkGRAPH
