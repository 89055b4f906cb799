/*
 * Turns an XML element that carries a picture as text into stored bytes plus a description of
 * them, and can print that state as text. Construction builds the identity first and then runs
 * setUp, which takes format and encoding from the attributes and passes text children through
 * bytesOf. The bytes stay in their encoded form: nothing here decodes them or compares them with
 * the format the element names.
 */
#include "zkImageData.h"

#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkLogFile.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLElement.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

namespace {

// Maps characters to bytes one to one, so the text iVBO gives 105, 86, 66, 79, and empty text
// gives an empty vector. The exception carries the index and value of the first character that
// does not fit.
std::vector<unsigned char> bytesOf(zkString_v3 const& text)
{
    std::vector<unsigned char> bytes(text.getSize(), 0);
    for (unsigned long i = 0; i < bytes.size(); ++i) {
        unsigned long const c = static_cast<unsigned long>(text.getChar(i));
        if (c > 255) {
            zkDictionary info;
            info.addProperty(zkString_v3("index"), i);
            info.addProperty(zkString_v3("character"), c);
            throw zkException(zkErrorConstants::kXMLAttributeValueInvalid, __LINE__, "setUp",
                              __FILE__, info);
        }
        bytes[i] = static_cast<unsigned char>(c);
    }
    return bytes;
}

} // namespace

zkImageData::zkImageData(zkSettings const& settings, zkObjectCounter& counter,
                         zkXMLNode const& node)
    : mIdentity(settings, counter, node)
{
    setUp(node);
}

zkImageData::~zkImageData() = default;

zkImageData* zkImageData::clone() const
{
    return new zkImageData(*this);
}

void zkImageData::setUp(zkXMLNode const& node)
{
    using C = zkXMLConstants;
    zkXMLAttributes const& attributes = node.getAttributes();
    zkLogFile::write(zkString_v3("zkXMLAttributes: ") + attributes.toString());
    // Both ids are reset before the attributes are read, so a repeated setUp on a node without
    // them does not keep the ids of the earlier node.
    mProperties.setImageFormatID(zkImageProperties::kImageFormatPNG);
    mProperties.setEncodeFormatID(zkEncodeConstants::kBase64);
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i) {
        switch (attributes.getID(i)) {
        case C::kAttrConstFormat:
            mProperties.setImageFormatID(attributes.getSIntValue(i));
            break;
        case C::kAttrConstEncoding:
            mProperties.setEncodeFormatID(attributes.getSIntValue(i));
            break;
        default:
            break;
        }
    }
    // Without a text child mData keeps what it held, which is nothing after construction. bytesOf
    // finishes before the assignment, so a throw leaves the earlier bytes in place.
    for (unsigned long i = 0; i < node.getNumOfChildNodes(); ++i) {
        zkXMLNode const& child = node.getChildNode(i);
        if (child.getElementID() == zkXMLElement::kXMLPCDATA)
            mData = bytesOf(child.getElementValue());
    }
}

zkString_v3 zkImageData::serialize(long target, long what, long levels, long indent,
                                   zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tSInt", "kFormatDefault", kFormatDefault);
        writer.addConstant(out, "tSInt", "kEncodingDefault", kEncodingDefault);
        writer.addEmptyLine(out, 1);
    }
    if (writer.doAddVariables())
        mIdentity.addVariables(writer, out);
    // The nested block gets one level less: with levels 1 it receives 0 and comes back as an empty
    // string.
    out << mProperties.serialize(target, what, levels - 1, indent + 1,
                                 writer.getNewPath(path, __FILE__));
    if (writer.doAddVariables())
        writer.addVariable(out, "std::vector<tByte>", "mData", mData);
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
