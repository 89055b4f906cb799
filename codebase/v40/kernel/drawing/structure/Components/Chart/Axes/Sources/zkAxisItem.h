/*
 * Declares a chart axis that holds its line, label, two tick mark sets and three scalings as
 * separately allocated parts, each of which may be absent. The public set-up methods come in
 * cartesian and circular families. They receive the plot geometry and value range from the caller,
 * and the horizontal/vertical and polar-type entry points have private counterparts with matching
 * parameter lists. Drawing code hands in a layer manager or asks for tick positions, mapped points
 * and the bounding rectangle. The position, type and angle settings are plain values that the
 * inline setters store without touching parts that already exist.
 */
#ifndef ZKAXISITEM_H
#define ZKAXISITEM_H

#include "zkErrorHolder_OLD.h"

#include <memory>
#include <string>
#include <vector>

// Forward declarations are enough here because the header uses these types only through pointers,
// references and unique_ptr. Code that dereferences a part returned by a getter must include that
// part's own header.
class zkAssign;
class zkAxisLabel;
class zkAxisScaling;
class zkAxisTickMarks;
class zkBaseChartDepthInfo;
class zkBaseChartParameters;
class zkLayer_OLD;
class zkLayerManager;
class zkLine2D_OLD;
class zkUserSettings;

// One axis of a chart: its scaling (and, for polar layouts, a horizontal and a vertical
// scaling), the axis line, the major and minor tick marks with their labels and the title.
class zkAxisItem : public zkErrorHolder_OLD
{
public:
    static constexpr wchar_t kClassName[] = L"zkAxisItem";
    // Three distinct values, 0, 1 and 2, kept as short like the fields and setters of this class.
    static constexpr short kNone = 0;
    static constexpr short kBack = 1;
    static constexpr short kFront = 2;
    // Has the same numeric value as kBack, 1, but is declared independently, so changing one does
    // not move the other.
    static constexpr short kDefaultAxisLocation = 1;
    static constexpr bool kDefaultDoRelocateAxis = false;
    static constexpr short kDefaultMirrorConstant = 0;
    static constexpr long kMaxNumOfNumberIntervals = 24;
    static constexpr long kMaxNumOfDateTimeIntervals = 24;
    // Unlike the constants above, these two get their values in a source file, so they cannot be
    // used in constant expressions by code that sees just this header.
    static const long kDefaultAxisIndex;
    static const short kDefaultAxisType;

    // Both constructors take one pointer, so a bare nullptr argument is ambiguous and does not
    // compile; it needs a typed pointer.
    explicit zkAxisItem(const zkUserSettings* settings);
    // Copying goes through a pointer because the unique_ptr members delete the implicit copy
    // constructor and copy assignment.
    explicit zkAxisItem(const zkAxisItem* source);
    // Must be defined where the part types are complete, since destroying a unique_ptr to a merely
    // forward-declared class does not compile. Defaulting it here in the header would break that.
    ~zkAxisItem() override;

