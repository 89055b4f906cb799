#ifndef ZKPIECHARTEXPLODEMANAGER_H
#define ZKPIECHARTEXPLODEMANAGER_H

#include <string>
#include <vector>

#include "zkErrorHolder_OLD.h"
#include "zkPieChartExplodeItem.h"

class zkAssign;

// The explodes of a pie: one entry per "PieChartExplodes" (radial) and per
// "PieChartExplodeDepths" (depth) statement, in script order; entries are never merged or
// removed. After set-up with the slices it answers, slice by slice, whether the slice is
// exploded and by how much: the latest entry that names a slice decides its offset, while
// the largest offset of any entry (overridden or not) sizes the pie.
class zkPieChartExplodeManager : public zkErrorHolder_OLD {
public:
    static constexpr wchar_t kClassName[] = L"zkPieChartExplodeManager";
    static constexpr float kDefaultExplodeOffset = 20.0f;

    zkPieChartExplodeManager();
    zkPieChartExplodeManager(const zkPieChartExplodeManager& other);
    ~zkPieChartExplodeManager() override;

    virtual void setUp(long numOfItems, const std::vector<long>& indices,
                       const std::vector<double>& values);
    virtual void setRadialAbsoluteFactor(float factor);
    virtual void setDepthAbsoluteFactor(float factor);
    virtual void setNthRadialAbsoluteFactor(float factor, long slice);
    virtual void setNthDepthAbsoluteFactor(float factor, long slice);
    virtual void assign(zkAssign* statement);
    virtual bool hasExplodes() const;
    virtual bool hasRadialExplodes() const;
    virtual bool hasDepthExplodes() const;
    virtual bool doRadialExplode(long slice) const;
    virtual bool doDepthExplode(long slice) const;
    virtual float getMaxRadialRelativeOffset() const;
    virtual float getMaxRadialAbsoluteOffset() const;
    virtual float getMaxDepthRelativeOffset() const;
    virtual float getMaxDepthAbsoluteOffset() const;
    virtual float getNthRadialRelativeOffset(long slice) const;
    virtual float getNthRadialAbsoluteOffset(long slice) const;
    virtual float getNthDepthRelativeOffset(long slice) const;
    virtual float getNthDepthAbsoluteOffset(long slice) const;
    virtual void dump(short level, const std::wstring& parentPath) const;

    void deleteRadialExplodes() { mRadialExplodes.clear(); }
    void deleteDepthExplodes() { mDepthExplodes.clear(); }
    long getNumOfSlices() const { return mNumOfSlices; }
    const std::vector<zkPieChartExplodeItem>& getRadialExplodes() const { return mRadialExplodes; }
    const std::vector<zkPieChartExplodeItem>& getDepthExplodes() const { return mDepthExplodes; }

private:
    using Items = std::vector<zkPieChartExplodeItem>;
    static bool hasAny(const Items& items);
    static bool doExplode(const Items& items, long slice);
    // The largest offset over every pair of an entry and a slice it flags.
    float getMaxOffset(const Items& items, bool absolute) const;
    // The offset of the latest entry that flags the slice.
    static float getNthOffset(const Items& items, long slice, bool absolute);
    static void setNthFactor(Items& items, float factor, long slice);

    long mNumOfSlices;
    Items mRadialExplodes;
    Items mDepthExplodes;
};

#endif
