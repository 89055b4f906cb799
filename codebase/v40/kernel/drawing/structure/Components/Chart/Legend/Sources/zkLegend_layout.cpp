// How the legend turns its texts into entries, arranges them in rows and columns, measures
// itself and finds its place among the chart's rectangles.
#include "zkLegend.h"

#include "zkChartBox.h"
#include "zkError.h"
#include "zkFont_OLD.h"
#include "zkLegendStandardItem.h"
#include "zkMath.h"
#include "zkPath2D_OLD.h"
#include "zkText_OLD.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <numeric>

using zkGRAPH::zkMath;

namespace {

// Rounds up, so 7 entries in columns of 3 need (7 + 2) / 3 = 3 columns. A divisor of zero or less
// gives 0 and avoids the division.
long ceilDiv(long a, long b) { return b > 0 ? (a + b - 1) / b : 0; }

} // namespace

// Texts are matched to the candidates by position before candidates without data drop out.
void zkLegend::setUpTexts(const std::vector<short>& flags)
{
    try {
        const size_t n = flags.size();
        if (mTexts.size() > n)
            mTexts.resize(n);
        // The default text is chosen by the candidate's position, so it does not shift when other
        // candidates drop out.
        for (size_t i = mTexts.size(); i < n; ++i)
            mTexts.push_back(getNthDefaultText(static_cast<long>(i)));
        std::vector<std::wstring> kept;
        for (size_t i = 0; i < n; ++i) {
            // A flag of 1 drops the candidate. With flags 0, 1, 0 and the single text "A", the
            // list is first filled up to three and then keeps "A" and the default text for
            // position 2.
            if (flags[i] != 1)
                kept.push_back(mTexts[i]);
        }
        // The thinned list replaces the full one, so its positions no longer match the flags, and
        // a further call needs a full list again.
        mTexts.swap(kept);
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, mClassName + L"/setUpTexts/1");
    }
}

float zkLegend::getLineHeight() const
{
    // Without a reference text or font the height is 0, which turns all relative gaps and margins
    // into 0 as well.
    if (!mReferenceText || mReferenceText->getFont() == nullptr)
        return 0.0f;
    return mReferenceText->getFont()->getStringHeight();
}

float zkLegend::getBorderWidth() const
{
    return zkChartBox::getBorderWidth(mBackground.get());
}

float zkLegend::getXShadowOffset() const
{
    return zkChartBox::getXShadowOffset(mBackground.get());
}

float zkLegend::getYShadowOffset() const
{
    return zkChartBox::getYShadowOffset(mBackground.get());
}

// Relative values are hundredths of the reference line height.
float zkLegend::getRelative(float value, bool relative) const
{
    // A relative value of 50 with a line height of 12 gives 6; an absolute value passes unchanged.
    return relative ? value * getLineHeight() * 0.01f : value;
}

float zkLegend::getMarkerGapDC() const { return getRelative(mMarkerGap, mUseRelativeMarkerGap); }
float zkLegend::getRowGapDC() const { return getRelative(mRowGap, mUseRelativeRowGap); }
float zkLegend::getColumnGapDC() const { return getRelative(mColumnGap, mUseRelativeColumnGap); }

void zkLegend::getMarginsDC(float* out) const
{
    // The caller provides room for four floats. setLeft uses the first as the left margin and
    // setTop the second as the top margin.
    for (int k = 0; k < 4; ++k)
        out[k] = zkMath::roundToShort(getRelative(mMargins[k], mUseRelativeMargins));
}

// Every entry takes the reference text's look with its own string.
void zkLegend::createItems()
{
    // Old entries go first, so a repeated call does not add to them.
    deleteItems();
    try {
        for (const std::wstring& text : mTexts) {
            auto item = std::make_unique<zkLegendStandardItem>(
                getUserSettings(), mMarkerType, mMarkerShape, mMarkerWidthDC, mMarkerHeightDC,
                getMarkerGapDC(), mTextLocation);
            if (mReferenceText) {
                // Each entry starts from a fresh copy, so the reference text keeps its own string.
                zkText_OLD entryText(mReferenceText.get());
                entryText.setString(text);
                item->setText(entryText);
            }
            mItems.push_back(std::move(item));
            // The entry is checked only once it is in the list, as the check goes by index. The
            // first error stops the loop, and setUpDimension then gives up too.
            if (isItemError(getNumOfItems() - 1))
                return;
        }
    } catch (...) {
        // Any exception ends here as an out-of-memory error, including one thrown by an entry's
        // constructor.
        setError(zkError::kOutOfMemory, mClassName + L"/createItems/1");
    }
}

