/*
 * Gathers a font's metrics when it is built and writes them as a /FontDescriptor dictionary, with
 * the embedded font program as a separate stream. One switch, read from mFontData, selects the
 * source of the metrics and also rules out embedding when the built-in ones are used. An empty
 * font name marks a font without data, for which neither dictionary nor program is written. For an
 * embedded font, the program's object number has to be set before getData, which cites it.
 */
#include "zkPDFFontDescriptor.h"

#include "zkPDFConstants.h"
#include "zkPDFFormat.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

zkPDFFontDescriptor::zkPDFFontDescriptor(long fontType, zkPDFFontName const& fontName,
                                         zkPDFFontEncoding const& encoding, bool doEmbedFont)
    : mObjectID(zkPDFConstants::kUndefined), mFontType(fontType), mFontData(fontType, fontName),
      mFontFile(fontType, fontName, doEmbedFont), mFontAttributes(encoding)
{
    // Runs in the body because it needs both sources and the attributes fully built;
    // mFontAttributes is the last member to be initialised.
    setUpAttributes(mFontData.doUseHardcodedFontData());
}

void zkPDFFontDescriptor::setUpAttributes(bool useBuiltInMetrics)
{
    if (useBuiltInMetrics)
        mFontData.setUp(mFontAttributes);
    else
        mFontFile.setUp(mFontAttributes);
}

bool zkPDFFontDescriptor::doEmbedFontFile() const
{
    return !mFontData.doUseHardcodedFontData() && mFontFile.doEmbedFont();
}

bool zkPDFFontDescriptor::operator==(zkPDFFontDescriptor const& other) const
{
    // The attributes are compared as stored, pending marks included, so an earlier read that
    // settled the flags or the widths can influence the result.
    return mFontType == other.mFontType && mFontAttributes == other.mFontAttributes;
}

bool zkPDFFontDescriptor::operator!=(zkPDFFontDescriptor const& other) const
{
    return !(*this == other);
}

bool zkPDFFontDescriptor::hasData() const
{
    return !mFontAttributes.getFontName().isEmpty();
}

bool zkPDFFontDescriptor::doAttachFontFile() const
{
    // Needs both a font that was found and permission to embed it. getData can test the second
    // alone, since it has already returned when there is no data.
    return hasData() && doEmbedFontFile();
}

void zkPDFFontDescriptor::getFontFileData(zkStreamStringOut& out) const
{
    if (doAttachFontFile())
        mFontFile.getData(out);
}

void zkPDFFontDescriptor::getData(zkStreamStringOut& out) const
{
    if (!hasData())
        return;
    zkPDFFontAttributes const& a = mFontAttributes;
    // Takes a double so that the integer widths and the fractional metrics share one number
    // format.
    auto number = [&out](char const* key, double value) {
        out << key << zkPDFFormat::toString(value);
    };
    // Writes the value unescaped, so the attributes must hold ready PDF text for these keys,
    // unlike the font name, which is escaped on output.
    auto text = [&out](bool has, char const* key, zkString_v3 const& value) {
        if (has)
            out << key << value;
    };
    // The font name comes from the font file: escaped, so that no byte of it ends the name.
    out << "<<" << " /Type /FontDescriptor" << " /FontName " << zkPDFFormat::toPDFName(a.getFontName())
        << " /Flags " << static_cast<unsigned long>(a.getFontFlags()) << " /FontBBox "
        << a.getFontBBox();
    // These five entries are written whatever their value. A stem that was not set still gives a
    // usable number: 70 for a weight of 400, 120 for a weight of 700, the limit being 650.
    number(" /ItalicAngle ", a.getItalicAngle());
    number(" /Ascent ", a.getAscent());
    number(" /Descent ", a.getDescent());
    number(" /CapHeight ", a.getCapHeight());
    number(" /StemV ", a.getStemV());
    // From here on 0 means not set and the key is left out. That loses nothing, as PDF readers
    // assume 0 for these entries when they are absent.
    if (a.hasLeading())
        number(" /Leading ", a.getLeading());
    if (a.hasXHeight())
        number(" /XHeight ", a.getXHeight());
    if (a.hasStemH())
        number(" /StemH ", a.getStemH());
    if (a.hasAvgCharWidth())
        number(" /AvgWidth ", a.getAvgCharWidth());
    if (a.hasMaxCharWidth())
        number(" /MaxWidth ", a.getMaxCharWidth());
    if (a.hasMissingCharWidth())
        number(" /MissingWidth ", a.getMissingCharWidth());
    // The font program is an object of its own: the entry cites its number.
    if (doEmbedFontFile())
        mFontFile.getEntry(out);
    text(a.hasCharSet(), " /CharSet ", a.getCharSet());
    text(a.hasStyle(), " /Style ", a.getStyle());
    text(a.hasLanguage(), " /Lang ", a.getLanguage());
    text(a.hasFD(), " /FD ", a.getFD());
    text(a.hasCIDSet(), " /CIDSet ", a.getCIDSet());
    out << " >>";
}

zkString_v3 zkPDFFontDescriptor::serialize(long target, long what, long levels, long indent,
                                           zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tSInt", "mObjectID", mObjectID);
        writer.addVariable(out, "tSInt", "mFontType", mFontType);
        zkString_v3 const subPath = writer.getNewPath(path, __FILE__);
        // Both sources are listed, whichever of them filled the attributes, each with one level
        // less than this object.
        out << mFontData.serialize(target, what, levels - 1, indent + 1, subPath);
        out << mFontFile.serialize(target, what, levels - 1, indent + 1, subPath);
        out << mFontAttributes.serialize(target, what, levels - 1, indent + 1, subPath);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
