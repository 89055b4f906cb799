/*
 * Builds a PDF file in one growing byte buffer. An object's number is its place in the offset
 * table: opening an object records the buffer's length and takes the next number, while 1 and 2
 * stay reserved and get their offsets once the page tree and the resource dictionary are written.
 * The cross-reference table and the trailer are derived from that table at the end, so the steps
 * must run in their declared order and bytes already written must not move.
 */
#include "zkPDFStream.h"

#include <cstdio>

#include "zkLogFile.h"
#include "zkPDFCatalog.h"
#include "zkPDFConstants.h"
#include "zkPDFDocumentInfo.h"
#include "zkPDFPage.h"
#include "zkPDFResources.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {
constexpr char const* kPDFStreamSourceName = "zkPDFStream";
constexpr char const* kEOL = zkPDFConstants::kEndOfLine;
// Bytes above 127 tell transfer programs that the file is binary.
constexpr unsigned char kMarkerLine[] = {'%', 0x85, 0xE3, 0x91, 0xD3, '\r', '\n'};
}

zkPDFStream::zkPDFStream() : mXReferenceOffset(0), mObjectOffsets(2, 0) {}

void zkPDFStream::addData(std::vector<unsigned char> const& bytes)
{
    mData.insert(mData.end(), bytes.begin(), bytes.end());
}

void zkPDFStream::addString(zkString_v3 const& text)
{
    addData(text.getUTF8());
}

// Copies the bytes up to the terminating zero, without the UTF-8 conversion of addString.
void zkPDFStream::addText(char const* text)
{
    for (; *text != '\0'; ++text)
        mData.push_back(static_cast<unsigned char>(*text));
}

void zkPDFStream::openNewObject()
{
    // The offset goes in first, so that the table's size is then the object's own number: after
    // the two reserved entries the first push makes it 3 and the heading reads 3 0 obj.
    mObjectOffsets.push_back(getPosition());
    addText(std::to_string(mObjectOffsets.size()).c_str());
    addText(" 0 obj");
    addText(kEOL);
}

void zkPDFStream::closeObject()
{
    addText(kEOL);
    addText("endobj");
    addText(kEOL);
}

void zkPDFStream::writeHeader()
{
    zkStreamStringOut out;
    out << "%PDF-" << zkPDFConstants::kPDFMajorVersion << "." << zkPDFConstants::kPDFMinorVersion
        << kEOL;
    addString(out.getString());
    // The marker goes in raw, because UTF-8 would turn its bytes above 127 into two bytes each.
    // The array has no terminating zero, so exactly seven bytes are copied.
    mData.insert(mData.end(), std::begin(kMarkerLine), std::end(kMarkerLine));
}

void zkPDFStream::writePages(zkPDFPage& page)
{
    openNewObject();
    zkStreamStringOut pageObject;
    // The content stream is the next object to be opened, hence size + 1: page 3 refers to content
    // 4. No other object may be opened between the two.
    pageObject << "<< /Type /Page /Parent 1 0 R /Resources 2 0 R /Contents "
               << static_cast<unsigned long>(mObjectOffsets.size() + 1) << " 0 R >>";
    addString(pageObject.getString());
    closeObject();

    openNewObject();
    // Compression must come first, since /Length and the filter entry describe the bytes that
    // getBuffer delivers afterwards.
    page.compress();
    zkStreamStringOut content;
    content << "<< /Length " << page.getBufferSize() << page.getFilter() << " >>" << kEOL
            << "stream" << kEOL;
    page.getBuffer(content);
    content << kEOL << "endstream";
    // Compressed content is binary, so its bytes are copied as they are; addString could change
    // them and make /Length wrong.
    std::string const bytes = content.getBuffer()->str();
    mData.insert(mData.end(), bytes.begin(), bytes.end());
    closeObject();

    // The page tree has the reserved number 1, so its heading is written by hand; openNewObject
    // would take a new number.
    mObjectOffsets[0] = getPosition();
    zkStreamStringOut tree;
    tree << "1 0 obj" << kEOL << "<< /Type /Pages /Kids [3 0 R] /Count 1 /MediaBox "
         << page.getMediaBoxAsArray() << " >>";
    addString(tree.getString());
    closeObject();
}

