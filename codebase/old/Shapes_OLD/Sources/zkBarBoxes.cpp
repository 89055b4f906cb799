/*
 * Supplies the box-specific parts of a run: how a box becomes a path, which look it has, and what
 * a hit reports. The base template is a friend and can call workingShape, take and shapeOf; the
 * first two share one path that is refilled box by box, while shapeOf makes a separate path.
 * mWorkingLook remembers the look that path has, so take sets an appearance only when it changes.
 */
#include "zkBarBoxes.h"

#include "zkDumpFrame.h"
#include "zkLogFile.h"
#include "zkObjectSpecs.h"

#include <new>

zkBarBoxes::zkBarBoxes(const zkUserSettings* settings) : zkShapeRun(settings)
{
    mClassName = kClassName;
}

zkBarBoxes::zkBarBoxes(const zkBarBoxes* other) : zkShapeRun(other->getUserSettings())
{
    mClassName = kClassName;
    copyRunOf(*other);
    mLooks.reserve(other->mLooks.size());
    // The looks are copied in order because boxes refer to them by number; each copy is owned by
    // the new run.
    for (auto const& look : other->mLooks)
        mLooks.push_back(std::make_unique<zkGObjectAppearance_OLD>(look.get()));
}

zkBarBoxes::~zkBarBoxes() = default;

short zkBarBoxes::getID() const { return short(kBarBoxes); }

void zkBarBoxes::addOutline(zkPath2D_OLD& path, const zkBarBox& b)
{
    path.moveTo(b.x0, b.y0);
    // For corners (0, 0) and (10, 5), across first gives (0, 0), (10, 0), (10, 5), (0, 5);
    // otherwise it is (0, 0), (0, 5), (10, 5), (10, 0). The direction round the box is thus
    // reversed.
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

std::uint16_t zkBarBoxes::addLook(const zkGObjectAppearance_OLD& look)
{
    // Numbers have 16 bits and 0 is the run's own look, so 65535 looks can be added; one more
    // would wrap round to 0.
    if (mLooks.size() >= UINT16_MAX)
        throw std::bad_alloc();
    mLooks.push_back(std::make_unique<zkGObjectAppearance_OLD>(&look));
    // The size after the push is the number: the first added look is 1 and sits at mLooks[0].
    return static_cast<std::uint16_t>(mLooks.size());
}

long zkBarBoxes::getNumOfLooks() const { return static_cast<long>(mLooks.size()) + 1; }

const zkGObjectAppearance_OLD* zkBarBoxes::getLook(std::uint16_t look) const
{
    if (look == 0)
        return getAppearance();
    // A number that was never given out yields null.
    return look <= mLooks.size() ? mLooks[look - 1u].get() : nullptr;
}

std::unique_ptr<zkPath2D_OLD> zkBarBoxes::makePath(long k) const { return makeShape(k); }

std::unique_ptr<zkPath2D_OLD> zkBarBoxes::shapeOf(const zkBarBox& box) const
{
    auto path = std::make_unique<zkPath2D_OLD>(getUserSettings());
    path->setCapacity(kOutlinePoints, kOutlineVerbs);
    addOutline(*path, box);
    path->setAppearance(getLook(box.look));
    return path;
}

// One path takes every box in turn: the lists, bounds and look a device is given are those
// of the box's own path.
zkPath2D_OLD& zkBarBoxes::workingShape()
{
    mWorking = std::make_unique<zkPath2D_OLD>(getUserSettings());
    mWorking->setCapacity(kOutlinePoints, kOutlineVerbs);
    mWorking->setAppearance(getAppearance());
    // Has to go back to 0 with the new path. If the last pass ended on look 3 and this one starts
    // with it, take would otherwise skip setAppearance and leave the run's own look.
    mWorkingLook = 0;
    return *mWorking;
}

void zkBarBoxes::take(zkPath2D_OLD& path, const zkBarBox& box)
{
    if (box.look != mWorkingLook) {
        path.setAppearance(getLook(box.look));
        mWorkingLook = box.look;
    }
    // Clears the previous box's outline. The look has to survive this, as it is not set again for
    // a following box with the same look.
    path.reset();
    addOutline(path, box);
}

// The answer is the path's, with the run's state and the look of the box hit (the run's own
// appearance for a box of the run's own look).
bool zkBarBoxes::getSpecs(zkObjectSpecs* specs)
{
    const zkGObjectAppearance_OLD* hitLook = nullptr;
    bool const found = answerSpecs(specs, [&](zkPath2D_OLD& path) {
        bool const hit = path.getSpecs(specs);
        // Noted at the moment of the hit, while mWorkingLook still belongs to the box tested. Once
        // the run holds separate paths, the look comes from the path itself. Without added looks
        // hitLook stays null and the specs are left as answerSpecs filled them.
        if (hit && !mLooks.empty())
            hitLook = mShapes.empty() ? getLook(mWorkingLook) : path.getAppearance();
        return hit;
    });
    if (found && hitLook)
        specs->setObjectAppearance(hitLook);
    return found;
}

void zkBarBoxes::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (!frame.isActive())
        return;
    // The class name is needed here: a plain dump call would come back to this method.
    zkGObject_OLD::dump(frame.getSubLevel(), frame.getPath());
    zkLogFile::write(L"long numOfBoxes: ", getNumOfBoxes());
    zkLogFile::write(L"long numOfLooks: ", getNumOfLooks());
    for (zkBarBox const& b : mItems)
        zkLogFile::write(L"float box: ", b.x0, b.y0, b.x1, b.y1);
    for (auto const& path : mShapes)
        path->dump(frame.getSubLevel(), frame.getPath());
}
