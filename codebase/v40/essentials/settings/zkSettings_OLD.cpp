/*
 * Joins the eight parts of the old settings into one object and writes them as nested text. Each
 * part is asked for its own text with one level less and one indent more, and the results are
 * streamed in a fixed order between the opening and the closing of the aggregate.
 */
#include "zkSettings_OLD.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {

constexpr char const* kSettingsOldSourceName = "zkSettings_OLD";

} // namespace

// Rendering is the one part that gets an explicit argument; the other seven are default
// constructed.
zkSettings_OLD::zkSettings_OLD() : mRendering(zkSettingsRendering_OLD::kPrioritizeDefault) {}

// The members are copied from the arguments, and the aggregate keeps no reference to them.
zkSettings_OLD::zkSettings_OLD(zkSettingsFrontEnd_OLD const& frontEnd,
                               zkSettingsObject_OLD const& objects,
                               zkSettingsFormatNumber_OLD const& numberFormat,
                               zkSettingsFormatDateTime_OLD const& dateTimeFormat,
                               zkSettingsRendering_OLD const& rendering,
                               zkSettingsFont_OLD const& font, zkSettingsStyle_OLD const& style,
                               zkSettingsError_OLD const& error)
    : mFrontEnd(frontEnd), mObjects(objects), mNumberFormat(numberFormat),
      mDateTimeFormat(dateTimeFormat), mRendering(rendering), mFont(font), mStyle(style),
      mError(error)
{
}

zkString_v3 zkSettings_OLD::serialize(long target, long what, long levels, long indent,
                                      zkString_v3 const& path) const
{
    // Stops the recursion. With levels 1 the parts are called with 0, for which mStyle returns an
    // empty text.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, kSettingsOldSourceName);
    if (writer.doAddVariables()) {
        // One path serves all eight parts, since they share the same parent.
        zkString_v3 const child = writer.getNewPath(path, kSettingsOldSourceName);
        out << mFrontEnd.serialize(target, what, levels - 1, indent + 1, child);
        out << mObjects.serialize(target, what, levels - 1, indent + 1, child);
        out << mNumberFormat.serialize(target, what, levels - 1, indent + 1, child);
        out << mDateTimeFormat.serialize(target, what, levels - 1, indent + 1, child);
        out << mRendering.serialize(target, what, levels - 1, indent + 1, child);
        out << mFont.serialize(target, what, levels - 1, indent + 1, child);
        out << mStyle.serialize(target, what, levels - 1, indent + 1, child);
        out << mError.serialize(target, what, levels - 1, indent + 1, child);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
