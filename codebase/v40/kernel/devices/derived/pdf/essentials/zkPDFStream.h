#ifndef ZKPDFSTREAM_H
#define ZKPDFSTREAM_H

#include <cstdint>
#include <vector>

#include "zkString_v3.h"

namespace zkGRAPH {

class zkPDFCatalog;
class zkPDFDocumentInfo;
class zkPDFPage;
class zkPDFResources;

// The PDF file writer. Its filter ids name the decoding filter a stream's dictionary declares
// (zkPDFFormat::toFilter writes the entry).
class zkPDFStream {
public:
    static constexpr int32_t kFilterNone = 0;
    static constexpr int32_t kFilterASCIIHex = 1;
    static constexpr int32_t kFilterASCII85 = 2;
    static constexpr int32_t kFilterLZW = 3;
    static constexpr int32_t kFilterFlate = 4;
    static constexpr int32_t kFilterRunLength = 5;
    static constexpr int32_t kFilterCCITTFax = 6;
    static constexpr int32_t kFilterJBIG2 = 7;
    static constexpr int32_t kFilterDCT = 8;

    // A new writer reserves the numbers 1 and 2 for the page tree and the resource
    // dictionary: the first object it opens is number 3.
    zkPDFStream();

    std::vector<unsigned char> const& getData() const { return mData; }
    unsigned long getNumOfBytes() const { return mData.size(); }
    std::vector<unsigned long> const& getObjectOffsets() const { return mObjectOffsets; }
    uint32_t getXReferenceOffset() const { return mXReferenceOffset; }
    void setData(std::vector<unsigned char> const& bytes) { mData = bytes; }
    void addData(std::vector<unsigned char> const& bytes);
    // The text's UTF-8 bytes.
    void addString(zkString_v3 const& text);
    // A line feed alone.
    void addNewLine() { mData.push_back('\n'); }
    // The bytes only; offsets and the cross-reference position stay.
    void clear() { mData.clear(); }
    void openNewObject();
    void closeObject();

    // The steps of one file, in this order, once each on a new writer.
    void writeHeader();
    void writePages(zkPDFPage& page);
    void writeResources(zkPDFResources& resources);
    void writeDocumentInfo(zkPDFDocumentInfo const& info);
    void writeCatalog(zkPDFCatalog const& catalog);
    void writeXReference();
    void writeTrailer();

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    void addText(char const* text);
    unsigned long getPosition() const { return mData.size(); }

    std::vector<unsigned char> mData;
    uint32_t mXReferenceOffset;
    // The entry at index n-1 is the position of object n.
    std::vector<unsigned long> mObjectOffsets;
};

} // namespace zkGRAPH

#endif
