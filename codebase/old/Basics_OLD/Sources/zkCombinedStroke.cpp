/*
 * Groups several strokes in mStrokes and treats them as one. Only visibility is worked out from
 * the members; width, cap, join and miter limit are answered with fixed defaults, and their
 * setters do nothing. Copying duplicates the members, so each group can delete its own.
 */
#include "zkCombinedStroke.h"

#include "zkBasicStroke.h"
#include "zkDumpFrame.h"
#include "zkGObjectAppearance_OLD.h"
#include "zkLogFile.h"
#include "zkString_v3.h"

zkCombinedStroke::zkCombinedStroke() : mClassName(kClassName) {}

// The statement is not read; the result is an empty group.
zkCombinedStroke::zkCombinedStroke(zkAssign*) : mClassName(kClassName) { setDefaults(); }

zkCombinedStroke::zkCombinedStroke(const zkCombinedStroke* other) : mClassName(kClassName)
{
    set(other);
    failIfError();
}

zkCombinedStroke::~zkCombinedStroke() { deleteStrokes(); }

short zkCombinedStroke::getID() const { return kCombined; }

void zkCombinedStroke::setDefaults()
{
    zkStroke_OLD::setDefaults();
    deleteStrokes();
}

void zkCombinedStroke::deleteStrokes() { mStrokes.clear(); }

bool zkCombinedStroke::isVisible() const
{
    // Entries may be null and are skipped. One visible member is enough, and an empty group is
    // invisible.
    for (auto const& stroke : mStrokes)
        if (stroke && stroke->isVisible())
            return true;
    return false;
}

float zkCombinedStroke::getLineWidth() const { return kDefaultLineWidth; }
short zkCombinedStroke::getLineCap() const { return kDefaultLineCap; }
short zkCombinedStroke::getLineJoin() const { return kDefaultLineJoin; }
float zkCombinedStroke::getMiterLimit() const { return kDefaultMiterLimit; }
void zkCombinedStroke::setLineWidth(float) {}
void zkCombinedStroke::setLineCap(short) {}
void zkCombinedStroke::setLineJoin(short) {}
void zkCombinedStroke::setMiterLimit(float) {}

bool zkCombinedStroke::assign(zkAssign*)
{
    // Any strokes held before are dropped, and the result is the error flag, so true means
    // failure.
    setDefaults();
    return isError();
}

// Members are deep-copied: each combined stroke deletes its own.
void zkCombinedStroke::set(const zkCombinedStroke* other)
{
    if (!beginCopy(other))
        return;
    // beginCopy has already turned away the group itself as a source; otherwise this would empty
    // the list about to be copied.
    deleteStrokes();
    for (auto const& stroke : other->mStrokes)
        mStrokes.push_back(zkGObjectAppearance_OLD::copyStroke(stroke.get()));
}

void zkCombinedStroke::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "codebase/old/Basics_OLD/Sources/zkCombinedStroke");
    if (!frame.isActive())
        return;
    zkLogFile::write(zkGRAPH::zkString_v3(L"Num of strokes: "), static_cast<long>(mStrokes.size()));
    for (auto const& stroke : mStrokes)
        if (stroke)
            stroke->dump(frame.getSubLevel(), frame.getPath());
    zkStroke_OLD::dump(level, frame.getPath());
}
