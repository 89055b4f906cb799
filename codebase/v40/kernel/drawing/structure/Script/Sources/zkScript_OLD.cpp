/*
 * Holds the run and dispatch of the script interpreter. A text setter stores the script with a
 * closing line separator. tokenize() then walks it with one shared cursor, and for each statement
 * the name, the arguments, the evaluation and the hand-over follow in that order. They pass their
 * results on through members: mFnIndex, mArguments and the single record mAssign, which is
 * refilled for every statement. Command definitions come from a table shared by the whole process,
 * while errors collect in mError, which is tested after each step so that later steps can rely on
 * the earlier ones.
 */
#include "zkScript_OLD.h"

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <new>

#include "zkAssign.h"
#include "zkDrawingSpecs.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkFormatSettings.h"
#include "zkFunction.h"
#include "zkLogFile.h"
#include "zkString_v3.h"
#include "zkOutput.h"
#include "zkRenderingSettings.h"
#include "zkString_OLD.h"
#include "zkUserSettings.h"
#include "zkView.h"

namespace {

// Consulted by verifyFunctionIndex() only while no drawing is open, and after OpenDrawing and
// CloseDrawing have been dealt with. An index missing from this list is refused there, so a new
// output command that may stand after CloseDrawing has to be added here.
bool isOutputAllowedOutsideDrawing(long fnIndex)
{
    switch (fnIndex) {
    case zkFunction::kSendToClipboard:
    case zkFunction::kSaveAsPCTFile:
    case zkFunction::kSaveAsBMPFile:
    case zkFunction::kSaveAsEMFFile:
    case zkFunction::kSaveAsJPGFile:
    case zkFunction::kSaveAsGIFFile:
    case zkFunction::kSaveAsTIFFile:
    case zkFunction::kSaveAsPNGFile:
    case zkFunction::kSaveAsPDFFile:
    case zkFunction::kSaveAsSVGFile:
    case zkFunction::kSaveAsHTMLFile:
    case zkFunction::kSaveAsSWFFile:
        return true;
    default:
        return false;
    }
}

std::unique_ptr<zkFunction const> makeFunction(long i)
{
    // The table and calendar commands are built by the layout routine: no arguments.
    long group = zkFunction::getGroupIndex(i);
    // The changed group goes into the definition only. assignFunction() asks
    // zkFunction::getGroupIndex() itself, so the dispatch of these four commands does not depend
    // on this override.
    if (i == zkFunction::kCloseCalendar || i == zkFunction::kCloseTable ||
        i == zkFunction::kOpenCalendar || i == zkFunction::kOpenTable)
        group = zkFunction::kGroupLayout;
    return std::make_unique<zkFunction const>(group, i);
}

} // namespace

// A script uses a handful of the commands: each definition is made when a script first asks
// for it, by whichever script asks first (once per process, under the table's lock); a failed
// allocation leaves it unmade, so a later script tries again. Not std::call_once: an exception
// leaving its function unwinds through the C library's once, which needs libgcc_s loaded, and
// loading it takes memory that may be what ran out (the process then aborts).
class zkScript_OLD::FunctionTable {
public:
    // Does not check i: getFunction() has already limited it to 0 up to kNumOfFunctions - 1. The
    // returned definition belongs to the table and must not be deleted by the caller.
    zkFunction const* get(long i)
    {
        // The usual path takes no lock. This acquire load pairs with the release store below, so a
        // thread that sees the pointer also sees the finished definition behind it.
        if (zkFunction const* made = mFunctions[i].load(std::memory_order_acquire))
            return made;
        std::lock_guard<std::mutex> const lock(mMaking);
        // Look again under the lock, because another thread may have made the definition since the
        // first look. Relaxed order is enough here, as the mutex already orders this read after
        // that thread's store.
        zkFunction const* made = mFunctions[i].load(std::memory_order_relaxed);
        if (made == nullptr) {
            // If makeFunction() throws, the store is not reached and the lock is released on the
            // way out, so the slot stays null.
            made = makeFunction(i).release();
            mFunctions[i].store(made, std::memory_order_release);
        }
        return made;
    }

private:
    // The table lives as long as the process: its definitions are never deleted.
    std::mutex mMaking;
    // The braces start every slot at null, which get() takes to mean not made yet.
    std::array<std::atomic<zkFunction const*>, zkFunction::kNumOfFunctions> mFunctions{};
};

