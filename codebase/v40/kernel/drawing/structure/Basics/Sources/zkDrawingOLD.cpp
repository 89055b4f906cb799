/*
 * Runs one drawing from script text to output and passes later calls on to the parts that do the
 * work. The parts are created in a fixed order, and the script gets plain pointers to the view,
 * the size record and the output. A run then goes through script, layout, layers, curve-fitting
 * results, output and data files, and stops at the first part that reports an error. Redrawing
 * writes the layers already held, without reading the script again.
 */
#include "zkDrawingOLD.h"

#include <new>
#include <stdexcept>

#include "zkCurveFittingData.h"
#include "zkDrawingSpecs.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkLatin1.h"
#include "zkLayerManager.h"
#include "zkLogFile.h"
#include "zkObjectSpecs.h"
#include "zkSelection.h"
#include "zkString_v3.h"
#include "zkOutput_MAC.h"
#include "zkScript_OLD.h"
#include "zkView.h"

// Each step is checked, so a failure leaves the later members null; the other methods therefore
// test a member before they use it.
zkDrawingOLD::zkDrawingOLD(zkUserSettings* settings)
    : mClassName(kClassName), mUserSettings(settings)
{
    // The error record has to come first: isError() answers true while there is none, so the next
    // check would end the construction.
    createError();
    if (isError())
        return;
    createView();
    if (isError())
        return;
    createOutput();
    if (isError())
        return;
    createDrawingSpecs();
    if (isError())
        return;
    createLayerManager();
    if (isError())
        return;
    // The script comes after the size record, the view and the output because createScript() hands
    // it their raw pointers, which would otherwise be null.
    createScript();
    if (isError())
        return;
    createSelection();
    if (isError())
        return;
    createCurveFittingData();
}

// Members go in the reverse order of their dependencies: the script refers to the others.
zkDrawingOLD::~zkDrawingOLD()
{
    deleteCurveFittingData();
    deleteLayerManager();
    deleteDrawingSpecs();
    deleteSelection();
    deleteOutput();
    deleteView();
    deleteScript();
    deleteError();
}

void zkDrawingOLD::createError()
{
    mError = std::make_unique<zkError>();
}

// An error the view met in its own constructor is copied into this drawing's record, where the
// constructor's check finds it.
void zkDrawingOLD::createView()
{
    mView = std::make_unique<zkView>(mUserSettings);
    mView->setIndex(0);
    if (mView->isError())
        setError(mView->getError());
}

void zkDrawingOLD::createOutput()
{
    mOutput = std::make_unique<zkOutput_MAC>(mUserSettings);
    if (mOutput->isError())
        setError(mOutput->getError());
}

void zkDrawingOLD::createDrawingSpecs()
{
    mDrawingSpecs = std::make_unique<zkDrawingSpecs>();
}

void zkDrawingOLD::createLayerManager()
{
    mLayerManager = std::make_unique<zkLayerManager>(mUserSettings);
    if (mLayerManager->isError())
        setError(mLayerManager->getError());
}

void zkDrawingOLD::createSelection()
{
    mSelection = std::make_unique<zkSelection>();
    if (mSelection->isError())
        setError(mSelection->getError());
}

void zkDrawingOLD::createScript()
{
    // The old script goes before the new one is built, so when memory runs out mScript is null and
    // runSteps() returns early.
    mScript.reset();
    try {
        mScript = std::make_unique<zkScript_OLD>(mUserSettings, mDrawingSpecs.get(), mView.get(),
                                                 mOutput.get());
    } catch (std::bad_alloc const&) {
        setError(zkError::kOutOfMemory, mClassName + L"/createScript/1");
        return;
    }
    if (mScript->isError())
        setError(mScript->getError());
}

void zkDrawingOLD::createCurveFittingData()
{
    mCurveFittingData.reset();
    try {
        mCurveFittingData = std::make_unique<zkCurveFittingData>();
    } catch (std::bad_alloc const&) {
        setError(zkError::kOutOfMemory, mClassName + L"/createCurveFittingData/1");
    }
}

