/*
 * Owns the one paint that fills a series' areas and replaces it whenever a statement, another
 * style or a caller supplies a new one. The create methods all go through replacePaint, which
 * drops the old paint first and records an error when memory runs out. setPaint picks the create
 * method that matches the kind of paint, and set relies on it for copying. mPaint can be null
 * after a failure or deletePaint, so readers of getPaint must allow for that.
 */
#include "zkFillStyle.h"

#include <new>

#include "zkAssign.h"
#include "zkBasicPaint.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkFunction.h"
#include "zkGObjectAppearance_OLD.h"
#include "zkLinearGradient.h"
#include "zkRadialGradient.h"
#include "zkTexturePaint_OLD.h"

const short zkFillStyle::kDefaultPattern = zkBasicPaint::kNoPattern;

zkFillStyle::zkFillStyle(const zkUserSettings* settings, long series) : mClassName(kClassName)
{
    setUserSettings(settings);
    setSeriesIndex(series);
    // The series index must be set before this, because the default paint is chosen with it.
    createBasicPaint();
    failIfError();
}

zkFillStyle::zkFillStyle(zkAssign* statement) : mClassName(kClassName)
{
    setUserSettings(statement->getUserSettings());
    assign(statement);
    failIfError();
}

zkFillStyle::zkFillStyle(const zkFillStyle* source) : mClassName(kClassName)
{
    set(source);
    failIfError();
}

// Defaulted here, where the paint classes are complete types, so that unique_ptr can delete the
// paint.
zkFillStyle::~zkFillStyle() = default;

template <class Make>
void zkFillStyle::replacePaint(Make make, const wchar_t* location)
{
    // The old paint is gone before make runs, so make must not read from it. On bad_alloc mPaint
    // stays null, and the error location tells the overload, as in
    // "zkFillStyle/createBasicPaint/3".
    mPaint.reset();
    try {
        mPaint = make();
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, mClassName + location);
    }
}

void zkFillStyle::set(const zkFillStyle* source)
{
    if (!source) {
        createBasicPaint();
        return;
    }
    if (source == this)
        return;
    // Copied before the paint: if the source has none, setPaint builds the default paint from this
    // index.
    setSeriesIndex(source->getSeriesIndex());
    setItemIndices(source->getItemIndices());
    setPaint(source->mPaint.get());
}

// Two kinds of statement are handled; for another function index the paint stays as it was, which
// in a new style means null.
void zkFillStyle::assign(zkAssign* statement)
{
    long const o = statement->getArgumentOffset();
    if (statement->getFnIndex() == zkFunction::kFillStyle) {
        bool fromStatement = false;
        mPaint.reset();
        mPaint = readPaint(
            statement, o,
            [this](short pattern) {
                return makeDefaultPaint(getSeriesIndex(), kNumOfDefaultStyles, pattern);
            },
            kDefaultPattern, mClassName, fromStatement);
    } else if (statement->getFnIndex() == zkFunction::kPictureStyle) {
        createTexturePaint(statement);
    }
}

void zkFillStyle::setPaint(const zkPaint_OLD* paint)
{
    if (!paint) {
        createBasicPaint();
        return;
    }
    // Passing the style's own paint, as in setPaint(getPaint()), must stop here, since
    // replacePaint would delete it before copying it.
    if (paint == mPaint.get())
        return;
    // The casts are not checked at run time, so getID has to match the real class. A new kind of
    // paint needs its own case.
    switch (paint->getID()) {
    case zkPaint_OLD::kBasic:
        createBasicPaint(static_cast<const zkBasicPaint*>(paint));
        break;
    case zkPaint_OLD::kLinearGradient:
        createLinearGradient(static_cast<const zkLinearGradient*>(paint));
        break;
    case zkPaint_OLD::kRadialGradient:
        createRadialGradient(static_cast<const zkRadialGradient*>(paint));
        break;
    case zkPaint_OLD::kTexture:
        createTexturePaint(static_cast<const zkTexturePaint_OLD*>(paint));
        break;
    default:
        // An unlisted kind leaves no paint at all, unlike a null argument, which gives the
        // default.
        deletePaint();
    }
}