// ---------------------------------------------------------------- construction

zkScript_OLD::zkScript_OLD(zkUserSettings* settings, zkDrawingSpecs* specs, zkView* view,
                           zkOutput* output)
    : mClassName(kClassName), mUserSettings(settings),
      mStyleSettings(settings ? settings->getStyleSettings() : nullptr),
      mFontSettings(settings ? settings->getFontSettings() : nullptr), mDrawingSpecs(specs),
      mView(view), mOutput(output), mError(nullptr), mAssign(nullptr), mFunctions(nullptr),
      mIsDrawingOpened(false),
      mIsDrawingClosed(false), mInArgumentList(false), mMaxCharIndex(0), mCharIndex(0),
      mFnIndex(zkFunction::kUnknown), mArgIndex(0), mLineNumber(1),
      mStringSpecifierType(kUnknownStringSpecifier)
{
    // Without an error record nothing could be reported: the creator records the failure.
    createError();
    // The destructor does not run for a constructor that throws, which is harmless at this point
    // since nothing has been allocated yet.
    if (mError == nullptr)
        throw std::bad_alloc();
    // From here on a failure does not throw. The constructor returns early with the error
    // recorded, so the creator has to ask isError() before using the object.
    createAssign(settings);
    if (isError())
        return;
    createFunctions();
    if (isError())
        return;
    // Even without a script the text holds one separator, so the last valid index is 0 and not -1.
    mSrcString.assign(1, kLineSeparator);
    mMaxCharIndex = 0;
}

// Frees only what the interpreter owns, the statement record and the error record. Settings,
// drawing specs, view and output are borrowed and stay untouched.
zkScript_OLD::~zkScript_OLD()
{
    deleteFunctions();
    deleteAssign();
    deleteError();
}

void zkScript_OLD::createError()
{
    // Deleting first also sets the pointer to null.
    deleteError();
    // The nothrow form turns a failed allocation into a null pointer, which the constructor tests.
    mError = new (std::nothrow) zkError();
}

void zkScript_OLD::createAssign(zkUserSettings const* settings)
{
    // The old record goes first and leaves mAssign null, so if the allocation below throws, the
    // member does not point to a deleted record.
    deleteAssign();
    try {
        mAssign = new zkAssign(settings, zkFunction::kUnknown);
    } catch (std::bad_alloc const&) {
        setError(zkError::kOutOfMemory, mClassName + L"/createAssign/1");
    }
}

void zkScript_OLD::createFunctions()
{
    try {
        // The static is initialised by the first interpreter and shared by the later ones. If the
        // allocation throws, the language treats it as not initialised, and the next interpreter
        // tries again.
        static FunctionTable* const table = new FunctionTable;
        mFunctions = table;
    } catch (std::bad_alloc const&) {
        setError(zkError::kOutOfMemory, mClassName + L"/createFunctions/1");
    }
}

// Only forgets the pointer, as the table is shared. getFunction() answers null afterwards.
void zkScript_OLD::deleteFunctions() { mFunctions = nullptr; }

void zkScript_OLD::deleteAssign()
{
    delete mAssign;
    mAssign = nullptr;
}

void zkScript_OLD::deleteError()
{
    delete mError;
    mError = nullptr;
}

void zkScript_OLD::deleteArguments()
{
    mArguments.clear();
}

void zkScript_OLD::setDrawingSpecsRef(zkDrawingSpecs* specs) { mDrawingSpecs = specs; }
void zkScript_OLD::setViewRef(zkView* view) { mView = view; }
void zkScript_OLD::setOutputRef(zkOutput* output) { mOutput = output; }
zkAssign* zkScript_OLD::getAssign() const { return mAssign; }

// ---------------------------------------------------------------- text

std::wstring zkScript_OLD::getText() const
{
    // Returns the text as stored, with the separator loadText() appended and, after a run, with
    // the line ends tokenize() rewrote. It is therefore not always equal to what was set.
    return mSrcString;
}

