/*
 * Holds the settings that describe a chart kind, its angles and radius, its reference value and
 * its appearance flags. Most setters store what they get, but those for the angles and the inner
 * radius normalise, clamp or derive a second field. assignAppearance unpacks one statement
 * argument into the flag array, and filterAppearance then removes what a mask does not allow. Some
 * getters compute their answer from a stored number, so direction and doughnut shape cannot drift
 * from the arc and radius they depend on.
 */
#include "zkBaseChartParameters.h"

#include "zkAssign.h"
#include "zkDataConstants.h"
#include "zkDumpFrame.h"
#include "zkLogFile.h"
#include "zkMath.h"
#include "zkString_v3.h"
#include "zkTokenizer_OLD.h"

#include <algorithm>

using zkGRAPH::zkDataConstants;
using zkGRAPH::zkMath;

// The fields have no initialisers in the class, so this call gives them their first values. During
// construction it runs this class's setDefaults, even when a derived class overrides it.
zkBaseChartParameters::zkBaseChartParameters() { setDefaults(); }

zkBaseChartParameters::~zkBaseChartParameters() = default;

void zkBaseChartParameters::setDefaults()
{
    mChartID = 0;
    // The undefined system and the zero counts below are placeholders until the setters supply
    // values for a chart kind.
    mCoordinateSystem = zkDataConstants::kUndefined;
    mNumOfDimensions = 0;
    mNumOfIntervalAxes = 0;
    mMinNumOfDataSeries = 0;
    mNumOfSubValues = 0;
    mDoShiftIntervalValues = false;
    mDoShowOneSeriesPerInterval = false;
    mStartAngle = 0.0f;
    // A full turn, matching mIsWedge = false below. Both are written directly here, so they must
    // be kept in step by hand.
    mArcAngle = 360.0f;
    mInnerRadiusPercent = 0.0f;
    mIsWedge = false;
    mHasReferenceValue = false;
    mReferenceValue = 0.0;
    mDoSplitStackedValues = true;
    std::fill(std::begin(mAppearanceFlags), std::end(mAppearanceFlags), false);
}

short zkBaseChartParameters::getChartID() const { return mChartID; }
short zkBaseChartParameters::getCoordinateSystem() const { return mCoordinateSystem; }
long zkBaseChartParameters::getNumOfDimensions() const { return mNumOfDimensions; }
long zkBaseChartParameters::getNumOfIntervalAxes() const { return mNumOfIntervalAxes; }
long zkBaseChartParameters::getMinNumOfDataSeries() const { return mMinNumOfDataSeries; }
long zkBaseChartParameters::getNumOfSubValues() const { return mNumOfSubValues; }
bool zkBaseChartParameters::getDoShiftIntervalValues() const { return mDoShiftIntervalValues; }

bool zkBaseChartParameters::getDoShowOneSeriesPerInterval() const
{
    return mDoShowOneSeriesPerInterval;
}

float zkBaseChartParameters::getStartAngle() const { return mStartAngle; }
float zkBaseChartParameters::getArcAngle() const { return mArcAngle; }
float zkBaseChartParameters::getInnerRadiusPercent() const { return mInnerRadiusPercent; }
bool zkBaseChartParameters::getIsWedge() const { return mIsWedge; }
// The sign of the arc carries the direction: 90 runs clockwise, -90 does not, and neither does an
// arc of 0.
bool zkBaseChartParameters::getGoClockwise() const { return mArcAngle > 0.0f; }
// The small margin keeps a radius that is zero but for rounding from counting as a hole.
bool zkBaseChartParameters::getIsDoughnut() const { return mInnerRadiusPercent > 0.001f; }

bool zkBaseChartParameters::getHasReferenceValue() const
{
    // The flag alone is not enough: a value at or below the negative number limit counts as no
    // reference value. Ask this before using getReferenceValue, which returns the stored number in
    // either case.
    return mHasReferenceValue && mReferenceValue > -zkDataConstants::kDefaultNumberLimit;
}

double zkBaseChartParameters::getReferenceValue() const { return mReferenceValue; }
bool zkBaseChartParameters::getDoSplitStackedValues() const { return mDoSplitStackedValues; }

void zkBaseChartParameters::setChartID(short id) { mChartID = id; }
void zkBaseChartParameters::setCoordinateSystem(short system) { mCoordinateSystem = system; }
void zkBaseChartParameters::setNumOfDimensions(long n) { mNumOfDimensions = n; }
void zkBaseChartParameters::setNumOfIntervalAxes(long n) { mNumOfIntervalAxes = n; }
void zkBaseChartParameters::setMinNumOfDataSeries(long n) { mMinNumOfDataSeries = n; }
void zkBaseChartParameters::setNumOfSubValues(long n) { mNumOfSubValues = n; }
void zkBaseChartParameters::setDoShiftIntervalValues(bool flag) { mDoShiftIntervalValues = flag; }

void zkBaseChartParameters::setDoShowOneSeriesPerInterval(bool flag)
{
    mDoShowOneSeriesPerInterval = flag;
}

// The remainder keeps its sign: -400 gives -40, as charts have always read it.
void zkBaseChartParameters::setStartAngle(float degrees)
{
    // Adding a full turn first makes -90 come out as 270, while 450 becomes 90 and 360 becomes 0.
    // Only input below -360 leaves a negative result.
    mStartAngle = zkMath::mod(degrees + 360.0f, 360.0f);
}

