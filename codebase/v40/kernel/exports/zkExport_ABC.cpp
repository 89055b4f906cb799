/*
 * Reads and keeps what the export requests have in common, and supplies the metadata and dump
 * helpers their classes share. A concrete request first runs this constructor, which draws a
 * reference number from the session's counter and reads the common attributes, and then its own
 * setUp. The metadata helpers work on a pointer owned by the derived class and forward to
 * zkAppearanceParts with the settings and counter held here. For the debug text, serializeExport
 * writes the derived class's frame and items and nests the output of serialize inside it.
 */
#include "zkExport_ABC.h"

#include "zkAppearanceParts.h"
#include "zkMetadata.h"
#include "zkObjectCounter.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLElement.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

zkExport_ABC::zkExport_ABC(zkSettings const& settings, zkObjectCounter& counter,
                           zkXMLNode const& node)
    : mSettings(settings), mCounter(counter),
      mRefID(static_cast<int32_t>(counter.getNewRefID())), mID(counter.getDefaultID(node)),
      mFileName(), mFileExists(kFileReplace)
{
    // setUp is not virtual, so this reads the common attributes only. An "id" in the document
    // replaces the default id set above.
    setUp(node);
}

// Draws no new number from the counter: a copy has the mRefID and mID of its source and refers to
// the same settings and counter.
zkExport_ABC::zkExport_ABC(zkExport_ABC const& other) = default;

// Written out because the reference members cannot be rebound, which would make a defaulted
// assignment deleted.
zkExport_ABC& zkExport_ABC::operator=(zkExport_ABC const& other)
{
    if (this != &other) {
        mRefID = other.mRefID;
        mID = other.mID;
        mFileName = other.mFileName;
        mFileExists = other.mFileExists;
    }
    return *this;
}

zkExport_ABC::~zkExport_ABC() = default;

void zkExport_ABC::setUp(zkXMLNode const& node)
{
    zkXMLAttributes const& attributes = node.getAttributes();
    // Attributes that are absent leave their fields alone, and of a repeated one the last counts.
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i) {
        switch (attributes.getID(i)) {
        case zkXMLConstants::kAttrConstExportFileName:
            mFileName = attributes.getString(i);
            break;
        case zkXMLConstants::kAttrConstExportFileExists:
            mFileExists = static_cast<int32_t>(attributes.getSIntValue(i));
            break;
        case zkXMLConstants::kAttrConstID:
            mID = attributes.getString(i);
            break;
        default:
            break;
        }
    }
}

// Const although it builds a part: the pointer to fill comes from the caller, and the counter is
// reached through a reference member.
void zkExport_ABC::setUpMetadata(std::unique_ptr<zkMetadata>& metadata,
                                 zkXMLNode const& node) const
{
    // Each match is built in turn. With "metadata" at children 0 and 3, the part from 0 is built
    // and then replaced by the one from 3.
    for (unsigned long i = 0; i < node.getNumOfChildNodes(); ++i)
        if (node.getChildNode(i).getElementID() == zkXMLElement::kMetadata)
            setMetadataOf(metadata, node.getChildNode(i));
}

void zkExport_ABC::setMetadataOf(std::unique_ptr<zkMetadata>& metadata,
                                 zkXMLNode const& node) const
{
    zkAppearanceParts::rebuild(metadata, mSettings, mCounter, node);
}

zkMetadata const& zkExport_ABC::metadataOf(std::unique_ptr<zkMetadata> const& metadata)
{
    // The file and line are those of this helper, so they are the same for a PDF and an SVG
    // request.
    return zkAppearanceParts::partOf(metadata, "getMetadata", __FILE__, __LINE__);
}

std::unique_ptr<zkMetadata> zkExport_ABC::copyOf(std::unique_ptr<zkMetadata> const& metadata)
{
    // The copy constructors pass their pointer unchecked, so cloneOf gets null for a request that
    // has no metadata.
    return zkAppearanceParts::cloneOf(metadata);
}

void zkExport_ABC::addMetadataItem(zkSerialize const& writer, zkStreamStringOut& out,
                                   std::unique_ptr<zkMetadata> const& metadata, long target,
                                   long what, long levels, long indent,
                                   zkString_v3 const& path)
{
    zkAppearanceParts::addPart(writer, out, "zkMetadata*", "mMetadata", metadata.get(), target,
                               what, levels, indent, path);
}

zkString_v3 zkExport_ABC::serialize(long target, long what, long levels, long indent,
                                    zkString_v3 const& path) const
{
    // Ends the nesting. Only 0 stops it, so a negative levels, which moves further from 0 at each
    // step, gives the full depth.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        // The names in a group are padded to equal width, "kJS " to the four characters of "kBMP",
        // to keep the columns straight.
        writer.addConstant(out, "tSInt", "kBMP", static_cast<long>(kBMP));
        writer.addConstant(out, "tSInt", "kJS ", static_cast<long>(kJS));
        writer.addConstant(out, "tSInt", "kEMF", static_cast<long>(kEMF));
        writer.addConstant(out, "tSInt", "kGIF", static_cast<long>(kGIF));
        writer.addConstant(out, "tSInt", "kJPG", static_cast<long>(kJPG));
        writer.addConstant(out, "tSInt", "kPDF", static_cast<long>(kPDF));
        writer.addConstant(out, "tSInt", "kPNG", static_cast<long>(kPNG));
        writer.addConstant(out, "tSInt", "kSVG", static_cast<long>(kSVG));
        writer.addConstant(out, "tSInt", "kTIF", static_cast<long>(kTIF));
        writer.addEmptyLine(out, 1);
        writer.addConstant(out, "tSInt", "kFileAddCounter", static_cast<long>(kFileAddCounter));
        writer.addConstant(out, "tSInt", "kFileReplace   ", static_cast<long>(kFileReplace));
        writer.addConstant(out, "tSInt", "kFileThrowError", static_cast<long>(kFileThrowError));
        writer.addConstant(out, "tSInt", "kFileAppend    ", static_cast<long>(kFileAppend));
        writer.addEmptyLine(out, 1);
    }
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tSInt", "mRefID     ", static_cast<long>(mRefID));
        writer.addVariable(out, "zkString_v3", "mID        ", mID);
        writer.addVariable(out, "zkString_v3", "mFileName  ", mFileName);
        writer.addVariable(out, "tSInt", "mFileExists", static_cast<long>(mFileExists));
    }
    writer.addCloseClass(out);
    return out.getString();
}

// The file is a parameter because __FILE__ expanded here would name the base's source in place of
// the request's.
zkString_v3 zkExport_ABC::serializeExport(char const* file, long target, long what,
                                          long levels, long indent, zkString_v3 const& path,
                                          zkOwnItems const& addOwnItems) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, file);
    // Has to hold a callable, as an empty std::function throws when called; the plain requests
    // pass a lambda that does nothing.
    addOwnItems(writer, out);
    // With levels 2 the base gets 1 and writes its fields; with levels 1 it gets 0 and adds an
    // empty string.
    out << zkExport_ABC::serialize(target, what, levels - 1, indent + 1,
                                   writer.getNewPath(path, file));
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