    // Stores the pointer without copying the object or releasing the previous one, so the caller
    // keeps ownership and must keep the object alive while this item may use it.
    virtual void setDepthInfo(const zkBaseChartDepthInfo* d) { mDepthInfo = d; }
    virtual const zkBaseChartDepthInfo* getDepthInfo() const { return mDepthInfo; }
    virtual void setUpLayer(zkLayerManager* layers);
    virtual void setDefaults();
    virtual void set(const zkAxisItem* source);
    virtual void assign(zkAssign* a);
    // The float pointers in the set-up methods carry no length, so the caller must pass arrays as
    // long as the implementation reads. The parameter list equals that of setUpVScaling, and
    // setUpCartesianScaling takes the same values plus a direction flag.
    virtual void setUpHScaling(const float* plotRect, double minValue, double maxValue,
                               bool oneIntervalPerCategory, bool isBarOrAreaDateTimeChart,
                               bool hasDateComponents, bool hasTimeComponents, short chartID);
    virtual void setUpVScaling(const float* plotRect, double minValue, double maxValue,
                               bool oneIntervalPerCategory, bool isBarOrAreaDateTimeChart,
                               bool hasDateComponents, bool hasTimeComponents, short chartID);
    virtual void setUpPolarScaling(const float* centre, const float* radii,
                                   double innerRadiusPercent, double minValue, double maxValue,
                                   bool hasDateComponents, bool hasTimeComponents, short chartID);
    virtual void setUpRadarScaling(const float* centre, const float* radii,
                                   double innerRadiusPercent, double minValue, double maxValue,
                                   bool hasDateComponents, bool hasTimeComponents, short chartID);
    // Differs from the polar and radar versions in having no inner radius percentage.
    virtual void setUpSpiderScaling(const float* centre, const float* radii, double minValue,
                                    double maxValue, bool hasDateComponents,
                                    bool hasTimeComponents, short chartID);
    virtual bool setScaling(const zkAxisScaling* source);
    virtual void setHScaling(const zkAxisScaling* source);
    virtual void setVScaling(const zkAxisScaling* source);
    virtual void setAxisLine(const zkLine2D_OLD* source);
    virtual void setAxisLabel(const zkAxisLabel* source);
    virtual void setMajorTickMarks(const zkAxisTickMarks* source);
    virtual void setMinorTickMarks(const zkAxisTickMarks* source);
    virtual void setUpCartesianAxisLine(const float* plotRect);
    virtual void setUpPolarAxisLine(double centreValue);
    virtual void setUpCartesianTickMarks(const zkBaseChartParameters* params,
                                         const zkBaseChartDepthInfo* depthInfo);
    virtual void setUpPolarTickMarks(const float* centre, double value);
    // The default for doKeepRangeEnd is chosen by the static type of the call, so an override that
    // declares another default would behave differently when called through a base pointer.
    virtual void setUpHistogramTickMarks(const zkBaseChartParameters* params,
                                         const zkBaseChartDepthInfo* depthInfo,
                                         const std::vector<double>& categories,
                                         const std::vector<long>& sortIndices, bool doCountData,
                                         bool doIncludeEnds, bool doMoveHigher,
                                         bool doKeepRangeEnd = false);
    virtual void setUpCartesianAxisLabel(const float* plotRect);
    virtual void setUpPolarAxisLabel(const float* centre, const float* radii, float firstAngle,
                                     bool goClockwise);
    virtual void setUpRadarAxisLabel(const float* centre, const float* radii, float angleOffset);
    virtual void setUpSpiderAxisLabel(const float* centre, const float* radii);
    // The mapping methods are const and return their result through point, which the caller
    // allocates.
    virtual void mapCartesianToPolarValue(double x, double y, float* point,
                                          double centreValue) const;
    virtual void mapPolarValue(double value, double angle, float* point,
                               double centreValue) const;
    virtual void mapPolarValue(double value, float* point, double centreValue) const;
    // Not const, unlike the other getters, in keeping with the stored rectangle and its
    // recalculation flag at the end of the class.
    virtual void getBounds(float* rect);

    virtual long getAxisIndex() const { return mAxisIndex; }
    virtual short getAxisType() const { return mAxisType; }
    virtual short getAxisLocation() const { return mAxisLocation; }
    virtual bool getDoRelocateAxis() const { return mDoRelocateAxis; }
    // No field of this class stores this setting, so it cannot be a plain read like its
    // neighbours.
    virtual bool getDoReverseScaling() const;
    virtual short getMirrorConstant() const { return mMirrorConstant; }
    virtual float getAngle() const { return mPhi; }
    virtual long getNumOfRadialMinorIntervals() const { return mNumOfRadialMinorIntervals; }
    virtual float getAxisWidth() const;
    virtual void getMajorTickMarkDC(long index, float* point) const;
    virtual void getMinorTickMarkDC(long index, float* point) const;
    // The part getters return null when the part is absent. The pointer stays owned by the item
    // and dangles once that part is replaced or deleted. Although the getter is const, the part it
    // returns can be modified.
    virtual zkLine2D_OLD* getAxisLine() const { return mAxisLine.get(); }
    virtual zkAxisLabel* getAxisLabel() const { return mAxisLabel.get(); }
    virtual zkAxisTickMarks* getMajorTickMarks() const { return mMajorTickMarks.get(); }
    virtual zkAxisTickMarks* getMinorTickMarks() const { return mMinorTickMarks.get(); }
    // There is no has-method for the scalings, so callers test the returned pointer for null.
    virtual zkAxisScaling* getScaling() const { return mScaling.get(); }
    virtual zkAxisScaling* getHScaling() const { return mHScaling.get(); }
    virtual zkAxisScaling* getVScaling() const { return mVScaling.get(); }
    virtual bool hasAxisLine() const;
    virtual bool hasAxisLabel() const { return mAxisLabel != nullptr; }
    virtual bool hasMajorTickMarks() const { return mMajorTickMarks != nullptr; }
    virtual bool hasMinorTickMarks() const { return mMinorTickMarks != nullptr; }
    // These setters accept what they are given without a range check, and they leave
    // mDoRecalcBounds and existing parts as they are.
    virtual void setAxisIndex(long v) { mAxisIndex = v; }
    virtual void setAxisType(short v) { mAxisType = v; }
    virtual void setAxisLocation(short v) { mAxisLocation = v; }
    virtual void setDoRelocateAxis(bool b) { mDoRelocateAxis = b; }
    virtual void setMirrorConstant(short v) { mMirrorConstant = v; }
    virtual void setAngle(float v) { mPhi = v; }
    virtual void setNumOfRadialMinorIntervals(long v) { mNumOfRadialMinorIntervals = v; }
    virtual void deleteAxisLabel();
    virtual void dump(short level, const std::wstring& parentPath) const;

