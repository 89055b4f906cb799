#ifndef ZKERRORBARS_H
#define ZKERRORBARS_H

#include "zkSeriesOverlayItem.h"

#include <memory>
#include <string>
#include <vector>

class zkAssign;
class zkAxisManager;
class zkDataManager;
class zkGObject_OLD;
class zkLayerManager;
class zkLayer_OLD;
class zkLine2D_OLD;
class zkPath2D_OLD;
class zkUserSettings;

// The error bars of one data series, or of every series while its series index is 0 (the
// manager then hands it one series after the other). Per data item it can draw a bar in each of
// the four directions +X, -X, +Y, -Y, each with an optional cap, and an error area around the
// item. A fresh item draws nothing: a statement gives a direction its kind of error value.
class zkErrorBars : public zkSeriesOverlayItem {
public:
    static constexpr wchar_t kClassName[] = L"zkErrorBars";

    // Directions; direction / 2 is the data dimension (0 X values, 1 Y values).
    static constexpr short kPlusXError = 0;
    static constexpr short kMinusXError = 1;
    static constexpr short kPlusYError = 2;
    static constexpr short kMinusYError = 3;
    static constexpr short kNumOfDirections = 4;

    // Error areas.
    static constexpr short kNoneShape2D = 0;
    static constexpr short kRectShape2D = 1;
    static constexpr short kOvalShape2D = 2;

    // Kinds of error value.
    static constexpr short kNone = 0;
    static constexpr short kStandardError = 1;
    static constexpr short kStandardDeviation = 2;
    static constexpr short kPercentValue = 3;
    static constexpr short kConstantValue = 4;
    static constexpr short kUserDefinedValues = 5;

    // Directions of the "ErrorBars" statement; none switches them off.
    static constexpr short kNoDirection = 0;
    static constexpr short kPlus = 1;
    static constexpr short kMinus = 2;
    static constexpr short kBoth = 3;

    // The quadrants of an error area.
    static constexpr short kNoQuadrant = 0;
    static constexpr short kTopRight = 1;
    static constexpr short kTopLeft = 2;
    static constexpr short kBottomLeft = 3;
    static constexpr short kBottomRight = 4;
    static constexpr short kTopHalf = 5;
    static constexpr short kLeftHalf = 6;
    static constexpr short kBottomHalf = 7;
    static constexpr short kRightHalf = 8;
    static constexpr short kFull = 9;

    static constexpr short kDefaultErrorDirection = kBoth;
    static constexpr short kDefaultErrorType = kStandardError;
    static constexpr short kDefaultShape2D = kOvalShape2D;
    static constexpr bool kDefaultShowCapsOnly = false;
    static constexpr double kDefaultStdDevFactor = 1.0;
    static constexpr double kDefaultPercentFactor = 5.0;
    static constexpr double kDefaultConstantFactor = 1.0;
    static constexpr float kDefaultCapLengthDC = 5.0f;
    static constexpr float kDefaultLineWidth = 1.0f;
    static constexpr float kDefaultBorderWidth = 1.0f;
    static constexpr short kDefaultLineColor[4] = {0, 0, 0, 255};
    static constexpr short kDefaultBorderColor[4] = {0, 0, 0, 255};
    static constexpr short kDefaultFillColor[4] = {136, 136, 136, 255};
    static const short kDefaultAxisIndex;
    static const long kDefaultSeriesIndex;
    static const short kDefaultLinePattern;
    static const short kDefaultBorderPattern;
    static const short kDefaultFillPattern;
    // The control-point factor of a quarter ellipse.
    static constexpr double kQuarterEllipseFactor = 0.5522850155830383;

    // Throws when the item cannot be made.
    zkErrorBars(const zkUserSettings* settings, long seriesIndex);
    explicit zkErrorBars(const zkErrorBars* other);
    zkErrorBars(const zkErrorBars&) = delete;
    zkErrorBars& operator=(const zkErrorBars&) = delete;
    ~zkErrorBars() override;

    virtual void setUp(const zkDataManager* dataManager, const zkAxisManager* axisManager);
    // offsets: empty, or per data item a device shift along x (vertical charts) or y
    // (horizontal charts).
    virtual void setUpLayer(zkLayerManager* layerManager, bool isHorizontal,
                            const std::vector<float>& offsets);
    void setDefaults() override;
    virtual void set(const zkErrorBars* other);
    virtual void assign(zkAssign* statement);
    virtual long getSeriesIndex() const;
    virtual short getShape2D() const;
    // Directions outside 0 to 3 answer 0 and change nothing.
    virtual short getErrorType(short direction) const;
    virtual double getStdDevFactor(short direction) const;
    virtual double getPercentFactor(short direction) const;
    virtual double getConstantFactor(short direction) const;
    virtual bool getShowCapsOnly(short direction) const;
    virtual float getCapsLengthDC(short direction) const;
    virtual double getUserDefinedValue(long item, short direction) const;
    virtual void getXLimits(double* limits);
    virtual void getYLimits(double* limits);
    virtual void setSeriesIndex(long seriesIndex);
    virtual void setShape2D(short shape);
    virtual void setErrorType(short direction, short type);
    virtual void setStdDevFactor(short direction, double factor);
    virtual void setPercentFactor(short direction, double factor);
    virtual void setConstantFactor(short direction, double factor);
    virtual void setShowCapsOnly(short direction, bool flag);
    virtual void setCapsLengthDC(short direction, float length);
    virtual void dump(short level, const std::wstring& parentPath) const;