void zkLegend::setUpNumOfRowsAndColumns()
{
    const long n = getNumOfItems();
    long r = mNumOfRows, c = mNumOfColumns;
    // A count of zero asks for no grid at all, while a negative one leaves the count open.
    // Dropping the entries here also lets setUpDimension see that there is nothing to lay out.
    if (n == 0 || r == 0 || c == 0) {
        deleteItems();
        mNumOfRows = mNumOfColumns = 0;
        return;
    }
    const bool byColumn = mDoArrangeColumnByColumn;
    if (r < 0 && c < 0) {
        // With both counts open the grid is made nearly square. Subtracting the epsilon keeps a
        // root that comes out a hair above a whole number from being rounded up. Five entries give
        // a root of 3, hence 3 rows by 2 columns when filled by column, and 2 rows by 3 columns
        // when filled by row.
        const long root = static_cast<long>(std::ceil(std::sqrt(double(n)) - zkMath::kEpsilon));
        if (byColumn) {
            r = root;
            c = ceilDiv(n, r);
            r = ceilDiv(n, c);
        } else {
            c = root;
            r = ceilDiv(n, c);
        }
    } else if (r < 0) {
        // The second division takes back columns that would stay empty: 6 entries with 4 columns
        // asked for need 2 rows, and 2 rows need only 3 columns.
        r = ceilDiv(n, c);
        c = ceilDiv(n, r);
    } else if (c < 0) {
        c = ceilDiv(n, r);
        r = ceilDiv(n, c);
    } else if (n <= r * c) {
        // A grid with room to spare shrinks, starting with the direction that fills last. Five
        // entries in 4 by 4 become 3 rows by 2 columns if filled by column, or 2 rows by 3 columns
        // if filled by row.
        if (byColumn) {
            c = ceilDiv(n, r);
            r = ceilDiv(n, c);
        } else {
            r = ceilDiv(n, c);
            c = ceilDiv(n, r);
        }
    } else if (static_cast<long>(mTexts.size()) > r * c) {
        // The grid is too small: only the first r x c texts (and their entries) are shown.
        mTexts.resize(static_cast<size_t>(r * c));
    }
    mNumOfRows = r;
    mNumOfColumns = c;
}

long zkLegend::getRowOf(long p) const
{
    // Both counts must be above zero here. With 3 rows filled by column, position 4 is row 1 in
    // column 1, and getPosition turns that back into 1 * 3 + 1 = 4.
    return mDoArrangeColumnByColumn ? p % mNumOfRows : p / mNumOfColumns;
}

long zkLegend::getColumnOf(long p) const
{
    return mDoArrangeColumnByColumn ? p / mNumOfRows : p % mNumOfColumns;
}

long zkLegend::getPosition(long row, long column) const
{
    return mDoArrangeColumnByColumn ? column * mNumOfRows + row : row * mNumOfColumns + column;
}

zkLegendItem* zkLegend::getItemAt(long p) const
{
    const long n = getNumOfItems();
    // A position is a place in the grid and e is the index of the entry shown there. Reversed,
    // position 0 of 5 entries shows entry 4. Positions past the last entry give null, which is how
    // callers recognise empty cells.
    const long e = mDoArrangeReversed ? n - 1 - p : p;
    return e >= 0 && e < n ? mItems[static_cast<size_t>(e)].get() : nullptr;
}

// Each column (or row) is as wide (or high) as its widest (or highest) entry; the entries
// learn the size of their cell.
bool zkLegend::setUpCellSizes(std::vector<float>& sizes, long count, bool byColumn,
                              bool equidistant, const wchar_t* location)
{
    try {
        sizes.assign(static_cast<size_t>(count), 0.0f);
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, mClassName + location);
        return false;
    }
    for (long row = 0; row < mNumOfRows; ++row) {
        for (long column = 0; column < mNumOfColumns; ++column) {
            zkLegendItem* item = getItemAt(getPosition(row, column));
            if (item == nullptr)
                continue;
            float& size = sizes[static_cast<size_t>(byColumn ? column : row)];
            // All entries must be measured before any is told its cell size, hence the separate
            // loop below.
            size = std::max(size, byColumn ? item->getWidth() : item->getHeight());
        }
    }
    // Equal spacing raises each size to the largest one, so 40, 60 and 30 become 60 each.
    if (equidistant && !sizes.empty())
        std::fill(sizes.begin(), sizes.end(), *std::max_element(sizes.begin(), sizes.end()));
    for (long p = 0; p < getNumOfItems(); ++p) {
        const long k = byColumn ? getColumnOf(p) : getRowOf(p);
        // More entries than cells can only push the index that grows with p past the end. In a 2
        // by 2 grid filled by row, position 4 falls in row 2 and ends the loop; the column index
        // just wraps round.
        if (k >= count)
            break;
        zkLegendItem* item = getItemAt(p);
        if (byColumn)
            item->setColumnWidth(sizes[static_cast<size_t>(k)]);
        else
            item->setRowHeight(sizes[static_cast<size_t>(k)]);
    }
    return true;
}

