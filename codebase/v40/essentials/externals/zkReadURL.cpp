/*
 * Stands in for a picture source whose size stays undefined: measuring sets both sides to
 * kUndefined, and drawing merely switches the open flag on and off again.
 */
#include "zkReadURL.h"

#include "zkDumpFrame.h"
#include "zkImage_OLD.h"

zkReadURL::zkReadURL() : mClassName(kClassName) {}

zkReadURL::~zkReadURL() = default;

short zkReadURL::getSourceID() const { return zkExternal::kURL; }

void zkReadURL::open()
{
    // The flag is set only when it changes, so repeated calls have no further effect.
    if (!getIsOpen())
        setIsOpen(true);
}

void zkReadURL::close()
{
    if (getIsOpen())
        setIsOpen(false);
}

void zkReadURL::calculateDimension()
{
    setDimension(zkImage_OLD::kUndefined, zkImage_OLD::kUndefined);
}

long zkReadURL::getWidth()
{
    long dimension[2];
    getDimension(dimension);
    return dimension[0];
}

long zkReadURL::getHeight()
{
    long dimension[2];
    getDimension(dimension);
    return dimension[1];
}

void zkReadURL::getDimension(long* dimension)
{
    // getWidth and getHeight come through here as well, so all three agree.
    getMeasuredDimension(dimension, [this] { calculateDimension(); });
}

void zkReadURL::draw(float const* destination)
{
    // Although nothing is drawn, destination is read and must point to four floats.
    float const anchor[4] = {0.0f, 0.0f, destination[2] - destination[0],
                             destination[3] - destination[1]};
    draw(destination, anchor);
}

void zkReadURL::draw(float const*, float const*)
{
    open();
    if (!isError())
        close();
}

void zkReadURL::copy(zkBitmap_OLD const*) {}

void zkReadURL::dump(short level, std::wstring const& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "zkReadURL");
    if (!frame.isActive())
        return;
    zkReadExternal::dump(level, frame.getPath());
}
