/*
 * Declares the parameter set of a chart, with virtual accessors so that a derived chart kind can
 * replace single answers or rules. The state is private, so derived classes also go through the
 * getters and setters and keep the derived fields consistent.
 */
#ifndef ZKBASECHARTPARAMETERS_H
#define ZKBASECHARTPARAMETERS_H

#include <string>

// A forward declaration is enough, as only a pointer to it appears here.
class zkAssign;

// What kind of chart this is and how its data are read and laid out. The chart kind
// fills most of it; the chart statement sets the seven appearance flags.
class zkBaseChartParameters {
public:
    static constexpr wchar_t kClassName[] = L"zkBaseChartParameters";
    // Sizes the flag array and bounds the loop over it, so it must equal the number of Flag
    // entries.
    static constexpr short kNumOfAppearanceFlags = 7;

    zkBaseChartParameters();
    // Virtual, so deleting a derived object through a base pointer runs its own destructor.
    virtual ~zkBaseChartParameters();

    virtual void setDefaults();
    virtual short getChartID() const;
    virtual short getCoordinateSystem() const;
    virtual long getNumOfDimensions() const;
    virtual long getNumOfIntervalAxes() const;
    virtual long getMinNumOfDataSeries() const;
    virtual long getNumOfSubValues() const;
    virtual bool getDoShiftIntervalValues() const;
    virtual bool getDoShowOneSeriesPerInterval() const;
    virtual float getStartAngle() const;
    virtual float getArcAngle() const;
    virtual float getInnerRadiusPercent() const;
    virtual bool getIsWedge() const;
    virtual bool getGoClockwise() const;
    virtual bool getIsDoughnut() const;
    virtual bool getHasReferenceValue() const;
    virtual double getReferenceValue() const;
    virtual bool getDoSplitStackedValues() const;
    virtual void setChartID(short id);
    virtual void setCoordinateSystem(short system);
    virtual void setNumOfDimensions(long n);
    virtual void setNumOfIntervalAxes(long n);
    virtual void setMinNumOfDataSeries(long n);
    virtual void setNumOfSubValues(long n);
    virtual void setDoShiftIntervalValues(bool flag);
    virtual void setDoShowOneSeriesPerInterval(bool flag);
    virtual void setStartAngle(float degrees);
    virtual void setArcAngle(float degrees);
    virtual void setInnerRadiusPercent(float percent);
    virtual void setHasReferenceValue(bool flag);
    virtual void setReferenceValue(double value);
    virtual void setDoSplitStackedValues(bool flag);
    // Consumes one argument of the statement and moves the argument offset past it.
    virtual void assignAppearance(zkAssign* a);
    virtual void filterAppearance(const bool* mask);
    virtual bool getHasShadow() const;
    virtual bool getHasLabel() const;
    virtual bool getHasSymbol() const;
    virtual bool getIsHorizontal() const;
    virtual bool getIsStacked() const;
    virtual bool getIsProportional() const;
    virtual bool getIsOval() const;
    virtual void setHasShadow(bool flag);
    virtual void setHasLabel(bool flag);
    virtual void setHasSymbol(bool flag);
    virtual void setIsHorizontal(bool flag);
    virtual void setIsStacked(bool flag);
    virtual void setIsProportional(bool flag);
    virtual void setIsOval(bool flag);
    virtual void dump(short level, const std::wstring& parentPath) const;

private:
    // These are indexes into mAppearanceFlags and fix which part of the statement's number each
    // flag comes from. Inserting or reordering entries changes how existing statements are read.
    enum Flag { kShadow, kLabel, kSymbol, kHorizontal, kStacked, kProportional, kOval };

    short mChartID;
    short mCoordinateSystem;
    long mNumOfDimensions;
    long mNumOfIntervalAxes;
    long mMinNumOfDataSeries;
    long mNumOfSubValues;
    bool mDoShiftIntervalValues;
    bool mDoShowOneSeriesPerInterval;
    // Degrees, less than a full turn in size after setStartAngle.
    float mStartAngle;
    // Signed degrees; the sign gives the direction.
    float mArcAngle;
    // Kept within 0 to 100 by its setter; 0 means no hole.
    float mInnerRadiusPercent;
    // Derived from mArcAngle in setArcAngle and has no setter of its own.
    bool mIsWedge;
    bool mHasReferenceValue;
    // Counts only while mHasReferenceValue is set and it lies above the negative number limit.
    double mReferenceValue;
    bool mDoSplitStackedValues;
    bool mAppearanceFlags[kNumOfAppearanceFlags];
};

#endif