void zkDrawingOLD::deleteView() { mView.reset(); }
void zkDrawingOLD::deleteOutput() { mOutput.reset(); }
void zkDrawingOLD::deleteDrawingSpecs() { mDrawingSpecs.reset(); }
void zkDrawingOLD::deleteScript() { mScript.reset(); }
void zkDrawingOLD::deleteSelection() { mSelection.reset(); }
void zkDrawingOLD::deleteLayerManager() { mLayerManager.reset(); }
// From here on isError() answers true and every setError() does nothing.
void zkDrawingOLD::deleteError() { mError.reset(); }
void zkDrawingOLD::deleteCurveFittingData() { mCurveFittingData.reset(); }

// Drops the curve-fitting results and resets the output before a new run. The error record is not
// cleared here: an error still set from before makes runSteps() return right after this call, so a
// caller that wants to run again calls resetError() first.
void zkDrawingOLD::init()
{
    if (mCurveFittingData)
        mCurveFittingData->clear();
    if (mOutput)
        mOutput->reset();
}

// No standard or other C++ exception leaves this method; each becomes an error in the record. The
// two specific handlers must stand before the one for std::exception, their base class, which
// would otherwise catch them and lose their error codes.
void zkDrawingOLD::run(const std::wstring& script)
{
    try {
        runSteps(script);
    } catch (std::bad_alloc const&) {
        setError(zkError::kOutOfMemory, mClassName + L"/run/1");
    } catch (std::out_of_range const&) {
        setError(zkError::kIndexOutOfRange, mClassName + L"/run/1");
    } catch (std::exception const& e) {
        // Any other failure still ends the run as a failure, never as an empty success.
        zkLogFile::write(L"zkDrawingOLD::run: unexpected exception");
        // The exception's own narrow text is widened and stored as the error text, since no error
        // code fits it.
        setFailure(zkLatin1::widen(std::string(e.what())));
    } catch (...) {
        zkLogFile::write(L"zkDrawingOLD::run: unexpected exception");
        setFailure(L"Unexpected failure.");
    }
}

void zkDrawingOLD::runSteps(const std::wstring& script)
{
    init();
    if (isError() || !mScript)
        return;
    // Reading the script comes before the size is fetched, because the script works on the same
    // mDrawingSpecs object that is asked for width and height below.
    mScript->tokenize(script);
    if (mScript->isError()) {
        setError(mScript->getError());
        return;
    }
    if (!mView || !mDrawingSpecs)
        return;
    float const width = mDrawingSpecs->getWidth();
    float const height = mDrawingSpecs->getHeight();
    // A script that set no drawing size ends here with an empty output; that is no error.
    if (width < 1.0f || height < 1.0f)
        return;
    // The order is left, top, right, bottom: a drawing of 400 by 300 gives {0, 0, 400, 300}. A
    // width of exactly 1 still gets here, while 0.5 ended the run above.
    float const bounds[4] = {0.0f, 0.0f, width, height};
    mView->setUp(bounds);
    if (mView->isError()) {
        setError(mView->getError());
        return;
    }
    // Layers are filled only after the view's set-up succeeded, and before the output is touched,
    // so a layout error leaves nothing written by this run.
    mView->setUpLayers(mLayerManager.get());
    if (mView->isError()) {
        setError(mView->getError());
        return;
    }
    mView->collectCurveFittingData(mCurveFittingData.get());
    if (mView->isError()) {
        setError(mView->getError());
        return;
    }
    // Without an output the run ends here without an error, and the data files below are not
    // committed either.
    if (!mOutput)
        return;
    // The output takes the drawing's size and rendering kind before it is given any layers.
    mOutput->setUp(mDrawingSpecs.get());
    if (mOutput->isError()) {
        setError(mOutput->getError());
        return;
    }
    mOutput->write(mLayerManager.get());
    if (mOutput->isError()) {
        setError(mOutput->getError());
        return;
    }
    // Data files are written, like the saves, only by a run that succeeded.
    mView->commitDataFiles();
    if (mView->isError())
        setError(mView->getError());
}

// Records a failure by its text alone, for exceptions that have no error code.
void zkDrawingOLD::setFailure(const std::wstring& text)
{
    if (mError)
        mError->set(text);
}

void zkDrawingOLD::draw()
{
    if (mOutput && mLayerManager) {
        // Removes the clip rectangle a previous draw(clipRect) left in the layer manager, so that
        // the whole drawing is written.
        mLayerManager->resetCurrentClipRect();
        mOutput->write(mLayerManager.get());
    }
}

