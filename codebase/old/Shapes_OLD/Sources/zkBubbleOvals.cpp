/*
 * Hands the circles of a run to the shape-run base as plain centre and radius, and builds a path
 * for a circle when one is asked for. A pass over the circles takes one path from workingShape and
 * refills it through take, while shapeOf makes a separate path that its caller owns. Both give the
 * path room by the same two counts and the run's look.
 */
#include "zkBubbleOvals.h"

#include "zkDumpFrame.h"
#include "zkLogFile.h"
#include "zkObjectSpecs.h"

namespace {
// An oval is a move, four curves and a close: 13 points and 6 verbs.
constexpr long kOvalPoints = 13;
// The move brings 1 point and each curve 3, so 1 + 4 * 3 = 13; the close adds a verb but no point,
// so 1 + 4 + 1 = 6.
constexpr long kOvalVerbs = 6;
} // namespace

zkBubbleOvals::zkBubbleOvals(const zkUserSettings* settings) : zkShapeRun(settings)
{
    mClassName = kClassName;
}

zkBubbleOvals::zkBubbleOvals(const zkBubbleOvals* other) : zkShapeRun(other->getUserSettings())
{
    mClassName = kClassName;
    copyRunOf(*other);
}

zkBubbleOvals::~zkBubbleOvals() = default;

short zkBubbleOvals::getID() const { return short(kBubbleOvals); }

void zkBubbleOvals::reserve(long count) { reserveItems(count); }

void zkBubbleOvals::add(float x, float y, float r) { addItem({x, y, r}); }

long zkBubbleOvals::getNumOfOvals() const { return getNumOfItems(); }

std::unique_ptr<zkPath2D_OLD> zkBubbleOvals::makePath(long k) const { return makeShape(k); }

std::unique_ptr<zkPath2D_OLD> zkBubbleOvals::shapeOf(zkBubbleOval const& o) const
{
    auto path = std::make_unique<zkPath2D_OLD>(getUserSettings());
    path->setCapacity(kOvalPoints, kOvalVerbs);
    path->addOval(o.x - o.r, o.y - o.r, 2.0f * o.r, 2.0f * o.r);
    path->setAppearance(getAppearance());
    return path;
}

// One path takes every circle in turn: the lists, bounds and look a device is given are
// those of the circle's own path.
zkPath2D_OLD& zkBubbleOvals::workingShape()
{
    // The assignment destroys the path of the pass before, so a reference from an earlier call
    // must not be kept.
    mWorking = std::make_unique<zkPath2D_OLD>(getUserSettings());
    mWorking->setCapacity(kOvalPoints, kOvalVerbs);
    mWorking->setAppearance(getAppearance());
    return *mWorking;
}

void zkBubbleOvals::take(zkPath2D_OLD& path, zkBubbleOval const& o)
{
    // Emptied first, so that the path holds this circle alone.
    path.reset();
    path.addOval(o.x - o.r, o.y - o.r, 2.0f * o.r, 2.0f * o.r);
}

bool zkBubbleOvals::getSpecs(zkObjectSpecs* specs)
{
    bool const hit = answerSpecs(specs, [&](zkPath2D_OLD& path) {
        return !path.isError() && specs->contains(path.getBounds()) &&
               path.contains(specs->getXCursor(), specs->getYCursor());
    });
    // A hit is reported as one on a path, not with the run's own kind.
    if (hit)
        specs->setID(kPath2D);
    return hit;
}

void zkBubbleOvals::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (!frame.isActive())
        return;
    zkGObject_OLD::dump(frame.getSubLevel(), frame.getPath());
    zkLogFile::write(L"long numOfOvals: ", getNumOfOvals());
    for (zkBubbleOval const& o : mItems)
        zkLogFile::write(L"float oval: ", o.x, o.y, o.r);
    for (auto const& path : mShapes)
        path->dump(frame.getSubLevel(), frame.getPath());
}
