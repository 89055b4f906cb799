/*
 * Keeps what the series styles share: the settings, the series and item numbers, the error record,
 * and the rules for default and statement colours. Derived constructors fill in their parts and
 * finish with failIfError(), which turns a recorded error into an exception. Outside construction,
 * errors stay in the record and are passed upwards with takePartError(). An object without a
 * record counts as being in error.
 */
#include "zkStyle.h"

#include <algorithm>
#include <new>

#include "zkAssign.h"
#include "zkBasicPaint.h"
#include "zkConstructionFailure_OLD.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkLinearGradient.h"
#include "zkLogFile.h"
#include "zkRadialGradient.h"
#include "zkString_v3.h"

zkStyle::zkStyle()
    : mClassName(kClassName), mUserSettings(nullptr), mSeriesIndex(kDefaultSeriesIndex)
{
    createError();
    if (isError())
        throw zkConstructionFailure_OLD(nullptr);
}

zkStyle::~zkStyle() = default;

const zkUserSettings* zkStyle::getUserSettings() const { return mUserSettings; }
long zkStyle::getSeriesIndex() const { return mSeriesIndex; }
std::vector<long> zkStyle::getItemIndices() const { return mItemIndices; }
bool zkStyle::isItemStyle() const { return !mItemIndices.empty(); }

// A style without item numbers matches no item; it stands for the whole series.
bool zkStyle::doMatchItemIndex(long item) const
{
    return std::find(mItemIndices.begin(), mItemIndices.end(), item) != mItemIndices.end();
}

void zkStyle::setUserSettings(const zkUserSettings* settings) { mUserSettings = settings; }
void zkStyle::setSeriesIndex(long series) { mSeriesIndex = series; }

void zkStyle::setItemIndices(const std::vector<long>& items)
{
    if (&items == &mItemIndices)
        return;
    try {
        mItemIndices = items;
    } catch (const std::bad_alloc&) {
        // On failure the list ends up empty, so isItemStyle() is false and the recorded error is
        // the sign that items were lost.
        mItemIndices.clear();
        setError(zkError::kOutOfMemory, mClassName + L"/setItemIndices/1");
    }
}

// Takes out every occurrence of the item. When the last number goes, isItemStyle() turns false,
// which the style manager uses to tell that an item style has nothing left to cover.
void zkStyle::removeItemIndex(long item)
{
    mItemIndices.erase(std::remove(mItemIndices.begin(), mItemIndices.end(), item),
                       mItemIndices.end());
}

zkError* zkStyle::getError() const { return mHasErrorRecord ? &mError : nullptr; }
// A deleted record reads as an error, while the setError() methods then drop what they are given.
bool zkStyle::isError() const { return !mHasErrorRecord || mError.isError(); }

void zkStyle::setError(const zkError* error)
{
    if (mHasErrorRecord)
        mError.set(error);
}

void zkStyle::setError(short code)
{
    if (mHasErrorRecord)
        mError.set(code);
}

void zkStyle::setError(short code, const std::wstring& location)
{
    if (mHasErrorRecord)
        mError.set(code, location);
}

void zkStyle::setError(short code, const std::wstring& location, const std::wstring& detail)
{
    if (mHasErrorRecord)
        mError.set(code, location, detail);
}

void zkStyle::setError(short code, short subCode)
{
    if (mHasErrorRecord)
        mError.set(code, subCode);
}

void zkStyle::setError(short code, short subCode, const std::wstring& location)
{
    if (mHasErrorRecord)
        mError.set(code, subCode, location);
}

void zkStyle::setError(short code, short subCode, const std::wstring& location,
                       const std::wstring& detail)
{
    if (mHasErrorRecord)
        mError.set(code, subCode, location, detail);
}

void zkStyle::resetError()
{
    if (mHasErrorRecord)
        mError.reset();
}

void zkStyle::createError()
{
    mError.reset();
    mHasErrorRecord = true;
}

void zkStyle::deleteError()
{
    mError.reset();
    mHasErrorRecord = false;
}
void zkStyle::deleteItemIndices() { mItemIndices.clear(); }

// With 16 rows, series 1 gives row 0, series 16 row 15 and series 17 row 0 again. The count must
// not be 0, as it is the divisor.
long zkStyle::defaultColorRow(long series, long count)
{
    return series >= 1 ? (series - 1) % count : -1;
}

std::unique_ptr<zkPaint_OLD> zkStyle::makeDefaultPaint(long series, long rows, short pattern)
{
    // The row indexes kDefaultColors directly, so rows must not exceed its 16 entries.
    long const row = defaultColorRow(series, rows);
    if (row < 0) {
        auto black = std::make_unique<zkBasicPaint>();
        black->setPatternIndex(pattern);
        return black;
    }
    return std::make_unique<zkBasicPaint>(short(4), kDefaultColors[row], pattern);
}

std::unique_ptr<zkPaint_OLD> zkStyle::readPaint(zkAssign* statement, long colourArg,
                                                const PaintMaker& makeDefault,
                                                short defaultPattern, const std::wstring& owner,
                                                bool& fromStatement)
{
    fromStatement = false;
    long const n = statement->getNumOfItems(colourArg);
    // The kind is read only when there are at least five items; shorter lists are plain colours
    // whose first item is not a kind.
    short const kind = n >= 5 ? statement->getNthShort(colourArg, 0) : short(0);
    // Updated ahead of each allocation, so that the handler below can name the branch that failed.
    std::wstring location = L"/createBasicPaint/1";
    try {
        if (n == 0) {
            if (statement->isEmpty(colourArg + 1))
                return makeDefault(defaultPattern);
            // A pattern alone, say 3 with no colour, gives the series colour in pattern 3 and
            // leaves fromStatement false.
            location = L"/createBasicPaint/2";
            return makeDefault(statement->getShort(colourArg + 1));
        }
        fromStatement = true;
        if (n <= 4) {
            location = L"/createBasicPaint/4";
            return std::make_unique<zkBasicPaint>(statement);
        }
        if (kind == 1) {
            location = L"/createLinearGradient/2";
            return std::make_unique<zkLinearGradient>(statement);
        }
        if (kind == 2) {
            location = L"/createRadialGradient/2";
            return std::make_unique<zkRadialGradient>(statement);
        }
        // Five or more items of another kind count as no colour given, and the pattern argument is
        // not read.
        fromStatement = false;
        return makeDefault(defaultPattern);
    } catch (const std::bad_alloc&) {
        fromStatement = false;
        setError(zkError::kOutOfMemory, owner + location);
        return nullptr;
    }
}

void zkStyle::failIfError() const
{
    if (isError())
        throw zkConstructionFailure_OLD(mHasErrorRecord ? &mError : nullptr);
}

bool zkStyle::takePartError(const zkError* partError)
{
    // A part without an error leaves the style's own record untouched, so an earlier error is not
    // wiped out.
    if (!partError || !partError->isError())
        return false;
    setError(partError);
    return true;
}

void zkStyle::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "codebase/old/Styles_OLD/Sources/zkStyle");
    if (!frame.isActive())
        return;
    zkLogFile::write(zkGRAPH::zkString_v3(L"long seriesIndex: "), mSeriesIndex);
    zkLogFile::write(zkGRAPH::zkString_v3(L"vector<long> itemIndices: "), mItemIndices);
    if (mHasErrorRecord)
        mError.dump(frame.getSubLevel(), frame.getPath());
}