// All text setters end here. The separator is appended to the incoming text before the swap, so if
// that allocation throws, the previous script and its last index are both still intact. "ab"
// becomes three characters with mMaxCharIndex 2, the index of the separator.
void zkScript_OLD::loadText(std::wstring&& text)
{
    text.push_back(kLineSeparator);
    mSrcString.swap(text);
    mMaxCharIndex = static_cast<long>(mSrcString.size()) - 1;
}

void zkScript_OLD::setText(zkString_OLD* text)
{
    // A null pointer loads an empty script, which still gets its separator.
    setText(text ? text->getString() : std::wstring());
}

void zkScript_OLD::setText(std::wstring const& text)
{
    try {
        std::wstring copy;
        // The extra character leaves room for the separator, so that loadText() need not
        // reallocate a long script.
        copy.reserve(text.size() + 1);
        copy = text;
        loadText(std::move(copy));
    } catch (std::bad_alloc const&) {
        setError(zkError::kOutOfMemory, mClassName + L"/setText/1");
    }
}

void zkScript_OLD::setText(wchar_t const* text)
{
    try {
        loadText(std::wstring(text ? text : L""));
    } catch (std::bad_alloc const&) {
        setError(zkError::kOutOfMemory, mClassName + L"/setText/2");
    }
}

void zkScript_OLD::setText(long n, unsigned char const* bytes)
{
    try {
        std::wstring text;
        // Null bytes or a count of zero or less give an empty script, not an error. The check also
        // keeps a negative n from turning into a huge size in reserve().
        if (bytes != nullptr && n > 0) {
            text.reserve(static_cast<std::size_t>(n) + 1);
            for (long i = 0; i < n; ++i)
                text.push_back(static_cast<wchar_t>(bytes[i]));
        }
        loadText(std::move(text));
    } catch (std::bad_alloc const&) {
        setError(zkError::kOutOfMemory, mClassName + L"/setText/3");
    }
}

// ---------------------------------------------------------------- run

void zkScript_OLD::init()
{
    // Clears the state of a run but not mView, which stays at the view the last run ended on. A
    // caller that wants to start from another view sets it with setViewRef().
    resetError();
    mFnIndex = zkFunction::kUnknown;
    mArgIndex = 0;
    mCharIndex = 0;
    mLineNumber = 1;
    mIsDrawingOpened = false;
    mIsDrawingClosed = false;
    mInArgumentList = false;
}

// Each run starts clean: an error of an earlier run must not stop this one before it began.
void zkScript_OLD::tokenize(std::wstring const& text)
{
    resetError();
    setText(text);
    // This test has to come before the run. tokenize() resets the error record through init(), so
    // a failed setText() would otherwise be forgotten and the previous script would run again.
    if (!isError())
        tokenize();
}

void zkScript_OLD::tokenize()
{
    // One line separator for LF, VT and CR, and one for the pair CR LF: every line number
    // counts the lines an editor shows, whichever line ends the script was written with.
    // The text is rewritten in place: what is written never overtakes what is read.
    std::size_t const size = mSrcString.size();
    wchar_t* const text = mSrcString.data();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < size; ++i) {
        wchar_t const c = text[i];
        // Drops the CR of a CR LF pair and lets the LF stand for both. For "a", CR, LF, "b" the CR
        // at 1 is skipped, the LF at 2 is written as a separator to 1 and "b" moves from 3 to 2.
        // The test of i + 1 keeps a CR in last place from reading past the end.
        if (c == zkCharacter::kCarriageReturn && i + 1 < size && text[i + 1] == zkCharacter::kNewLine)
            continue;
        text[kept++] = c == zkCharacter::kNewLine || c == zkCharacter::kVerticalTab ? kLineSeparator : c;
    }
    mSrcString.resize(kept);
    // Dropped characters shorten the text, so the last index has to be taken again before the loop
    // uses it.
    mMaxCharIndex = static_cast<long>(mSrcString.size()) - 1;
    init();
    if (isError())
        return;

    while (mCharIndex <= mMaxCharIndex) {
        wchar_t const c = mSrcString[mCharIndex];
        if (isCommentSpecifier(c)) {
            skipComment();
            if (isError())
                return;
        } else if (isWhiteSpaceCharacter(c)) {
            ++mCharIndex;
        } else if (isNewLineCharacter(c)) {
            ++mCharIndex;
            ++mLineNumber;
        } else {
            // The four steps build on each other: the name gives mFnIndex, the arguments are
            // counted and typed against that command's definition, and the filled record is handed
            // over. As this happens before the next statement is read, an error further down does
            // not undo the statements already carried out.
            extractFunctionName();
            if (isError())
                return;
            extractArguments();
            if (isError())
                return;
            evaluateArguments();
            if (isError())
                return;
            assignFunction();
            if (isError())
                return;
        }
    }
}

