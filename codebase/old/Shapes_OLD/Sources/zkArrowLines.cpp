/*
 * Keeps one line, mLook, as the pattern for a whole run, and stores the single lines as bare ends
 * in the list of the base template zkShapeRun. The base reaches the private hooks workingShape,
 * take and shapeOf as a friend, and the public calls here mostly pass on to it.
 */
#include "zkArrowLines.h"

#include "zkConstructionFailure_OLD.h"
#include "zkDumpFrame.h"
#include "zkLogFile.h"
#include "zkObjectSpecs.h"

zkArrowLines::zkArrowLines(const zkLine2D_OLD& look)
    : zkShapeRun(look.getUserSettings()), mLook(std::make_unique<zkLine2D_OLD>(&look))
{
    mClassName = kClassName;
    // The symbols go from the run's own copy, so the caller's line keeps its own.
    mLook->deleteSymbols();
    setAppearance(mLook->getAppearance());
    if (isError())
        throw zkConstructionFailure_OLD(getError());
}

// The copy gets a pattern line of its own, and other must not be null, since the initializers
// already read it.
zkArrowLines::zkArrowLines(const zkArrowLines* other)
    : zkShapeRun(other->getUserSettings()),
      mLook(std::make_unique<zkLine2D_OLD>(other->mLook.get()))
{
    mClassName = kClassName;
    copyRunOf(*other);
}

zkArrowLines::~zkArrowLines() = default;

short zkArrowLines::getID() const { return short(kArrowLines); }

void zkArrowLines::add(const zkLine2D_OLD::Ends& ends) { addItem(ends); }

long zkArrowLines::getNumOfLines() const { return getNumOfItems(); }

std::unique_ptr<zkLine2D_OLD> zkArrowLines::makeLine(long k) const { return makeShape(k); }

zkLine2D_OLD& zkArrowLines::workingShape() { return *mLook; }

// Overwrites the ends of an existing line, whereas shapeOf makes a new one that the caller owns.
void zkArrowLines::take(zkLine2D_OLD& line, const zkLine2D_OLD::Ends& ends) { line.setEnds(ends); }

std::unique_ptr<zkLine2D_OLD> zkArrowLines::shapeOf(const zkLine2D_OLD::Ends& ends) const
{
    auto line = std::make_unique<zkLine2D_OLD>(mLook.get());
    line->setEnds(ends);
    return line;
}

// The answer is the line's, with the run's look and state.
bool zkArrowLines::getSpecs(zkObjectSpecs* specs)
{
    return answerSpecs(specs, [&](zkLine2D_OLD& line) { return line.getSpecs(specs); });
}

void zkArrowLines::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (!frame.isActive())
        return;
    zkGObject_OLD::dump(frame.getSubLevel(), frame.getPath());
    zkLogFile::write(L"long numOfLines: ", getNumOfLines());
    mLook->dump(frame.getSubLevel(), frame.getPath());
    // Either list may be empty and then prints nothing.
    for (auto const& e : mItems)
        zkLogFile::write(L"float ends: ", e.x1, e.y1, e.x2, e.y2);
    for (auto const& line : mShapes)
        line->dump(frame.getSubLevel(), frame.getPath());
}
