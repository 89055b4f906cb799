/*
 * Wraps one font implementation behind a value type that can be copied and compared. The
 * constructor picks the implementation from the font key and embedding mode, and the name and
 * implementation together then decide equality. Measuring first turns a character into a code,
 * asks the implementation for that code's width and scales the sum by the font size. The remaining
 * calls go straight through to the implementation. Each of them also has an answer for a handle
 * that holds none: a default metric, false, or no output.
 */
#include "zkPDFFont.h"

#include "zkPDFCodePageCharacters.h"
#include "zkPDFConstants.h"
#include "zkPDFFontComposite.h"
#include "zkPDFFontStandard.h"
#include "zkPDFFontTrueType.h"
#include "zkPDFFontType0.h"
#include "zkPDFFontType1.h"
#include "zkPDFFontType3.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {

// The cast is unchecked, so both arguments must already be known to be of class Font; operator==
// makes sure of that by comparing class ids first. Comparing through the base references would use
// the base operator, which is not virtual and looks at the subtype and underline values alone.
template <class Font>
bool isEqual(zkPDFFontABC const& a, zkPDFFontABC const& b)
{
    return static_cast<Font const&>(a) == static_cast<Font const&>(b);
}

} // namespace

zkPDFFont::zkPDFFont() : mObjectID(zkPDFConstants::kUndefined) {}

zkPDFFont::zkPDFFont(zkPDFFontName const& name, zkPDFFontEncoding const& encoding, long embedMode)
    : mObjectID(zkPDFConstants::kUndefined), mName(name)
{
    // A standard font is embedded only under kFontEmbedAll, while a TrueType font is embedded
    // under kFontEmbedAllButStandard as well.
    bool const embedAll = embedMode == zkPDFConstants::kFontEmbedAll;
    zkString_v3 const key = mName.getFontKey();
    if (zkPDFFontStandard::isStandardFont(key)) {
        mFont = std::make_unique<zkPDFFontStandard>(mName, encoding, embedAll);
        return;
    }
    if (zkPDFFontTrueType::isTrueTypeFont(key)) {
        bool const embed = embedAll || embedMode == zkPDFConstants::kFontEmbedAllButStandard;
        auto font = std::make_unique<zkPDFFontTrueType>(mName, encoding, embed);
        // A key known as TrueType is not enough: without descriptor data the new font is dropped
        // at the end of this block and the default family below takes over.
        if (font->hasFontDescriptorData()) {
            mFont = std::move(font);
            return;
        }
    }
    // The family must change before the font is built, because the implementation is constructed
    // from mName. Since the requested family is overwritten, two requests for different
    // unavailable families can later compare equal.
    mName.setFontFamily(zkString_v3(zkPDFFontName::kDefaultFontFamily));
    mFont = std::make_unique<zkPDFFontStandard>(mName, encoding, embedAll);
}

// The copy gets an implementation of its own: clone() returns a raw pointer that the unique_ptr
// takes over. The object number is copied too, so the copy refers to the same PDF object until
// setObjectID() is called.
zkPDFFont::zkPDFFont(zkPDFFont const& other)
    : mObjectID(other.mObjectID), mName(other.mName),
      mFont(other.mFont ? other.mFont->clone() : nullptr)
{
}

zkPDFFont& zkPDFFont::operator=(zkPDFFont const& other)
{
    if (this == &other)
        return *this;
    // Cloning comes before any member changes, so if clone() throws, this handle keeps its old
    // state.
    std::unique_ptr<zkPDFFontABC> font(other.mFont ? other.mFont->clone() : nullptr);
    mObjectID = other.mObjectID;
    mName = other.mName;
    mFont = std::move(font);
    return *this;
}

zkPDFFont::~zkPDFFont() = default;

bool zkPDFFont::operator==(zkPDFFont const& other) const
{
    if (mName != other.mName)
        return false;
    // This compares pointers, not contents. It is true for two handles without an implementation
    // and for a handle compared with itself, so after it at most one side can be null.
    if (mFont == other.mFont)
        return true;
    if (!mFont || !other.mFont || mFont->getClassID() != other.mFont->getClassID())
        return false;
    switch (mFont->getClassID()) {
    case zkPDFFontABC::kPDFFontType0:
        return isEqual<zkPDFFontType0>(*mFont, *other.mFont);
    case zkPDFFontABC::kPDFFontType1:
        return isEqual<zkPDFFontType1>(*mFont, *other.mFont);
    case zkPDFFontABC::kPDFFontType3:
        return isEqual<zkPDFFontType3>(*mFont, *other.mFont);
    case zkPDFFontABC::kPDFFontTrueType:
        return isEqual<zkPDFFontTrueType>(*mFont, *other.mFont);
    case zkPDFFontABC::kPDFFontStandard:
        return isEqual<zkPDFFontStandard>(*mFont, *other.mFont);
    case zkPDFFontABC::kPDFFontComposite:
        return isEqual<zkPDFFontComposite>(*mFont, *other.mFont);
    // A class id without a case above, such as kPDFFontStub, counts as different unless both sides
    // are the same object.
    default:
        return false;
    }
}

