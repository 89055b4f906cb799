/*
 * Carries the settings of one script argument as plain values, filled by a constructor or changed
 * one at a time through setters. Each setter touches a single field and none checks it against the
 * others, so code that changes the type must also bring the bounds and keyword table into line.
 */
#ifndef ZKARGUMENT_H
#define ZKARGUMENT_H

#include <string>

// The definition of one argument of a chart-script command: its type, bounds, how many
// given arguments it accounts for, whether it counts toward the least number of arguments
// and the keyword table it accepts words from.
class zkArgument {
public:
    static constexpr wchar_t kClassName[] = L"zkArgument";

    // The codes run from 0 to 24 without gaps. Types 1 to 7 have their array forms at 8 to 14 in
    // the same order, 7 higher: kLong is 3 and kLongArray 10. Keep that order when adding codes.
    static constexpr short kVoid = 0;
    static constexpr short kString = 1;
    static constexpr short kShort = 2;
    static constexpr short kLong = 3;
    static constexpr short kFloat = 4;
    static constexpr short kDouble = 5;
    static constexpr short kDataItem = 6;
    static constexpr short kAngle = 7;
    static constexpr short kStringArray = 8;
    static constexpr short kShortArray = 9;
    static constexpr short kLongArray = 10;
    static constexpr short kFloatArray = 11;
    static constexpr short kDoubleArray = 12;
    static constexpr short kDataArray = 13;
    static constexpr short kAngleArray = 14;
    static constexpr short kFontName = 15;
    static constexpr short kSourceName = 16;
    static constexpr short kTargetName = 17;
    static constexpr short kLineShape = 18;
    static constexpr short kStroke = 19;
    static constexpr short kColor = 20;
    static constexpr short kPattern = 21;
    static constexpr short kShadow = 22;
    static constexpr short kPolygon = 23;
    // Stands outside the pairing above: it has no single-value partner.
    static constexpr short kIndexArray = 24;

    zkArgument();
    zkArgument(short type, double minValue, double maxValue, long maxRepeat, bool isRequired,
               short constantType);
    // Virtual so that a derived definition can be deleted through a base pointer. Declaring it
    // also suppresses the implicit move operations, so moving a definition copies it.
    virtual ~zkArgument();

    virtual void dump(short level, std::wstring const& parentPath) const;

    short getType() const { return mType; }
    // Bounds are doubles whatever the type; whole numbers are exact up to 2^53.
    double getMinValue() const { return mMinValue; }
    double getMaxValue() const { return mMaxValue; }
    long getMaxRepeat() const { return mMaxRepeat; }
    bool getIsRequired() const { return mIsRequired; }
    short getConstantType() const { return mConstantType; }

    void setType(short type) { mType = type; }
    void setMinValue(double value) { mMinValue = value; }
    void setMaxValue(double value) { mMaxValue = value; }
    void setMaxRepeat(long repeat) { mMaxRepeat = repeat; }
    void setIsRequired(bool required) { mIsRequired = required; }
    void setConstantType(short id) { mConstantType = id; }

private:
    // Set from kClassName by the constructor; it has no accessor, and dump names the class by its
    // own literal.
    std::wstring mClassName;
    short mType;
    double mMinValue;
    double mMaxValue;
    long mMaxRepeat;
    bool mIsRequired;
    short mConstantType;
};

#endif