void zkScript_OLD::verifyFunctionIndex(long from, long to)
{
    // Keeps the order of calls with two flags that only init() clears together. OpenDrawing is
    // accepted once per run, because mIsDrawingClosed stays set after the drawing was closed.
    // CloseDrawing needs an open drawing and is accepted once as well.
    if (mFnIndex == zkFunction::kOpenDrawing) {
        if (mIsDrawingOpened || mIsDrawingClosed)
            setError(zkError::kDrawingOpen2Error, mLineNumber, extractErrScriptPart(from, to));
        else
            mIsDrawingOpened = true;
        return;
    }
    if (mFnIndex == zkFunction::kCloseDrawing) {
        if (mIsDrawingClosed)
            setError(zkError::kDrawingClose2Error, mLineNumber, extractErrScriptPart(from, to));
        else if (mIsDrawingOpened)
            mIsDrawingClosed = true;
        else
            setError(zkError::kDrawingOpen1Error);
        return;
    }
    if (mIsDrawingOpened) {
        // An unknown name is reported as such only inside a drawing. Outside, it falls through to
        // the last test and gives kDrawingOpen1Error like other commands that are not allowed
        // there.
        if (mFnIndex == zkFunction::kUnknown)
            setError(zkError::kInvalidFunctionName, mLineNumber, extractErrScriptPart(from, to));
        return;
    }
    if (!isOutputAllowedOutsideDrawing(mFnIndex))
        setError(zkError::kDrawingOpen1Error);
}

void zkScript_OLD::verifyNumOfArguments()
{
    long const n = static_cast<long>(mArguments.size());
    // The command's definition is made on its first use: where that fails for want of memory,
    // that is the statement's error, not a count measured against no definition.
    long const definitions = getNumOfArguments(mFnIndex);
    if (isError())
        return;
    // The upper limit adds up the repeats, the lower limit counts the required definitions once
    // each. Three definitions with repeats 1, 1 and 3, of which the first two are required, allow
    // two to five arguments.
    long most = 0;
    long least = 0;
    for (long j = 0; j < definitions; ++j) {
        most += getArgMaxRepeat(mFnIndex, j);
        if (getArgIsRequired(mFnIndex, j))
            ++least;
    }
    if (n > most) {
        setError(zkError::kTooManyArguments, mLineNumber, mFnName,
                 extractErrScriptPart(getCharPositionFrom(most, true),
                                      getCharPositionTo(n, true) - 1));
    } else if (n < least) {
        setError(zkError::kTooFewArguments, mLineNumber, mFnName,
                 extractErrScriptPart(getCharPositionFrom(most, true),
                                      getCharPositionTo(n, false)));
    }
}

void zkScript_OLD::evaluateArguments()
{
    // The count comes first, so that the loop below does not evaluate arguments for which the
    // command has no room.
    verifyNumOfArguments();
    if (isError())
        return;
    // The record is reused, so it is set up for this command before any evaluator writes to it.
    mAssign->init(mFnIndex);
    long const n = static_cast<long>(mArguments.size());
    // The loop counter is a member because the evaluators take no parameters and have to know
    // which argument is theirs. With three definitions and five arguments, arguments 3 and 4 get
    // the type of definition 2, the last one.
    for (mArgIndex = 0; mArgIndex < n; ++mArgIndex) {
        evaluateArgument(getArgType(mFnIndex, mArgIndex));
        if (isError())
            return;
    }
    verifyClipboardWithoutSourceName();
}

