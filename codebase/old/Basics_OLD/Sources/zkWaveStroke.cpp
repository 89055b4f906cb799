/*
 * Answers each stroke property query with a fixed default and ignores attempts to change one, so
 * no value set by a caller shows up in its getters.
 */
#include "zkWaveStroke.h"

#include "zkDumpFrame.h"

zkWaveStroke::zkWaveStroke() : mClassName(kClassName) {}

zkWaveStroke::zkWaveStroke(zkAssign*) : mClassName(kClassName) { setDefaults(); }

zkWaveStroke::zkWaveStroke(const zkWaveStroke* other) : mClassName(kClassName)
{
    set(other);
    // Copying can fail, so the error state is checked before the constructor returns.
    failIfError();
}

short zkWaveStroke::getID() const { return kWave; }
void zkWaveStroke::setDefaults() { zkStroke_OLD::setDefaults(); }
bool zkWaveStroke::isVisible() const { return false; }
float zkWaveStroke::getLineWidth() const { return kDefaultLineWidth; }
short zkWaveStroke::getLineCap() const { return kDefaultLineCap; }
short zkWaveStroke::getLineJoin() const { return kDefaultLineJoin; }
float zkWaveStroke::getMiterLimit() const { return kDefaultMiterLimit; }
void zkWaveStroke::setLineWidth(float) {}
void zkWaveStroke::setLineCap(short) {}
void zkWaveStroke::setLineJoin(short) {}
void zkWaveStroke::setMiterLimit(float) {}

// The statement is not read: assigning just restores the defaults. The result is true when the
// stroke is in error, not on success.
bool zkWaveStroke::assign(zkAssign*)
{
    setDefaults();
    return isError();
}

void zkWaveStroke::set(const zkWaveStroke* other)
{
    beginCopy(other);
}

void zkWaveStroke::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "codebase/old/Basics_OLD/Sources/zkWaveStroke");
    if (!frame.isActive())
        return;
    zkStroke_OLD::dump(level, frame.getPath());
}
