/*
 * Holds a rendering intent as a plain number beside the object number, with value comparison and a
 * text dump.
 */
#ifndef ZKPDFCOLORRENDERINGINTENT_H
#define ZKPDFCOLORRENDERINGINTENT_H

#include "zkPDFConstants.h"
#include "zkString_v3.h"

namespace zkGRAPH {

// The rendering intent of an image; stored unchecked and written by nothing.
class zkPDFColorRenderingIntent {
public:
    static constexpr long kAbsoluteColorimetric = 1;
    static constexpr long kRelativeColorimetric = 2;
    static constexpr long kPerceptual = 3;
    static constexpr long kSaturation = 4;

    zkPDFColorRenderingIntent() = default;
    // A number outside 1 to 4 is kept as given.
    explicit zkPDFColorRenderingIntent(long intent) : mIntent(intent) {}

    long getObjectID() const { return mObjectID; }
    void setObjectID(long id) { mObjectID = id; }
    long getIntent() const { return mIntent; }
    // The object number is left out, so two intents with different numbers but the same value are
    // equal.
    bool operator==(zkPDFColorRenderingIntent const& other) const { return mIntent == other.mIntent; }
    bool operator!=(zkPDFColorRenderingIntent const& other) const { return !(*this == other); }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    long mObjectID = zkPDFConstants::kUndefined;
    // Relative colorimetric is also the intent PDF assumes when none is stated.
    long mIntent = kRelativeColorimetric;
};

} // namespace zkGRAPH

#endif