void zkLegend::setUpColumnsWidths()
{
    setUpCellSizes(mColumnWidthsDC, mNumOfColumns, true, mUseEquidstantColumnWidths,
                   L"/setUpColumnsWidths/1");
}

void zkLegend::setUpRowHeights()
{
    setUpCellSizes(mRowHeightsDC, mNumOfRows, false, mUseEquidstantRowHeights,
                   L"/setUpRowHeights/1");
}

void zkLegend::setUpDimension()
{
    // The order matters: the grid is derived from the number of entries, and the cell sizes need
    // both the entries and the final grid.
    createItems();
    if (isError())
        return;
    setUpNumOfRowsAndColumns();
    if (mItems.empty())
        return;
    setUpColumnsWidths();
    if (isError())
        return;
    setUpRowHeights();
    if (isError())
        return;
    // Gaps lie only between columns, so widths of 40 and 60 with a gap of 10 give 110.
    float width = std::accumulate(mColumnWidthsDC.begin(), mColumnWidthsDC.end(), 0.0f) +
                  static_cast<float>(mNumOfColumns - 1) * getColumnGapDC();
    float height = std::accumulate(mRowHeightsDC.begin(), mRowHeightsDC.end(), 0.0f) +
                   static_cast<float>(mNumOfRows - 1) * getRowGapDC();
    float m[4];
    getMarginsDC(m);
    // The sizes go in by address, so setWidth and setHeight store what the background step leaves
    // in them.
    zkChartBox::fitBackground(mBackground.get(), m, &width, &height);
    setWidth(width);
    setHeight(height);
}

// The shift that centres the incomplete last row (or column): half the room of the missing
// cells.
float zkLegend::getCentringOffset(const std::vector<float>& sizes, bool equidistant,
                                  float gap) const
{
    // The number of empty cells. It is zero or negative when the grid is full or too small, and
    // then nothing is shifted.
    const long m = mNumOfRows * mNumOfColumns - getNumOfItems();
    if (!mDoCenterIfIncomplete || m <= 0 || sizes.empty())
        return 0.0f;
    const float largest = *std::max_element(sizes.begin(), sizes.end());
    const long count = static_cast<long>(sizes.size());
    if (m % 2 == 1) {
        // With equal columns of 40 and a gap of 10, one missing cell gives 40 / 2 = 20.
        if (equidistant)
            return (static_cast<float>(m) * largest + gap * static_cast<float>(m - 1)) / 2;
        // With unequal sizes the last m ones are taken as the missing room; the limit of 0 keeps
        // the start within the list. Widths of 40, 60 and 30 with one cell missing give 30 / 2 =
        // 15.
        const long first = std::max(0L, count - m);
        const float last = std::accumulate(sizes.begin() + first, sizes.end(), 0.0f);
        return (last + gap * static_cast<float>(m - 1)) / 2;
    }
    const long h = m / 2;
    // For an even number, half the missing cells are whole cells, each with its gap. Two missing
    // cells of 40 with a gap of 10 give 40 + 10 = 50.
    if (equidistant)
        return largest * static_cast<float>(m) / 2 + gap * static_cast<float>(h);
    const float firstHalf =
        std::accumulate(sizes.begin(), sizes.begin() + std::min(h, count), 0.0f);
    return firstHalf + gap * static_cast<float>(h);
}

void zkLegend::setLeft(float x)
{
    const float l = zkMath::roundToShort(x);
    // The right edge moves by the same distance, so the width is kept. This must happen before the
    // old left edge is overwritten.
    mBounds[2] += l - mBounds[0];
    mBounds[0] = l;
    float x0 = l;
    if (mBackground) {
        mBackground->setLeft(l);
        float m[4];
        getMarginsDC(m);
        x0 = l + m[0] + getBorderWidth() / 2 + 1;
    }
    // Cells exist only after the dimension step; a requested grid alone lays nothing out.
    if (mNumOfRows <= 0 || mNumOfColumns <= 0 ||
        static_cast<long>(mColumnWidthsDC.size()) < mNumOfColumns)
        return;
    const float g = getColumnGapDC();
    const std::vector<float>& w = mColumnWidthsDC;
    // Filled by column, only the last column can be incomplete, and setTop shifts that one
    // downwards; here the entries of a column simply share one left edge.
    if (mDoArrangeColumnByColumn) {
        float cx = x0;
        for (long column = 0; column < mNumOfColumns; ++column) {
            for (long row = 0; row < mNumOfRows; ++row) {
                zkLegendItem* item = getItemAt(getPosition(row, column));
                if (item == nullptr)
                    break;
                item->setLeft(cx);
            }
            cx += w[static_cast<size_t>(column)] + g;
        }
        return;
    }
    const float d = getCentringOffset(w, mUseEquidstantColumnWidths, g);
    for (long row = 0; row < mNumOfRows; ++row) {
        float cx = x0;
        for (long column = 0; column < mNumOfColumns; ++column) {
            const long p = getPosition(row, column);
            zkLegendItem* item = getItemAt(p);
            if (item == nullptr)
                break;
            // This is the first position of the last row, for example 6 in a grid of 3 by 3. As cx
            // starts again from x0 in each row, the shift affects that row alone.
            if (mDoCenterIfIncomplete && p == (mNumOfRows - 1) * mNumOfColumns)
                cx = x0 + d;
            item->setLeft(cx);
            cx += w[static_cast<size_t>(column)] + g;
        }
    }
}