void zkScript_OLD::evaluateArgument(short type)
{
    using Evaluator = void (zkScript_OLD::*)();
    // Indexed by the argument type code, so the order of the entries has to match the codes the
    // definitions use: type 3, for example, calls evaluateLong(). A new type needs its entry at
    // exactly its own position.
    static Evaluator const kEvaluators[] = {
        nullptr,
        &zkScript_OLD::evaluateString,
        &zkScript_OLD::evaluateShort,
        &zkScript_OLD::evaluateLong,
        &zkScript_OLD::evaluateFloat,
        &zkScript_OLD::evaluateDouble,
        &zkScript_OLD::evaluateDataItem,
        &zkScript_OLD::evaluateAngle,
        &zkScript_OLD::evaluateStringArray,
        &zkScript_OLD::evaluateShortArray,
        &zkScript_OLD::evaluateLongArray,
        &zkScript_OLD::evaluateFloatArray,
        &zkScript_OLD::evaluateDoubleArray,
        &zkScript_OLD::evaluateDataArray,
        &zkScript_OLD::evaluateAngleArray,
        &zkScript_OLD::evaluateFontName,
        &zkScript_OLD::evaluateSourceName,
        &zkScript_OLD::evaluateTargetName,
        &zkScript_OLD::evaluateLineShape,
        &zkScript_OLD::evaluateStroke,
        &zkScript_OLD::evaluateColor,
        &zkScript_OLD::evaluatePattern,
        &zkScript_OLD::evaluateShadow,
        &zkScript_OLD::evaluatePolygon,
        &zkScript_OLD::evaluateIndexArray,
    };
    constexpr short kNumOfTypes = sizeof(kEvaluators) / sizeof(kEvaluators[0]);
    // Type 0, which getArgType() also gives when there is no definition, and codes beyond the
    // table are passed over without an error. The test also keeps the null entry from being
    // called.
    if (type <= 0 || type >= kNumOfTypes)
        return;
    (this->*kEvaluators[type])();
}

void zkScript_OLD::assignFunction()
{
    long const group = zkFunction::getGroupIndex(mFnIndex);
    // Commands of this group have no receiver: nothing is handed over after their arguments were
    // evaluated.
    if (group == zkFunction::kGroupGlobals)
        return;
    if (group == zkFunction::kGroupOutput) {
        // Without an output the command is skipped silently and the run goes on. The same holds
        // below for a missing view.
        if (mOutput == nullptr)
            return;
        mOutput->assign(mAssign);
        if (mOutput->isError())
            setError(mOutput->getError());
        return;
    }
    if (group == zkFunction::kGroupMisc) {
        assignMisc();
        return;
    }
    // CloseDrawing has set mIsDrawingClosed by now. Clearing mIsDrawingOpened here makes
    // verifyFunctionIndex() refuse what follows, except the output commands. Nothing is passed to
    // the view any more.
    if (mIsDrawingClosed) {
        mIsDrawingOpened = false;
        return;
    }
    if (mView == nullptr)
        return;
    // The view may answer with another view, which then receives the following statements. A null
    // answer keeps the current one.
    zkView* const current = mView->assign(mAssign);
    if (current != nullptr)
        mView = current;
    // Asks the view that is current after the switch. The drawing's dimensions and rendering
    // options are taken over only if the view reported no error.
    if (mView->isError())
        setError(mView->getError());
    else if (mFnIndex == zkFunction::kOpenDrawing)
        assignDrawingSpecs();
}

void zkScript_OLD::assignMisc()
{
    zkFormatSettings* const format = mUserSettings ? mUserSettings->getFormatSettings() : nullptr;
    // Without format settings these commands have no effect and raise no error.
    if (format == nullptr)
        return;
    switch (mFnIndex) {
    case zkFunction::kSetDecimalPoint:
        format->setDecimalPointCharacter(mAssign->getCharacter(0));
        break;
    case zkFunction::kSetThousandsSep:
        format->setThousandsSeparator(mAssign->getCharacter(0));
        break;
    case zkFunction::kNumberOptions:
        // Arguments left empty keep the setting they stand for, unlike the two single commands
        // above, which set theirs without asking.
        if (!mAssign->isEmpty(0))
            format->setDecimalPointCharacter(mAssign->getCharacter(0));
        if (!mAssign->isEmpty(1))
            format->setThousandsSeparator(mAssign->getCharacter(1));
        // This argument is read as a list, of which only the first element is used.
        if (!mAssign->isEmpty(2))
            format->setThousandsGroupSize(mAssign->getNthShort(2, 0));
        break;
    case zkFunction::kDateTimeOptions:
        if (!mAssign->isEmpty(0))
            format->setDateOrderID(mAssign->getShort(0));
        if (!mAssign->isEmpty(1))
            format->setWeekStartIndex(mAssign->getShort(1));
        break;
    default:
        break;
    }
}