void zkBaseChartParameters::setArcAngle(float degrees)
{
    mArcAngle = degrees;
    // The size of the arc decides, not its direction: 270 and -270 are wedges, 360 and -360 are
    // full circles. The arc itself is stored unclamped, so 720 stays 720 and is no wedge.
    mIsWedge = zkMath::abs(degrees) < 360.0f;
}

void zkBaseChartParameters::setInnerRadiusPercent(float percent)
{
    // Out-of-range input is pulled to the nearest end: -5 becomes 0, which means no hole, and 130
    // becomes 100.
    mInnerRadiusPercent = static_cast<float>(zkMath::clamp(percent, 0.0, 100.0));
}

void zkBaseChartParameters::setHasReferenceValue(bool flag) { mHasReferenceValue = flag; }
void zkBaseChartParameters::setReferenceValue(double value) { mReferenceValue = value; }
void zkBaseChartParameters::setDoSplitStackedValues(bool flag) { mDoSplitStackedValues = flag; }

void zkBaseChartParameters::assignAppearance(zkAssign* a)
{
    const long offset = a->getArgumentOffset();
    // Spreads the single number over the array in the order of the Flag enum.
    zkTokenizer_OLD::splitFlags(kNumOfAppearanceFlags, mAppearanceFlags, a->getShort(offset, 0));
    // Proportional charts are stacked by nature, so a statement asking only for proportional gets
    // both. This must follow the unpacking, which supplies the flag tested here.
    if (mAppearanceFlags[kProportional])
        mAppearanceFlags[kStacked] = true;
    // Steps past the argument just used, so whatever reads from the same zkAssign next starts at
    // the following one.
    a->moveArgumentOffset(1);
}

// Only clears flags, never sets one, so it belongs after assignAppearance. The mask needs
// kNumOfAppearanceFlags entries in Flag order. Stacked and proportional are masked separately, as
// the pairing made in assignAppearance is not applied again.
void zkBaseChartParameters::filterAppearance(const bool* mask)
{
    for (short i = 0; i < kNumOfAppearanceFlags; ++i) {
        if (!mask[i])
            mAppearanceFlags[i] = false;
    }
}

bool zkBaseChartParameters::getHasShadow() const { return mAppearanceFlags[kShadow]; }
bool zkBaseChartParameters::getHasLabel() const { return mAppearanceFlags[kLabel]; }
bool zkBaseChartParameters::getHasSymbol() const { return mAppearanceFlags[kSymbol]; }
bool zkBaseChartParameters::getIsHorizontal() const { return mAppearanceFlags[kHorizontal]; }
bool zkBaseChartParameters::getIsStacked() const { return mAppearanceFlags[kStacked]; }
bool zkBaseChartParameters::getIsProportional() const { return mAppearanceFlags[kProportional]; }
bool zkBaseChartParameters::getIsOval() const { return mAppearanceFlags[kOval]; }
void zkBaseChartParameters::setHasShadow(bool flag) { mAppearanceFlags[kShadow] = flag; }
void zkBaseChartParameters::setHasLabel(bool flag) { mAppearanceFlags[kLabel] = flag; }
void zkBaseChartParameters::setHasSymbol(bool flag) { mAppearanceFlags[kSymbol] = flag; }
void zkBaseChartParameters::setIsHorizontal(bool flag) { mAppearanceFlags[kHorizontal] = flag; }
void zkBaseChartParameters::setIsStacked(bool flag) { mAppearanceFlags[kStacked] = flag; }

void zkBaseChartParameters::setIsProportional(bool flag)
{
    // Changes this flag alone; unlike assignAppearance it does not switch stacking on, so callers
    // wanting both also call setIsStacked.
    mAppearanceFlags[kProportional] = flag;
}

void zkBaseChartParameters::setIsOval(bool flag) { mAppearanceFlags[kOval] = flag; }

void zkBaseChartParameters::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (!frame.isActive())
        return;
    zkLogFile::write(L"short coordinateSystem: ", mCoordinateSystem);
    zkLogFile::write(L"long numOfDimensions: ", mNumOfDimensions);
    zkLogFile::write(L"long numOfIntervalAxes: ", mNumOfIntervalAxes);
    zkLogFile::write(L"long minNumOfDataSeries: ", mMinNumOfDataSeries);
    zkLogFile::write(L"long numOfSubValues: ", mNumOfSubValues);
    zkLogFile::write(L"bool doShiftIntervalValues: ", mDoShiftIntervalValues);
    zkLogFile::write(L"bool doShowOneSeriesPerInterval: ", mDoShowOneSeriesPerInterval);
    zkLogFile::write(L"float startAngle: ", mStartAngle);
    zkLogFile::write(L"float arcAngle: ", mArcAngle);
    zkLogFile::write(L"float innerRadiusPercent: ", mInnerRadiusPercent);
    zkLogFile::write(L"bool isWedge: ", mIsWedge);
    // Writes the raw flag, which can be true while getHasReferenceValue answers false because of
    // the number limit.
    zkLogFile::write(L"bool hasReferenceValue: ", mHasReferenceValue);
    zkLogFile::write(L"double referenceValue: ", mReferenceValue);
    zkLogFile::write(L"bool doSplitStackedValues: ", mDoSplitStackedValues);
    // Copies the array into a vector so that all flags go out as one value, in Flag order.
    zkLogFile::write(L"bool appearanceFlags: ",
                     std::vector<bool>(std::begin(mAppearanceFlags), std::end(mAppearanceFlags)));
}
