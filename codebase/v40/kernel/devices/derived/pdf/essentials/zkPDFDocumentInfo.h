#ifndef ZKPDFDOCUMENTINFO_H
#define ZKPDFDOCUMENTINFO_H

#include <vector>

#include "zkString_v3.h"

namespace zkGRAPH {

class zkDictionary;

// The document information dictionary: the dates of the object's construction, the
// producer and the five document texts. Texts are written as hexadecimal strings, so nothing
// in them needs escaping and the file stays ASCII.
class zkPDFDocumentInfo {
public:
    static constexpr long kTrappedUnknown = -1;
    static constexpr long kTrappedFalse = 0;
    static constexpr long kTrappedTrue = 1;
    // Longer texts are cut there and end with an ellipsis.
    static constexpr unsigned long kMaxTextLength = 100;

    zkPDFDocumentInfo();

    // Each stores the prepared text (preparePDFMetadata).
    void setTitle(zkString_v3 const& text);
    void setSubject(zkString_v3 const& text);
    void setAuthor(zkString_v3 const& text);
    void setCreator(zkString_v3 const& text);
    void setKeywords(zkString_v3 const& text);
    // Copies the five document texts the dictionary holds as they are; the others stay.
    void setMetadata(zkDictionary const& metadata);
    // Kept with the object; the dictionary does not carry it.
    void setTrappedFlag(long flag) { mTrappedFlag = flag; }
    long getTrappedFlag() const { return mTrappedFlag; }

    long getObjectID() const { return mObjectID; }
    void setObjectID(long id) { mObjectID = id; }

    zkString_v3 const& getTitle() const { return mTitle; }
    zkString_v3 const& getCreationDate() const { return mCreationDate; }
    // A fresh stamp of the current local time, not the stored dates.
    zkString_v3 getTimeStamp() const;
    // White space trimmed at both ends and runs of it reduced to one blank; cut to
    // kMaxTextLength characters plus an ellipsis.
    zkString_v3 preparePDFMetadata(zkString_v3 const& text) const;

    // Appends the dictionary entries, each after a blank.
    void getData(std::vector<unsigned char>& bytes) const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    long mObjectID;
    zkString_v3 mAuthor;
    zkString_v3 mCreator;
    zkString_v3 mProducer;
    zkString_v3 mTitle;
    zkString_v3 mSubject;
    zkString_v3 mKeywords;
    zkString_v3 mCreationDate;
    zkString_v3 mModificationDate;
    long mTrappedFlag;
};

} // namespace zkGRAPH

#endif
