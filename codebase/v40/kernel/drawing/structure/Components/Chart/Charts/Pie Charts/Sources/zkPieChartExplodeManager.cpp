/*
 * Collects explode statements in two lists, radial and depth, and answers questions about single
 * slices or the whole pie from them. Data moves in a fixed order: assign appends entries, setUp
 * lets each entry flag its slices, the factor setters scale the offsets, and the getters read the
 * result. Both lists go through the same static helpers, so the public methods mostly pick a list
 * and choose between relative and absolute offsets. Before setUp no entry has flags, so nothing
 * counts as exploded and the offsets come out as 0.
 */
#include "zkPieChartExplodeManager.h"

#include <algorithm>
#include <new>

#include "zkAssign.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkFunction.h"
#include "zkLogFile.h"
#include "zkString_v3.h"

zkPieChartExplodeManager::zkPieChartExplodeManager() : mNumOfSlices(0) {}

// The base is default-constructed on purpose of the initializer list: entries and slice count are
// copied, the error held by the other manager is not.
zkPieChartExplodeManager::zkPieChartExplodeManager(const zkPieChartExplodeManager& other)
    : zkErrorHolder_OLD(), mNumOfSlices(other.mNumOfSlices),
      mRadialExplodes(other.mRadialExplodes), mDepthExplodes(other.mDepthExplodes)
{
}

zkPieChartExplodeManager::~zkPieChartExplodeManager() = default;

// The offset first, then the slice selectors; an empty selector position is skipped.
void zkPieChartExplodeManager::assign(zkAssign* statement)
{
    long const fn = statement->getFnIndex();
    if (fn != zkFunction::kPieChartExplodeRadials && fn != zkFunction::kPieChartExplodeDepths)
        return;
    // Positions are absolute: with o = 0 and n = 4 the offset sits at 0 and the selectors at 1 to
    // 3. Without selectors the entry is still stored but flags no slice.
    long const o = statement->getArgumentOffset();
    long const n = statement->getNumOfArguments();
    try {
        std::vector<long> selectors;
        for (long i = o + 1; i < n; ++i)
            if (!statement->isEmpty(i))
                selectors.push_back(statement->getLong(i));
        float const offset = statement->getFloat(o, kDefaultExplodeOffset);
        Items& items = fn == zkFunction::kPieChartExplodeRadials ? mRadialExplodes : mDepthExplodes;
        items.emplace_back(selectors, offset);
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, std::wstring(kClassName) + L"/assign/1");
    }
}

void zkPieChartExplodeManager::setUp(long numOfItems, const std::vector<long>& indices,
                                     const std::vector<double>& values)
{
    try {
        for (zkPieChartExplodeItem& item : mRadialExplodes)
            item.setUpExplodeFlags(numOfItems, indices, values);
        for (zkPieChartExplodeItem& item : mDepthExplodes)
            item.setUpExplodeFlags(numOfItems, indices, values);
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, std::wstring(kClassName) + L"/setUp/1");
        return;
    }
    // The count changes only after every entry has its flags; when memory runs out it keeps its
    // former value.
    mNumOfSlices = static_cast<long>(indices.size());
}

bool zkPieChartExplodeManager::hasAny(const Items& items)
{
    return std::any_of(items.begin(), items.end(),
                       [](const zkPieChartExplodeItem& item) { return item.hasExplodes(); });
}

bool zkPieChartExplodeManager::doExplode(const Items& items, long slice)
{
    return std::any_of(items.begin(), items.end(), [slice](const zkPieChartExplodeItem& item) {
        return item.doExplode(slice);
    });
}

float zkPieChartExplodeManager::getMaxOffset(const Items& items, bool absolute) const
{
    float largest = 0.0f;
    // The first flagged slice sets the maximum whatever its sign, so offsets of -10 and -5 give -5
    // and not the initial 0. The 0 is returned only if no slice is flagged.
    bool found = false;
    for (const zkPieChartExplodeItem& item : items) {
        for (long s = 0; s < mNumOfSlices; ++s) {
            if (!item.doExplode(s))
                continue;
            float const offset = absolute ? item.getAbsoluteOffset() : item.getRelativeOffset();
            largest = found ? std::max(largest, offset) : offset;
            found = true;
        }
    }
    return largest;
}