void zkScript_OLD::assignDrawingSpecs()
{
    if (mDrawingSpecs != nullptr) {
        mDrawingSpecs->setDimension(mAssign->getFloat(0), mAssign->getFloat(1));
        mDrawingSpecs->setRenderingInfo(mAssign->getShort(2, zkDrawingSpecs::kVector));
    }
    // The remaining options live in the user settings, so without them only the dimension and the
    // rendering info are taken over.
    if (mUserSettings == nullptr)
        return;
    if (zkRenderingSettings* const rendering = mUserSettings->getRenderingSettings()) {
        short const antialiasing = mAssign->getShort(3, short(3));
        // 0 turns both off, 1 smooths shapes only, 2 texts only, and 3 or any other value smooths
        // both. With 1, for example, shapes is true and texts is false.
        bool const shapes = antialiasing != 0 && antialiasing != 2;
        bool const texts = antialiasing != 0 && antialiasing != 1;
        rendering->setShapeAntialiasing(shapes ? zkRenderingSettings::kOn : zkRenderingSettings::kOff);
        rendering->setTextAntialiasing(texts ? zkRenderingSettings::kOn : zkRenderingSettings::kOff);
        rendering->setFractionalMetrics(mAssign->getShort(5, short(0)) == 1 ? zkRenderingSettings::kOn
                                                                            : zkRenderingSettings::kOff);
    }
    mUserSettings->setFileName(mAssign->getString(4));
}

// ---------------------------------------------------------------- command definitions

zkFunction const* zkScript_OLD::getFunction(long i) const
{
    // This is the one range check for the table, so the lookups below can be called with any
    // command index, kUnknown included if it lies outside the range.
    if (mFunctions == nullptr || i < 0 || i >= zkFunction::kNumOfFunctions)
        return nullptr;
    try {
        return mFunctions->get(i);
    } catch (std::bad_alloc const&) {
        // Writes to the record directly because this method is const and setError() is not. The
        // caller gets null, the same answer as for an index out of range, and only isError() tells
        // the two apart.
        if (mError)
            mError->set(zkError::kOutOfMemory, mClassName + L"/createFunctions/1");
        return nullptr;
    }
}

long zkScript_OLD::getNumOfArguments(long i) const
{
    zkFunction const* function = getFunction(i);
    // A 0 can mean a command without arguments or a definition that could not be made, which is
    // why verifyNumOfArguments() asks isError() before it counts.
    return function ? function->getNumOfArguments() : 0;
}

short zkScript_OLD::getArgType(long i, long j) const
{
    zkFunction const* function = getFunction(i);
    return function ? function->getArgType(j) : short(0);
}

short zkScript_OLD::getArgConstantType(long i, long j) const
{
    zkFunction const* function = getFunction(i);
    return function ? function->getArgConstantType(j) : short(0);
}

bool zkScript_OLD::getArgIsRequired(long i, long j) const
{
    zkFunction const* function = getFunction(i);
    return function && function->getArgIsRequired(j);
}

long zkScript_OLD::getArgMaxRepeat(long i, long j) const
{
    zkFunction const* function = getFunction(i);
    return function ? function->getArgMaxRepeat(j) : 0;
}

double zkScript_OLD::getArgMinValue(long i, long j) const
{
    zkFunction const* function = getFunction(i);
    // Without a definition both limits are 0.0, which is a placeholder and not a range to check a
    // value against.
    return function ? function->getArgMinValue(j) : 0.0;
}

