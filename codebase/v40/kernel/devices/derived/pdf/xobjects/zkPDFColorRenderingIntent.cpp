/*
 * Dumps a rendering intent as text: an opening for the class, then its constants and its variables
 * as far as the writer built from what asks for them, then the closing.
 */
#include "zkPDFColorRenderingIntent.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {
constexpr char const* kPDFColorRenderingIntentSourceName = "zkPDFColorRenderingIntent";
}

zkString_v3 zkPDFColorRenderingIntent::serialize(long target, long what, long levels, long indent,
                                                 zkString_v3 const& path) const
{
    // Zero levels means the caller's depth is used up, and the empty text can be streamed into the
    // parent's dump without effect.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, kPDFColorRenderingIntentSourceName);
    // Constants and variables are asked for independently, so a dump may hold either group, both
    // or neither.
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tSInt", "kAbsoluteColorimetric", kAbsoluteColorimetric);
        writer.addConstant(out, "tSInt", "kRelativeColorimetric", kRelativeColorimetric);
        writer.addConstant(out, "tSInt", "kPerceptual", kPerceptual);
        writer.addConstant(out, "tSInt", "kSaturation", kSaturation);
    }
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tSInt", "mObjectID", mObjectID);
        writer.addVariable(out, "tSInt", "mIntent", mIntent);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