    void assignErrorBars(zkAssign* statement);
    void assignErrorBarData(zkAssign* statement);
    void assignErrorBarStyle(zkAssign* statement);
    void assignErrorBarStyle2D(zkAssign* statement);
    double getErrorValue(long item, short direction);
    void setUpErrorValues(long item, double* values);
    void createUserDefinedValues(short direction, const std::vector<double>& values);
    void deleteUserDefinedValues();

    void setUpXErrorBar(zkLayer_OLD& layer, long item, const double* point, const float* offset);
    void setUpYErrorBar(zkLayer_OLD& layer, long item, const double* point, const float* offset);
    void setUpErrorShape2D(zkLayer_OLD& layer, long item, const double* point,
                           const float* offset);
    void setUpTopRight2D(const double* errors, double cx, double cy, float dx, float dy,
                         bool continues);
    void setUpTopLeft2D(const double* errors, double cx, double cy, float dx, float dy,
                        bool continues);
    void setUpBottomLeft2D(const double* errors, double cx, double cy, float dx, float dy,
                           bool continues);
    void setUpBottomRight2D(const double* errors, double cx, double cy, float dx, float dy,
                            bool continues);
    short determineShapeType(const double* errors) const;
    void createXErrorBar();
    void createYErrorBar();
    void createErrorShape2D();
    void createXErrorBar(const zkLine2D_OLD* other);
    void createYErrorBar(const zkLine2D_OLD* other);
    void createErrorShape2D(const zkPath2D_OLD* other);
    void deleteXErrorBar();
    void deleteYErrorBar();
    void deleteErrorShape2D();

    const zkLine2D_OLD* getXErrorBar() const { return mXErrorBar.get(); }
    const zkLine2D_OLD* getYErrorBar() const { return mYErrorBar.get(); }
    const zkPath2D_OLD* getErrorShape2D() const { return mErrorShape2D.get(); }

private:
    static bool isDirection(short direction);
    // The statistics of the series' values along one device dimension (0 without data): the
    // data dimension drawn along it, which a horizontal chart exchanges.
    double getMean(short dimension) const;
    double getStatistic(short dimension, bool standardError) const;
    long getDataDimension(short dimension) const;
    void assignTemplate(std::unique_ptr<zkLine2D_OLD>& line, bool isX, zkAssign* statement);
    void setStyle(short positive, bool firstFlag, bool secondFlag, float firstLength,
                  float secondLength);
    // One bar along the dimension (0 X, 1 Y) with its caps.
    void setUpErrorBar(zkLayer_OLD& layer, long item, const double* point, const float* offset,
                       short dimension);
    // Where one side of a bar ends; false when nothing is drawn on that side.
    bool setUpBarEnd(zkLayer_OLD& layer, long item, const double* center, const float* offset,
                     short direction, float* end);
    bool usesStandardDeviation(short dimension) const;
    // The errors of the positive direction and the one after it widen {minimum, maximum}.
    void widenLimits(double* limits, short positive);
    void map(double u, double v, float dx, float dy, float* out) const;
    // One quarter from start through the corner (rectangle) or control points (oval) to end.
    void addQuarter(const double* start, const double* corner, const double* c1,
                    const double* c2, const double* end, float dx, float dy, bool continues);
    bool addObject(zkLayer_OLD& layer, const zkLine2D_OLD& line);
    void createLineTemplate(std::unique_ptr<zkLine2D_OLD>& line, const wchar_t* location);
    // The quarter sector of a single quadrant, without its way back to the centre.
    void setUpSector(short quadrant, const double* errors, double cx, double cy, float dx,
                     float dy);
    void recordOutOfMemory(const wchar_t* operation);

    std::wstring mClassName;
    std::unique_ptr<zkLine2D_OLD> mXErrorBar;
    std::unique_ptr<zkLine2D_OLD> mYErrorBar;
    std::unique_ptr<zkPath2D_OLD> mErrorShape2D;
    long mSeriesIndex;
    short mShape2D;
    short mErrorType[kNumOfDirections];
    double mStdDevFactor[kNumOfDirections];
    double mPercentFactor[kNumOfDirections];
    double mConstantFactor[kNumOfDirections];
    bool mShowCapsOnly[kNumOfDirections];
    float mCapLengthDC[kNumOfDirections];
    std::vector<double> mUserDefinedValues[kNumOfDirections];
    // X minimum, X maximum, Y minimum, Y maximum of the axes.
    double mScalingLimits[4];
    float mHalfCapLengths[kNumOfDirections];
    // While a horizontal chart's layer is built: its points are exchanged, so the X bars run
    // along the values and the Y bars along the positions.
    bool mExchangeDimensions = false;
};

#endif
