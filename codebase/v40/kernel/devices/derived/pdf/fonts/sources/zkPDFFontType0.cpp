/*
 * Represents a composite font, whose dictionary names a CMap and a descendant font instead of
 * carrying widths itself. The encoding given at construction is kept for comparing and
 * serializing, while getData writes a fixed CMap name.
 */
#include "zkPDFFontType0.h"

#include "zkPDFFormat.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

zkPDFFontType0::zkPDFFontType0(zkPDFFontName const&, zkPDFFontEncoding const& encoding)
    : zkPDFFontABC(kType0), mEncoding(encoding)
{
}

bool zkPDFFontType0::operator==(zkPDFFontType0 const& other) const
{
    // The encoding counts here although getData does not write it, so fonts with different
    // encodings are unequal.
    return zkPDFFontABC::operator==(other) && mBaseFontName == other.mBaseFontName &&
           mEncoding == other.mEncoding && mDescendantFonts == other.mDescendantFonts &&
           mMapToUnicode == other.mMapToUnicode;
}

bool zkPDFFontType0::operator!=(zkPDFFontType0 const& other) const
{
    return !(*this == other);
}

zkPDFFontABC* zkPDFFontType0::clone() const
{
    return new zkPDFFontType0(*this);
}

long zkPDFFontType0::getClassID() const
{
    return kPDFFontType0;
}

long zkPDFFontType0::getCharacterWidth(unsigned long) const
{
    return 0;
}

// Identity-H reads two bytes per character, high byte first, and uses the value as the glyph's
// CID: bytes 00 41 select CID 65. mDescendantFonts is written as it stands, so it must already be
// the text of a PDF array.
void zkPDFFontType0::getData(zkStreamStringOut& out) const
{
    // A composite font's encoding is a CMap; the single-byte encoding has no place here.
    out << "<<" << " /Type /Font" << " /Subtype /Type0" << " /BaseFont "
        << zkPDFFormat::toPDFName(mBaseFontName) << " /Encoding /Identity-H"
        << " /DescendantFonts " << mDescendantFonts << " >>";
}

zkString_v3 zkPDFFontType0::serialize(long target, long what, long levels, long indent,
                                      zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    // Made outside the test below because the base class call after it needs the path even when no
    // variables are written.
    zkString_v3 const subPath = writer.getNewPath(path, __FILE__);
    if (writer.doAddVariables()) {
        writer.addVariable(out, "zkString_v3", "mBaseFontName", mBaseFontName);
        writer.addVariable(out, "zkString_v3", "mDescendantFonts", mDescendantFonts);
        out << mEncoding.serialize(target, what, levels - 1, indent + 1, subPath);
        writer.addVariable(out, "zkString_v3", "mMapToUnicode", mMapToUnicode);
    }
    out << zkPDFFontABC::serialize(target, what, levels - 1, indent + 1, subPath);
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
