/*
 * Copies, resets and dumps the size and rendering kind that the script and the output share
 * through one object.
 */
#include "zkDrawingSpecs.h"

#include "zkDumpFrame.h"
#include "zkLogFile.h"
#include "zkString_v3.h"

zkDrawingSpecs::zkDrawingSpecs(const zkDrawingSpecs* other)
{
    set(other);
}

void zkDrawingSpecs::getDimension(float* out) const
{
    if (out == nullptr)
        return;
    out[0] = mWidth;
    out[1] = mHeight;
}

// A size of 0 by 0 is below the minimum of 1 that zkDrawingOLD::runSteps() tests, so a drawing
// that keeps it ends without output or error.
void zkDrawingSpecs::setDefaults()
{
    mWidth = 0.0f;
    mHeight = 0.0f;
    mRenderingInfo = kVector;
}

void zkDrawingSpecs::set(const zkDrawingSpecs* other)
{
    if (other == nullptr) {
        setDefaults();
        return;
    }
    mWidth = other->mWidth;
    mHeight = other->mHeight;
    mRenderingInfo = other->mRenderingInfo;
}

void zkDrawingSpecs::setDimension(float width, float height)
{
    mWidth = width;
    mHeight = height;
}

void zkDrawingSpecs::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "zkDrawingSpecs");
    if (!frame.isActive())
        return;
    zkLogFile::write(L"float width, height: ", static_cast<double>(mWidth));
    // The blank label lines the height up under the width.
    zkLogFile::write(L"                     ", static_cast<double>(mHeight));
    zkLogFile::write(L"short renderingInfo: ", mRenderingInfo);
}
