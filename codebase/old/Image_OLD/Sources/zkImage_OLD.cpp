/*
 * Ties together a picture's source, its optional bitmap, the mapping that fits it into a frame,
 * and a transform and filters. Naming a source through set or assign creates the reader, hands it
 * the name, asks for the dimensions and passes them to the mapping, which needs them before it can
 * place anything. Errors found in a bitmap or source are copied up into the picture's own record,
 * so callers can ask the picture alone. The parts are owned here, and replacing one destroys the
 * old one first.
 */
#include "zkImage_OLD.h"

#include "zkAlignment.h"
#include "zkAssign.h"
#include "zkBitmapMAC_OLD.h"
#include "zkConstructionFailure_OLD.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkFunction.h"
#include "zkImageFilter_OLD.h"
#include "zkImageMapping_OLD.h"
#include "zkReadClipboard_MAC.h"
#include "zkReadFile_MAC.h"
#include "zkReadResource_MAC.h"
#include "zkReadURL.h"
#include "zkTransform2D_OLD.h"

#include <new>

zkImage_OLD::zkImage_OLD(const zkUserSettings* settings)
    : mClassName(kClassName), mUserSettings(settings)
{
    failIfError();
    // A default picture has its mapping from the start, so location and adjustment can be set
    // before a source is named.
    createMapping();
    failIfError();
    setDefaults();
    failIfError();
}

zkImage_OLD::zkImage_OLD(zkAssign* statement)
    : mClassName(kClassName), mUserSettings(statement ? statement->getUserSettings() : nullptr)
{
    // Unlike the other two constructors this one does not call failIfError, so a failed assignment
    // leaves its error in the picture for the caller to query. A null statement yields a picture
    // without even a mapping.
    if (!isError())
        assign(statement);
}

zkImage_OLD::zkImage_OLD(const zkImage_OLD* other)
    : mClassName(kClassName), mUserSettings(nullptr)
{
    failIfError();
    set(other);
    failIfError();
}

zkImage_OLD::~zkImage_OLD() { cleanUp(); }

void zkImage_OLD::failIfError() const
{
    if (isError())
        throw zkConstructionFailure_OLD(getError());
}

zkBitmapMAC_OLD* zkImage_OLD::getBitmap() const { return mBitmap.get(); }
zkReadExternal* zkImage_OLD::getSource() const { return mSource.get(); }
zkImageMapping_OLD* zkImage_OLD::getMapping() const { return mMapping.get(); }
zkTransform2D_OLD* zkImage_OLD::getTransform() const { return mTransform.get(); }
bool zkImage_OLD::hasBitmap() const { return mBitmap != nullptr; }
bool zkImage_OLD::hasSource() const { return mSource != nullptr; }
bool zkImage_OLD::doTransform() const { return mTransform != nullptr; }
bool zkImage_OLD::doFilter() const { return !mFilters.empty(); }
bool zkImage_OLD::doManipulate() const { return doTransform() || doFilter(); }

long zkImage_OLD::getWidth()
{
    long size[2];
    getDimension(size);
    return size[0];
}

long zkImage_OLD::getHeight()
{
    long size[2];
    getDimension(size);
    return size[1];
}

void zkImage_OLD::getDimension(long* widthAndHeight)
{
    // These values remain when there is neither bitmap nor source.
    widthAndHeight[0] = widthAndHeight[1] = kUndefined;
    // The bitmap takes precedence over the source. Either can fail here, and the failure then
    // becomes the picture's own, so a mere size query can put the picture in error.
    if (mBitmap) {
        mBitmap->getDimension(widthAndHeight);
        if (mBitmap->isError())
            setError(mBitmap->getError());
    } else if (mSource) {
        mSource->getDimension(widthAndHeight);
        if (mSource->isError())
            setError(mSource->getError());
    }
}

// The manipulation state has no pixel operations of its own.
void zkImage_OLD::lighten(float) {}
void zkImage_OLD::darken(float) {}

void zkImage_OLD::setDefaults() { resetError(); }
void zkImage_OLD::init() {}

template <class Create>
bool zkImage_OLD::create(Create create, const wchar_t* location)
{
    // Only std::bad_alloc is turned into an error; other exceptions pass through to the caller.
    try {
        create();
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, mClassName + location);
        return false;
    }
    return true;
}

void zkImage_OLD::createSource(short kind)
{
    deleteSource();
    bool const made = create(
        [this, kind] {
            switch (kind) {
            case zkExternal::kClipboard: mSource = std::make_unique<zkReadClipboard_MAC>(); break;
            case zkExternal::kFile: mSource = std::make_unique<zkReadFile_MAC>(); break;
            case zkExternal::kResource: mSource = std::make_unique<zkReadResource_MAC>(); break;
            case zkExternal::kURL: mSource = std::make_unique<zkReadURL>(); break;
            // An unknown kind leaves mSource null without raising an error, so callers must test
            // the pointer as well as isError.
            default: break;
            }
        },
        L"/createSource/1");
    if (made && mSource && mSource->isError())
        setError(mSource->getError());
}

