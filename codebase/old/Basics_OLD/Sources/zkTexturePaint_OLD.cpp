/*
 * Manages a paint that owns one image together with the values for stacking that image. The
 * constructors set the plain fields with init(), create an image, and then fill it from a
 * statement, another paint or an image. The image keeps its own error state, which
 * copyImageError() and isImageError() carry over to the paint. After a failed allocation there is
 * no image, so methods test mImage before using it.
 */
#include "zkTexturePaint_OLD.h"

#include <algorithm>
#include <new>
#include <vector>

#include "zkAssign.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkFunction.h"
#include "zkImage_OLD.h"
#include "zkLogFile.h"
#include "zkString_v3.h"
#include "zkMath.h"
#include "zkReadExternal.h"
#include "zkRect.h"

namespace {
constexpr short kAlignmentUndefined = -1;
// A DC stack value has to exceed this to count, so the initial 0 means no stacking.
constexpr float kMinStackValueDC = 0.001f;
} // namespace

zkTexturePaint_OLD::zkTexturePaint_OLD() : mClassName(kClassName)
{
    init();
    createImage();
}

zkTexturePaint_OLD::zkTexturePaint_OLD(zkAssign* statement) : mClassName(kClassName)
{
    init();
    createImage();
    // If the image could not be allocated, the statement is not read and the error recorded by
    // createImage() stands.
    if (mImage)
        assign(statement);
}

zkTexturePaint_OLD::zkTexturePaint_OLD(const zkTexturePaint_OLD* other)
    : zkPaint_OLD(static_cast<const zkPaint_OLD*>(other)),
      mClassName(kClassName)
{
    // set() can return early, so the fields get defined values before it runs.
    init();
    createImage();
    if (mImage)
        set(other);
}

zkTexturePaint_OLD::zkTexturePaint_OLD(const zkImage_OLD* image) : mClassName(kClassName)
{
    init();
    createImage();
    if (mImage && image) {
        mImage->set(image);
        copyImageError();
    }
}

zkTexturePaint_OLD::~zkTexturePaint_OLD() = default;

void zkTexturePaint_OLD::init()
{
    // Leaves mImage alone: this also serves setDefaults(), which resets the existing image instead
    // of making a new one.
    mStackValueUC = 0.0;
    mStackValueDC = 0.0f;
    mAlignment = kAlignmentUndefined;
    std::fill(mAnchorBounds, mAnchorBounds + 4, 0.0f);
}

void zkTexturePaint_OLD::createImage()
{
    mImage.reset();
    try {
        mImage = std::make_unique<zkImage_OLD>(getUserSettings());
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, mClassName + L"/createImage/1");
    }
}

void zkTexturePaint_OLD::createImage(zkAssign* statement)
{
    mImage.reset();
    try {
        mImage = std::make_unique<zkImage_OLD>(statement);
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, mClassName + L"/createImage/1");
        return;
    }
    // Callers check the paint, so an error met while the image read the statement has to be passed
    // on to it.
    copyImageError();
}

void zkTexturePaint_OLD::copyImageError()
{
    if (mImage && mImage->isError())
        setError(mImage->getError());
}

short zkTexturePaint_OLD::getID() const { return kTexture; }

void zkTexturePaint_OLD::setDefaults()
{
    zkPaint_OLD::setDefaults();
    if (mImage)
        mImage->setDefaults();
    init();
}

// These three answers are fixed and do not consult the image, whatever its pixels hold.
bool zkTexturePaint_OLD::isTransparent() const { return false; }
bool zkTexturePaint_OLD::isTranslucent() const { return false; }
bool zkTexturePaint_OLD::isOpaque() const { return true; }

void zkTexturePaint_OLD::lighten(float factor)
{
    if (mImage)
        mImage->lighten(factor);
}

void zkTexturePaint_OLD::darken(float factor)
{
    if (mImage)
        mImage->darken(factor);
}

