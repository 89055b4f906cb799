/*
 * Writes a Type 3 font as a PDF dictionary and dumps its fields as text. Bounding box, glyph
 * procedures and resources are held as finished PDF text and go out unchanged, while the matrix
 * and the widths are formatted from numbers. Unlike a Type 1 font it prints no descriptor
 * reference, so no other object needs a number for that first.
 */
#include "zkPDFFontType3.h"

#include "zkPDFFormat.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

// The name argument is not kept, as getData writes no /BaseFont entry. The code range includes
// both ends, so 0 to 255 spans 256 codes.
zkPDFFontType3::zkPDFFontType3(zkPDFFontName const&, zkPDFFontEncoding const& encoding)
    : zkPDFFontABC(kType3), mEncoding(encoding), mFirstChar(0), mLastChar(255)
{
}

bool zkPDFFontType3::operator==(zkPDFFontType3 const& other) const
{
    // A new member has to be added here too, or two fonts that differ only in it would compare
    // equal.
    return zkPDFFontABC::operator==(other) && mFontBBox == other.mFontBBox &&
           mFontMatrix == other.mFontMatrix && mCharProcs == other.mCharProcs &&
           mEncoding == other.mEncoding && mFirstChar == other.mFirstChar &&
           mLastChar == other.mLastChar && mWidths == other.mWidths &&
           mResources == other.mResources && mMapToUnicode == other.mMapToUnicode;
}

bool zkPDFFontType3::operator!=(zkPDFFontType3 const& other) const
{
    return !(*this == other);
}

zkPDFFontABC* zkPDFFontType3::clone() const
{
    // Copies through the defaulted copy constructor; the caller has to delete the new object.
    return new zkPDFFontType3(*this);
}

long zkPDFFontType3::getClassID() const
{
    return kPDFFontType3;
}

long zkPDFFontType3::getCharacterWidth(unsigned long) const
{
    return 0;
}

void zkPDFFontType3::getData(zkStreamStringOut& out) const
{
    // /Encoding is written without a test for emptiness because PDF requires it for a Type 3 font,
    // whose glyph names are looked up in /CharProcs. The texts inserted here are not checked, so
    // they must already be complete PDF values.
    out << "<<" << " /Type /Font" << " /Subtype /Type3" << " /FontBBox " << mFontBBox
        << " /FontMatrix " << zkPDFFormat::toArray(mFontMatrix) << " /CharProcs " << mCharProcs
        << " /Encoding " << mEncoding.getData() << " /FirstChar "
        << static_cast<unsigned long>(mFirstChar) << " /LastChar "
        << static_cast<unsigned long>(mLastChar) << " /Widths "
        << zkPDFFormat::toArray(std::vector<unsigned long>(mWidths.begin(), mWidths.end()));
    // /Resources is optional in PDF, so the key is dropped together with an empty value.
    if (!mResources.isEmpty())
        out << " /Resources " << mResources;
    out << " >>";
}

zkString_v3 zkPDFFontType3::serialize(long target, long what, long levels, long indent,
                                      zkString_v3 const& path) const
{
    // Nested dumps receive levels - 1, so a count of zero ends the descent with an empty text.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddVariables()) {
        zkString_v3 const subPath = writer.getNewPath(path, __FILE__);
        writer.addVariable(out, "zkString_v3", "mFontBBox", mFontBBox);
        writer.addVariable(out, "zkString_v3", "mCharProcs", mCharProcs);
        writer.addVariable(out, "tUInt", "mFirstChar", static_cast<unsigned long>(mFirstChar));
        writer.addVariable(out, "tUInt", "mLastChar", static_cast<unsigned long>(mLastChar));
        writer.addVariable(out, "std::vector<tReal>", "mFontMatrix", mFontMatrix);
        writer.addVariable(out, "std::vector<tUInt>", "mWidths",
                           std::vector<unsigned long>(mWidths.begin(), mWidths.end()));
        out << mEncoding.serialize(target, what, levels - 1, indent + 1, subPath);
        writer.addVariable(out, "zkString_v3", "mResources", mResources);
        writer.addVariable(out, "zkString_v3", "mMapToUnicode", mMapToUnicode);
        out << zkPDFFontABC::serialize(target, what, levels - 1, indent + 1, subPath);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