double zkScript_OLD::getArgMaxValue(long i, long j) const
{
    zkFunction const* function = getFunction(i);
    return function ? function->getArgMaxValue(j) : 0.0;
}

// ---------------------------------------------------------------- errors

zkError* zkScript_OLD::getError() const { return mError; }
// A missing error record counts as an error, since setError() would then drop every report without
// a trace.
bool zkScript_OLD::isError() const { return mError == nullptr || mError->isError(); }

bool zkScript_OLD::isAssignError()
{
    // Moves an error of the statement record into the interpreter's own, where the run loop looks
    // for it. The return value tells the caller whether there was one.
    if (mAssign == nullptr || !mAssign->isError())
        return false;
    setError(mAssign->getError());
    return true;
}

void zkScript_OLD::setError(zkError const* other)
{
    // Like the overloads below, does nothing without an error record. They differ only in the
    // details they pass on to zkError.
    if (mError)
        mError->set(other);
}
void zkScript_OLD::setError(short code)
{
    if (mError)
        mError->set(code);
}
void zkScript_OLD::setError(short code, std::wstring const& location)
{
    if (mError)
        mError->set(code, location);
}
void zkScript_OLD::setError(short code, std::wstring const& location, std::wstring const& addlInfo)
{
    if (mError)
        mError->set(code, location, addlInfo);
}
void zkScript_OLD::setError(short code, short subCode)
{
    if (mError)
        mError->set(code, subCode);
}
void zkScript_OLD::setError(short code, short subCode, std::wstring const& location)
{
    if (mError)
        mError->set(code, subCode, location);
}
void zkScript_OLD::setError(short code, short subCode, std::wstring const& location,
                            std::wstring const& addlInfo)
{
    if (mError)
        mError->set(code, subCode, location, addlInfo);
}
void zkScript_OLD::setError(short code, long line, std::wstring const& excerpt)
{
    if (mError)
        mError->set(code, line, excerpt);
}
void zkScript_OLD::setError(short code, long line, std::wstring const& fnName,
                            std::wstring const& excerpt)
{
    if (mError)
        mError->set(code, line, fnName, excerpt);
}
void zkScript_OLD::setError(short code, long line, std::wstring const& fnName, long argIndex,
                            std::wstring const& excerpt)
{
    if (mError)
        mError->set(code, line, fnName, argIndex, excerpt);
}
void zkScript_OLD::resetError()
{
    if (mError)
        mError->reset();
}

void zkScript_OLD::dump(short level, std::wstring const& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "zkScript_OLD");
    if (!frame.isActive())
        return;
    // This is the size of the shared table, not the number of definitions made so far.
    zkLogFile::write(L"Num of functions: ",
                     mFunctions ? zkFunction::kNumOfFunctions : 0L);
    zkLogFile::write(L"Num of arguments: ", static_cast<long>(mArguments.size()));
    zkLogFile::write(L"arguments: ", mArguments);
    zkLogFile::write(L"charPositions: ", mCharPositions);
    zkLogFile::write(L"wstring srcString:          ", zkGRAPH::zkString_v3(mSrcString));
    zkLogFile::write(L"wstring argument:           ", zkGRAPH::zkString_v3(mArgument));
    zkLogFile::write(L"wstring fnName:             ", zkGRAPH::zkString_v3(mFnName));
    zkLogFile::write(L"bool isDrawingOpened:       ", mIsDrawingOpened);
    zkLogFile::write(L"bool isDrawingClosed:       ", mIsDrawingClosed);
    zkLogFile::write(L"long maxCharIndex:          ", mMaxCharIndex);
    zkLogFile::write(L"long charIndex:             ", mCharIndex);
    zkLogFile::write(L"long fnIndex:               ", mFnIndex);
    zkLogFile::write(L"long argIndex:              ", mArgIndex);
    zkLogFile::write(L"long lineNumber:            ", mLineNumber);
    zkLogFile::write(L"short stringSpecifierType:  ", mStringSpecifierType);
    // The owned records are dumped one level deeper, under this object's path. View, output and
    // settings are borrowed and not followed.
    if (mAssign)
        mAssign->dump(frame.getSubLevel(), frame.getPath());
    if (mError)
        mError->dump(frame.getSubLevel(), frame.getPath());
}
