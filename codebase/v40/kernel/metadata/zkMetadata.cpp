/*
 * Builds a map from id to zkDictionary out of an XML node and prints it as text. Construction
 * takes a reference number and a default identifier from the counter, then setUp reads the node's
 * own id and sends dictionary children to addDictionary. There the id is checked and the child's
 * content is parsed by zkDictionary itself. The dump embeds the result of toString, so both
 * outputs show the dictionaries in the same form.
 */
#include "zkMetadata.h"

#include <string>

#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkObjectCounter.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLConstants.h"
#include "zkXMLElement.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

zkMetadata::zkMetadata(zkSettings const& settings, zkObjectCounter& counter,
                       zkXMLNode const& node)
    : mSettings(settings), mCounter(counter),
      mRefID(static_cast<int32_t>(counter.getNewRefID())), mID(counter.getDefaultID(node)),
      mDictionaries()
{
    setUp(node);
}

// The copy shares the settings and counter references and repeats mRefID; no new number is drawn.
zkMetadata::zkMetadata(zkMetadata const& other) = default;

zkMetadata& zkMetadata::operator=(zkMetadata const& other)
{
    // mSettings and mCounter are references and cannot be rebound, so a defaulted operator would
    // be deleted; the other members are assigned one by one.
    if (this != &other) {
        mRefID = other.mRefID;
        mID = other.mID;
        mDictionaries = other.mDictionaries;
    }
    return *this;
}

zkMetadata::~zkMetadata() = default;

zkMetadata* zkMetadata::clone() const
{
    return new zkMetadata(*this);
}

void zkMetadata::setUp(zkXMLNode const& node)
{
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i)
        if (attributes.getID(i) == zkXMLConstants::kAttrConstID)
            mID = attributes.getString(i);
    for (unsigned long i = 0; i < node.getNumOfChildNodes(); ++i) {
        zkXMLNode const& child = node.getChildNode(i);
        if (child.getElementID() == zkXMLElement::kDictionary)
            addDictionary(child);
    }
}

void zkMetadata::addDictionary(zkXMLNode const& node)
{
    zkXMLAttributes const& attributes = node.getAttributes();
    long const idAttribute = zkXMLConstants::kAttrConstID;
    zkString_v3 const key = attributes.has(idAttribute)
                                ? attributes.getString(attributes.getIndex(idAttribute))
                                : zkString_v3();
    // A missing and an empty id attribute both end up here.
    if (key.isEmpty())
        throw zkException(zkErrorConstants::kDictionaryKeyInvalid, __LINE__, "addDictionary",
                          __FILE__, zkDictionary());
    zkDictionary dictionary(node);
    mDictionaries.insert_or_assign(key, std::move(dictionary));
}

// Collected as wide text: a narrow stream would drop every character beyond Latin-1.
zkString_v3 zkMetadata::toString() const
{
    std::wstring text;
    // For id d1 holding author with "Ann" this gives "Dictionary ID: d1", "author: Ann" and an
    // empty line, since the dictionary's text already ends in a line break.
    for (auto const& [key, dictionary] : mDictionaries)
        text += L"Dictionary ID: " + key.getWStringSTL() + L"\n" +
                dictionary.toString().getWStringSTL() + L"\n";
    return zkString_v3(text, zkString_v3::kEncodingUndefined);
}

zkString_v3 zkMetadata::serialize(long target, long what, long levels, long indent,
                                  zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tSInt", "mRefID       ", static_cast<long>(mRefID));
        writer.addVariable(out, "zkString_v3", "mID          ", mID);
        // The dictionaries are part of this text, so levels 1 already shows them.
        writer.addVariable(out, "std::map<zkString_v3, zkDictionary>", "mDictionaries",
                           toString());
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
