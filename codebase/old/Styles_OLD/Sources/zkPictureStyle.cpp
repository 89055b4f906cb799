/*
 * Holds one picture for a series and rebuilds it whenever the style is constructed, copied or
 * assigned. The create methods pick what the new picture is made from and hand a maker to one
 * replace step, which swaps the picture and turns a failed allocation into an error record. The
 * constructors check that record last and throw. An error that the picture itself records is not
 * part of that check; it reaches the style through isImageError().
 */
#include "zkPictureStyle.h"

#include <new>

#include "zkAssign.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkImage_OLD.h"
#include "zkLogFile.h"
#include "zkString_v3.h"

zkPictureStyle::zkPictureStyle(const zkUserSettings* settings, long series)
    : mClassName(kClassName), mStackAndScaleAt(kDefaultStackAndScaleAt)
{
    // The settings must be in place before createImage(), which passes them on to the new picture.
    setUserSettings(settings);
    setSeriesIndex(series);
    createImage();
    failIfError();
}

zkPictureStyle::zkPictureStyle(zkAssign* statement)
    : mClassName(kClassName), mStackAndScaleAt(kDefaultStackAndScaleAt)
{
    setUserSettings(statement->getUserSettings());
    createImage(statement);
    failIfError();
}

zkPictureStyle::zkPictureStyle(const zkPictureStyle* source)
    : mClassName(kClassName), mStackAndScaleAt(kDefaultStackAndScaleAt)
{
    set(source);
    failIfError();
}

// Defined here because the header only declares zkImage_OLD, and destroying the unique_ptr needs
// the complete type.
zkPictureStyle::~zkPictureStyle() = default;

template <class Make>
void zkPictureStyle::replaceImage(Make make, const wchar_t* location)
{
    // The old picture goes first, so after a failed allocation the style has none. A maker must
    // therefore not read from the picture held here.
    mImage.reset();
    try {
        mImage = make();
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, mClassName + location);
    }
}

void zkPictureStyle::createImage()
{
    replaceImage([this] { return std::make_unique<zkImage_OLD>(getUserSettings()); },
                 L"/createImage/1");
}

void zkPictureStyle::createImage(const zkImage_OLD* image)
{
    if (!image)
        return createImage();
    replaceImage([image] { return std::make_unique<zkImage_OLD>(image); }, L"/createImage/2");
}

void zkPictureStyle::createImage(zkAssign* statement)
{
    if (!statement)
        return createImage();
    replaceImage([statement] { return std::make_unique<zkImage_OLD>(statement); },
                 L"/createImage/3");
}

void zkPictureStyle::set(const zkPictureStyle* source)
{
    if (!source)
        return createImage();
    // Copying from itself would free the picture before it is read.
    if (source == this)
        return;
    setSeriesIndex(source->getSeriesIndex());
    setItemIndices(source->getItemIndices());
    mStackAndScaleAt = source->mStackAndScaleAt;
    createImage(source->mImage.get());
}

void zkPictureStyle::assign(zkAssign* statement) { createImage(statement); }

zkImage_OLD* zkPictureStyle::getImage() const { return mImage.get(); }
bool zkPictureStyle::hasPicture() const { return mImage && mImage->hasSource(); }
double zkPictureStyle::getStackAndScaleAt() const { return mStackAndScaleAt; }
void zkPictureStyle::deleteImage() { mImage.reset(); }

bool zkPictureStyle::isImageError()
{
    // Copies the picture's error into the style, which is why the method is not const.
    return mImage && mImage->isError() && takePartError(mImage->getError());
}

void zkPictureStyle::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "codebase/old/Styles_OLD/Sources/zkPictureStyle");
    if (!frame.isActive())
        return;
    zkLogFile::write(zkGRAPH::zkString_v3(L"double stackAndScaleAt: "), mStackAndScaleAt);
    zkStyle::dump(level, frame.getPath());
}
