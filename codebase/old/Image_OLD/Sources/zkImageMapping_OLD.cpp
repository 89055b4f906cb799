/*
 * Computes where a picture lands in a frame and how many copies of it are needed. The caller sets
 * source size, adjustment and location first; setUpDestinationRect then rounds the frame, picks a
 * size by adjustment, positions it by location and stores the destination and anchor rectangles.
 * The rectangle getters read those stored results, so after a change they are stale until the
 * setup is run again. Positions and sizes are stored separately, and far edges are worked out on
 * request.
 */
#include "zkImageMapping_OLD.h"

#include <algorithm>
#include <cmath>

#include "zkAlignment.h"
#include "zkDumpFrame.h"
#include "zkLogFile.h"
#include "zkMath.h"
#include "zkString_v3.h"

zkImageMapping_OLD::zkImageMapping_OLD() : mClassName(kClassName) { setDefaults(); }

zkImageMapping_OLD::zkImageMapping_OLD(const zkImageMapping_OLD* other) : mClassName(kClassName)
{
    setDefaults();
    set(other);
}

void zkImageMapping_OLD::setDefaults()
{
    mDestLeft = mDestTop = 0.0f;
    // Minus one marks a size not computed yet, in contrast to the 0 stored when nothing can be
    // drawn.
    mDestWidth = mDestHeight = -1.0f;
    mAnchorLeft = mAnchorTop = 0.0f;
    mAnchorWidth = mAnchorHeight = -1.0f;
    mSourceWidth = mSourceHeight = kUndefined;
    mAdjustment = kReduceOrEnlarge;
    mLocation = zkAlignment::kCenterCenter;
    mIsProportional = false;
}

void zkImageMapping_OLD::set(const zkImageMapping_OLD* other)
{
    if (!other) {
        setDefaults();
        return;
    }
    mDestLeft = other->mDestLeft;
    mDestTop = other->mDestTop;
    mDestWidth = other->mDestWidth;
    mDestHeight = other->mDestHeight;
    mAnchorLeft = other->mAnchorLeft;
    mAnchorTop = other->mAnchorTop;
    mAnchorWidth = other->mAnchorWidth;
    mAnchorHeight = other->mAnchorHeight;
    mSourceWidth = other->mSourceWidth;
    mSourceHeight = other->mSourceHeight;
    mAdjustment = other->mAdjustment;
    mLocation = other->mLocation;
    mIsProportional = other->mIsProportional;
}

long zkImageMapping_OLD::getSourceWidth() const { return mSourceWidth; }
long zkImageMapping_OLD::getSourceHeight() const { return mSourceHeight; }
float zkImageMapping_OLD::getDestinationWidth() const { return mDestWidth; }
float zkImageMapping_OLD::getDestinationHeight() const { return mDestHeight; }
float zkImageMapping_OLD::getAnchorWidth() const { return mAnchorWidth; }
float zkImageMapping_OLD::getAnchorHeight() const { return mAnchorHeight; }
short zkImageMapping_OLD::getAdjustment() const { return mAdjustment; }
short zkImageMapping_OLD::getLocation() const { return mLocation; }
bool zkImageMapping_OLD::getIsProportional() const { return mIsProportional; }
bool zkImageMapping_OLD::isTiled() const { return mAdjustment == kTile; }
void zkImageMapping_OLD::setAdjustment(short adjustment) { mAdjustment = adjustment; }
void zkImageMapping_OLD::setLocation(short location) { mLocation = location; }
void zkImageMapping_OLD::setIsProportional(bool flag) { mIsProportional = flag; }
void zkImageMapping_OLD::setSourceWidth(long width) { mSourceWidth = width; }
void zkImageMapping_OLD::setSourceHeight(long height) { mSourceHeight = height; }

void zkImageMapping_OLD::getDestinationRect(float* r) const
{
    r[0] = mDestLeft;
    r[1] = mDestTop;
    r[2] = mDestLeft + mDestWidth;
    r[3] = mDestTop + mDestHeight;
}