void zkImage_OLD::createBitmap()
{
    deleteBitmap();
    create([this] { mBitmap = std::make_unique<zkBitmapMAC_OLD>(); }, L"/createBitmap/1");
}

void zkImage_OLD::createMapping()
{
    deleteMapping();
    create([this] { mMapping = std::make_unique<zkImageMapping_OLD>(); }, L"/createMapping/1");
}

void zkImage_OLD::createTransform()
{
    deleteTransform();
    create([this] { mTransform = std::make_unique<zkTransform2D_OLD>(); },
           L"/createTransform/1");
}

void zkImage_OLD::deleteSource() { mSource.reset(); }
void zkImage_OLD::deleteBitmap() { mBitmap.reset(); }
void zkImage_OLD::deleteMapping() { mMapping.reset(); }
void zkImage_OLD::deleteTransform() { mTransform.reset(); }
void zkImage_OLD::deleteFilters() { mFilters.clear(); }

void zkImage_OLD::cleanUp()
{
    deleteBitmap();
    deleteSource();
    deleteMapping();
    deleteTransform();
    deleteFilters();
}

void zkImage_OLD::set(short kind, const std::wstring& name)
{
    createSource(kind);
    if (isError() || !mSource)
        return;
    // The reader gets its name before getDimension below asks it for a size.
    mSource->setInfo(name);
    if (mSource->isError()) {
        setError(mSource->getError());
        return;
    }
    long size[2];
    getDimension(size);
    if (isError())
        return;
    // An existing mapping is kept so that its location, adjustment and proportional flag survive a
    // change of source.
    if (!mMapping) {
        createMapping();
        if (isError())
            return;
    }
    mMapping->setSourceWidth(size[0]);
    mMapping->setSourceHeight(size[1]);
}

// The statement's receiver has moved the offset to the source kind.
void zkImage_OLD::assign(zkAssign* statement)
{
    if (!statement)
        return;
    // From o on the arguments are source kind, name, location, adjustment and the proportional
    // flag; the last three are read just for the first group of functions below.
    long const o = statement->getArgumentOffset();
    long const fn = statement->getFnIndex();
    if (fn == zkFunction::kAddPicture || fn == zkFunction::kBackgroundPict ||
        fn == zkFunction::kChartBackgroundPict) {
        set(statement->getShort(o, zkExternal::kClipboard), statement->getString(o + 1));
        // The mapping is still null if the kind was unknown in a picture built from a statement.
        if (isError() || !mMapping)
            return;
        mMapping->setLocation(statement->getShort(o + 2, zkAlignment::kCenterCenter));
        mMapping->setAdjustment(statement->getShort(o + 3, zkImageMapping_OLD::kReduceOrEnlarge));
        mMapping->setIsProportional(statement->getBoolean(o + 4, false));
    } else if (fn == zkFunction::kPictureStyle) {
        set(statement->getShort(o, zkExternal::kClipboard), statement->getString(o + 1));
    } else {
        set(zkExternal::kResource, statement->getString(o + 1));
    }
}

// A copy of a picture in error carries that error and nothing else.
void zkImage_OLD::set(const zkImage_OLD* other)
{
    // cleanUp would otherwise delete the very parts about to be copied.
    if (other == this)
        return;
    cleanUp();
    if (!other)
        return;
    mUserSettings = other->mUserSettings;
    if (other->isError()) {
        // An error without a record has nothing to copy, so it is reported as lack of memory.
        if (other->getError())
            setError(other->getError());
        else
            setError(zkError::kOutOfMemory, mClassName + L"/set/1");
        return;
    }
    if (other->mBitmap) {
        createBitmap();
        if (isError())
            return;
        mBitmap->set(other->mBitmap.get());
        if (mBitmap->isError()) {
            setError(mBitmap->getError());
            return;
        }
    }
    // The reader is not cloned: a new one of the same kind is made and given the same info, so it
    // can fail on its own even if the original was fine.
    if (other->mSource) {
        createSource(other->mSource->getSourceID());
        if (isError())
            return;
        if (mSource) {
            mSource->setInfo(other->mSource->getInfo());
            if (mSource->isError()) {
                setError(mSource->getError());
                return;
            }
        }
    }
    // The mapping is copied whole, computed rectangles included, so the copy needs no new setup
    // for the same frame.
    if (other->mMapping) {
        createMapping();
        if (isError())
            return;
        mMapping->set(other->mMapping.get());
    }
    if (other->mTransform) {
        createTransform();
        if (isError())
            return;
        mTransform->set(other->mTransform.get());
    }
}

void zkImage_OLD::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "codebase/old/Image_OLD/Sources/zkImage_OLD");
    if (!frame.isActive())
        return;
    short const sub = frame.getSubLevel();
    if (mBitmap)
        mBitmap->dump(sub, frame.getPath());
    if (mSource)
        mSource->dump(sub, frame.getPath());
    if (mMapping)
        mMapping->dump(sub, frame.getPath());
    if (mTransform)
        mTransform->dump(sub, frame.getPath());
    for (auto const& filter : mFilters)
        filter->dump(sub, frame.getPath());
    // Written last, after the parts, and skipped when the picture has no record.
    if (zkError* error = getError())
        error->dump(sub, frame.getPath());
}
