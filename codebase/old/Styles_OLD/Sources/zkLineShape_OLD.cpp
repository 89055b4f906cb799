/*
 * Holds the type of a series line and the factors that shape it, filled from defaults, another
 * shape or a script statement. The other constructors delegate to the default one, so the fields
 * have values before anything is copied or read. assign starts from the defaults again and
 * overwrites just what the statement supplies. The two outdents carry a flag that their setters
 * raise, which keeps a given value apart from a default one.
 */
#include "zkLineShape_OLD.h"

#include "zkAssign.h"
#include "zkDumpFrame.h"
#include "zkLogFile.h"
#include "zkString_v3.h"

// The qualified call, here and in the constructors below, names this class's version outright; an
// override in a derived class does not run during construction.
zkLineShape_OLD::zkLineShape_OLD() { zkLineShape_OLD::setDefaults(); }

zkLineShape_OLD::zkLineShape_OLD(short type) : zkLineShape_OLD() { mType = type; }

// With a null source the result is a default shape.
zkLineShape_OLD::zkLineShape_OLD(const zkLineShape_OLD* source) : zkLineShape_OLD()
{
    zkLineShape_OLD::set(source);
}

zkLineShape_OLD::zkLineShape_OLD(zkAssign* statement) : zkLineShape_OLD()
{
    zkLineShape_OLD::assign(statement);
}

zkLineShape_OLD::~zkLineShape_OLD() = default;

void zkLineShape_OLD::setDefaults()
{
    mType = kDefaultType;
    mHasUserDefinedStartOutdent = false;
    mHasUserDefinedEndOutdent = false;
    mStartOutdentFactor = kDefaultStartOutdentFactor;
    mEndOutdentFactor = kDefaultEndOutdentFactor;
    mShiftFactor = kDefaultShiftFactor;
    mLengthFactor = kDefaultLengthFactor;
    mTensionFactor = kDefaultTensionFactor;
}

// Assigns the fields directly instead of through the outdent setters, which would mark outdents as
// user-defined even where the source has defaults.
void zkLineShape_OLD::set(const zkLineShape_OLD* source)
{
    if (!source) {
        setDefaults();
        return;
    }
    mType = source->mType;
    mHasUserDefinedStartOutdent = source->mHasUserDefinedStartOutdent;
    mHasUserDefinedEndOutdent = source->mHasUserDefinedEndOutdent;
    mStartOutdentFactor = source->mStartOutdentFactor;
    mEndOutdentFactor = source->mEndOutdentFactor;
    mShiftFactor = source->mShiftFactor;
    mLengthFactor = source->mLengthFactor;
    mTensionFactor = source->mTensionFactor;
}

short zkLineShape_OLD::getType() const { return mType; }
bool zkLineShape_OLD::getHasUserDefinedStartOutdent() const { return mHasUserDefinedStartOutdent; }
bool zkLineShape_OLD::getHasUserDefinedEndOutdent() const { return mHasUserDefinedEndOutdent; }
float zkLineShape_OLD::getStartOutdentFactor() const { return mStartOutdentFactor; }
float zkLineShape_OLD::getEndOutdentFactor() const { return mEndOutdentFactor; }
float zkLineShape_OLD::getShiftFactor() const { return mShiftFactor; }
float zkLineShape_OLD::getLengthFactor() const { return mLengthFactor; }
float zkLineShape_OLD::getTensionFactor() const { return mTensionFactor; }
void zkLineShape_OLD::setType(short type) { mType = type; }

// Raises the flag even if factor equals the default 0, so a given 0 still counts as the user's
// choice.
void zkLineShape_OLD::setStartOutdentFactor(float factor)
{
    mStartOutdentFactor = factor;
    mHasUserDefinedStartOutdent = true;
}

void zkLineShape_OLD::setEndOutdentFactor(float factor)
{
    mEndOutdentFactor = factor;
    mHasUserDefinedEndOutdent = true;
}

void zkLineShape_OLD::setShiftFactor(float factor) { mShiftFactor = factor; }
void zkLineShape_OLD::setLengthFactor(float factor) { mLengthFactor = factor; }
void zkLineShape_OLD::setTensionFactor(float factor) { mTensionFactor = factor; }

// After the type, jump lines take start outdent, end outdent, shift and length; step
// lines the first three of them; smooth lines the tension.
void zkLineShape_OLD::assign(zkAssign* statement)
{
    // Clears values from an earlier statement, so items missing from this one end up as defaults.
    setDefaults();
    if (!statement)
        return;
    long const a = statement->getArgumentOffset();
    long const n = statement->getNumOfItems(a);
    // An argument without items leaves the default type kPoly.
    if (n == 0)
        return;
    mType = statement->getNthShort(a, 0);
    // Number of items after the type that are read. It stays 0 for kNone, kPoly and unknown types,
    // whose further items are ignored.
    long factors = 0;
    if (mType == kJump)
        factors = 4;
    else if (mType == kStep)
        factors = 3;
    else if (mType == kSmooth)
        factors = 1;
    // Item 0 is the type, so factors start at 1, and the loop ends at the shorter of the two
    // limits. The items kJump, 0.2, 0.3 set both outdents and their flags, while shift stays 0.5
    // and length 1.
    for (long i = 1; i < n && i <= factors; ++i) {
        float const v = statement->getNthFloat(a, i);
        // Tested before the positions, because item 1 is the tension for a smooth line but the
        // start outdent for the others.
        if (mType == kSmooth)
            mTensionFactor = v;
        else if (i == 1)
            setStartOutdentFactor(v);
        else if (i == 2)
            setEndOutdentFactor(v);
        else if (i == 3)
            mShiftFactor = v;
        else
            mLengthFactor = v;
    }
}

// Writes nothing unless the dump frame is active for this level.
void zkLineShape_OLD::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "codebase/old/Styles_OLD/Sources/zkLineShape_OLD");
    if (!frame.isActive())
        return;
    zkLogFile::write(zkGRAPH::zkString_v3(L"short type:                     "), mType);
    zkLogFile::write(zkGRAPH::zkString_v3(L"bool hasUserDefinedStartOutdent: "),
                     mHasUserDefinedStartOutdent);
    zkLogFile::write(zkGRAPH::zkString_v3(L"bool hasUserDefinedEndOutdent:  "),
                     mHasUserDefinedEndOutdent);
    zkLogFile::write(zkGRAPH::zkString_v3(L"float startOutdentFactor:       "), mStartOutdentFactor);
    zkLogFile::write(zkGRAPH::zkString_v3(L"float endOutdentFactor:         "), mEndOutdentFactor);
    zkLogFile::write(zkGRAPH::zkString_v3(L"float shiftFactor:              "), mShiftFactor);
    zkLogFile::write(zkGRAPH::zkString_v3(L"float lengthFactor:             "), mLengthFactor);
    zkLogFile::write(zkGRAPH::zkString_v3(L"float tensionFactor:            "), mTensionFactor);
}
