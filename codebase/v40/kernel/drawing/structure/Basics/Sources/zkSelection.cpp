/*
 * Keeps the selected objects and turns their bounds into knob positions. The caller fills the list
 * with resetReferences and addReference; setUpKnobPositions then asks each object for its bounds
 * and rebuilds two parallel arrays, in which one index names one knob. The positions are a
 * snapshot, so setUpKnobPositions has to run again after an object changes.
 */
#include "zkSelection.h"

#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkGObject_OLD.h"

#include <algorithm>
#include <new>

zkSelection::zkSelection()
{
    // The base part is already built here, so an error it holds must surface before setDefaults
    // clears it.
    if (isError())
        throw std::bad_alloc();
    setDefaults();
}

zkSelection::zkSelection(const zkSelection* other) : zkSelection() { set(other); }

zkSelection::~zkSelection() = default;

void zkSelection::drawKnobs(zkDevice_OLD*) {}

// The references stay, so the knobs of the same objects can be set up again.
void zkSelection::setDefaults()
{
    resetError();
    deleteKnobs();
    mDoAdd = false;
    std::fill(std::begin(mFrame), std::end(mFrame), 0.0f);
}

void zkSelection::set(const zkSelection* other)
{
    if (!other) {
        setDefaults();
        return;
    }
    if (other == this)
        return;
    // An error in the source is taken over and ends the copy; knobs, references and frame here
    // then stay as they were.
    if (other->getError())
        setError(other->getError());
    if (isError())
        return;
    mKnobXs = other->mKnobXs;
    mKnobYs = other->mKnobYs;
    mReferences = other->mReferences;
    mDoAdd = other->mDoAdd;
    std::copy(other->mFrame, other->mFrame + 4, mFrame);
}

void zkSelection::setFrame(const float* frame) { std::copy(frame, frame + 4, mFrame); }
void zkSelection::setDoAdd(bool doAdd) { mDoAdd = doAdd; }

void zkSelection::deleteKnobs()
{
    mKnobXs.clear();
    mKnobYs.clear();
}

void zkSelection::resetKnobs(long n)
{
    deleteKnobs();
    // A negative n counts as 0, since the cast would otherwise turn it into a huge size.
    mKnobXs.reserve(static_cast<size_t>(std::max(0L, n)));
    mKnobYs.reserve(static_cast<size_t>(std::max(0L, n)));
}

void zkSelection::resetReferences(long n)
{
    mReferences.clear();
    mReferences.reserve(static_cast<size_t>(std::max(0L, n)));
}

void zkSelection::addKnobs(const float* r)
{
    // Left 0, top 0, right 10, bottom 20 appends (0,0), (10,0), (10,20), (0,20), (5,0), (10,10),
    // (5,20), (0,10).
    const float l = r[0], t = r[1], rt = r[2], b = r[3];
    const float midX = (l + rt) * 0.5f, midY = (t + b) * 0.5f;
    const float xs[kNumOfKnobsPerObject] = {l, rt, rt, l, midX, rt, midX, l};
    const float ys[kNumOfKnobsPerObject] = {t, t, b, b, t, midY, b, midY};
    mKnobXs.insert(mKnobXs.end(), std::begin(xs), std::end(xs));
    mKnobYs.insert(mKnobYs.end(), std::begin(ys), std::end(ys));
}

void zkSelection::setUpKnobPositions()
{
    resetKnobs(static_cast<long>(mReferences.size()) * kNumOfKnobsPerObject);
    for (zkGObject_OLD* object : mReferences) {
        float bounds[4];
        object->getBounds(bounds);
        addKnobs(bounds);
    }
}

void zkSelection::addReference(zkGObject_OLD* object)
{
    if (object)
        mReferences.push_back(object);
}

const std::vector<float>& zkSelection::getKnobXs() const { return mKnobXs; }
const std::vector<float>& zkSelection::getKnobYs() const { return mKnobYs; }
bool zkSelection::getDoAdd() const { return mDoAdd; }
const float* zkSelection::getFrame() const { return mFrame; }

void zkSelection::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
}
