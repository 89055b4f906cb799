/*
 * Holds the state and the interface for mapping one chart axis from data values to device
 * positions, and for choosing the values that carry ticks and labels. The kind of scaling, the
 * limits and the interval counts go in through statements or plain setters; setUp then fills the
 * lists of major and minor values that the label code reads by index. Number and date scalings
 * share these members, and the scaling base tells which of the two applies. The setters only
 * store, so results derived from limits or device range, such as the factor, change only when the
 * calculating methods run.
 */
#ifndef ZKAXISSCALING_H
#define ZKAXISSCALING_H

#include "zkErrorHolder_OLD.h"

#include <string>
#include <vector>

// Only pointers and references to these classes appear below, so the forward declarations are
// enough and the header stays free of their includes.
class zkAssign;
class zkDateTime_OLD;
class zkUserSettings;

// The scaling of one axis: its kind, its limits in user coordinates (from the script or
// found from the data), the device range it occupies, the major and minor values and the
// factor that maps one range onto the other. Date units are negative so that one short
// tells number scalings (positive) from date scalings.
//
// Every setUp starts again from the values of the last "Scaling" statement (the orig
// members), so one scaling can be set up any number of times for other layouts.
class zkAxisScaling : public zkErrorHolder_OLD
{
public:
    static constexpr wchar_t kClassName[] = L"zkAxisScaling";

    // The values mType can name. The is...Scaling() queries further down each compare with exactly
    // one of them, so at most one of those queries is true at a time.
    static constexpr short kLinear = 1;
    static constexpr short kPercent = 2;
    static constexpr short kLogarithmic = 3;
    static constexpr short kExponential = 4;
    static constexpr short kPower = 5;
    static constexpr short kProbability = 6;

    // Tells which of the two value lists a set of tick labels follows. The label code tests for
    // kMinor alone, so an order with another value is handled there as major.
    static constexpr short kMajor = 1;
    static constexpr short kMinor = 2;

    static constexpr short kDefaultType = kLinear;
    static constexpr bool kDefaultDoReverseScaling = false;
    static constexpr bool kDefaultUseIntegersOnly = false;
    static constexpr bool kDefaultDoSuppressZeroLabel = false;
    static constexpr bool kDefaultUseEquidistantLogScaling = false;

    // Has to match the number of entries in kScales: a raw pointer to the factors carries no
    // length, so the search methods take the count as a separate argument.
    static constexpr short kNumOfScales = 3;
    static constexpr double kScales[kNumOfScales] = {1.0, 2.0, 5.0};
    // Eight lists of percentages one after the other: list k has 2k + 1 values from k*k - 1.
    static const double kProbabilityScalings[80];

    // Zero lies between the positive number base and the negative date units, so it belongs to
    // neither group and can mark a base that is not set yet.
    static constexpr short kUndefined = 0;
    static constexpr short kNumberDecimal = 1;
    static constexpr short kDateTimeDecimal = -1;
    // From here the units run from coarse to fine as the numbers fall, so an ordinary comparison
    // orders them: kHour (-7) < kDay (-6) means finer than a day. The tick labels rely on this
    // when they test for units below kDay, so a new unit has to be slotted in at its place in that
    // order.
    static constexpr short kYear = -2;
    static constexpr short kQuarter = -3;
    static constexpr short kMonth = -4;
    static constexpr short kWeek = -5;
    static constexpr short kDay = -6;
    static constexpr short kHour = -7;
    static constexpr short kMinute30 = -8;
    static constexpr short kMinute20 = -9;
    static constexpr short kMinute15 = -10;
    static constexpr short kMinute10 = -11;
    static constexpr short kMinute5 = -12;
    static constexpr short kMinute = -13;
    static constexpr short kSecond30 = -14;
    static constexpr short kSecond20 = -15;
    static constexpr short kSecond15 = -16;
    static constexpr short kSecond10 = -17;
    static constexpr short kSecond5 = -18;
    static constexpr short kSecond = -19;

    static constexpr double kDefaultBase = 10.0;
    static constexpr double kDefaultPower = 2.0;
    // Upper bounds for the interval counts, while the two constants after them are the default
    // counts themselves.
    static constexpr long kDefaultMaxNumMajorOfIntervals = 12;
    static constexpr long kDefaultMaxNumMinorOfIntervals = 1000;
    static constexpr long kDefaultNumOfMajorIntervals = 4;
    static constexpr long kDefaultNumOfMinorIntervals = 1;
    // The most major intervals a scaling has: what a script may ask for, what a date scaling
    // may make and what one interval per power of a logarithmic base may make. A base near 1
    // would otherwise make millions of them (a base of 1.0001 over 1 to 1e99), each with its
    // ticks, labels and minor values.
    static constexpr long kMostMajorIntervals = 1000;