void zkPDFStream::writeResources(zkPDFResources& resources)
{
    using Writer = void (zkPDFResources::*)(std::vector<unsigned char>&, std::vector<unsigned long>&);
    // Colour spaces come before shadings and images before tiling patterns, which refer to them by
    // object number.
    static Writer const kWriters[] = {
        &zkPDFResources::getColorSpaceData,      &zkPDFResources::getExtGStateData,
        &zkPDFResources::getFontData,            &zkPDFResources::getXObjectImageData,
        &zkPDFResources::getXObjectFormData,     &zkPDFResources::getXObjectPostScriptData,
        &zkPDFResources::getTilingPatternData,   &zkPDFResources::getShadingPatternData,
    };
    // The next object's position is in the table before the first writer runs, and one such entry
    // is left after the last. If the writers add nothing, this push and the pop below cancel out.
    mObjectOffsets.push_back(getPosition());
    zkLogFile::write(L"[zkPDFStream::writeResources] 1:");
    for (Writer const writer : kWriters) {
        (resources.*writer)(mData, mObjectOffsets);
        zkLogFile::write(L"[zkPDFStream::writeResources] 2:");
    }
    // The position of an object that is not written.
    mObjectOffsets.pop_back();

    // Fills the slot of object 2, to which the page already refers.
    mObjectOffsets[1] = getPosition();
    zkStreamStringOut dictionary;
    dictionary << "2 0 obj" << kEOL << "<<" << kEOL;
    for (zkString_v3 const& line :
         {resources.getProcSetArray(), resources.getColorSpaceDictionary(),
          resources.getExtGStateDictionary(), resources.getFontDictionary(),
          resources.getXObjectDictionary(), resources.getPatternDictionary(),
          resources.getShadingDictionary()})
        dictionary << line;
    dictionary << ">>" << kEOL << "endobj" << kEOL;
    addString(dictionary.getString());
}

void zkPDFStream::writeDocumentInfo(zkPDFDocumentInfo const& info)
{
    openNewObject();
    addText("<<");
    info.getData(mData);
    addText(" >>");
    closeObject();
}

void zkPDFStream::writeCatalog(zkPDFCatalog const& catalog)
{
    openNewObject();
    addString("<<" + catalog.getData() + zkString_v3(" >>"));
    closeObject();
}

void zkPDFStream::writeXReference()
{
    mXReferenceOffset = static_cast<uint32_t>(getPosition());
    zkStreamStringOut out;
    // Object 0, the head of the free list, has no entry in the table, so the count is one more
    // than its size.
    out << "xref" << kEOL << "0 " << static_cast<unsigned long>(mObjectOffsets.size() + 1) << kEOL
        << "0000000000 65535 f" << kEOL;
    for (unsigned long const offset : mObjectOffsets) {
        char entry[32];
        // Leading zeros keep the entries equally long, as readers find them by position: offset 15
        // becomes 0000000015 00000 n.
        std::snprintf(entry, sizeof entry, "%010lu 00000 n", offset);
        out << entry << kEOL;
    }
    addString(out.getString());
}

void zkPDFStream::writeTrailer()
{
    // Both numbers come from the count alone, so the catalog must be the last object and the
    // document information the one before it: eight objects give /Size 9, /Root 8 and /Info 7.
    unsigned long const n = mObjectOffsets.size();
    zkStreamStringOut out;
    out << "trailer" << kEOL << "<< /Size " << n + 1 << " /Root " << n << " 0 R /Info " << n - 1
        << " 0 R >>" << kEOL << "startxref" << kEOL << static_cast<unsigned long>(mXReferenceOffset)
        << kEOL << "%%EOF" << kEOL;
    addString(out.getString());
}

zkString_v3 zkPDFStream::serialize(long target, long what, long levels, long indent,
                                   zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, kPDFStreamSourceName);
    if (writer.doAddConstants()) {
        // Indexed by filter id, so the names must keep the order of the constants: kNames[4] is
        // kFilterFlate.
        static char const* const kNames[] = {"kFilterNone", "kFilterASCIIHex", "kFilterASCII85",
                                             "kFilterLZW", "kFilterFlate", "kFilterRunLength",
                                             "kFilterCCITTFax", "kFilterJBIG2", "kFilterDCT"};
        for (long id = kFilterNone; id <= kFilterDCT; ++id)
            writer.addConstant(out, "tSInt", kNames[id], id);
    }
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tUInt8", "mData", mData);
        writer.addVariable(out, "tUInt", "mXReferenceOffset", static_cast<unsigned long>(mXReferenceOffset));
        writer.addVariable(out, "tUInt", "mObjectOffsets", mObjectOffsets);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
