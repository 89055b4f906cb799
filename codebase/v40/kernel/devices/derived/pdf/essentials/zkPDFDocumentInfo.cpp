/*
 * Collects the document texts, dates and producer of a PDF and writes them as dictionary entries.
 * The five single-text setters pass their argument through preparePDFMetadata, while setMetadata
 * assigns dictionary values directly, so a text stored that way can exceed the length limit.
 * getData appends the entries to the caller's bytes without the enclosing dictionary brackets.
 * serialize is a separate dump of the fields and takes no part in the PDF output.
 */
#include "zkPDFDocumentInfo.h"

#include "zkDateTime.h"
#include "zkDictionary.h"
#include "zkPDFConstants.h"
#include "zkPDFFormat.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {
constexpr char const* kPDFDocumentInfoSourceName = "zkPDFDocumentInfo";
constexpr wchar_t kEllipsis = 0x2026;
}

// The clock is read once and the modification date copies the creation date, so the two start out
// equal even if a second passes meanwhile. This relies on mCreationDate being declared before
// mModificationDate, because members are initialised in declaration order, not in the order of
// this list.
zkPDFDocumentInfo::zkPDFDocumentInfo()
    : mObjectID(zkPDFConstants::kUndefined), mProducer(zkPDFConstants::kProducer),
      mCreationDate(zkDateTime::getTimeStamp()), mModificationDate(mCreationDate),
      mTrappedFlag(kTrappedUnknown)
{
}

void zkPDFDocumentInfo::setTitle(zkString_v3 const& text) { mTitle = preparePDFMetadata(text); }
void zkPDFDocumentInfo::setSubject(zkString_v3 const& text) { mSubject = preparePDFMetadata(text); }
void zkPDFDocumentInfo::setAuthor(zkString_v3 const& text) { mAuthor = preparePDFMetadata(text); }
void zkPDFDocumentInfo::setCreator(zkString_v3 const& text) { mCreator = preparePDFMetadata(text); }
void zkPDFDocumentInfo::setKeywords(zkString_v3 const& text)
{
    mKeywords = preparePDFMetadata(text);
}

void zkPDFDocumentInfo::setMetadata(zkDictionary const& metadata)
{
    // Pairs a dictionary key with the member it fills, so that one loop serves all five texts.
    struct Key {
        long key;
        zkString_v3 zkPDFDocumentInfo::*member;
    } const keys[] = {
        {zkDictionary::kKeyPDFAuthor, &zkPDFDocumentInfo::mAuthor},
        {zkDictionary::kKeyPDFCreator, &zkPDFDocumentInfo::mCreator},
        {zkDictionary::kKeyPDFTitle, &zkPDFDocumentInfo::mTitle},
        {zkDictionary::kKeyPDFSubject, &zkPDFDocumentInfo::mSubject},
        {zkDictionary::kKeyPDFKeywords, &zkPDFDocumentInfo::mKeywords},
    };
    for (auto const& key : keys) {
        // Without this test an absent key would be read as well and could overwrite a text set
        // earlier.
        if (metadata.hasProperty(key.key))
            this->*key.member = metadata.getProperty(key.key);
    }
}

zkString_v3 zkPDFDocumentInfo::getTimeStamp() const
{
    return zkDateTime::getTimeStamp();
}

zkString_v3 zkPDFDocumentInfo::preparePDFMetadata(zkString_v3 const& text) const
{
    // Trimming comes first so that surplus white space does not count towards the limit.
    zkString_v3 prepared = text.trim(zkString_v3::kTrimExtraneous, zkString_v3::kTrimWhiteSpaces);
    // A text of exactly 100 characters stays whole; one of 130 becomes its first 100 plus the
    // ellipsis, 101 in all. Preparing that result again changes nothing, as the cut drops the
    // ellipsis and adds it back. The ellipsis is not ASCII, so toTextString writes a shortened
    // text as UTF-16.
    if (prepared.getSize() > kMaxTextLength)
        prepared = prepared.getSubString(0, kMaxTextLength) + zkString_v3(kEllipsis);
    return prepared;
}

void zkPDFDocumentInfo::getData(std::vector<unsigned char>& bytes) const
{
    zkStreamStringOut out;
    // Dates go out as literal strings with the D: prefix of PDF dates and without escaping, so the
    // stamps must not hold backslashes or unbalanced parentheses.
    out << " /CreationDate (D:" << mCreationDate << ")";
    out << " /ModDate (D:" << mModificationDate << ")";
    out << " /Producer " << zkPDFFormat::toTextString(mProducer);
    struct Entry {
        char const* key;
        zkString_v3 const& text;
    } const entries[] = {
        {" /Title ", mTitle},   {" /Subject ", mSubject},   {" /Author ", mAuthor},
        {" /Creator ", mCreator}, {" /Keywords ", mKeywords},
    };
    for (auto const& entry : entries) {
        // Empty texts get no entry at all, whereas the dates and the producer above are written
        // unconditionally.
        if (!entry.text.isEmpty())
            out << entry.key << zkPDFFormat::toTextString(entry.text);
    }
    zkString_v3 const text = out.getString();
    bytes.insert(bytes.end(), text.getUTF8().begin(), text.getUTF8().end());
}

zkString_v3 zkPDFDocumentInfo::serialize(long target, long what, long levels, long indent,
                                         zkString_v3 const& path) const
{
    // Only exactly 0 yields nothing; a negative level passes this test.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, kPDFDocumentInfoSourceName);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tSInt", "kTrappedUnknown", kTrappedUnknown);
        writer.addConstant(out, "tSInt", "kTrappedFalse", kTrappedFalse);
        writer.addConstant(out, "tSInt", "kTrappedTrue", kTrappedTrue);
    }
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tSInt", "mObjectID", mObjectID);
        writer.addVariable(out, "zkString_v3", "mAuthor", mAuthor);
        writer.addVariable(out, "zkString_v3", "mCreator", mCreator);
        writer.addVariable(out, "zkString_v3", "mProducer", mProducer);
        writer.addVariable(out, "zkString_v3", "mTitle", mTitle);
        writer.addVariable(out, "zkString_v3", "mSubject", mSubject);
        writer.addVariable(out, "zkString_v3", "mKeywords", mKeywords);
        writer.addVariable(out, "zkString_v3", "mCreationDate", mCreationDate);
        writer.addVariable(out, "zkString_v3", "mModificationDate", mModificationDate);
        writer.addVariable(out, "tSInt", "mTrappedFlag", mTrappedFlag);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