void zkImageMapping_OLD::getAnchorRect(float* r) const
{
    r[0] = mAnchorLeft;
    r[1] = mAnchorTop;
    r[2] = mAnchorLeft + mAnchorWidth;
    r[3] = mAnchorTop + mAnchorHeight;
}

zkGRAPH::zkRect2D zkImageMapping_OLD::getDestinationRect() const
{
    return zkGRAPH::zkRect2D(mDestLeft, mDestTop, mDestWidth, mDestHeight);
}

zkGRAPH::zkRect2D zkImageMapping_OLD::getAnchorRect() const
{
    return zkGRAPH::zkRect2D(mAnchorLeft, mAnchorTop, mAnchorWidth, mAnchorHeight);
}

// A far edge within 0.001 above a whole number stays on that number; any more goes up.
zkImageMapping_OLD::Box zkImageMapping_OLD::rounded(const float* r)
{
    // Just the far edges are rounded; left and top stay as given. A frame from 10.5 to 100.2 ends
    // at 101 and is 90.5 wide, while one ending at 100.0005 is taken to end at 100.
    float const right = float(std::ceil(double(r[2] - 0.001f)));
    float const bottom = float(std::ceil(double(r[3] - 0.001f)));
    return {r[0], r[1], right - r[0], bottom - r[1]};
}

void zkImageMapping_OLD::place(short location, const Box& f, float w, float h, float& left,
                               float& top)
{
    // An unknown location leaves left and top untouched, so the caller's earlier values stay in
    // force.
    if (location < zkAlignment::kTopLeft || location > zkAlignment::kBottomRight)
        return;
    // Locations count row by row from 1, three to a row: 6 gives column 2 and row 1, flush right
    // and centred vertically.
    int const column = (location - 1) % 3;
    int const row = (location - 1) / 3;
    left = column == 0 ? f.left : column == 1 ? f.left + (f.width - w) * 0.5f : (f.left + f.width) - w;
    top = row == 0 ? f.top : row == 1 ? f.top + (f.height - h) * 0.5f : (f.top + f.height) - h;
}

void zkImageMapping_OLD::setUpDestinationRect(const float* frame)
{
    Box const f = rounded(frame);
    // An unknown size (-1) is as unusable as none: nothing is drawn.
    if (mSourceWidth < 1 || mSourceHeight < 1 || std::fabs(f.width) < 0.001f ||
        std::fabs(f.height) < 0.001f) {
        // The positions and the adjustment are left as they were; the zero sizes alone say that
        // there is nothing to draw.
        mDestWidth = mDestHeight = mAnchorWidth = mAnchorHeight = 0.0f;
        return;
    }
    float const sw = float(mSourceWidth), sh = float(mSourceHeight);
    // Tiling fills the whole frame, and the location places one tile to align the grid. A 30-wide
    // source centred in a frame from 0 to 100 has its anchor at (100 - 30) * 0.5 = 35.
    if (mAdjustment == kTile) {
        mDestLeft = f.left;
        mDestTop = f.top;
        mDestWidth = f.width;
        mDestHeight = f.height;
        mAnchorWidth = sw;
        mAnchorHeight = sh;
        place(mLocation, f, sw, sh, mAnchorLeft, mAnchorTop);
        return;
    }
    // The largest scale at which both sides fit. A 200 x 100 source in a 100 x 100 frame gives
    // min(0.5, 1) = 0.5, hence 100 x 50 when reduced proportionally.
    float const m = std::min(f.width / sw, f.height / sh);
    float w, h;
    switch (mAdjustment) {
    case kCrop:
        // The source size is kept even when it exceeds the frame; centring 200 in 100 then starts
        // 50 before the frame's left edge.
        w = sw;
        h = sh;
        break;
    case kReduce:
        if (mIsProportional) {
            float const s = m <= 1 ? m : 1.0f;
            w = sw * s;
            h = sh * s;
        } else {
            // Each side shrinks on its own, so 200 x 50 in 100 x 100 becomes 100 x 50.
            w = sw <= f.width ? sw : f.width;
            h = sh <= f.height ? sh : f.height;
        }
        break;
    case kEnlarge:
        if (mIsProportional) {
            // A scale below 1 is raised to 1: a source too large on either side keeps its size and
            // overflows the frame.
            float const s = m >= 1 ? m : 1.0f;
            w = sw * s;
            h = sh * s;
        } else {
            w = f.width <= sw ? sw : f.width;
            h = f.height <= sh ? sh : f.height;
        }
        break;
    case kReduceOrEnlarge:
        w = mIsProportional ? sw * m : f.width;
        h = mIsProportional ? sh * m : f.height;
        break;
    default:
        // An unknown adjustment leaves both rectangles from the previous setup in place.
        return;
    }
    mDestWidth = w;
    mDestHeight = h;
    place(mLocation, f, w, h, mDestLeft, mDestTop);
    // Copied after place has run, since that call may move the destination.
    mAnchorLeft = mDestLeft;
    mAnchorTop = mDestTop;
    mAnchorWidth = mDestWidth;
    mAnchorHeight = mDestHeight;
}

