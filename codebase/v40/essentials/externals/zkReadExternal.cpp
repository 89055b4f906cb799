#include "zkReadExternal.h"

#include <cmath>

#include "zkDumpFrame.h"
#include "zkImage_OLD.h"
#include "zkLogFile.h"
#include "zkString_v3.h"

namespace {

// Far-off anchors and huge destinations are reached in one jump: stepping there one copy
// at a time could take billions of steps, or never arrive once the step vanishes in the
// value's rounding.
constexpr double kMaxSteps = 100000.0;

// The first of start, start - step, start - 2 step, ... that is not above limit.
float stepBackTo(float start, float limit, float step)
{
    if ((static_cast<double>(start) - limit) / step > kMaxSteps)
        return static_cast<float>(start - std::ceil((static_cast<double>(start) - limit) / step) * step);
    float value = start;
    while (value > limit)
        value -= step;
    return value;
}

// The smallest count n >= 1 with start + n step not below limit, at most kMaxSteps: no drawing
// lays more copies in a row, and a larger count would not fit its type.
long copiesToReach(float start, float limit, float step)
{
    if ((static_cast<double>(limit) - start) / step > kMaxSteps)
        return static_cast<long>(kMaxSteps);
    long count = 1;
    while (limit > start + static_cast<float>(count) * step)
        ++count;
    return count;
}

}  // namespace

zkReadExternal::zkReadExternal()
    : mClassName(kClassName), mWidth(zkImage_OLD::kUndefined), mHeight(zkImage_OLD::kUndefined)
{
}

zkReadExternal::~zkReadExternal() = default;

void zkReadExternal::setDefaults()
{
    zkExternal::setDefaults();
    mInfo.clear();
    mWidth = zkImage_OLD::kUndefined;
    mHeight = zkImage_OLD::kUndefined;
}

long zkReadExternal::getWidth() { return mWidth; }
long zkReadExternal::getHeight() { return mHeight; }

void zkReadExternal::getDimension(long* dimension)
{
    dimension[0] = mWidth;
    dimension[1] = mHeight;
}

std::wstring zkReadExternal::getInfo() const { return mInfo; }

void zkReadExternal::setDimension(long width, long height)
{
    mWidth = width;
    mHeight = height;
}

void zkReadExternal::setInfo(std::wstring const& info) { mInfo = info; }

void zkReadExternal::prepareMapping(float const* destination, float const* anchor, float* origin,
                                    long* counts) const
{
    mapTiles(destination, anchor, origin, counts);
}

void zkReadExternal::mapTiles(float const* destination, float const* anchor, float* origin,
                              long* counts)
{
    float const dw = destination[2] - destination[0];
    float const dh = destination[3] - destination[1];
    float const aw = anchor[2] - anchor[0];
    float const ah = anchor[3] - anchor[1];
    origin[0] = 0.0f;
    origin[1] = 0.0f;
    counts[0] = 0;
    counts[1] = 0;
    // Also refuses sizes that are not numbers, which would never end the steps below.
    if (!(dw >= 0.5f && dh >= 0.5f && aw >= 0.5f && ah >= 0.5f))
        return;
    if (std::fabs(dw - aw) < 0.001f && std::fabs(dh - ah) < 0.001f) {
        origin[0] = destination[0];
        origin[1] = destination[1];
        counts[0] = 1;
        counts[1] = 1;
        return;
    }
    float const left = destination[0] + 0.001f;
    float const top = destination[1] + 0.001f;
    float const right = destination[2] - 0.001f;
    float const bottom = destination[3] - 0.001f;
    float const x = stepBackTo(anchor[0], left, aw);
    float const y = stepBackTo(anchor[1], top, ah);
    origin[0] = x;
    origin[1] = y;
    counts[0] = copiesToReach(y, bottom, ah);
    counts[1] = copiesToReach(x, right, aw);
}

void zkReadExternal::dump(short level, std::wstring const& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "zkReadExternal");
    if (!frame.isActive())
        return;
    zkLogFile::write(zkGRAPH::zkString_v3(L"long width:   "), mWidth);
    zkLogFile::write(zkGRAPH::zkString_v3(L"long height:  "), mHeight);
    zkLogFile::write(zkGRAPH::zkString_v3(L"wstring info: "), zkGRAPH::zkString_v3(mInfo));
    zkExternal::dump(level, frame.getPath());
}
