/*
 * Passes requests about a font's descriptor and its embedded program on to the one
 * zkPDFFontDescriptor the font owns. Object numbers must arrive before the text that cites them is
 * written: the descriptor's number before the font dictionary, the font file's number before the
 * descriptor's data.
 */
#include "zkPDFFontDescribedABC.h"

namespace zkGRAPH {

zkPDFFontDescribedABC::zkPDFFontDescribedABC(long subtype, zkPDFFontName const& name,
                                             zkPDFFontEncoding const& encoding, bool embed)
    : zkPDFFontABC(subtype), mFontDescriptor(subtype, name, encoding, embed)
{
}

bool zkPDFFontDescribedABC::doAttachFontDescriptor() const
{
    // This holds even for a font that was not found, so whether there is anything to write is a
    // separate question, answered by hasFontDescriptorData.
    return true;
}

void zkPDFFontDescribedABC::setFontDescriptorObjectID(long objectID)
{
    mFontDescriptor.setObjectID(objectID);
}

bool zkPDFFontDescribedABC::hasFontDescriptorData() const
{
    return mFontDescriptor.hasData();
}

void zkPDFFontDescribedABC::getFontDescriptorData(zkStreamStringOut& out) const
{
    mFontDescriptor.getData(out);
}

bool zkPDFFontDescribedABC::doAttachFontFile() const
{
    return mFontDescriptor.doAttachFontFile();
}

void zkPDFFontDescribedABC::setFontFileObjectID(long objectID)
{
    mFontDescriptor.setFontFileObjectID(objectID);
}

void zkPDFFontDescribedABC::getFontFileData(zkStreamStringOut& out) const
{
    mFontDescriptor.getFontFileData(out);
}

} // namespace zkGRAPH