void zkImageMapping_OLD::setUpDestinationRect(const float* frame, const float* anchorBounds,
                                              short location)
{
    Box const f = rounded(frame);
    Box const a = rounded(anchorBounds);
    mDestLeft = f.left;
    mDestTop = f.top;
    mDestWidth = f.width;
    mDestHeight = f.height;
    mAnchorLeft = a.left;
    mAnchorTop = a.top;
    mAnchorWidth = a.width;
    mAnchorHeight = a.height;
    // The object stays in tiling mode after this call, so the overload taking just a frame tiles
    // too until setAdjustment changes it.
    mAdjustment = kTile;
    mLocation = location;
    // A valid location overrides the anchor's own left and top, keeping just its size.
    place(location, f, a.width, a.height, mAnchorLeft, mAnchorTop);
}

namespace {

long tiles(float destination, long source)
{
    // Rounds up so a partial tile still counts: 100 / 30 gives 4. The epsilon keeps a quotient
    // barely above a whole number from adding a tile.
    return long(std::ceil(double(destination) / double(source) - zkGRAPH::zkMath::kEpsilon));
}

} // namespace

long zkImageMapping_OLD::getNumOfColumns() const
{
    // Covers the undefined size of -1 and avoids dividing by zero.
    if (mSourceWidth < 1)
        return 0;
    return mAdjustment == kTile ? tiles(mDestWidth, mSourceWidth) : 1;
}

long zkImageMapping_OLD::getNumOfRows() const
{
    if (mSourceHeight < 1)
        return 0;
    return mAdjustment == kTile ? tiles(mDestHeight, mSourceHeight) : 1;
}

void zkImageMapping_OLD::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "codebase/old/Image_OLD/Sources/zkImageMapping_OLD");
    if (!frame.isActive())
        return;
    using zkGRAPH::zkString_v3;
    zkLogFile::write(zkString_v3(L"long sourceWidth:    "), mSourceWidth);
    zkLogFile::write(zkString_v3(L"long sourceHeight:   "), mSourceHeight);
    zkLogFile::write(zkString_v3(L"float anchorLeft:    "), mAnchorLeft);
    zkLogFile::write(zkString_v3(L"float anchorTop:     "), mAnchorTop);
    zkLogFile::write(zkString_v3(L"float anchorWidth:   "), mAnchorWidth);
    zkLogFile::write(zkString_v3(L"float anchorHeight:  "), mAnchorHeight);
    zkLogFile::write(zkString_v3(L"float destLeft:      "), mDestLeft);
    zkLogFile::write(zkString_v3(L"float destTop:       "), mDestTop);
    zkLogFile::write(zkString_v3(L"float destWidth:     "), mDestWidth);
    zkLogFile::write(zkString_v3(L"float destHeight:    "), mDestHeight);
    zkLogFile::write(zkString_v3(L"short adjustment:    "), mAdjustment);
    zkLogFile::write(zkString_v3(L"short location:      "), mLocation);
    zkLogFile::write(zkString_v3(L"bool isProportional: "), mIsProportional);
}
