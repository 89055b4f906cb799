/*
 * Collects a page's content operators in the string buffer that the page inherits, and keeps the
 * media box and the filter beside it. The write methods append text; compress may then swap the
 * buffer for packed bytes, getBuffer copies out whatever the buffer holds, and getFilter gives the
 * entry that matches it. Content written after a successful compress would land behind the packed
 * bytes as plain text, so compress comes after the last operator.
 */
#include "zkPDFPage.h"

#include <string>
#include <vector>

#include "zkEncodeFlate.h"
#include "zkPDFConstants.h"
#include "zkPDFFormat.h"
#include "zkPDFStream.h"
#include "zkSerialize.h"

namespace zkGRAPH {

namespace {
constexpr char const* kPDFPageSourceName = "zkPDFPage";
}

zkPDFPage::zkPDFPage() : zkPDFPage(zkPDFStream::kFilterNone) {}

zkPDFPage::zkPDFPage(long filterType) : mFilterType(filterType) {}

zkPDFPage::zkPDFPage(zkPDFPage const& other)
    : zkStreamStringOut(), mMediaBox(other.mMediaBox), mFilterType(other.mFilterType)
{
    // The stream base starts out empty here, so appending the other page's content amounts to a
    // copy.
    zkStreamStringOut::write(other);
}

zkPDFPage& zkPDFPage::operator=(zkPDFPage const& other)
{
    if (this != &other) {
        getBuffer()->str(other.getBuffer()->str());
        // Later writes append instead of overwriting the copied content.
        getBuffer()->pubseekoff(0, std::ios_base::end, std::ios_base::out);
        mMediaBox = other.mMediaBox;
        mFilterType = other.mFilterType;
    }
    return *this;
}

zkPDFPage::~zkPDFPage() = default;

void zkPDFPage::write(zkString_v3 const& text)
{
    *this << text;
}

void zkPDFPage::writeEndOfLine()
{
    *this << zkPDFConstants::kEndOfLine;
}

void zkPDFPage::writeSaveGraphicsState()
{
    *this << "q ";
}

void zkPDFPage::writeRestoreGraphicsState()
{
    *this << "Q" << zkPDFConstants::kEndOfLine;
}

zkString_v3 zkPDFPage::getMediaBoxAsArray() const
{
    return zkPDFFormat::toArray(mMediaBox);
}

zkString_v3 zkPDFPage::getFilter() const
{
    return zkPDFFormat::toFilter(mFilterType);
}

void zkPDFPage::getBuffer(zkStreamStringOut& out) const
{
    out.write(*this);
}

void zkPDFPage::compress()
{
    if (mFilterType != zkPDFStream::kFilterFlate)
        return;
    std::vector<unsigned char> packed;
    zkEncodeFlate encoder;
    if (!encoder.encode(packed, *this, 0)) {
        // The buffer still holds plain text, so the filter has to go as well; otherwise the stream
        // dictionary would announce Flate for bytes that are not packed.
        mFilterType = zkPDFStream::kFilterNone;
        return;
    }
    // The filter stays Flate from here on, so a second call would pack the packed bytes again.
    getBuffer()->str(std::string(packed.begin(), packed.end()));
    getBuffer()->pubseekoff(0, std::ios_base::end, std::ios_base::out);
}

zkString_v3 zkPDFPage::serialize(long target, long what, long levels, long indent,
                                 zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, kPDFPageSourceName);
    if (writer.doAddVariables()) {
        writer.addVariable(out, "zkRect2D", "mMediaBox", mMediaBox);
        writer.addVariable(out, "tSInt", "mFilterType", mFilterType);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
