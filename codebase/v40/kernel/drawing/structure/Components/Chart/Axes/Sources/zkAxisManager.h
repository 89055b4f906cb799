/*
 * Holds a chart's axes in two owning vectors, mInputAxes for what the script stated and mAxes for
 * what is drawn, and declares the steps that turn the first into the second. The set-up methods
 * come in families for Cartesian, polar, radar, spider and histogram charts, while the geometry
 * sits in fields common to them, such as mCenterPointDC, mStartAngle and mArcAngle. Inline getters
 * hand those fields out as they stand, so their answers mean something once the layout has filled
 * them. An error found in an axis is taken over into the manager's own zkErrorHolder_OLD base.
 */
#ifndef ZKAXISMANAGER_H
#define ZKAXISMANAGER_H

#include "zkErrorHolder_OLD.h"

#include <memory>
#include <string>
#include <vector>

// Forward declarations are enough here because these types appear only behind pointers, references
// and unique_ptr. A source file that creates, destroys or calls into one of them needs its full
// header; only the base class has to be complete at this point.
class zkAssign;
class zkAxisItem;
class zkAxisLabel;
class zkAxisScaling;
class zkAxisTickMarks;
class zkBaseChartDepthInfo;
class zkBaseChartParameters;
class zkLayerManager;
class zkLine2D_OLD;
class zkUserSettings;

// All axes of one chart. While the script runs, statements go to input axes (one for all
// axes, one per axis index named); the layout then creates the drawn axes as copies of
// them, sets them up, puts them into layers and answers the charts' questions about
// limits, angles, tick positions and mapped values.
class zkAxisManager : public zkErrorHolder_OLD
{
public:
    static constexpr wchar_t kClassName[] = L"zkAxisManager";

    // Both constructors take one pointer, so a bare nullptr is ambiguous between them and must be
    // cast to the type meant.
    explicit zkAxisManager(const zkUserSettings* settings);
    // Copying goes through a pointer, here or in set(), because the vectors of unique_ptr make
    // copying a manager by value fail to compile.
    explicit zkAxisManager(const zkAxisManager* source);
    // Must be defined where zkAxisItem is a complete type, since destroying the two vectors
    // deletes their items.
    ~zkAxisManager() override;

    // The pointer is kept raw and does not extend the object's life, so the depth info must
    // outlive its use through getDepthInfo() and by the axes.
    virtual void setDepthInfo(const zkBaseChartDepthInfo* d);
    virtual const zkBaseChartDepthInfo* getDepthInfo() const { return mDepthInfo; }
    virtual void setUpLayer(zkLayerManager* layers);
    virtual void reorderLayers(zkLayerManager* layers);
    virtual bool setDefaults();
    virtual void set(const zkAxisManager* source);
    virtual void assign(zkAssign* a);
    virtual void setScalingAxisIndices(const std::vector<long>& indices);
    virtual void setUpCartesianAxes(long n);
    virtual void setUpPolarAxes(long n);
    virtual void setUpSpiderAxes(long n);
    // The signature carries no axis count, so the vectors have to be filled to match the axes
    // already set up.
    virtual void setUpCartesianScalings(const float* plotRect, const std::vector<double>& minValues,
                                        const std::vector<double>& maxValues,
                                        const std::vector<short>& axisTypes,
                                        const std::vector<short>& hasDateComponents,
                                        const std::vector<short>& hasTimeComponents,
                                        bool isBarOrAreaDateTimeChart, short chartID);
    // The sign of arcAngle matters as well as its size, because goClockwise() reads the direction
    // from the stored arc.
    virtual void setUpPolarScalings(const float* plotRect, float startAngle, float arcAngle,
                                    float innerRadiusPercent, const std::vector<double>& minValues,
                                    const std::vector<double>& maxValues,
                                    const std::vector<short>& axisTypes,
                                    const std::vector<short>& hasDateComponents,
                                    const std::vector<short>& hasTimeComponents, short chartID);
    // Takes the same arguments as setUpPolarScalings; setUpRoundScalings has this list too, with a
    // leading flag that tells the two cases apart.
    virtual void setUpRadarScalings(const float* plotRect, float startAngle, float arcAngle,
                                    float innerRadiusPercent, const std::vector<double>& minValues,
                                    const std::vector<double>& maxValues,
                                    const std::vector<short>& axisTypes,
                                    const std::vector<short>& hasDateComponents,
                                    const std::vector<short>& hasTimeComponents, short chartID);
    virtual void setUpSpiderScalings(const float* plotRect, float startAngle, float arcAngle,
                                     float innerRadiusPercent,
                                     const std::vector<double>& minValues,
                                     const std::vector<double>& maxValues,
                                     const std::vector<short>& axisTypes,
                                     const std::vector<short>& hasDateComponents,
                                     const std::vector<short>& hasTimeComponents, short chartID);
    virtual void setUpHistogramScalings(const float* plotRect, const std::vector<double>& minValues,
                                        const std::vector<double>& maxValues,
                                        const std::vector<short>& axisTypes,
                                        const std::vector<short>& hasDateComponents,
                                        const std::vector<short>& hasTimeComponents,
                                        short chartID);
    virtual void setUpCartesianAxisLines(const float* plotRect);
    virtual void setUpPolarAxisLines(double centreValue);
    virtual void setUpCartesianTickMarks(const zkBaseChartParameters* params);
    // No plot rectangle or limits are passed, so the scalings must have been set up before the
    // tick marks.
    virtual void setUpPolarTickMarks(const std::vector<short>& axisTypes, double centreValue);
    virtual void setUpSpiderTickMarks(const std::vector<short>& axisTypes);
    // The default for doKeepRangeEnd is chosen by the static type at the call, so an override that
    // declares another default does not change calls made through zkAxisManager.
    virtual void setUpHistogramTickMarks(const zkBaseChartParameters* params,
                                         const std::vector<short>& axisTypes,
                                         const std::vector<double>& categories,
                                         const std::vector<long>& sortIndices, bool doCountData,
                                         bool doIncludeEnds, bool doMoveHigher,
                                         bool doKeepRangeEnd = false);
    virtual void setUpCartesianAxisLabels(const float* plotRect);
    virtual void setUpPolarAxisLabels();
    virtual void setUpRadarAxisLabels(bool doShiftIntervalValues, short gridShape);
    virtual void setUpSpiderAxisLabels();

