/*
 * Bundles the old settings so that they can be passed, copied and replaced as one value.
 * Construction takes either the defaults or all eight parts at once, and after that the getters
 * give read access only. serialize() walks the parts in the order in which they are declared.
 */
#ifndef ZK_SETTINGS_OLD_H
#define ZK_SETTINGS_OLD_H

#include "zkSettingsError_OLD.h"
#include "zkSettingsFont_OLD.h"
#include "zkSettingsFormatDateTime_OLD.h"
#include "zkSettingsFormatNumber_OLD.h"
#include "zkSettingsFrontEnd_OLD.h"
#include "zkSettingsObject_OLD.h"
#include "zkSettingsRendering_OLD.h"
#include "zkSettingsStyle_OLD.h"
#include "zkString_v3.h"

namespace zkGRAPH {

// The old-generation settings aggregate: its eight parts, held by value. Readers keep a
// const reference; the parts change only when the whole aggregate is assigned.
class zkSettings_OLD {
public:
    zkSettings_OLD();
    // To change one part, build a new aggregate from the getters of the old one with the
    // replacement in its place, then assign it.
    zkSettings_OLD(zkSettingsFrontEnd_OLD const& frontEnd, zkSettingsObject_OLD const& objects,
                   zkSettingsFormatNumber_OLD const& numberFormat,
                   zkSettingsFormatDateTime_OLD const& dateTimeFormat,
                   zkSettingsRendering_OLD const& rendering, zkSettingsFont_OLD const& font,
                   zkSettingsStyle_OLD const& style, zkSettingsError_OLD const& error);
    zkSettings_OLD(zkSettings_OLD const& other) = default;
    zkSettings_OLD& operator=(zkSettings_OLD const& other) = default;
    ~zkSettings_OLD() = default;

    // Like the other getters here, this returns a reference into the object, which must not
    // outlive it.
    zkSettingsFrontEnd_OLD const& getFrontEndSettings() const { return mFrontEnd; }
    zkSettingsObject_OLD const& getObjectSettings() const { return mObjects; }
    zkSettingsFormatNumber_OLD const& getNumberFormatSettings() const { return mNumberFormat; }
    zkSettingsFormatDateTime_OLD const& getDateTimeFormatSettings() const
    {
        return mDateTimeFormat;
    }
    zkSettingsRendering_OLD const& getRenderingSettings() const { return mRendering; }
    zkSettingsFont_OLD const& getFontSettings() const { return mFont; }
    zkSettingsStyle_OLD const& getStyleSettings() const { return mStyle; }
    zkSettingsError_OLD const& getErrorSettings() const { return mError; }

    // levels limits the nesting depth, and 0 gives an empty text.
    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    // Members are constructed in this order, which the constructor's initializer list follows.
    zkSettingsFrontEnd_OLD mFrontEnd;
    zkSettingsObject_OLD mObjects;
    zkSettingsFormatNumber_OLD mNumberFormat;
    zkSettingsFormatDateTime_OLD mDateTimeFormat;
    zkSettingsRendering_OLD mRendering;
    zkSettingsFont_OLD mFont;
    zkSettingsStyle_OLD mStyle;
    zkSettingsError_OLD mError;
};

} // namespace zkGRAPH

#endif