    long calculateMaxNumOfIntervals(double minValue, double maxValue, float length) const;
    void createAxisLine();
    void createAxisLine(const zkLine2D_OLD* source);
    void createAxisLabel();
    void createAxisLabel(const zkAxisLabel* source);
    void createMajorTickMarks();
    void createMajorTickMarks(const zkAxisTickMarks* source);
    void createMinorTickMarks();
    void createMinorTickMarks(const zkAxisTickMarks* source);
    void createScaling();
    void createScaling(const zkAxisScaling* source);
    void createHScaling();
    void createVScaling();

private:
    // The horizontal flag selects the direction, which lets one routine serve both the H and V
    // set-up.
    void setUpCartesianScaling(const float* plotRect, bool horizontal, double minValue,
                               double maxValue, bool oneIntervalPerCategory,
                               bool isBarOrAreaDateTimeChart, bool hasDateComponents,
                               bool hasTimeComponents, short chartID);
    // Takes the operation name as an argument because several public set-ups can share it and an
    // error must still name the right one.
    void setUpOvalScaling(const wchar_t* operation, const float* centre, const float* radii,
                          double innerRadiusPercent, double minValue, double maxValue,
                          bool hasDateComponents, bool hasTimeComponents, short chartID);
    short dateTimeLabelOption(short baseUnit, short chartID) const;
    // Receives the owning pointer by reference, so the same code can work on the major or the
    // minor set and can also fill or replace it.
    void setUpTickMarkSet(std::unique_ptr<zkAxisTickMarks>& marks, short labelOption, bool labelFlag,
                          const zkBaseChartDepthInfo* depthInfo);
    // The create argument is a member function without parameters. Passing an overloaded name such
    // as createAxisLine works because this type picks the version that takes no source.
    template <class Part>
    void passOn(std::unique_ptr<Part>& part, void (zkAxisItem::*create)(), zkAssign* a);
    void addAxisLine(zkLayer_OLD& layer);
    template <class Part>
    bool takeErrorOf(const Part* part);
    // A part and its copy; a failed allocation records 5000 as number 1 or 2 of the operation.
    template <class Part, class... Args>
    void createPart(std::unique_ptr<Part>& part, const wchar_t* operation, Args&&... args);
    template <class Part>
    void copyPart(std::unique_ptr<Part>& part, const wchar_t* operation, const Part* source);
    void outOfMemory(const wchar_t* operation, int number);
    void calculateBounds();

    const zkUserSettings* mUserSettings;
    const zkBaseChartDepthInfo* mDepthInfo;
    long mAxisIndex;
    short mAxisType;
    bool mDoRelocateAxis;
    short mAxisLocation;
    short mMirrorConstant;
    float mPhi;
    long mNumOfRadialMinorIntervals;
    // Null means the axis has no such part. Members are destroyed in reverse order, so the
    // scalings go before the tick marks, label and line; no part's destructor may rely on a
    // scaling still existing.
    std::unique_ptr<zkLine2D_OLD> mAxisLine;
    std::unique_ptr<zkAxisLabel> mAxisLabel;
    std::unique_ptr<zkAxisTickMarks> mMajorTickMarks;
    std::unique_ptr<zkAxisTickMarks> mMinorTickMarks;
    std::unique_ptr<zkAxisScaling> mScaling;
    std::unique_ptr<zkAxisScaling> mHScaling;
    std::unique_ptr<zkAxisScaling> mVScaling;
    // Goes with mBounds: code that changes the geometry has to set this flag, or a rectangle
    // computed earlier may be returned.
    bool mDoRecalcBounds;
    float mBounds[4];
};

#endif
