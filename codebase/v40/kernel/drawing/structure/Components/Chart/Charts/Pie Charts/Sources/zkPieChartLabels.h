#ifndef ZKPIECHARTLABELS_H
#define ZKPIECHARTLABELS_H

#include <memory>
#include <string>
#include <vector>

#include "zkErrorHolder_OLD.h"

class zkAssign;
class zkAuxiliaryLine2D;
class zkFormatNumber_OLD;
class zkLabelArray;
class zkLabelStyle;
class zkLabel_OLD;
class zkLayer_OLD;
class zkPieChartExplodeManager;
class zkUserSettings;

// The labels of one pie: an outer label per slice (outside the pie, from the chart's label
// style, optionally joined to its slice by a leader line), an inner label per slice (inside
// it, from the pie's own inner-label statements) and one centre label showing the total.
//
// Label texts are number format texts: the first section gets the slice's value, a second
// one its percentage of the total. The slice lists the pie hands over are in slice order;
// per-slice lists here have one entry per slice, not per data item.
//
// Placement: without a leader-line template each outer label sits just outside the pie at
// its slice's middle angle; with one ("PieChartAuxLines") the outer labels stand in a right
// and a left column, stacked without overlap outwards from the label nearest the middle
// height of the pie's top face, each joined to its slice by a line that may bend once.
class zkPieChartLabels : public zkErrorHolder_OLD {
public:
    static constexpr wchar_t kClassName[] = L"zkPieChartLabels";
    static constexpr wchar_t kDefaultFormat[] = L"";
    static constexpr bool kDefaultUseRelativeLimits = false;
    static constexpr bool kDefaultUseRelativeOuterLabelOffset = true;
    static constexpr bool kDefaultUseRelativeInnerLabelOffset = true;
    static constexpr bool kDefaultUseRelativeAuxLineHLength = true;
    static constexpr bool kDefaultUseRelativeAuxLineExtLength = true;
    static constexpr bool kDefaultUseRelativeAuxLineLabelGap = true;
    static constexpr bool kDefaultUseRelativeAuxLineLabelOffset = true;
    static constexpr float kDefaultOuterLabelOffset = 5.0f;
    static constexpr float kDefaultInnerLabelOffset = 5.0f;
    static constexpr float kDefaultAuxLineHLength = 10.0f;
    static constexpr float kDefaultAuxLineExtLength = 5.0f;
    static constexpr float kDefaultAuxLineLabelGap = 10.0f;
    static constexpr float kDefaultAuxLineLabelOffset = 0.0f;
    static constexpr float kDefaultAuxLineWidth = 1.0f;
    static constexpr short kDefaultAuxLineColor[4] = {0, 0, 0, 255};
    static const short kDefaultAuxLineAlignment;
    static const short kDefaultAuxLinePattern;

    explicit zkPieChartLabels(const zkUserSettings* settings);
    zkPieChartLabels(const zkPieChartLabels&) = delete;
    zkPieChartLabels& operator=(const zkPieChartLabels&) = delete;
    ~zkPieChartLabels() override;

    virtual void addToLayer(zkLayer_OLD& layer) const;
    virtual void setDefaults();
    virtual void getBounds(float* box) const;
    virtual void assignCenterLabelText(zkAssign* statement);
    virtual void assignCenterLabelStyle(zkAssign* statement);
    virtual void assignCenterLabelBackground(zkAssign* statement);
    virtual void assignCenterLabelBackgroundOptions(zkAssign* statement);
    virtual void assignCenterLabelOptions(zkAssign* statement);
    virtual void assignInnerLabelTexts(zkAssign* statement);
    virtual void assignInnerLabelStyle(zkAssign* statement);
    virtual void assignInnerLabelBackground(zkAssign* statement);
    virtual void assignInnerLabelBackgroundOptions(zkAssign* statement);
    virtual void assignInnerLabelOptions(zkAssign* statement);
    virtual void assignLabelOptions(zkAssign* statement);
    virtual void assignAuxLines(zkAssign* statement);
    // Which slices are labelled: those whose value (or percentage) lies within the label
    // style's limits, both inclusive.
    virtual void setUpLabelFlags(const std::vector<double>& values, const zkLabelStyle* style,
                                 double total);
    virtual void setUpCenterLabel(double total);
    virtual void setUpInnerLabels(const std::vector<double>& values,
                                  const std::vector<long>& indices, double total);
    virtual void setUpOuterLabels(const std::vector<double>& values,
                                  const std::vector<long>& indices, const zkLabelStyle* style,
                                  double total);
    // pieFrame: the outer ellipse (left, top, right, bottom); midAngles: degrees per slice;
    // pieDepths: the depth of every slice in points (empty for a flat pie).
    virtual void setUpLabelPositions(const float* pieFrame, const float* pieCenter,
                                     const float* pieLimits, const std::vector<float>& midAngles,
                                     const std::vector<float>& pieDepths,
                                     const zkPieChartExplodeManager* explodes, float borderWidth,
                                     bool goClockwise);
    virtual void dump(short level, const std::wstring& parentPath) const;