void zkDrawingOLD::draw(const float* clipRect)
{
    if (mOutput && mLayerManager) {
        // The rectangle stays set after this call, until another one replaces it or draw() without
        // a rectangle resets it.
        mLayerManager->setCurrentClipRect(clipRect);
        mOutput->write(mLayerManager.get());
    }
}

void zkDrawingOLD::drawSelectionKnobs() {}

// The frame and the add mode are stored in the selection first, because the view receives nothing
// but that object.
void zkDrawingOLD::select(const float* frame, bool add)
{
    if (!mSelection)
        return;
    mSelection->setFrame(frame);
    mSelection->setDoAdd(add);
    if (mView)
        mView->select(mSelection.get());
}

// Answers false when there is no view; otherwise the view's answer is returned as it is.
bool zkDrawingOLD::getObjectSpecs(zkObjectSpecs* specs)
{
    return mView && mView->getSpecs(specs);
}

// Like the moves below, this goes to the view alone: it neither refills the layers nor draws by
// itself.
void zkDrawingOLD::transform(const zkTransform2D_OLD* t)
{
    if (mView)
        mView->transform(t);
}
void zkDrawingOLD::translate(float dx, float dy)
{
    if (mView)
        mView->translate(dx, dy);
}
void zkDrawingOLD::translate(float distance, bool horizontal)
{
    if (mView)
        mView->translate(distance, horizontal);
}
void zkDrawingOLD::rotate(float angle, float cx, float cy)
{
    if (mView)
        mView->rotate(angle, cx, cy);
}
void zkDrawingOLD::rotate(float angle)
{
    if (mView)
        mView->rotate(angle);
}
void zkDrawingOLD::flip(short kind, float cx, float cy)
{
    if (mView)
        mView->flip(kind, cx, cy);
}
void zkDrawingOLD::flip(short kind)
{
    if (mView)
        mView->flip(kind);
}

zkOutput* zkDrawingOLD::getOutput() const { return mOutput.get(); }
zkCurveFittingData* zkDrawingOLD::getCurveFittingData() const { return mCurveFittingData.get(); }
zkError* zkDrawingOLD::getError() const { return mError.get(); }
bool zkDrawingOLD::isError() const { return !mError || mError->isError(); }

// Without a record the error is dropped, but isError() already answers true in that case. The
// overloads below work the same way.
void zkDrawingOLD::setError(const zkError* other)
{
    if (mError)
        mError->set(other);
}
void zkDrawingOLD::setError(short code)
{
    if (mError)
        mError->set(code);
}
void zkDrawingOLD::setError(short code, const std::wstring& location)
{
    if (mError)
        mError->set(code, location);
}
void zkDrawingOLD::setError(short code, const std::wstring& location, const std::wstring& addlInfo)
{
    if (mError)
        mError->set(code, location, addlInfo);
}
void zkDrawingOLD::setError(short code, short subCode)
{
    if (mError)
        mError->set(code, subCode);
}
void zkDrawingOLD::setError(short code, short subCode, const std::wstring& location)
{
    if (mError)
        mError->set(code, subCode, location);
}
void zkDrawingOLD::setError(short code, short subCode, const std::wstring& location,
                            const std::wstring& addlInfo)
{
    if (mError)
        mError->set(code, subCode, location, addlInfo);
}
// Clears this drawing's record only; the records of the script, view and output are not touched
// here.
void zkDrawingOLD::resetError()
{
    if (mError)
        mError->reset();
}

// Each part is dumped one level deeper, under this object's path, and a null part is skipped.
void zkDrawingOLD::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "zkDrawingOLD");
    if (!frame.isActive())
        return;
    if (mScript)
        mScript->dump(frame.getSubLevel(), frame.getPath());
    if (mView)
        mView->dump(frame.getSubLevel(), frame.getPath());
    if (mOutput)
        mOutput->dump(frame.getSubLevel(), frame.getPath());
    if (mSelection)
        mSelection->dump(frame.getSubLevel(), frame.getPath());
    if (mDrawingSpecs)
        mDrawingSpecs->dump(frame.getSubLevel(), frame.getPath());
    if (mCurveFittingData)
        mCurveFittingData->dump(frame.getSubLevel(), frame.getPath());
    if (mError)
        mError->dump(frame.getSubLevel(), frame.getPath());
}