    explicit zkAxisScaling(const zkUserSettings* settings);
    explicit zkAxisScaling(const zkAxisScaling* source);
    // Copying goes through the constructor that takes a pointer or through set(), so a scaling
    // with its value lists can't be passed by value by accident.
    zkAxisScaling(const zkAxisScaling&) = delete;
    zkAxisScaling& operator=(const zkAxisScaling&) = delete;
    ~zkAxisScaling() override;

    // True when the scaling is in error afterwards.
    virtual bool setUp(short chartID, short dataType);
    virtual void setDefaults();
    virtual void set(const zkAxisScaling* source);
    virtual void assign(zkAssign* a);
    virtual void assignOptions(zkAssign* a);

    virtual float mapValue(double x) const;
    // Writes out[i] for every value of in; out is resized to in's size first.
    virtual void mapValues(const std::vector<double>& in, std::vector<float>& out) const;
    virtual bool isWithinRange(double x);
    // Needed again after a limit or a device end was changed through a setter, because setMinUC,
    // setMaxDC and the like leave mFactor as it was.
    virtual void calculateScalingFactor();
    virtual void swapScalingDirection();
    virtual void clipScaling(double lo, double hi);

    virtual short getType() const { return mType; }
    virtual double getBase() const { return mBase; }
    virtual double getPower() const { return mPower; }
    virtual long getMaxNumOfMajorIntervals() const { return mMaxNumOfMajorIntervals; }
    virtual long getMaxNumOfMinorIntervals() const { return mMaxNumOfMinorIntervals; }
    virtual long getNumOfMajorIntervals() const { return mNumOfMajorIntervals; }
    virtual long getNumOfMinorIntervals() const { return mNumOfMinorIntervals; }
    // Counts values, not intervals. Labels that stand in the gaps between major values therefore
    // need one fewer than this: 5 major values leave 4 gaps and give 4 labels.
    virtual long getNumOfMajorValues() const { return static_cast<long>(mMajorValuesUC.size()); }
    virtual long getNumOfMinorValues() const { return static_cast<long>(mMinorValuesUC.size()); }
    // Returns the member itself and not a copy, so a caller that keeps the reference sees the list
    // change with the next set-up.
    virtual const std::vector<double>& getMajorValueUC() const { return mMajorValuesUC; }
    virtual const std::vector<double>& getMinorValueUC() const { return mMinorValuesUC; }
    virtual double getMajorValueUC(long i) const;
    virtual double getMinorValueUC(long i) const;
    virtual double getMinDataUC() const { return mMinDataUC; }
    virtual double getMaxDataUC() const { return mMaxDataUC; }
    virtual double getMinDataExtFactor() const { return mMinDataExtFactor; }
    virtual double getMaxDataExtFactor() const { return mMaxDataExtFactor; }
    virtual double getMinUC() const { return mMinUC; }
    virtual double getMaxUC() const { return mMaxUC; }
    virtual float getMinDC() const { return mMinDC; }
    virtual float getMaxDC() const { return mMaxDC; }
    virtual bool getHasPredefinedMinUC() const { return mHasPredefinedMinUC; }
    virtual bool getHasPredefinedMaxUC() const { return mHasPredefinedMaxUC; }
    virtual bool getDoReverseScaling() const { return mDoReverseScaling; }
    virtual bool getUseIntegersOnly() const { return mUseIntegersOnly; }
    virtual bool getDoSuppressZeroLabel() const { return mDoSuppressZeroLabel; }
    virtual bool getUseEquidistantLogScaling() const { return mUseEquidistantLogScaling; }
    virtual double getFactor() const { return mFactor; }
    virtual bool isLinearScaling() const { return mType == kLinear; }
    virtual bool isPercentScaling() const { return mType == kPercent; }
    virtual bool isLogarithmicScaling() const { return mType == kLogarithmic; }
    virtual bool isExponentialScaling() const { return mType == kExponential; }
    virtual bool isPowerScaling() const { return mType == kPower; }
    virtual bool isProbabilityScaling() const { return mType == kProbability; }
    virtual bool hasMajorScaling() const { return !mMajorValuesUC.empty(); }
    virtual bool hasMinorScaling() const { return !mMinorValuesUC.empty(); }
    // Tests for "not the number base" instead of "below zero", so kUndefined also answers true.
    // The answer is meaningful only once a base has been set.
    virtual bool isDateTimeScaling() const { return mMajorScalingBase != kNumberDecimal; }
    virtual short getMajorScalingBase() const { return mMajorScalingBase; }
    virtual short getMinorScalingBase() const { return mMinorScalingBase; }
    virtual long getYearIncrement() const { return mYearIncrement; }
    virtual bool getHasDateComponents() const { return mHasDateComponents; }
    virtual bool getHasTimeComponents() const { return mHasTimeComponents; }
    virtual void setHasDateComponents(bool b) { mHasDateComponents = b; }
    virtual void setHasTimeComponents(bool b) { mHasTimeComponents = b; }
    // Date units differ in length (a month has 28 to 31 days), so one count can't describe every
    // major interval. The tick labels read entry j as the number for major interval j and start
    // over at the first entry when the list is used up.
    virtual const std::vector<long>& getNumOfMinorDateTimeIntervals() const
    {
        return mNumOfMinorDateTimeIntervals;
    }
    virtual bool doShiftMinorDateTimeLabels() const;
    virtual bool hasMixedDateTimeScaling() const;
    virtual void setIsBarOrAreaDateTimeChart(bool b) { mIsBarOrAreaDateTimeChart = b; }

