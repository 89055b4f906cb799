/*
 * Writes a Type 1 font as a PDF dictionary and dumps its fields as text. The constructor passes
 * name, encoding and embed flag to the base class and keeps its own copy of the encoding, which
 * getData, operator== and serialize read. The dictionary points to the font descriptor by object
 * number, so the descriptor must have its number before getData runs.
 */
#include "zkPDFFontType1.h"

#include "zkPDFFormat.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

// The code range includes both ends, so 32 to 255 spans 224 codes.
zkPDFFontType1::zkPDFFontType1(zkPDFFontName const& name, zkPDFFontEncoding const& encoding,
                               bool embed)
    : zkPDFFontDescribedABC(kType1, name, encoding, embed), mFirstChar(32), mLastChar(255),
      mEncoding(encoding)
{
}

bool zkPDFFontType1::operator==(zkPDFFontType1 const& other) const
{
    // The base comparison used is that of zkPDFFontABC; the descriptor is compared separately,
    // next to the members of this class.
    return zkPDFFontABC::operator==(other) && mBaseFontName == other.mBaseFontName &&
           mFirstChar == other.mFirstChar && mLastChar == other.mLastChar &&
           mWidths == other.mWidths && getFontDescriptor() == other.getFontDescriptor() &&
           mEncoding == other.mEncoding && mMapToUnicode == other.mMapToUnicode;
}

bool zkPDFFontType1::operator!=(zkPDFFontType1 const& other) const
{
    return !(*this == other);
}

zkPDFFontABC* zkPDFFontType1::clone() const
{
    // Copies through the defaulted copy constructor; the caller has to delete the new object.
    return new zkPDFFontType1(*this);
}

long zkPDFFontType1::getClassID() const
{
    return kPDFFontType1;
}

long zkPDFFontType1::getCharacterWidth(unsigned long) const
{
    return 0;
}

void zkPDFFontType1::getData(zkStreamStringOut& out) const
{
    // The widths are copied through iterators because a vector of uint32_t does not convert by
    // itself to the vector of unsigned long used here.
    out << "<<" << " /Type /Font" << " /Subtype " << (getSubtype() == kMMType1 ? "/MMType1" : "/Type1")
        << " /BaseFont " << zkPDFFormat::toPDFName(mBaseFontName) << " /FirstChar "
        << static_cast<unsigned long>(mFirstChar) << " /LastChar "
        << static_cast<unsigned long>(mLastChar) << " /Widths "
        << zkPDFFormat::toArray(std::vector<unsigned long>(mWidths.begin(), mWidths.end()))
        << " /FontDescriptor " << getFontDescriptor().getObjectID() << " 0 R";
    // PDF lets this font kind omit /Encoding, and a reader then uses the encoding built into the
    // font program. An empty encoding is therefore left out, since a key without a value would
    // break the dictionary.
    if (!mEncoding.isEmpty())
        out << " /Encoding " << mEncoding.getData();
    out << " >>";
}

zkString_v3 zkPDFFontType1::serialize(long target, long what, long levels, long indent,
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
        writer.addVariable(out, "zkString_v3", "mBaseFontName", mBaseFontName);
        writer.addVariable(out, "tUInt", "mFirstChar", static_cast<unsigned long>(mFirstChar));
        writer.addVariable(out, "tUInt", "mLastChar", static_cast<unsigned long>(mLastChar));
        writer.addVariable(out, "std::vector<tUInt>", "mWidths",
                           std::vector<unsigned long>(mWidths.begin(), mWidths.end()));
        out << mEncoding.serialize(target, what, levels - 1, indent + 1, subPath);
        writer.addVariable(out, "zkString_v3", "mMapToUnicode", mMapToUnicode);
        out << zkPDFFontABC::serialize(target, what, levels - 1, indent + 1, subPath);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
