#include "zkBarBoxes.h"

#include "zkDumpFrame.h"
#include "zkLogFile.h"
#include "zkObjectSpecs.h"

zkBarBoxes::zkBarBoxes(const zkUserSettings* settings) : zkShapeRun(settings)
{
    mClassName = kClassName;
}

zkBarBoxes::zkBarBoxes(const zkBarBoxes* other) : zkShapeRun(other->getUserSettings())
{
    mClassName = kClassName;
    copyRunOf(*other);
}

zkBarBoxes::~zkBarBoxes() = default;

short zkBarBoxes::getID() const { return short(kBarBoxes); }

void zkBarBoxes::addOutline(zkPath2D_OLD& path, const zkBarBox& b)
{
    path.moveTo(b.x0, b.y0);
    if (b.acrossFirst) {
        path.lineTo(b.x1, b.y0);
        path.lineTo(b.x1, b.y1);
        path.lineTo(b.x0, b.y1);
    } else {
        path.lineTo(b.x0, b.y1);
        path.lineTo(b.x1, b.y1);
        path.lineTo(b.x1, b.y0);
    }
    path.close();
}

void zkBarBoxes::reserve(long count) { reserveItems(count); }

void zkBarBoxes::add(const zkBarBox& box) { addItem(box); }

long zkBarBoxes::getNumOfBoxes() const { return getNumOfItems(); }

std::unique_ptr<zkPath2D_OLD> zkBarBoxes::makePath(long k) const { return makeShape(k); }

std::unique_ptr<zkPath2D_OLD> zkBarBoxes::shapeOf(const zkBarBox& box) const
{
    auto path = std::make_unique<zkPath2D_OLD>(getUserSettings());
    path->setCapacity(kOutlinePoints, kOutlineVerbs);
    addOutline(*path, box);
    path->setAppearance(getAppearance());
    return path;
}

// One path takes every box in turn: the lists, bounds and look a device is given are those
// of the box's own path.
zkPath2D_OLD& zkBarBoxes::workingShape()
{
    mWorking = std::make_unique<zkPath2D_OLD>(getUserSettings());
    mWorking->setCapacity(kOutlinePoints, kOutlineVerbs);
    mWorking->setAppearance(getAppearance());
    return *mWorking;
}

void zkBarBoxes::take(zkPath2D_OLD& path, const zkBarBox& box)
{
    path.reset();
    addOutline(path, box);
}

// The answer is the path's, with the run's look and state.
bool zkBarBoxes::getSpecs(zkObjectSpecs* specs)
{
    return answerSpecs(specs, [&](zkPath2D_OLD& path) { return path.getSpecs(specs); });
}

void zkBarBoxes::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (!frame.isActive())
        return;
    zkGObject_OLD::dump(frame.getSubLevel(), frame.getPath());
    zkLogFile::write(L"long numOfBoxes: ", getNumOfBoxes());
    for (zkBarBox const& b : mItems)
        zkLogFile::write(L"float box: ", b.x0, b.y0, b.x1, b.y1);
    for (auto const& path : mShapes)
        path->dump(frame.getSubLevel(), frame.getPath());
}
