#ifndef ZKPDFFONTDESCRIPTOR_H
#define ZKPDFFONTDESCRIPTOR_H

#include "zkPDFFontAttributes.h"
#include "zkPDFFontData.h"
#include "zkPDFFontEncoding.h"
#include "zkPDFFontFile.h"
#include "zkPDFFontName.h"
#include "zkString_v3.h"

namespace zkGRAPH {

class zkStreamStringOut;

// The /FontDescriptor of one font: the source that fills the font's metrics once, when the
// descriptor is built (its font file, or the built-in metrics while those are switched on),
// and the dictionary that states them. The page resources write the
// dictionary as an object of its own and then hand back its number, which the font dictionary
// cites. A font that was not found keeps an empty font name: no data, and nothing written.
class zkPDFFontDescriptor {
public:
    zkPDFFontDescriptor(long fontType, zkPDFFontName const& fontName,
                        zkPDFFontEncoding const& encoding, bool doEmbedFont);
    zkPDFFontDescriptor(zkPDFFontDescriptor const& other) = default;
    zkPDFFontDescriptor& operator=(zkPDFFontDescriptor const& other) = default;
    ~zkPDFFontDescriptor() = default;

    // Font type and attributes; the object number and the two sources take no part.
    bool operator==(zkPDFFontDescriptor const& other) const;
    bool operator!=(zkPDFFontDescriptor const& other) const;

    zkPDFFontAttributes const& getFontAttributes() const { return mFontAttributes; }
    // For the fonts whose metrics are built in rather than read from a file.
    zkPDFFontAttributes& getFontAttributes() { return mFontAttributes; }
    zkPDFFontData const& getFontData() const { return mFontData; }
    zkPDFFontFile const& getFontFile() const { return mFontFile; }
    long getFontType() const { return mFontType; }
    long getObjectID() const { return mObjectID; }
    void setObjectID(long objectID) { mObjectID = objectID; }
    bool hasData() const;
    // The embedded font program's stream object: whether there is one, its number, its body.
    bool doAttachFontFile() const;
    void setFontFileObjectID(long objectID) { mFontFile.setObjectID(objectID); }
    void getFontFileData(zkStreamStringOut& out) const;

    // The dictionary on one line, without the object frame; nothing without data.
    void getData(zkStreamStringOut& out) const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

    // The tests fill a descriptor from the built-in metrics, which no build switches on.
    friend struct zkPDFFontDescriptorProbe;

private:
    // The built-in metrics or the font file fill the attributes, once.
    void setUpAttributes(bool useBuiltInMetrics);
    // Whether the font file carries the font program: never while the built-in metrics are in
    // use, whatever the file would allow.
    bool doEmbedFontFile() const;

    long mObjectID;
    long mFontType;
    zkPDFFontData mFontData;
    zkPDFFontFile mFontFile;
    zkPDFFontAttributes mFontAttributes;
};

} // namespace zkGRAPH

#endif
