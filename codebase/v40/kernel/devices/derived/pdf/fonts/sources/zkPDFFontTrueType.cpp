/*
 * Builds a font from the metrics its descriptor holds and writes its /TrueType dictionary. The
 * base class constructor makes the descriptor first; setUp then copies the underline values, fixes
 * the base encoding and settles the lazily computed attributes. After that, measuring, comparing
 * and writing all read the same descriptor attributes.
 */
#include "zkPDFFontTrueType.h"

#include <vector>

#include "zkPDFFormat.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

// The base class gets the caller's encoding; mEncoding is this font's own copy, and setUp changes
// the base encoding only there.
zkPDFFontTrueType::zkPDFFontTrueType(zkPDFFontName const& name, zkPDFFontEncoding const& encoding,
                                     bool embed)
    : zkPDFFontDescribedABC(kTrueType, name, encoding, embed), mEncoding(encoding)
{
    setUp();
}

void zkPDFFontTrueType::setUp()
{
    zkPDFFontAttributes const& attributes = getFontDescriptor().getFontAttributes();
    setUnderlinePosition(attributes.getUnderlinePosition());
    setUnderlineThickness(attributes.getUnderlineThickness());
    // The width list is in WinAnsi byte order, so the dictionary has to name the same encoding, or
    // glyphs and advances would not match.
    mEncoding.setBaseEncoding(zkPDFFontEncoding::kWinAnsiEncoding);
    // Attributes compare as stored: the widths and flags are settled now, so that a font that
    // has been measured still equals a new one of the same request and is not embedded twice.
    attributes.getCharWidths();
    attributes.getFontFlags();
}

bool zkPDFFontTrueType::operator==(zkPDFFontTrueType const& other) const
{
    return zkPDFFontABC::operator==(other) && getFontDescriptor() == other.getFontDescriptor() &&
           mEncoding == other.mEncoding && mMapToUnicode == other.mMapToUnicode;
}

bool zkPDFFontTrueType::operator!=(zkPDFFontTrueType const& other) const
{
    return !(*this == other);
}

zkPDFFontABC* zkPDFFontTrueType::clone() const
{
    return new zkPDFFontTrueType(*this);
}

long zkPDFFontTrueType::getClassID() const
{
    return kPDFFontTrueType;
}

bool zkPDFFontTrueType::isTrueTypeFont(zkString_v3 const&)
{
    // As the answer is the same for every key, a caller choosing between font classes must ask
    // zkPDFFontStandard::isStandardFont first.
    return true;
}

long zkPDFFontTrueType::getCharacterWidth(unsigned long code) const
{
    // Where unsigned long has 64 bits, the cast below would drop the high half: 0x100000041 would
    // be measured as 0x41, the letter A.
    if (code > 0xFFFFFFFFul)
        return 0;
    return getFontDescriptor().getFontAttributes().getCharWidth(static_cast<uint32_t>(code));
}

void zkPDFFontTrueType::getData(zkStreamStringOut& out) const
{
    zkPDFFontAttributes const& attributes = getFontDescriptor().getFontAttributes();
    // PDF wants LastChar - FirstChar + 1 entries in /Widths, so codes 32 to 255 need 224. The list
    // and both limits are therefore taken from the same attributes.
    std::vector<int32_t> const& widths = attributes.getCharWidths();
    // The font name comes from the font file: escaped, so that no byte of it ends the name.
    out << "<<" << " /Type /Font" << " /Subtype /TrueType" << " /BaseFont "
        << zkPDFFormat::toPDFName(attributes.getFontName()) << " /FirstChar "
        << static_cast<unsigned long>(attributes.getFirstCharIndex()) << " /LastChar "
        << static_cast<unsigned long>(attributes.getLastCharIndex()) << " /Widths "
        << zkPDFFormat::toArray(std::vector<long>(widths.begin(), widths.end()))
        << " /FontDescriptor " << getFontDescriptor().getObjectID() << " 0 R";
    if (!mEncoding.isEmpty())
        out << " /Encoding " << mEncoding.getData();
    out << " >>";
}

zkString_v3 zkPDFFontTrueType::serialize(long target, long what, long levels, long indent,
                                         zkString_v3 const& path) const
{
    // Ends the descent: the descriptor, encoding and base class are each asked for one level less.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddVariables()) {
        zkString_v3 const subPath = writer.getNewPath(path, __FILE__);
        out << getFontDescriptor().serialize(target, what, levels - 1, indent + 1, subPath);
        out << mEncoding.serialize(target, what, levels - 1, indent + 1, subPath);
        out << zkPDFFontABC::serialize(target, what, levels - 1, indent + 1, subPath);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