    // These setters store without checking ranges or adjusting related members, so the caller has
    // to keep the values consistent.
    virtual void setType(short v) { mType = v; }
    virtual void setBase(double v) { mBase = v; }
    virtual void setPower(double v) { mPower = v; }
    virtual void setMaxNumOfMajorIntervals(long v) { mMaxNumOfMajorIntervals = v; }
    virtual void setMaxNumOfMinorIntervals(long v) { mMaxNumOfMinorIntervals = v; }
    virtual void setNumOfMajorIntervals(long v) { mNumOfMajorIntervals = v; }
    virtual void setNumOfMinorIntervals(long v) { mNumOfMinorIntervals = v; }
    virtual void setMinDataUC(double v) { mMinDataUC = v; }
    virtual void setMaxDataUC(double v) { mMaxDataUC = v; }
    virtual void setMinDataExtFactor(double v) { mMinDataExtFactor = v; }
    virtual void setMaxDataExtFactor(double v) { mMaxDataExtFactor = v; }
    virtual void setMinUC(double v) { mMinUC = v; }
    virtual void setMaxUC(double v) { mMaxUC = v; }
    virtual void setMinDC(float v) { mMinDC = v; }
    virtual void setMaxDC(float v) { mMaxDC = v; }
    // Independent of setMinUC: storing a limit doesn't mark it as predefined, and raising this
    // flag doesn't supply a limit. A caller that wants a fixed limit has to do both.
    virtual void setHasPredefinedMinUC(bool b) { mHasPredefinedMinUC = b; }
    virtual void setHasPredefinedMaxUC(bool b) { mHasPredefinedMaxUC = b; }
    virtual void setDoReverseScaling(bool b) { mDoReverseScaling = b; }
    virtual void setUseIntegersOnly(bool b) { mUseIntegersOnly = b; }
    virtual void setDoSuppressZeroLabel(bool b) { mDoSuppressZeroLabel = b; }
    virtual void setUseEquidistantLogScaling(bool b) { mUseEquidistantLogScaling = b; }

    virtual void dump(short level, const std::wstring& parentPath) const;

    // Automatic limits and intervals.
    void verifyScalingLimits();
    void findDefaultScalingLimits();
    double calculateIntervalLength(double lo, double hi);
    // The two flags say which ends are fixed, and minNum and maxNum bound the number of intervals.
    // The factors come as a plain array together with their count, which allows other lists than
    // kScales.
    double findBestInterval(double lo, double hi, bool hasMin, bool hasMax, long minNum,
                            long maxNum, bool integersOnly, short numOfFactors,
                            const double* factors);
    void markValidScalings(double lo, double hi, bool hasMin, bool hasMax, long numOfFactors,
                           const std::vector<double>& steps, const std::vector<long>& bestRows,
                           std::vector<short>& valid);
    double findLogStartValue(double minData, double step);
    void setUpLinearScaling();
    void setUpPercentScaling();
    void setUpLogarithmicScaling();
    void setUpExponentialScaling();
    void setUpPowerScaling();
    void setUpProbabilityScaling();

    float mapValueToPercent(double x) const;

