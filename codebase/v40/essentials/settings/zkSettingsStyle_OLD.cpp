/*
 * Builds the old style settings with the classic palette and turns them into nested text, where
 * the palette's own text sits between the opening and the closing of the class.
 */
#include "zkSettingsStyle_OLD.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {

constexpr char const* kSettingsStyleOldSourceName = "zkSettingsStyle_OLD";

} // namespace

zkSettingsStyle_OLD::zkSettingsStyle_OLD() : mColorPalette(zkColorPalette::kClassic) {}

zkString_v3 zkSettingsStyle_OLD::serialize(long target, long what, long levels, long indent,
                                           zkString_v3 const& path) const
{
    // Each nesting step passes levels - 1, so zero ends the descent; with levels 1 the palette is
    // called with 0.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, kSettingsStyleOldSourceName);
    if (writer.doAddVariables())
        out << mColorPalette.serialize(target, what, levels - 1, indent + 1,
                                       writer.getNewPath(path, kSettingsStyleOldSourceName));
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