// The style keeps ownership; the pointer is no longer valid once the paint is replaced or deleted.
zkPaint_OLD* zkFillStyle::getPaint() const { return mPaint.get(); }
// A style without a paint reports false, so false does not prove that there is a paint.
bool zkFillStyle::isTransparent() const { return mPaint && mPaint->isTransparent(); }

void zkFillStyle::createBasicPaint()
{
    replacePaint([this] { return makeDefaultPaint(getSeriesIndex(), kNumOfDefaultStyles, kDefaultPattern); },
                 L"/createBasicPaint/1");
}

void zkFillStyle::createBasicPaint(short pattern)
{
    replacePaint([this, pattern] { return makeDefaultPaint(getSeriesIndex(), kNumOfDefaultStyles, pattern); },
                 L"/createBasicPaint/2");
}

// In this and the other create methods a null pointer falls back to the default basic paint, even
// where the name promises a texture or gradient. A bare nullptr does not compile, as it fits two
// overloads equally well. A paint passed in must not be this style's own.
void zkFillStyle::createBasicPaint(const zkBasicPaint* paint)
{
    if (!paint)
        return createBasicPaint();
    replacePaint([paint] { return std::make_unique<zkBasicPaint>(paint); }, L"/createBasicPaint/3");
}

void zkFillStyle::createBasicPaint(zkAssign* statement)
{
    if (!statement)
        return createBasicPaint();
    replacePaint([statement] { return std::make_unique<zkBasicPaint>(statement); },
                 L"/createBasicPaint/4");
}

void zkFillStyle::createTexturePaint(const zkTexturePaint_OLD* paint)
{
    if (!paint)
        return createBasicPaint();
    replacePaint([paint] { return std::make_unique<zkTexturePaint_OLD>(paint); },
                 L"/createTexturePaint/1");
}

void zkFillStyle::createTexturePaint(zkAssign* statement)
{
    if (!statement)
        return createBasicPaint();
    replacePaint([statement] { return std::make_unique<zkTexturePaint_OLD>(statement); },
                 L"/createTexturePaint/2");
    // A picture that cannot be read fails the statement.
    if (mPaint && mPaint->isError())
        setError(mPaint->getError());
}

void zkFillStyle::createLinearGradient(const zkLinearGradient* paint)
{
    if (!paint)
        return createBasicPaint();
    replacePaint([paint] { return std::make_unique<zkLinearGradient>(paint); },
                 L"/createLinearGradient/1");
}

void zkFillStyle::createLinearGradient(zkAssign* statement)
{
    if (!statement)
        return createBasicPaint();
    replacePaint([statement] { return std::make_unique<zkLinearGradient>(statement); },
                 L"/createLinearGradient/2");
}

void zkFillStyle::createRadialGradient(const zkRadialGradient* paint)
{
    if (!paint)
        return createBasicPaint();
    replacePaint([paint] { return std::make_unique<zkRadialGradient>(paint); },
                 L"/createRadialGradient/1");
}

// Unlike createTexturePaint, the gradient versions do not pass on the new paint's error;
// isPaintError picks it up.
void zkFillStyle::createRadialGradient(zkAssign* statement)
{
    if (!statement)
        return createBasicPaint();
    replacePaint([statement] { return std::make_unique<zkRadialGradient>(statement); },
                 L"/createRadialGradient/2");
}

void zkFillStyle::deletePaint() { mPaint.reset(); }

// Asks takePartError only when a paint exists and reports an error, so a style without a paint
// gives false.
bool zkFillStyle::isPaintError()
{
    return mPaint && mPaint->isError() && takePartError(mPaint->getError());
}

void zkFillStyle::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "codebase/old/Styles_OLD/Sources/zkFillStyle");
    if (!frame.isActive())
        return;
    // The paint is logged one step below this style and is skipped when there is none.
    if (mPaint)
        mPaint->dump(frame.getSubLevel(), frame.getPath());
    zkStyle::dump(level, frame.getPath());
}