void zkTexturePaint_OLD::assign(zkAssign* statement)
{
    setDefaults();
    if (!statement)
        return;
    // Just this function carries a stack value, two places after the argument offset. Other
    // statements keep the 0 that setDefaults() wrote. The DC value, alignment and anchor bounds
    // are not read here; they come through their setters.
    if (statement->getFnIndex() == zkFunction::kPictureStyle)
        mStackValueUC = statement->getDouble(statement->getArgumentOffset() + 2, 0.0);
    createImage(statement);
}

zkImage_OLD* zkTexturePaint_OLD::getImage() const { return mImage.get(); }

bool zkTexturePaint_OLD::doStackImage() const
{
    // Both are needed: a DC stack value without an area to anchor it stacks nothing, and a UC
    // value alone does not count.
    return hasStackValueDC() && !zkRect::isEmpty(mAnchorBounds);
}

bool zkTexturePaint_OLD::hasStackValueUC() const
{
    return mStackValueUC > zkGRAPH::zkMath::kEpsilon;
}
bool zkTexturePaint_OLD::hasStackValueDC() const { return mStackValueDC > kMinStackValueDC; }
double zkTexturePaint_OLD::getStackValueUC() const { return mStackValueUC; }
float zkTexturePaint_OLD::getStackValueDC() const { return mStackValueDC; }
short zkTexturePaint_OLD::getAlignment() const { return mAlignment; }
const float* zkTexturePaint_OLD::getAnchorBounds() const { return mAnchorBounds; }

void zkTexturePaint_OLD::set(const zkTexturePaint_OLD* other)
{
    // other is dereferenced only once beginCopy() has agreed to the copy.
    if (!beginCopy(other))
        return;
    setImage(other->mImage.get());
    // If the image failed to copy, its error moves to this paint and the stack values are left
    // uncopied.
    if (isImageError())
        return;
    mStackValueUC = other->mStackValueUC;
    mStackValueDC = other->mStackValueDC;
    mAlignment = other->mAlignment;
    std::copy(other->mAnchorBounds, other->mAnchorBounds + 4, mAnchorBounds);
}

void zkTexturePaint_OLD::setImage(const zkImage_OLD* image)
{
    // An earlier failed allocation is tried again here. Errors of the image itself are not passed
    // on, so callers follow up with isImageError(), as set() does.
    if (!mImage)
        createImage();
    if (!mImage)
        return;
    mImage->set(image);
}

void zkTexturePaint_OLD::setStackValueUC(double value) { mStackValueUC = value; }
void zkTexturePaint_OLD::setStackValueDC(float value) { mStackValueDC = value; }
void zkTexturePaint_OLD::setAlignment(short alignment) { mAlignment = alignment; }

void zkTexturePaint_OLD::setAnchorBounds(const float* bounds)
{
    // Null keeps the present bounds; otherwise four floats are read.
    if (bounds)
        std::copy(bounds, bounds + 4, mAnchorBounds);
}

bool zkTexturePaint_OLD::useResource() const
{
    // The order matters: getSource() is dereferenced only after hasSource() has confirmed a
    // source.
    return mImage && mImage->hasSource() &&
           mImage->getSource()->getSourceID() == zkExternal::kResource;
}

bool zkTexturePaint_OLD::isImageError()
{
    if (!mImage || !mImage->isError())
        return false;
    // More than a query: it records the image's error in the paint, which is why the method is not
    // const.
    setError(mImage->getError());
    return true;
}

void zkTexturePaint_OLD::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "codebase/old/Basics_OLD/Sources/zkTexturePaint_OLD");
    if (!frame.isActive())
        return;
    zkLogFile::write(zkGRAPH::zkString_v3(L"double stackValueUC:    "), mStackValueUC);
    zkLogFile::write(zkGRAPH::zkString_v3(L"float  stackValueDC:    "), mStackValueDC);
    zkLogFile::write(zkGRAPH::zkString_v3(L"short  alignment:       "), mAlignment);
    zkLogFile::write(zkGRAPH::zkString_v3(L"float  anchorBounds[4]: "), mAnchorBounds[0],
                     mAnchorBounds[1], mAnchorBounds[2], mAnchorBounds[3]);
    zkPaint_OLD::dump(level, frame.getPath());
}