    // The returned pointer is not an ownership transfer: axes belong to the manager's unique_ptr
    // entries, and a pointer kept past their deletion dangles.
    virtual zkAxisItem* getAxis(long p) const;
    virtual zkAxisItem* getXAxis() const;
    virtual zkAxisItem* getYAxis() const;
    virtual zkLine2D_OLD* getAxisLine(long p) const;
    virtual zkAxisLabel* getAxisLabel(long p) const;
    virtual zkAxisTickMarks* getMajorTickMarks(long p) const;
    virtual zkAxisTickMarks* getMinorTickMarks(long p) const;
    virtual zkAxisScaling* getXScaling() const;
    virtual zkAxisScaling* getYScaling() const;
    virtual zkAxisScaling* getScaling(long p) const;
    virtual zkAxisScaling* getHScaling(long p) const;
    virtual zkAxisScaling* getVScaling(long p) const;
    // Not const, unlike the other getters, which lets it renew the stored mBounds when
    // mDoRecalcBounds asks for it.
    virtual void getBounds(float* rect);
    virtual long getNumOfAxes() const { return static_cast<long>(mAxes.size()); }
    virtual short getCoordinateSystem() const { return mCoordinateSystem; }
    virtual void getCenterPointDC(float* point) const;
    // The user value under the centre point: the first horizontal scaling read linearly at the
    // centre's x. A scaling without length has its minimum everywhere.
    virtual double getCenterValue() const;
    virtual void getOvalRadiusDC(float* radii) const;
    // Returns the first stored radius without doubling it: with radii 120 and 80 this gives 120
    // and getOvalHeightDC() gives 80.
    virtual float getOvalWidthDC() const { return mOvalRadiusDC[0]; }
    virtual float getOvalHeightDC() const { return mOvalRadiusDC[1]; }
    virtual float getInnerRadiusPercent() const { return mInnerRadiusPercent; }
    virtual double getMinUC(long p) const;
    virtual double getMaxUC(long p) const;
    virtual float getMinDC(long p) const;
    virtual float getMaxDC(long p) const;
    virtual float getStartAngle() const { return mStartAngle; }
    virtual float getArcAngle() const { return mArcAngle; }
    virtual float getAxisAngle(long p) const;
    // The two getAxisAngle overloads belong together: a subclass that overrides just one hides the
    // other for calls made through the subclass type.
    virtual float getAxisAngle(long p, long q) const;
    virtual float getAxisMidAngle(long p, long q) const;
    virtual void getAxisStartPointDC(long p, float* point) const;
    virtual void getAxisEndPointDC(long p, float* point) const;
    virtual bool isWedge() const;
    virtual bool isDoughnut() const;
    // An arc of zero counts as clockwise: 270 and 0 give true, -90 gives false.
    virtual bool goClockwise() const { return mArcAngle >= 0.0f; }
    virtual long getNumOfMajorIntervals(long p) const;
    virtual long getNumOfMinorIntervals(long p) const;
    virtual long getNumOfMajorTickMarks(long p) const;
    virtual long getNumOfMinorTickMarks(long p) const;
    virtual long getNumOfRadialMinorIntervals(long p) const;
    virtual bool hasMajorTickMarks(long p) const;
    virtual bool hasMinorTickMarks(long p) const;
    // Here p picks the axis and k the mark on it, whereas the frame methods below take k alone.
    virtual void getMajorTickMarkDC(long p, long k, float* point) const;
    virtual void getMinorTickMarkDC(long p, long k, float* point) const;
    virtual void getMajorTickMarkFrameDC(long k, float* rect) const;
    virtual void getMinorTickMarkFrameDC(long k, float* rect) const;
    virtual float mapXValue(double v) const;
    virtual float mapYValue(double v) const;
    virtual void mapXValues(const std::vector<double>& values, std::vector<float>& out) const;
    virtual void mapYValues(const std::vector<double>& values, std::vector<float>& out) const;
    virtual void mapCartesianToPolarValue(double x, double y, float* point,
                                          double centreValue) const;
    virtual void mapPolarValue(double angle, double value, float* point,
                               double centreValue) const;
    // The first argument's type selects the overload: 2L means axis 2, while 2.0 means the angle
    // 2. A plain int converts equally well to both and does not compile, so pass a long or a
    // double.
    virtual void mapPolarValue(long p, double value, float* point, double centreValue) const;
    // Needs at least two axes: one axis gives false, two or more give true.
    virtual bool hasXYPlane() const { return mAxes.size() > 1; }
    virtual void dump(short level, const std::wstring& parentPath) const;

