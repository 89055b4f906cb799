/*
 * Stores a font name, size and style three times over, once per platform, plus two flags for
 * missing fonts and PDF embedding. Writing through the neutral setters fills all three sets, while
 * the neutral getters read just the Mac OS X set, so a value written for another platform alone
 * does not show up in them. Construction runs setDefaults() first and then, for the pointer form,
 * set(). The setters store their values unchecked.
 */
#include "zkFontSettings.h"

#include "zkDumpFrame.h"
#include "zkLogFile.h"
#include "zkPDFConstants.h"
#include "zkString_v3.h"

namespace {

// Dump labels, one per platform field in the order name, size, style; their padding is
// part of the trace text.
wchar_t const* const kWinOSLabels[] = {L"wstring nameWinOS:         ",
                                       L"float   sizeWinOS:         ",
                                       L"short   styleWinOS:        "};
wchar_t const* const kMacOSXLabels[] = {L"wstring nameMacOSX:        ",
                                        L"float   sizeMacOSX:        ",
                                        L"short   styleMacOSX:       "};
wchar_t const* const kMacOSClassicLabels[] = {L"wstring nameMacOSClassic:  ",
                                              L"float   sizeMacOSClassic:  ",
                                              L"short   styleMacOSClassic: "};
wchar_t const kMissingFontLabel[] = L"short mMissingFontFlag:  ";
wchar_t const kEmbedPDFFontLabel[] = L"short mEmbedPDFFontFlag: ";

// The label table is taken by reference to an array of three, so a table of another length does
// not compile; the order of its entries is not checked.
void writePlatform(wchar_t const* const (&labels)[3], std::wstring const& name, float size,
                   short style)
{
    // The name is wrapped in a zkString_v3 for the log, while size and style go in as numbers.
    zkLogFile::write(labels[0], zkGRAPH::zkString_v3(name));
    zkLogFile::write(labels[1], size);
    zkLogFile::write(labels[2], style);
}

} // namespace

zkFontSettings::zkFontSettings()
    : mClassName(kClassName)
{
    // Sizes, styles and flags have no initializers and hold no usable value until this call.
    zkFontSettings::setDefaults();
}

zkFontSettings::zkFontSettings(zkFontSettings const* other)
    : zkFontSettings()
{
    // For null this repeats the defaults that the delegated constructor has already set.
    zkFontSettings::set(other);
}

zkFontSettings::~zkFontSettings() = default;

void zkFontSettings::setDefaults()
{
    mNameWinOS = kDefaultFontNameWinOS;
    mSizeWinOS = kDefaultSizeWinOS;
    mStyleWinOS = kDefaultStyleWinOS;
    mNameMacOSX = kDefaultFontNameMacOSX;
    mSizeMacOSX = kDefaultSizeMacOSX;
    mStyleMacOSX = kDefaultStyleMacOSX;
    mNameMacOSClassic = kDefaultFontNameMacOSClassic;
    mSizeMacOSClassic = kDefaultSizeMacOSClassic;
    mStyleMacOSClassic = kDefaultStyleMacOSClassic;
    mMissingFontFlag = zkFont_OLD::kUseDefaults;
    // The cast fits the PDF constant to the short in which the flag is kept.
    mEmbedPDFFontFlag = static_cast<short>(zkGRAPH::zkPDFConstants::kFontEmbedAllButStandard);
}

void zkFontSettings::set(zkFontSettings const* other)
{
    if (other == this)
        return;
    if (other == nullptr) {
        // Null resets this object through the virtual setDefaults(), so a derived class's override
        // takes part once construction is over.
        setDefaults();
        return;
    }
    // Copies the stored fields of all three platforms, not the answers of the neutral getters,
    // which would lose the Windows and classic values.
    mNameWinOS = other->mNameWinOS;
    mSizeWinOS = other->mSizeWinOS;
    mStyleWinOS = other->mStyleWinOS;
    mNameMacOSX = other->mNameMacOSX;
    mSizeMacOSX = other->mSizeMacOSX;
    mStyleMacOSX = other->mStyleMacOSX;
    mNameMacOSClassic = other->mNameMacOSClassic;
    mSizeMacOSClassic = other->mSizeMacOSClassic;
    mStyleMacOSClassic = other->mStyleMacOSClassic;
    mMissingFontFlag = other->mMissingFontFlag;
    mEmbedPDFFontFlag = other->mEmbedPDFFontFlag;
}