    // Date and time units.
    void verifyDateTimeScales(long major, long minor);
    void findMajorDateTimeScale();
    void findDefaultDateTimeScalingLimits();
    void setUpDateTimeScaling();
    void setUpMajorDateTimeScalingValues();
    void setUpMinorDateTimeScalingValues();
    void clipDateTimeScaling();

private:
    // The transformed value t(x) of each kind, before the factor and the device transform.
    double transform(double x) const;
    float toDevice(double ft, double c) const;
    // The common procedure of the linear, percent, exponential and logarithmic kinds.
    void setUpEvenScaling(double lo, double hi, double firstTolerance, const wchar_t* operation);
    void setUpEquidistantLogScaling();
    void fillMinorValues(bool sameStep, double step);
    long countIntervals(double lo, double hi, double step) const;
    void fail(short code, const wchar_t* operation, int number);
    short weekStartIndex() const;
    static short weekdayFromSunday(short year, short month, short day);
    long findYearIncrement(short firstYear, short lastYear) const;
    void checkDateTimePair(long major, long minor, bool timesWithoutDates);
    void moveSingleDateTimeLimits(zkDateTime_OLD& lower, zkDateTime_OLD& upper);
    void moveSingleDateTimeLimitsByUnit(short unit, zkDateTime_OLD& lower, zkDateTime_OLD& upper);

    const zkUserSettings* mUserSettings;
    short mType;
    double mBase;
    double mPower;
    long mMaxNumOfMajorIntervals;
    long mMaxNumOfMinorIntervals;
    long mNumOfMajorIntervals;
    long mNumOfMinorIntervals;
    // Both lists are in user coordinates. The counts, hasMajorScaling() and hasMinorScaling() are
    // answered from the lists themselves, so they can't get out of step with them.
    std::vector<double> mMajorValuesUC;
    std::vector<double> mMinorValuesUC;
    double mMinDataUC, mMaxDataUC;
    double mMinDataExtFactor, mMaxDataExtFactor;
    // User coordinates are doubles and device coordinates floats: large data values and date
    // numbers need the precision, positions on the page don't.
    double mMinUC, mMaxUC;
    float mMinDC, mMaxDC;
    bool mHasPredefinedMinUC, mHasPredefinedMaxUC;
    bool mDoReverseScaling;
    bool mUseIntegersOnly;
    bool mDoSuppressZeroLabel;
    bool mUseEquidistantLogScaling;
    double mFactor;
    short mDataType;
    short mMajorScalingBase, mMinorScalingBase;
    bool mHasDateComponents, mHasTimeComponents;
    long mYearIncrement;
    std::vector<long> mNumOfMinorDateTimeIntervals;
    bool mIsBarOrAreaDateTimeChart;
    // The inline setters write the working members and leave this group alone, so a limit or count
    // given through a setter doesn't become part of the values that the next setUp starts from.
    long mOrigNumOfMajorIntervals, mOrigNumOfMinorIntervals;
    short mOrigMajorScalingBase, mOrigMinorScalingBase;
    bool mOrigHasPredefinedMinUC, mOrigHasPredefinedMaxUC;
    double mOrigMinUC, mOrigMaxUC;

    // The last search for the best interval and its answer: every layout pass of a chart
    // searches again, mostly with the same question. Only searches over kScales are kept.
    struct IntervalSearch {
        // The question: all of these fields are compared. The defaults form a valid question of
        // their own (0 to 0 with no counts), so equality alone doesn't prove that an answer
        // exists.
        double lo = 0.0, hi = 0.0;
        bool hasMin = false, hasMax = false, integersOnly = false;
        long minNum = 0, maxNum = 0;
        double answer = 0.0;
        // Has to be tested besides the comparison, because the operator leaves both this flag and
        // the answer out.
        bool made = false;

        // The doubles are compared exactly on purpose: a stored answer may stand in only for the
        // very same question, since a limit that differs slightly can lead to another step. A NaN
        // limit never equals itself, so such a question is always searched again.
        bool operator==(const IntervalSearch& other) const
        {
            return lo == other.lo && hi == other.hi && hasMin == other.hasMin &&
                   hasMax == other.hasMax && integersOnly == other.integersOnly &&
                   minNum == other.minNum && maxNum == other.maxNum;
        }
    };
    // Holds one question only. Two alternating questions replace each other and gain nothing from
    // it.
    IntervalSearch mLastSearch;

    double searchBestInterval(double lo, double hi, bool hasMin, bool hasMax, long minNum,
                              long maxNum, bool integersOnly, short numOfFactors,
                              const double* factors);
};

#endif