    void createAxes(long n);
    // The first n axes made straight as copies of their input axes; false (and nothing
    // changed) when an axis has no input axis or a copy fails.
    bool copyInputAxes(long n);
    void finishCartesianAxes();
    void createDefaultInputAxisItem();
    void attachInputAxisItem(long index);
    zkAxisItem* getInputAxis(long index) const;
    bool hasInputAxis(long index) const;
    // Counts entries of the vector, and an empty unique_ptr would count too; ask hasInputAxis()
    // whether a given index really has an input axis.
    long getNumOfInputAxes() const { return static_cast<long>(mInputAxes.size()); }
    // Returns a reference to the member, not a copy, so it follows later changes to the list and
    // must not outlive the manager.
    const std::vector<long>& getScalingAxisIndices() const { return mScalingAxisIndices; }
    void deleteAxes();
    void deleteInputAxes();
    // Takes no arguments and so depends on members; the start angle, the arc and the axes must be
    // in place first.
    void setUpAxisAngles();
    void setUpOvalParameters(const float* plotRect, float startAngle, float arcAngle,
                             float innerRadiusPercent);
    // These checks are not const because an axis's error can be taken over into the manager while
    // checking.
    bool isAxisError(long p);
    bool isInputAxisError(long p);
    bool isXAxisError();
    bool isYAxisError();

private:
    void setUpRoundScalings(bool radar, const float* plotRect, float startAngle, float arcAngle,
                            float innerRadiusPercent, const std::vector<double>& minValues,
                            const std::vector<double>& maxValues,
                            const std::vector<short>& axisTypes,
                            const std::vector<short>& hasDateComponents,
                            const std::vector<short>& hasTimeComponents, short chartID);
    // Has the argument list of setUpCartesianScalings plus oneIntervalPerCategory, so a caller
    // without the date-time bar or area case must still pass a value for that flag.
    void setUpTwoScalings(const float* plotRect, const std::vector<double>& minValues,
                          const std::vector<double>& maxValues,
                          const std::vector<short>& axisTypes,
                          const std::vector<short>& hasDateComponents,
                          const std::vector<short>& hasTimeComponents,
                          bool oneIntervalPerCategory, bool isBarOrAreaDateTimeChart,
                          short chartID);
    // One body for major and minor marks, with the flag standing for the difference between the
    // two public frame methods.
    void getTickMarkFrameDC(bool major, long k, float* rect) const;
    // Gives a new axis its number (p + 1) and the chart's depth.
    void numberAxis(zkAxisItem& axis, long p) const;
    // Axis p takes over the input axis, then its number and the depth; false (the error
    // taken over) when it is then in error.
    bool setUpAxisFrom(long p, const zkAxisItem* input);
    // n axes with defaults, each then set from its own input axis; false at the first error.
    bool setUpAxesFromInputs(long n);
    // operation(axis, p) on every axis until one reports an error, which is taken over;
    // false then.
    template <class Operation>
    bool forEachAxis(Operation operation);
    // The item is const and stays unchanged; the error is recorded in this manager.
    bool takeErrorOf(const zkAxisItem* item);
    void outOfMemory(const wchar_t* operation);

    // None of the plain members from here on has an initializer, so each constructor has to set
    // them or they hold indeterminate values.
    const zkUserSettings* mUserSettings;
    const zkBaseChartDepthInfo* mDepthInfo;
    bool mIsHorizontal;
    short mCoordinateSystem;
    float mCenterPointDC[2];
    float mOvalRadiusDC[2];
    float mInnerRadiusPercent;
    float mStartAngle;
    // Signed: the sign gives the direction in which the axes run round the centre.
    float mArcAngle;
    // Sole owner of the drawn axes. Positions count from 0 while the axis's own number is one
    // higher, so mAxes[0] is axis number 1.
    std::vector<std::unique_ptr<zkAxisItem>> mAxes;
    // Kept apart from mAxes because the drawn axes are copies: layout can change those without
    // altering what the script stated.
    std::vector<std::unique_ptr<zkAxisItem>> mInputAxes;
    std::vector<long> mScalingAxisIndices;
    // Guards the cached mBounds; code that changes the extent of the axes has to set it, or
    // getBounds() can answer with an old rectangle.
    bool mDoRecalcBounds;
    float mBounds[4];
};

#endif