    void createOuterLabels();
    void createInnerLabels();
    void createCenterLabel();
    void createOuterReferenceLabel();
    void createInnerReferenceLabel();
    void createAuxReferenceLine();
    void deleteOuterLabels();
    void deleteInnerLabels();
    void deleteCenterLabel();
    void deleteOuterReferenceLabel();
    void deleteInnerReferenceLabel();
    void deleteAuxReferenceLine();
    void deleteLabelFlags() { mLabelFlags.clear(); }
    void deleteIndexFlags() { mIndexFlags.clear(); }
    void deleteInnerLabelTexts() { mInnerLabelTexts.clear(); }
    void deleteOuterLabelTexts() { mOuterLabelTexts.clear(); }

    std::wstring getNthInnerLabelText(long n) const;
    std::wstring getNthOuterLabelText(long n) const;
    zkLabel_OLD* getNthOuterLabel(long n) const;
    zkLabel_OLD* getNthInnerLabel(long n) const;
    zkLabel_OLD* getCenterLabel() const { return mCenterLabel.get(); }
    zkLabel_OLD* getInnerReferenceLabel() const { return mInnerReferenceLabel.get(); }
    zkAuxiliaryLine2D* getAuxReferenceLine() const { return mAuxReferenceLine.get(); }
    bool hasOuterLabels() const { return mOuterLabels != nullptr; }
    bool hasInnerLabels() const { return mInnerLabels != nullptr; }
    bool doShowLabel(long i) const;
    bool isIndexAvailable(long i) const;
    static float getNthRadialExplodeOffset(const zkPieChartExplodeManager* explodes, long i);
    static float getNthDepthExplodeOffset(const zkPieChartExplodeManager* explodes, long i);
    static float getNthPieDepth(const std::vector<float>& depths, long i);
    // The centre of the ellipse around which the label of a slice with middle angle theta
    // (radians from 12 o'clock, clockwise) is placed: the frame's centre moved out by the
    // radial explode and up by the depth and lift. A label on the bottom rim (a slice in the
    // front half of the pie, unless on the top face) is lifted by the explode only.
    static void calculateSliceCenter(const float* frame, float theta, float depth, float radial,
                                     float lift, bool topFace, float* point);
    // The half-axes of the ellipse the labels are placed on: the frame's radii grown by half
    // the border and by offset percent, or both shrunk for the inner labels. The two floats
    // after the border width are not read.
    static void calculateSliceAxes(const float* frame, float borderWidth, float, float,
                                   float offset, bool inner, float* axes);

    bool isOuterLabelsError();
    bool isInnerLabelsError();
    bool isCenterLabelError();
    bool isOuterReferenceLabelError();
    bool isInnerReferenceLabelError();
    bool isAuxReferenceLineError();