void zkLegend::setTop(float y)
{
    const float t = zkMath::roundToShort(y);
    // As in setLeft, the opposite edge moves along first, which keeps the height.
    mBounds[3] += t - mBounds[1];
    mBounds[1] = t;
    float y0 = t;
    if (mBackground) {
        mBackground->setTop(t);
        float m[4];
        getMarginsDC(m);
        y0 = t + m[1] + getBorderWidth() / 2;
    }
    if (mNumOfRows <= 0 || mNumOfColumns <= 0 ||
        static_cast<long>(mRowHeightsDC.size()) < mNumOfRows)
        return;
    const float g = getRowGapDC();
    const std::vector<float>& h = mRowHeightsDC;
    if (!mDoArrangeColumnByColumn) {
        float cy = y0;
        for (long row = 0; row < mNumOfRows; ++row) {
            for (long column = 0; column < mNumOfColumns; ++column) {
                zkLegendItem* item = getItemAt(getPosition(row, column));
                if (item == nullptr)
                    break;
                item->setTop(cy);
            }
            cy += h[static_cast<size_t>(row)] + g;
        }
        return;
    }
    // The mirror image of setLeft: filled by column, the incomplete last column is shifted down.
    // With 5 entries in 3 rows and 2 columns that column starts at position 3.
    const float d = getCentringOffset(h, mUseEquidstantRowHeights, g);
    for (long column = 0; column < mNumOfColumns; ++column) {
        float cy = y0;
        for (long row = 0; row < mNumOfRows; ++row) {
            const long p = getPosition(row, column);
            zkLegendItem* item = getItemAt(p);
            if (item == nullptr)
                break;
            if (mDoCenterIfIncomplete && p == (mNumOfColumns - 1) * mNumOfRows)
                cy = y0 + d;
            item->setTop(cy);
            cy += h[static_cast<size_t>(row)] + g;
        }
    }
}

float zkLegend::getFullWidth() const
{
    // The shadow may fall to either side, so its offset counts by size and not by sign.
    return mBounds[2] - mBounds[0] + getBorderWidth() + std::fabs(getXShadowOffset());
}

float zkLegend::getFullHeight() const
{
    return mBounds[3] - mBounds[1] + getBorderWidth() + std::fabs(getYShadowOffset());
}

void zkLegend::placeAt(float x, float y)
{
    // The user's offsets are added first, then the corner is adjusted in place for border and
    // shadow, because the full size includes them while setLeft and setTop expect the edge of the
    // bounds.
    float corner[2] = {x + mXOffsetDC, y + mYOffsetDC};
    zkChartBox::allowForBorderAndShadow(mBackground.get(), corner);
    setLeft(corner[0]);
    setTop(corner[1]);
}

void zkLegend::setUpPositionInside(const float* reference, float* free)
{
    // With a null rectangle the legend stays where it is.
    if (reference == nullptr || free == nullptr)
        return;
    float corner[2];
    // The full size is read from the bounds, so the dimension step has to come before any of the
    // three positioning methods.
    zkChartBox::inside(mLocation, reference, free, getFullWidth(), getFullHeight(), corner);
    placeAt(corner[0], corner[1]);
}

void zkLegend::setUpPositionOutside1(const float* anchor, const float* gaps, float* area)
{
    if (anchor == nullptr || gaps == nullptr || area == nullptr)
        return;
    float corner[2];
    zkChartBox::outside1(mLocation, anchor, gaps, area, getFullWidth(), getFullHeight(),
                             corner);
    placeAt(corner[0], corner[1]);
}

void zkLegend::setUpPositionOutside2(const float* reference, const float* anchor,
                                     float* bounds)
{
    if (reference == nullptr || anchor == nullptr || bounds == nullptr)
        return;
    float corner[2];
    // The location picks the corner from the rectangles; placeAt then applies the offsets and
    // moves the background and entries together.
    zkChartBox::outside2(mLocation, reference, anchor, bounds, getFullWidth(),
                             getFullHeight(), corner);
    placeAt(corner[0], corner[1]);
}
