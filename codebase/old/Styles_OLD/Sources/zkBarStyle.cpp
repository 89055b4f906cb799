/*
 * Keeps the seven numbers that describe a bar's shape and fills them from the defaults, from a
 * statement or from another style. Each constructor runs setDefaults, so no field is read before
 * it has a value; set and assign then overwrite all seven. Numbers are stored unchecked, so code
 * that draws from them has to cope with values outside the named codes.
 */
#include "zkBarStyle.h"

#include "zkAssign.h"
#include "zkDumpFrame.h"
#include "zkLogFile.h"
#include "zkString_v3.h"

zkBarStyle::zkBarStyle(const zkUserSettings* settings, long series) : mClassName(kClassName)
{
    setUserSettings(settings);
    setSeriesIndex(series);
    setDefaults();
}

zkBarStyle::zkBarStyle(zkAssign* statement) : mClassName(kClassName)
{
    // The fields have no initialisers, so they get their values here before anything else touches
    // them.
    setDefaults();
    assign(statement);
}

zkBarStyle::zkBarStyle(const zkBarStyle* source) : mClassName(kClassName)
{
    setDefaults();
    set(source);
}

zkBarStyle::~zkBarStyle() = default;

// Touches the shape numbers only; series index, item indices and user settings stay as they are.
void zkBarStyle::setDefaults()
{
    mProfileType = kDefaultProfileType;
    mProfileAngle = kDefaultProfileAngle;
    mProfileFlag = kDefaultProfileFlag;
    mStartCapType = kDefaultStartCapType;
    mStartCapSizePercent = kDefaultStartCapSizePercent;
    mEndCapType = kDefaultEndCapType;
    mEndCapSizePercent = kDefaultEndCapSizePercent;
}

void zkBarStyle::set(const zkBarStyle* source)
{
    // A null source resets the shape but keeps this style's own series and item indices.
    if (!source)
        return setDefaults();
    if (source == this)
        return;
    setSeriesIndex(source->getSeriesIndex());
    setItemIndices(source->getItemIndices());
    mProfileType = source->mProfileType;
    mProfileAngle = source->mProfileAngle;
    mProfileFlag = source->mProfileFlag;
    mStartCapType = source->mStartCapType;
    mStartCapSizePercent = source->mStartCapSizePercent;
    mEndCapType = source->mEndCapType;
    mEndCapSizePercent = source->mEndCapSizePercent;
}

// The statement lists the caps first and the profile last, unlike the order of the fields. With o
// = 2, arguments 2 and 3 are the start cap's type and size, 4 and 5 the end cap's, and 6 to 8 the
// profile's type, angle and flag. The statement must not be null.
void zkBarStyle::assign(zkAssign* statement)
{
    long const o = statement->getArgumentOffset();
    mStartCapType = statement->getShort(o, kDefaultStartCapType);
    mStartCapSizePercent = statement->getFloat(o + 1, kDefaultStartCapSizePercent);
    mEndCapType = statement->getShort(o + 2, kDefaultEndCapType);
    // The fallback is the default, not the current value: an end cap size of 30 set earlier
    // becomes 50 when this argument is empty.
    mEndCapSizePercent = statement->getFloat(o + 3, kDefaultEndCapSizePercent);
    mProfileType = statement->getShort(o + 4, kDefaultProfileType);
    mProfileAngle = statement->getFloat(o + 5, kDefaultProfileAngle);
    mProfileFlag = statement->getShort(o + 6, kDefaultProfileFlag);
}

short zkBarStyle::getProfileType() const { return mProfileType; }
float zkBarStyle::getProfileAngle() const { return mProfileAngle; }
short zkBarStyle::getProfileFlag() const { return mProfileFlag; }
short zkBarStyle::getStartCapType() const { return mStartCapType; }
short zkBarStyle::getEndCapType() const { return mEndCapType; }
float zkBarStyle::getStartCapSizePercent() const { return mStartCapSizePercent; }
float zkBarStyle::getEndCapSizePercent() const { return mEndCapSizePercent; }
void zkBarStyle::setProfileType(short type) { mProfileType = type; }
void zkBarStyle::setProfileAngle(float angle) { mProfileAngle = angle; }
void zkBarStyle::setProfileFlag(short flag) { mProfileFlag = flag; }
void zkBarStyle::setStartCapType(short type) { mStartCapType = type; }
void zkBarStyle::setEndCapType(short type) { mEndCapType = type; }
void zkBarStyle::setStartCapSizePercent(float percent) { mStartCapSizePercent = percent; }
void zkBarStyle::setEndCapSizePercent(float percent) { mEndCapSizePercent = percent; }

void zkBarStyle::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "codebase/old/Styles_OLD/Sources/zkBarStyle");
    if (!frame.isActive())
        return;
    // Each label is padded to 27 characters so that the values line up in the log.
    zkLogFile::write(zkGRAPH::zkString_v3(L"short profileType:         "), mProfileType);
    zkLogFile::write(zkGRAPH::zkString_v3(L"float profileAngle:        "), mProfileAngle);
    zkLogFile::write(zkGRAPH::zkString_v3(L"short profileFlag:         "), mProfileFlag);
    zkLogFile::write(zkGRAPH::zkString_v3(L"short startCapType:        "), mStartCapType);
    zkLogFile::write(zkGRAPH::zkString_v3(L"short endCapType:          "), mEndCapType);
    zkLogFile::write(zkGRAPH::zkString_v3(L"float startCapSizePercent: "), mStartCapSizePercent);
    zkLogFile::write(zkGRAPH::zkString_v3(L"float endCapSizePercent:   "), mEndCapSizePercent);
    // Called with this style's own level, but with the frame's path, so the base part appears
    // beneath this class.
    zkStyle::dump(level, frame.getPath());
}
