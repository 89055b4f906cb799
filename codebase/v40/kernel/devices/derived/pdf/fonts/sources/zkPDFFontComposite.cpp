/*
 * Writes the dictionary of a CIDFontType0 font, which refers to the descriptor held in the base
 * class by its object number. That number has to be handed in through setFontDescriptorObjectID
 * before getData runs. The optional glyph metrics are kept as finished PDF text and copied into
 * the output unchanged.
 */
#include "zkPDFFontComposite.h"

#include "zkPDFFormat.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

zkPDFFontComposite::zkPDFFontComposite(zkPDFFontName const& name,
                                       zkPDFFontEncoding const& encoding, bool embed)
    : zkPDFFontDescribedABC(kCIDFontType0, name, encoding, embed)
{
}

bool zkPDFFontComposite::operator==(zkPDFFontComposite const& other) const
{
    // The base part is compared through zkPDFFontABC, which does not know the descriptor, so the
    // descriptor is compared here explicitly. Its comparison skips the object number, so that
    // number alone does not make two fonts differ.
    return zkPDFFontABC::operator==(other) && mBaseFontName == other.mBaseFontName &&
           mCIDSystemInfo == other.mCIDSystemInfo && getFontDescriptor() == other.getFontDescriptor() &&
           mDefaultGlyphWidth == other.mDefaultGlyphWidth && mGlyphWidths == other.mGlyphWidths &&
           mVerticalDefaultGlyphMetrics == other.mVerticalDefaultGlyphMetrics &&
           mVerticalGlyphMetrics == other.mVerticalGlyphMetrics &&
           mCIDToGIDMap == other.mCIDToGIDMap;
}

bool zkPDFFontComposite::operator!=(zkPDFFontComposite const& other) const
{
    return !(*this == other);
}

zkPDFFontABC* zkPDFFontComposite::clone() const
{
    // The caller owns the new object. The copy takes the descriptor along, with any object number
    // it already has.
    return new zkPDFFontComposite(*this);
}

long zkPDFFontComposite::getClassID() const
{
    return kPDFFontComposite;
}

long zkPDFFontComposite::getCharacterWidth(unsigned long) const
{
    return 0;
}

void zkPDFFontComposite::getData(zkStreamStringOut& out) const
{
    out << "<<" << " /Type /Font" << " /Subtype /CIDFontType0" << " /BaseFont "
        << zkPDFFormat::toPDFName(mBaseFontName) << " /CIDSystemInfo " << mCIDSystemInfo.getData()
        << " /FontDescriptor " << getFontDescriptor().getObjectID() << " 0 R";
    // The values are references to this object's fields, so the table copies no text and is only
    // good within this call. The keys bring their own spaces, so a skipped entry leaves no gap in
    // the output.
    struct {
        char const* key;
        zkString_v3 const& value;
    } const entries[] = {
        {" /DW ", mDefaultGlyphWidth},          {" /W ", mGlyphWidths},
        {" /DW2 ", mVerticalDefaultGlyphMetrics}, {" /W2 ", mVerticalGlyphMetrics},
        {" /CIDToGIDMap ", mCIDToGIDMap},
    };
    for (auto const& entry : entries) {
        // Key and value are dropped together: a key left without its value would make a reader
        // pair up the rest of the dictionary wrongly.
        if (!entry.value.isEmpty())
            out << entry.key << entry.value;
    }
    out << " >>";
}

zkString_v3 zkPDFFontComposite::serialize(long target, long what, long levels, long indent,
                                          zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    zkString_v3 const subPath = writer.getNewPath(path, __FILE__);
    if (writer.doAddVariables()) {
        writer.addVariable(out, "zkString_v3", "mBaseFontName", mBaseFontName);
        // Nested objects get one level less. With levels at 1 the collection and the descriptor
        // come back empty, and only this object's own texts are listed.
        out << mCIDSystemInfo.serialize(target, what, levels - 1, indent + 1, subPath);
        out << getFontDescriptor().serialize(target, what, levels - 1, indent + 1, subPath);
        writer.addVariable(out, "zkString_v3", "mDefaultGlyphWidth", mDefaultGlyphWidth);
        writer.addVariable(out, "zkString_v3", "mGlyphWidths", mGlyphWidths);
        writer.addVariable(out, "zkString_v3", "mVerticalDefaultGlyphMetrics",
                           mVerticalDefaultGlyphMetrics);
        writer.addVariable(out, "zkString_v3", "mVerticalGlyphMetrics", mVerticalGlyphMetrics);
        writer.addVariable(out, "zkString_v3", "mCIDToGIDMap", mCIDToGIDMap);
    }
    // The base part stands outside the test for variables, so it is asked for even when this class
    // lists none of its own.
    out << zkPDFFontABC::serialize(target, what, levels - 1, indent + 1, subPath);
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
