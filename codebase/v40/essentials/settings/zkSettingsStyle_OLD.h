/*
 * Holds a single colour palette by value for the old settings, with copying left to the palette's
 * own copy operations.
 */
#ifndef ZK_SETTINGS_STYLE_OLD_H
#define ZK_SETTINGS_STYLE_OLD_H

#include "zkColorPalette.h"
#include "zkString_v3.h"

namespace zkGRAPH {

// The old style settings: one colour palette, the classic one by default.
class zkSettingsStyle_OLD {
public:
    zkSettingsStyle_OLD();
    zkSettingsStyle_OLD(zkSettingsStyle_OLD const& other) = default;
    zkSettingsStyle_OLD& operator=(zkSettingsStyle_OLD const& other) = default;
    ~zkSettingsStyle_OLD() = default;

    // The reference points into this object, so it shows a later setColorPalette() and must not
    // outlive the object.
    zkColorPalette const& getColorPalette() const { return mColorPalette; }
    void setColorPalette(zkColorPalette const& palette) { mColorPalette = palette; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkColorPalette mColorPalette;
};

} // namespace zkGRAPH

#endif