bool zkPDFFont::operator!=(zkPDFFont const& other) const
{
    return !(*this == other);
}

// Lets a caller tell real widths from the constant that getCharacterWidth() returns when there is
// no implementation.
bool zkPDFFont::hasCharacterWidths() const
{
    return mFont != nullptr;
}

unsigned long zkPDFFont::charToIndex(wchar_t c)
{
    // Going through uint32_t keeps a negative value of a signed wchar_t from being sign-extended
    // into a 64-bit unsigned long.
    unsigned long const character = static_cast<unsigned long>(static_cast<uint32_t>(c));
    // Values below 0x100 skip the search and are returned as they are. The euro sign, 0x20AC, is
    // found at code 128; 0x0416 matches none of the 32 codes and comes back unchanged, so the
    // result can exceed 255.
    if (character >= 0x100) {
        for (long code = 128; code < 160; ++code) {
            if (zkPDFCodePageTables::getCharacter(zkPDFFontEncoding::kEncoding_CP1252, code) ==
                character)
                return static_cast<unsigned long>(code);
        }
    }
    return character;
}

double zkPDFFont::getCharacterWidth(wchar_t c) const
{
    if (!mFont)
        return zkPDFConstants::kDefaultCharacterWidth;
    return static_cast<double>(mFont->getCharacterWidth(charToIndex(c)));
}

double zkPDFFont::getStringWidth(zkString_v3 const& text, double size) const
{
    if (text.isEmpty())
        return 0.0;
    // Without an implementation each character counts with the default width, so only the length
    // of the text matters.
    if (!mFont)
        return (size * 0.001) * static_cast<double>(text.getSize()) *
               zkPDFConstants::kDefaultCharacterWidth;
    double sum = 0.0;
    for (zkStringIterator it = text.begin(); it != text.end(); ++it)
        sum += static_cast<double>(mFont->getCharacterWidth(charToIndex(*it)));
    // Widths summing to 1500 at size 12 give 12 * 0.001 * 1500 = 18. Nothing is added for kerning
    // or spacing between characters.
    return (size * 0.001) * sum;
}

double zkPDFFont::getUnderlinePosition() const
{
    return mFont ? mFont->getUnderlinePosition() : zkPDFConstants::kDefaultUnderlinePosition;
}

double zkPDFFont::getUnderlineThickness() const
{
    return mFont ? mFont->getUnderlineThickness() : zkPDFConstants::kDefaultUnderlineThickness;
}

void zkPDFFont::getData(zkStreamStringOut& out) const
{
    if (mFont)
        mFont->getData(out);
}

bool zkPDFFont::doAttachFontDescriptor() const
{
    return mFont && mFont->doAttachFontDescriptor();
}

// Without an implementation the number is dropped, in line with doAttachFontDescriptor(), which
// answers false in that case.
void zkPDFFont::setFontDescriptorObjectID(long objectID)
{
    if (mFont)
        mFont->setFontDescriptorObjectID(objectID);
}

void zkPDFFont::getFontDescriptorData(zkStreamStringOut& out) const
{
    if (mFont)
        mFont->getFontDescriptorData(out);
}

bool zkPDFFont::doAttachFontFile() const
{
    return mFont && mFont->doAttachFontFile();
}

void zkPDFFont::setFontFileObjectID(long objectID)
{
    if (mFont)
        mFont->setFontFileObjectID(objectID);
}

void zkPDFFont::getFontFileData(zkStreamStringOut& out) const
{
    if (mFont)
        mFont->getFontFileData(out);
}

zkString_v3 zkPDFFont::serialize(long target, long what, long levels, long indent,
                                 zkString_v3 const& path) const
{
    // Each nested object receives levels - 1, so 0 ends the descent with an empty string. A
    // negative value never counts down to 0 and so sets no limit.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tSInt", "mObjectID", mObjectID);
        zkString_v3 const subPath = writer.getNewPath(path, __FILE__);
        out << mName.serialize(target, what, levels - 1, indent + 1, subPath);
        // Only the base part of the implementation is written, its subtype and underline values;
        // fields of the concrete font class do not appear.
        if (mFont)
            out << mFont->zkPDFFontABC::serialize(target, what, levels - 1, indent + 1, subPath);
        else
            writer.addVariable(out, "zkPDFFontABC*", "mFont", "ZK_NULL_PTR");
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
