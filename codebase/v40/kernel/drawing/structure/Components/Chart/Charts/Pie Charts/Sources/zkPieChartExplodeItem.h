#ifndef ZKPIECHARTEXPLODEITEM_H
#define ZKPIECHARTEXPLODEITEM_H

#include <string>
#include <vector>

// One explode statement: an offset in percent and the slices it names. A positive selector
// k names the slice of item k (counted from 1); the keywords select every slice, the largest
// or the smallest ones. The flags, one per slice, are rebuilt at every set-up of the pie.
class zkPieChartExplodeItem {
public:
    static constexpr short kExplodeNone = 0;
    static constexpr short kExplodeAll = -1;
    static constexpr short kExplodeMax = -2;
    static constexpr short kExplodeMin = -3;

    zkPieChartExplodeItem();
    zkPieChartExplodeItem(const std::vector<long>& selectors, float relativeOffset);

    // numOfItems: the items of the first series; indices and values: the item and the
    // value of every slice.
    void setUpExplodeFlags(long numOfItems, const std::vector<long>& indices,
                           const std::vector<double>& values);
    bool doExplode(long slice) const;
    bool hasExplodes() const;

    float getRelativeOffset() const { return mRelativeOffset; }
    float getAbsoluteOffset() const { return mRelativeOffset * mAbsoluteFactor; }
    float getAbsoluteFactor() const { return mAbsoluteFactor; }
    void setRelativeOffset(float offset) { mRelativeOffset = offset; }
    void setAbsoluteFactor(float factor) { mAbsoluteFactor = factor; }
    const std::vector<long>& getExplodeIndices() const { return mExplodeIndices; }
    const std::vector<short>& getExplodeFlags() const { return mExplodeFlags; }

    void dump(short level, const std::wstring& parentPath) const;

private:
    bool hasSelector(long selector) const;
    // Flags every slice whose value lies within the tolerance of the target value.
    void flagTies(const std::vector<double>& values, double target, double tolerance);

    float mRelativeOffset;
    float mAbsoluteFactor;
    std::vector<long> mExplodeIndices;
    std::vector<short> mExplodeFlags;
};

#endif
