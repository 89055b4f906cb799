/*
 * Declares the state and the overridable steps behind one set of axis ticks. The object owns its
 * line array and its labels, either of which may be absent, and keeps values in user coordinates
 * apart from the device positions derived from them. Set-up methods write the positions and mark
 * the cached bounds stale; the queries read whatever the last set-up left.
 */
#ifndef ZKAXISTICKMARKS_H
#define ZKAXISTICKMARKS_H

#include "zkErrorHolder_OLD.h"

#include <memory>
#include <string>
#include <vector>

class zkAssign;
class zkAxisScaling;
class zkAxisTickMarkLabels;
class zkBaseChartDepthInfo;
class zkLayer_OLD;
class zkLine2D_OLD;
class zkLineArray2D_OLD;
class zkUserSettings;

// The major or the minor tick marks of one axis: the values that get a tick, their device
// positions, one tick line per position and the labels beside them.
class zkAxisTickMarks : public zkErrorHolder_OLD
{
public:
    // Serves as the first part of the out-of-memory error text.
    static constexpr wchar_t kClassName[] = L"zkAxisTickMarks";
    // Where a tick lies relative to the axis line: kIn towards the chart, kOut away from it,
    // kCenter half on each side. With length 5, kCenter reaches 2.5 to either side.
    static constexpr short kIn = 1;
    static constexpr short kCenter = 2;
    static constexpr short kOut = 3;
    static constexpr short kDefaultLocation = kCenter;
    static constexpr float kDefaultMajorLength = 5.0f;
    static constexpr float kDefaultMinorLength = 3.0f;
    static const short kDefaultOrder;

    zkAxisTickMarks(const zkUserSettings* settings, short order);
    explicit zkAxisTickMarks(const zkAxisTickMarks* other);
    ~zkAxisTickMarks() override;

    // Empty hook that a derived class can override; nothing in this class depends on it.
    virtual void setUp() {}
    virtual void addToLayer(zkLayer_OLD& layer);
    virtual void setDefaults();
    virtual void set(const zkAxisTickMarks* other);
    virtual void assign(zkAssign* a);
    virtual void storeScalingValues(long axisIndex, short axisType, const zkAxisScaling* scaling,
                                    short labelOption, bool labelFlag);
    virtual void storeCategoryValues(const std::vector<double>& categories, bool doIncludeEnds);
    virtual void setUpCartesianPositions(short axisIndex, bool doRelocateAxis, short axisType,
                                         const zkAxisScaling* scaling,
                                         const zkLine2D_OLD* axisLine,
                                         const zkBaseChartDepthInfo* depthInfo);
    virtual void setUpHistogramPositions(short axisIndex, bool doRelocateAxis,
                                         const zkAxisScaling* scaling,
                                         const zkLine2D_OLD* axisLine,
                                         const zkBaseChartDepthInfo* depthInfo,
                                         const std::vector<long>& sortIndices, bool doCountData,
                                         bool doIncludeEnds, bool doMoveHigher,
                                         bool doKeepRangeEnd = false);
    virtual void setUpPolarPositions(short axisType, const zkAxisScaling* hScaling,
                                     const zkAxisScaling* vScaling, const zkLine2D_OLD* axisLine,
                                     const float* centre, float angle, double originValue);
    virtual void setUpCartesianLines(short axisIndex, bool doRelocateAxis);
    virtual void setUpPolarLines(const float* centre);
    // Releases lines and labels but keeps the positions, so getNumOfTickMarks still returns the
    // old count afterwards.
    virtual void removeTickMarks();
    virtual void getBounds(float* rect);
    // Counts positions, not lines: it is 0 until a position set-up has run, and mXDC is the vector
    // that decides.
    virtual long getNumOfTickMarks() const { return static_cast<long>(mXDC.size()); }
    virtual long getNumOfIntervals() const;
    virtual short getOrder() const { return mOrder; }
    virtual short getLocation() const { return mLocation; }
    virtual float getLength() const { return mLength; }
    virtual float getMaxLabelWidth() const;
    virtual float getMaxLabelHeight() const;
    virtual float getLabelGap() const;
    virtual float getHLabelOffset() const;
    virtual float getVLabelOffset() const;
    virtual void getTickMarkDC(long i, float* point) const;
    // These setters only store the value. Existing lines keep their shape until the line set-up
    // runs again.
    virtual void setOrder(short order) { mOrder = order; }
    virtual void setLocation(short location) { mLocation = location; }
    virtual void setLength(float length) { mLength = length; }
    virtual void dump(short level, const std::wstring& parentPath) const;

    // Ownership stays with this object. The pointer may be null, and it becomes invalid when the
    // line array is recreated or removed.
    zkLineArray2D_OLD* getTickMarks() const { return mTickMarks.get(); }
    zkAxisTickMarkLabels* getTickMarkLabels() const { return mTickMarkLabels.get(); }
    const std::vector<double>& getXUC() const { return mXUC; }
    const std::vector<double>& getYUC() const { return mYUC; }

    void createTickMarks();
    void createTickMarks(const zkLineArray2D_OLD* lines);
    void createTickMarkLabels();
    void createTickMarkLabels(const zkAxisTickMarkLabels* labels);
    // Uses the current positions, so it must run after they are set up; a second run would match
    // the shortened lists against the scaling's full ones.
    void removeRedundantTickMarks(const zkAxisScaling* scaling);

private:
    void setUpTickMarkPositions(short axisIndex, bool doRelocateAxis,
                                const zkAxisScaling* scaling, const zkLine2D_OLD* axisLine,
                                const zkBaseChartDepthInfo* depthInfo);
    bool isLabelsError();
    void outOfMemory(const wchar_t* operation, int number);
    static float lineWidthOf(const zkLine2D_OLD* axisLine);
    float defaultLength() const;

    // Not owned: it is passed on when lines and labels are created and must still be valid then.
    const zkUserSettings* mUserSettings;
    short mOrder;
    short mLocation;
    float mLength;
    std::unique_ptr<zkLineArray2D_OLD> mTickMarks;
    std::unique_ptr<zkAxisTickMarkLabels> mTickMarkLabels;
    // Tick values by axis: storeScalingValues fills the one that belongs to its axis index, and
    // polar set-up uses neither.
    std::vector<double> mXUC, mYUC;
    // Device positions, paired by index. Code that changes the length of one must change the other
    // as well.
    std::vector<float> mXDC, mYDC;
    // True while mBounds is out of date; getBounds clears it after recomputing.
    bool mDoCalculateBounds;
    float mBounds[4];
};

#endif
