/*
 * Keeps the switches and marker strings that govern how an error message is shown, and copies,
 * resets and logs them. The constructors here first run setDefaults(), which gives the flags and
 * the length their first values, and the pointer constructor then lays the other object's values
 * over them. The getters and setters pass values straight through without checks, so any rule
 * about a value has to be kept by its user.
 */
#include "zkErrorSettings.h"

#include "zkDumpFrame.h"
#include "zkLogFile.h"
#include "zkString_v3.h"

zkErrorSettings::zkErrorSettings()
    : mClassName(kClassName)
{
    // The flags and the length have no initializers, so they are indeterminate until this call.
    // The class name in front fixes the call to this class's version; an override in a derived
    // class does not run during construction.
    zkErrorSettings::setDefaults();
}

zkErrorSettings::zkErrorSettings(zkErrorSettings const* other)
    : zkErrorSettings()
{
    // A null pointer is fine here: set() then applies the defaults a second time.
    zkErrorSettings::set(other);
}

zkErrorSettings::~zkErrorSettings() = default;

void zkErrorSettings::setDefaults()
{
    mDoPlayAlertSound = true;
    mDoShowErrorCode = false;
    mDoShowDescription = true;
    mDoShowLocation = false;
    mDoShowAddlInfo = false;
    mDoShowParsingErrorLocation = true;
    mDoShowErrScriptPart = false;
    mDoShowSystemErrorCode = false;
    mMessagePrefix.clear();
    mErrPartPrefix = L"--->";
    mErrPartPostfix = L"<---";
    mMaxCharsOfErrScriptPart = kOneLine;
}

void zkErrorSettings::set(zkErrorSettings const* other)
{
    if (other == this)
        return;
    if (other == nullptr) {
        // This call is virtual, unlike the one in the constructor: on a finished derived object
        // its own setDefaults() runs.
        setDefaults();
        return;
    }
    // Fields are read directly, not through the virtual getters, so overridden getters in a
    // derived class have no effect on the copy. A new field has to be added here, in setDefaults()
    // and in dump(), since nothing else ties the three lists together. mClassName is left out, as
    // both objects already hold the same constant.
    mDoPlayAlertSound = other->mDoPlayAlertSound;
    mDoShowErrorCode = other->mDoShowErrorCode;
    mDoShowDescription = other->mDoShowDescription;
    mDoShowLocation = other->mDoShowLocation;
    mDoShowAddlInfo = other->mDoShowAddlInfo;
    mDoShowParsingErrorLocation = other->mDoShowParsingErrorLocation;
    mDoShowErrScriptPart = other->mDoShowErrScriptPart;
    mDoShowSystemErrorCode = other->mDoShowSystemErrorCode;
    mMessagePrefix = other->mMessagePrefix;
    mErrPartPrefix = other->mErrPartPrefix;
    mErrPartPostfix = other->mErrPartPostfix;
    mMaxCharsOfErrScriptPart = other->mMaxCharsOfErrScriptPart;
}

bool zkErrorSettings::getDoPlayAlertSound() const { return mDoPlayAlertSound; }
bool zkErrorSettings::getDoShowErrorCode() const { return mDoShowErrorCode; }
bool zkErrorSettings::getDoShowDescription() const { return mDoShowDescription; }
bool zkErrorSettings::getDoShowLocation() const { return mDoShowLocation; }
bool zkErrorSettings::getDoShowAddlInfo() const { return mDoShowAddlInfo; }
bool zkErrorSettings::getDoShowParsingErrorLocation() const { return mDoShowParsingErrorLocation; }
bool zkErrorSettings::getDoShowErrScriptPart() const { return mDoShowErrScriptPart; }
bool zkErrorSettings::getDoShowSystemErrorCode() const { return mDoShowSystemErrorCode; }
short zkErrorSettings::getMaxCharsOfErrScriptPart() const { return mMaxCharsOfErrScriptPart; }
std::wstring zkErrorSettings::getMessagePrefix() const { return mMessagePrefix; }
std::wstring zkErrorSettings::getErrPartPrefix() const { return mErrPartPrefix; }
std::wstring zkErrorSettings::getErrPartPostfix() const { return mErrPartPostfix; }

void zkErrorSettings::setDoPlayAlertSound(bool value) { mDoPlayAlertSound = value; }
void zkErrorSettings::setDoShowErrorCode(bool value) { mDoShowErrorCode = value; }
void zkErrorSettings::setDoShowDescription(bool value) { mDoShowDescription = value; }
void zkErrorSettings::setDoShowLocation(bool value) { mDoShowLocation = value; }
void zkErrorSettings::setDoShowAddlInfo(bool value) { mDoShowAddlInfo = value; }
void zkErrorSettings::setDoShowParsingErrorLocation(bool value) { mDoShowParsingErrorLocation = value; }
void zkErrorSettings::setDoShowErrScriptPart(bool value) { mDoShowErrScriptPart = value; }
void zkErrorSettings::setDoShowSystemErrorCode(bool value) { mDoShowSystemErrorCode = value; }
// No range check: kOneLine (-1) passes through as it is, and so does any other negative value.
void zkErrorSettings::setMaxCharsOfErrScriptPart(short value) { mMaxCharsOfErrScriptPart = value; }
void zkErrorSettings::setMessagePrefix(std::wstring const& value) { mMessagePrefix = value; }
void zkErrorSettings::setErrPartPrefix(std::wstring const& value) { mErrPartPrefix = value; }
void zkErrorSettings::setErrPartPostfix(std::wstring const& value) { mErrPartPostfix = value; }

void zkErrorSettings::dump(short level, std::wstring const& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "zkErrorSettings");
    // The frame is given the level and path and is then asked whether to write; if it is not
    // active, no field is logged.
    if (!frame.isActive())
        return;
    zkLogFile::write(L"bool  doPlayAlertSound:           ", mDoPlayAlertSound);
    zkLogFile::write(L"bool  doShowErrorCode:            ", mDoShowErrorCode);
    zkLogFile::write(L"bool  doShowDescription:          ", mDoShowDescription);
    zkLogFile::write(L"bool  doShowLocation:             ", mDoShowLocation);
    zkLogFile::write(L"bool  doShowAddlInfo:             ", mDoShowAddlInfo);
    zkLogFile::write(L"bool  doShowParsingErrorLocation: ", mDoShowParsingErrorLocation);
    zkLogFile::write(L"bool  doShowErrScriptPart:        ", mDoShowErrScriptPart);
    zkLogFile::write(L"bool  doShowSystemErrorCode:      ", mDoShowSystemErrorCode);
    zkLogFile::write(L"wstring messagePrefix:            ", mMessagePrefix);
    zkLogFile::write(L"wstring errPartPrefix:            ", mErrPartPrefix);
    zkLogFile::write(L"wstring errPartPostfix:           ", mErrPartPostfix);
    zkLogFile::write(L"short maxCharsOfErrScriptPart:    ", mMaxCharsOfErrScriptPart);
}