// For example, after setSize(12) and then setSizeWinOS(10), getSize() answers 12 and
// getSizeWinOS() answers 10; after a further setSizeMacOSX(11), getSize() answers 11.
std::wstring zkFontSettings::getName() const { return mNameMacOSX; }
float zkFontSettings::getSize() const { return mSizeMacOSX; }
short zkFontSettings::getStyle() const { return mStyleMacOSX; }
std::wstring zkFontSettings::getNameWinOS() const { return mNameWinOS; }
float zkFontSettings::getSizeWinOS() const { return mSizeWinOS; }
short zkFontSettings::getStyleWinOS() const { return mStyleWinOS; }
std::wstring zkFontSettings::getNameMacOSX() const { return mNameMacOSX; }
float zkFontSettings::getSizeMacOSX() const { return mSizeMacOSX; }
short zkFontSettings::getStyleMacOSX() const { return mStyleMacOSX; }
std::wstring zkFontSettings::getNameMacOSClassic() const { return mNameMacOSClassic; }
float zkFontSettings::getSizeMacOSClassic() const { return mSizeMacOSClassic; }
short zkFontSettings::getStyleMacOSClassic() const { return mStyleMacOSClassic; }
short zkFontSettings::getMissingFontFlag() const { return mMissingFontFlag; }

// Overwrites names set earlier for single platforms, so a platform-specific name has to be set
// after this call, not before it.
void zkFontSettings::setName(std::wstring const& name)
{
    mNameWinOS = name;
    mNameMacOSX = name;
    mNameMacOSClassic = name;
}

void zkFontSettings::setSize(float size)
{
    mSizeWinOS = size;
    mSizeMacOSX = size;
    mSizeMacOSClassic = size;
}

// The new style replaces the old one in full; it is not merged with it.
void zkFontSettings::setStyle(short style)
{
    mStyleWinOS = style;
    mStyleMacOSX = style;
    mStyleMacOSClassic = style;
}

void zkFontSettings::setNameWinOS(std::wstring const& name) { mNameWinOS = name; }
void zkFontSettings::setSizeWinOS(float size) { mSizeWinOS = size; }
void zkFontSettings::setStyleWinOS(short style) { mStyleWinOS = style; }
void zkFontSettings::setNameMacOSX(std::wstring const& name) { mNameMacOSX = name; }
void zkFontSettings::setSizeMacOSX(float size) { mSizeMacOSX = size; }
void zkFontSettings::setStyleMacOSX(short style) { mStyleMacOSX = style; }
void zkFontSettings::setNameMacOSClassic(std::wstring const& name) { mNameMacOSClassic = name; }
void zkFontSettings::setSizeMacOSClassic(float size) { mSizeMacOSClassic = size; }
void zkFontSettings::setStyleMacOSClassic(short style) { mStyleMacOSClassic = style; }
void zkFontSettings::setMissingFontFlag(short flag) { mMissingFontFlag = flag; }
short zkFontSettings::getEmbedPDFFontFlag() const { return mEmbedPDFFontFlag; }
void zkFontSettings::setEmbedPDFFontFlag(short flag) { mEmbedPDFFontFlag = flag; }

void zkFontSettings::dump(short level, std::wstring const& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "zkFontSettings");
    if (!frame.isActive())
        return;
    // The stored fields are passed directly, so the trace shows each platform's own values even
    // where they differ.
    writePlatform(kWinOSLabels, mNameWinOS, mSizeWinOS, mStyleWinOS);
    writePlatform(kMacOSXLabels, mNameMacOSX, mSizeMacOSX, mStyleMacOSX);
    writePlatform(kMacOSClassicLabels, mNameMacOSClassic, mSizeMacOSClassic, mStyleMacOSClassic);
    zkLogFile::write(kMissingFontLabel, mMissingFontFlag);
    zkLogFile::write(kEmbedPDFFontLabel, mEmbedPDFFontFlag);
}