float zkPieChartExplodeManager::getNthOffset(const Items& items, long slice, bool absolute)
{
    // Walking backwards finds the latest entry first. With 10 for all slices followed by 30 for
    // item 2, slice 1 gets 30 and the others 10.
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (it->doExplode(slice))
            return absolute ? it->getAbsoluteOffset() : it->getRelativeOffset();
    return 0.0f;
}

void zkPieChartExplodeManager::setNthFactor(Items& items, float factor, long slice)
{
    // The factor is stored in the entry, not per slice, so it also scales the other slices that
    // entry flags. Flags must exist by now: before setUp this changes nothing.
    for (zkPieChartExplodeItem& item : items)
        if (item.doExplode(slice))
            item.setAbsoluteFactor(factor);
}

void zkPieChartExplodeManager::setRadialAbsoluteFactor(float factor)
{
    // Unlike the per-slice variant this ignores the flags, so it works before setUp too.
    for (zkPieChartExplodeItem& item : mRadialExplodes)
        item.setAbsoluteFactor(factor);
}

void zkPieChartExplodeManager::setDepthAbsoluteFactor(float factor)
{
    for (zkPieChartExplodeItem& item : mDepthExplodes)
        item.setAbsoluteFactor(factor);
}

void zkPieChartExplodeManager::setNthRadialAbsoluteFactor(float factor, long slice)
{
    setNthFactor(mRadialExplodes, factor, slice);
}

void zkPieChartExplodeManager::setNthDepthAbsoluteFactor(float factor, long slice)
{
    setNthFactor(mDepthExplodes, factor, slice);
}

bool zkPieChartExplodeManager::hasExplodes() const
{
    return hasRadialExplodes() || hasDepthExplodes();
}

bool zkPieChartExplodeManager::hasRadialExplodes() const { return hasAny(mRadialExplodes); }
bool zkPieChartExplodeManager::hasDepthExplodes() const { return hasAny(mDepthExplodes); }

bool zkPieChartExplodeManager::doRadialExplode(long slice) const
{
    return doExplode(mRadialExplodes, slice);
}

bool zkPieChartExplodeManager::doDepthExplode(long slice) const
{
    return doExplode(mDepthExplodes, slice);
}

float zkPieChartExplodeManager::getMaxRadialRelativeOffset() const
{
    return getMaxOffset(mRadialExplodes, false);
}

float zkPieChartExplodeManager::getMaxRadialAbsoluteOffset() const
{
    // Absolute means relative offset times the entry's factor: 20 with a factor of 0.5 counts as
    // 10. Until a factor is set it is 1, and both kinds agree.
    return getMaxOffset(mRadialExplodes, true);
}

float zkPieChartExplodeManager::getMaxDepthRelativeOffset() const
{
    return getMaxOffset(mDepthExplodes, false);
}

float zkPieChartExplodeManager::getMaxDepthAbsoluteOffset() const
{
    return getMaxOffset(mDepthExplodes, true);
}

float zkPieChartExplodeManager::getNthRadialRelativeOffset(long slice) const
{
    return getNthOffset(mRadialExplodes, slice, false);
}

float zkPieChartExplodeManager::getNthRadialAbsoluteOffset(long slice) const
{
    return getNthOffset(mRadialExplodes, slice, true);
}

float zkPieChartExplodeManager::getNthDepthRelativeOffset(long slice) const
{
    return getNthOffset(mDepthExplodes, slice, false);
}

float zkPieChartExplodeManager::getNthDepthAbsoluteOffset(long slice) const
{
    return getNthOffset(mDepthExplodes, slice, true);
}

void zkPieChartExplodeManager::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (!frame.isActive())
        return;
    zkLogFile::write(L"long mNumOfSlices: ", mNumOfSlices);
    zkLogFile::write(L"mRadialExplodes: ");
    // Each entry logs itself one level below this frame.
    for (const zkPieChartExplodeItem& item : mRadialExplodes)
        item.dump(frame.getSubLevel(), frame.getPath());
    zkLogFile::write(L"mDepthExplodes: ");
    for (const zkPieChartExplodeItem& item : mDepthExplodes)
        item.dump(frame.getSubLevel(), frame.getPath());
    if (const zkError* error = getError())
        error->dump(frame.getSubLevel(), frame.getPath());
}