    const std::vector<short>& getLabelFlags() const { return mLabelFlags; }
    const std::vector<std::wstring>& getInnerLabelTexts() const { return mInnerLabelTexts; }
    const std::vector<short>& getAuxLineLabelLocations() const { return mAuxLineLabelLocations; }
    const std::vector<float>& getAuxLineHStartPositions() const { return mAuxLineHStartPositions; }
    const std::vector<float>& getAuxLineVStartPositions() const { return mAuxLineVStartPositions; }
    const std::vector<float>& getAuxLineHEndPositions() const { return mAuxLineHEndPositions; }
    const std::vector<float>& getAuxLineVEndPositions() const { return mAuxLineVEndPositions; }
    bool getUseRelativeLimits() const { return mUseRelativeLimits; }
    float getOuterLabelOffset() const { return mOuterLabelOffset; }
    float getInnerLabelOffset() const { return mInnerLabelOffset; }
    float getCenterLabelHOffset() const { return mCenterLabelHOffset; }
    float getCenterLabelVOffset() const { return mCenterLabelVOffset; }
    float getAuxLineHLength() const { return mAuxLineHLength; }
    float getAuxLineExtLength() const { return mAuxLineExtLength; }
    short getAuxLineAlignment() const { return mAuxLineAlignment; }

private:
    // The geometry of one placement run, derived from the pie's frame.
    struct Placement;
    // The text of one slice from a format text: the value into its first section, the
    // percentage of the total into the next; false (the formatter's error taken over) when a
    // section is not a valid format.
    bool setSliceText(zkFormatNumber_OLD& formatter, zkLabel_OLD& label, const std::wstring& text,
                      double value, double total);
    // Makes the label unless it exists; false when it could not be made.
    bool ensureCenterLabel();
    bool ensureInnerReferenceLabel();
    void assignBackground(zkLabel_OLD* label, zkAssign* statement, bool options);

    void setUpCenterLabelPosition(const Placement& p);
    void setUpInnerLabelPositions(const Placement& p);
    void setUpOuterLabelPositions(const Placement& p);
    void setUpAuxLineArrays(const Placement& p);
    void setUpAuxLineEndPoints(const Placement& p);
    void setUpAuxLineHStartPositions(const Placement& p);
    void setUpAuxLineVStartPositions(const Placement& p);
    void placeSide(const Placement& p, bool isRight);
    long findMiddleStartIndex(bool isRight, float middleY, bool goClockwise) const;
    long findNextLabelIndex(long index, short quadrant, bool goClockwise) const;
    float updateLabelPosition(const Placement& p, bool isRight, bool downwards, long i,
                              float limit, float gap, float lift);
    void storeLabelPosition(long i, bool isRight, float x, float top, float width);
    bool storeAuxLinePosition(long i, bool isRight, bool bend, float* s, float* e, float* b);
    void calculateBounds();

    const zkUserSettings* mUserSettings;
    std::unique_ptr<zkLabelArray> mOuterLabels;
    std::unique_ptr<zkLabelArray> mInnerLabels;
    std::unique_ptr<zkLabel_OLD> mCenterLabel;
    std::unique_ptr<zkLabel_OLD> mOuterReferenceLabel;
    std::unique_ptr<zkLabel_OLD> mInnerReferenceLabel;
    // The centre label's format text as the script gave it: the label itself shows the
    // formatted total after each set-up.
    std::wstring mCenterLabelText;
    std::vector<std::wstring> mOuterLabelTexts;
    std::vector<std::wstring> mInnerLabelTexts;
    std::vector<short> mLabelFlags;
    std::vector<short> mIndexFlags;
    bool mUseRelativeLimits;
    bool mUseRelativeOuterLabelOffset;
    bool mUseRelativeInnerLabelOffset;
    float mOuterLabelOffset;
    float mInnerLabelOffset;
    float mCenterLabelHOffset;
    float mCenterLabelVOffset;
    std::unique_ptr<zkAuxiliaryLine2D> mAuxReferenceLine;
    float mAuxLineHLength;
    float mAuxLineExtLength;
    float mAuxLineLabelGap;
    float mAuxLineLabelOffset;
    short mAuxLineAlignment;
    bool mUseRelativeAuxLineHLength;
    bool mUseRelativeAuxLineExtLength;
    bool mUseRelativeAuxLineLabelGap;
    bool mUseRelativeAuxLineLabelOffset;
    std::vector<long> mAuxLineLabelIndices;
    std::vector<short> mAuxLineLabelLocations;
    std::vector<float> mAuxLineLabelHeights;
    std::vector<float> mAuxLineHStartPositions;
    std::vector<float> mAuxLineVStartPositions;
    std::vector<float> mAuxLineHEndPositions;
    std::vector<float> mAuxLineVEndPositions;
    // The side of every slice by its middle angle, shown or not: the walks of the column
    // placement step over the hidden slices of their side.
    std::vector<short> mSliceSides;
    float mBounds[4];
};

#endif
