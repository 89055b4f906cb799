#ifndef ZKPDFPAGE_H
#define ZKPDFPAGE_H

#include "zkRect2D.h"
#include "zkStreamStringOut.h"
#include "zkString_v3.h"

namespace zkGRAPH {

// The one page of a file: the page is itself the text stream its content stream collects,
// operator by operator, with the media box and the filter the content is stored with. The
// content stays ASCII until compress replaces it by its Flate bytes.
class zkPDFPage : public zkStreamStringOut {
public:
    zkPDFPage();
    explicit zkPDFPage(long filterType);
    zkPDFPage(zkPDFPage const& other);
    zkPDFPage& operator=(zkPDFPage const& other);
    ~zkPDFPage();

    using zkStreamStringOut::write;
    void write(zkString_v3 const& text);
    void writeEndOfLine();
    // "q " and "Q" with the line end; balancing them is the device's business.
    void writeSaveGraphicsState();
    void writeRestoreGraphicsState();

    void setMediaBox(zkRect2D const& box) { mMediaBox = box; }
    zkRect2D const& getMediaBox() const { return mMediaBox; }
    zkString_v3 getMediaBoxAsArray() const;
    long getFilterType() const { return mFilterType; }
    // The filter entry of the stream dictionary, empty without a filter.
    zkString_v3 getFilter() const;

    unsigned long getBufferSize() const { return getSize(); }
    using zkStreamStringOut::getBuffer;
    // Appends the content bytes unchanged.
    void getBuffer(zkStreamStringOut& out) const;

    // With the Flate filter, replaces the content by its zlib stream; a failed compression
    // leaves the content as it is and drops the filter. Meant to run once, before writing.
    void compress();

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkRect2D mMediaBox;
    long mFilterType;
};

} // namespace zkGRAPH

#endif
