/*
 * Reads and writes properties by first locating the dictionary in mDictionaries and then handing
 * the call to it. Reads go through find(), which throws for an unknown dictionary, or through
 * findOrNull(), which lets the overloads with a default return that default; neither adds an
 * entry. Writes of single values go through getOrAdd(), which creates a missing dictionary on the
 * spot. setUp() fills the same map from an XML node, and toString() and serialize() turn it into
 * text.
 */
#include "zkMetadata_v3.h"

#include "zkErrorConstants.h"
#include "zkExceptionRuntime_v3.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLConstants.h"
#include "zkXMLElement.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

namespace {

// One row of the dump: the constant's identifier spelled out, since it cannot be recovered from
// the value, and the key text itself. Nothing ties the rows to the class, so a new constant
// appears in dumps only once a row is added.
struct zkKeyConstant {
    char const* name;
    char const* text;
};

// The key constants a dump lists, in declaration order.
constexpr zkKeyConstant kDumpedKeys[] = {
        {"kCompanyName", zkMetadata_v3::kCompanyName},
        {"kCompanyURL", zkMetadata_v3::kCompanyURL},
        {"kProductName", zkMetadata_v3::kProductName},
        {"kProductVersion", zkMetadata_v3::kProductVersion},
        {"kProductURL", zkMetadata_v3::kProductURL},
        {"kObjectID", zkMetadata_v3::kObjectID},
        {"kObjectName", zkMetadata_v3::kObjectName},
        {"kObjectDescription", zkMetadata_v3::kObjectDescription},
        {"kObjectComment", zkMetadata_v3::kObjectComment},
        {"kObjectTooltip", zkMetadata_v3::kObjectTooltip},
        {"kObjectColorTag", zkMetadata_v3::kObjectColorTag},
        {"kElementID", zkMetadata_v3::kElementID},
        {"kStatusState", zkMetadata_v3::kStatusState},
        {"kStatusNormal", zkMetadata_v3::kStatusNormal},
        {"kStatusDisabled", zkMetadata_v3::kStatusDisabled},
        {"kStatusSelected", zkMetadata_v3::kStatusSelected},
        {"kStatusPushed", zkMetadata_v3::kStatusPushed},
        {"kStatusHoverNormal", zkMetadata_v3::kStatusHoverNormal},
        {"kStatusHoverSelected", zkMetadata_v3::kStatusHoverSelected},
        {"kStatusIsLocked", zkMetadata_v3::kStatusIsLocked},
        {"kStatusIsHidden", zkMetadata_v3::kStatusIsHidden},
        {"kStatusIsDeleted", zkMetadata_v3::kStatusIsDeleted},
        {"kFilePathPOSIX", zkMetadata_v3::kFilePathPOSIX},
        {"kFileName", zkMetadata_v3::kFileName},
        {"kFileNameExtension", zkMetadata_v3::kFileNameExtension},
        {"kImageTypeID", zkMetadata_v3::kImageTypeID},
        {"kImageWidth", zkMetadata_v3::kImageWidth},
        {"kImageHeight", zkMetadata_v3::kImageHeight},
        {"kSourceRect", zkMetadata_v3::kSourceRect},
        {"kDestinationRect", zkMetadata_v3::kDestinationRect},
        {"kAnchorRect", zkMetadata_v3::kAnchorRect},
        {"kPixelFormat", zkMetadata_v3::kPixelFormat},
        {"kEncodingID", zkMetadata_v3::kEncodingID},
        {"kVariantID", zkMetadata_v3::kVariantID},
        {"kPDFMetadata", zkMetadata_v3::kPDFMetadata},
        {"kPDFTitle", zkMetadata_v3::kPDFTitle},
        {"kPDFAuthor", zkMetadata_v3::kPDFAuthor},
        {"kPDFCreator", zkMetadata_v3::kPDFCreator},
        {"kPDFKeywords", zkMetadata_v3::kPDFKeywords},
        {"kPDFOwnerPassword", zkMetadata_v3::kPDFOwnerPassword},
        {"kPDFUserPassword", zkMetadata_v3::kPDFUserPassword},
        {"kPDFEncryptionKeyLength", zkMetadata_v3::kPDFEncryptionKeyLength},
        {"kPDFAllowsPrinting", zkMetadata_v3::kPDFAllowsPrinting},
        {"kPDFAllowsCopying", zkMetadata_v3::kPDFAllowsCopying},
        {"kSVGMetadata", zkMetadata_v3::kSVGMetadata},
        {"kSVGElementID", zkMetadata_v3::kSVGElementID},
        {"kSVGTitle", zkMetadata_v3::kSVGTitle},
        {"kSVGDescription", zkMetadata_v3::kSVGDescription},
        {"kSVGComment", zkMetadata_v3::kSVGComment},
        {"kSVGAddGeneratorComment", zkMetadata_v3::kSVGAddGeneratorComment},
        {"kSVGSpecifyStylesAsAttributes", zkMetadata_v3::kSVGSpecifyStylesAsAttributes},
        {"kSVGDoCompress", zkMetadata_v3::kSVGDoCompress},
        {"kSVGDoMinify", zkMetadata_v3::kSVGDoMinify},
        {"kCanvasElementID", zkMetadata_v3::kCanvasElementID},
        {"kCanvasJSFileName", zkMetadata_v3::kCanvasJSFileName},
        {"kCanvasJSObjectName", zkMetadata_v3::kCanvasJSObjectName},
        {"kCanvasComment", zkMetadata_v3::kCanvasComment},
        {"kCanvasAddGeneratorComment", zkMetadata_v3::kCanvasAddGeneratorComment},
        {"kCanvasDoMinify", zkMetadata_v3::kCanvasDoMinify},
        {"kEMFMetaFileComment", zkMetadata_v3::kEMFMetaFileComment},
        {"kUseQuartzForPDFOutput", zkMetadata_v3::kUseQuartzForPDFOutput},
};

} // namespace

zkMetadata_v3::zkMetadata_v3() = default;
// Memberwise copy: the map is copied entry by entry, so the new object has dictionaries of its
// own.
zkMetadata_v3::zkMetadata_v3(zkMetadata_v3 const& other) = default;
zkMetadata_v3::~zkMetadata_v3() = default;

// Replaces the identifier and the whole set of dictionaries. References obtained earlier from
// getDictionary() on this object must not be used afterwards.
zkMetadata_v3& zkMetadata_v3::operator=(zkMetadata_v3 const& other)
{
    if (this != &other) {
        mIdentifier = other.mIdentifier;
        mDictionaries = other.mDictionaries;
    }
    return *this;
}

// The caller owns the returned object and has to delete it.
zkMetadata_v3* zkMetadata_v3::clone() const
{
    return new zkMetadata_v3(*this);
}

// Uses map::find rather than operator[], which would insert an empty dictionary on a mere lookup
// and cannot be called on a const map. The pointer refers into the map: it survives the adding of
// other names, but not clear() or assignment of the whole object.
zkDictionary_v3 const* zkMetadata_v3::findOrNull(zkString_v3 const& name) const
{
    auto const found = mDictionaries.find(name);
    return found == mDictionaries.end() ? nullptr : &found->second;
}

// The line and file in the exception are those of this throw, whichever getter called, so the
// function argument is what tells the callers apart. The dictionary name goes along to show what
// was looked for.
zkDictionary_v3 const& zkMetadata_v3::find(zkString_v3 const& name, char const* function) const
{
    zkDictionary_v3 const* dictionary = findOrNull(name);
    if (dictionary == nullptr)
        throw zkExceptionRuntime_v3(zkErrorConstants::kDictionaryMissing, __LINE__, function,
                                    __FILE__, name);
    return *dictionary;
}

// Inserts an empty dictionary if there is none under the name, so the first set() on a new name
// makes hasDictionary() true and isEmpty() false. The key is built anew from the name's wide text,
// just as in setDictionary(), so both ways of writing form their keys alike.
zkDictionary_v3& zkMetadata_v3::getOrAdd(zkString_v3 const& name)
{
    return mDictionaries[zkString_v3(name.getWStringSTL())];
}

bool zkMetadata_v3::hasDictionary(zkString_v3 const& name) const
{
    return findOrNull(name) != nullptr;
}

// The reference points into this object and is no snapshot: a later set() or setDictionary() on
// the same name changes the entry in place and shows through it.
zkDictionary_v3 const& zkMetadata_v3::getDictionary(zkString_v3 const& name) const
{
    return find(name, "getDictionary");
}

// Replaces the stored dictionary rather than merging: with properties a and b under a name and a
// dictionary holding just c passed in, only c is left. The map key is the name argument; the
// dictionary's own identifier is neither compared with it nor set from it.
void zkMetadata_v3::setDictionary(zkString_v3 const& name, zkDictionary_v3 const& dictionary)
{
    mDictionaries[zkString_v3(name.getWStringSTL())] = dictionary;
}

// False both for an unknown dictionary and for an unknown key; hasDictionary() tells the two
// apart. The null test has to come first, since && then skips the call through the pointer.
bool zkMetadata_v3::has(zkString_v3 const& name, zkString_v3 const& key) const
{
    zkDictionary_v3 const* dictionary = findOrNull(name);
    return dictionary != nullptr && dictionary->has(key);
}

// Only the missing dictionary is dealt with here; a key missing from an existing dictionary is
// left to zkDictionary_v3. The other getters without a default take the same two steps, each
// passing its own name to find().
zkString_v3 zkMetadata_v3::getAsString(zkString_v3 const& name, zkString_v3 const& key) const
{
    return find(name, "getAsString").getAsString(key);
}

// Either level can miss: without the dictionary the default comes back from here, and otherwise it
// is passed down for the dictionary to use.
zkString_v3 zkMetadata_v3::getAsString(zkString_v3 const& name, zkString_v3 const& key,
                                       zkString_v3 const& value) const
{
    zkDictionary_v3 const* dictionary = findOrNull(name);
    return dictionary == nullptr ? value : dictionary->getAsString(key, value);
}

double zkMetadata_v3::getAsReal(zkString_v3 const& name, zkString_v3 const& key) const
{
    return find(name, "getAsReal").getAsReal(key);
}

double zkMetadata_v3::getAsReal(zkString_v3 const& name, zkString_v3 const& key,
                                double value) const
{
    zkDictionary_v3 const* dictionary = findOrNull(name);
    return dictionary == nullptr ? value : dictionary->getAsReal(key, value);
}

long zkMetadata_v3::getAsSInt(zkString_v3 const& name, zkString_v3 const& key) const
{
    return find(name, "getAsSInt").getAsSInt(key);
}

// For example, getAsSInt("$IMAGE", "$kImageWidth", 100) gives 100 when there is no "$IMAGE"
// dictionary, and still leaves the map without one.
long zkMetadata_v3::getAsSInt(zkString_v3 const& name, zkString_v3 const& key,
                              long value) const
{
    zkDictionary_v3 const* dictionary = findOrNull(name);
    return dictionary == nullptr ? value : dictionary->getAsSInt(key, value);
}

unsigned long zkMetadata_v3::getAsUInt(zkString_v3 const& name, zkString_v3 const& key) const
{
    return find(name, "getAsUInt").getAsUInt(key);
}

unsigned long zkMetadata_v3::getAsUInt(zkString_v3 const& name, zkString_v3 const& key,
                                       unsigned long value) const
{
    zkDictionary_v3 const* dictionary = findOrNull(name);
    return dictionary == nullptr ? value : dictionary->getAsUInt(key, value);
}

bool zkMetadata_v3::getAsBool(zkString_v3 const& name, zkString_v3 const& key) const
{
    return find(name, "getAsBool").getAsBool(key);
}

// Since the default may be true, a flag that is on unless stored otherwise needs no entry in the
// map.
bool zkMetadata_v3::getAsBool(zkString_v3 const& name, zkString_v3 const& key,
                              bool value) const
{
    zkDictionary_v3 const* dictionary = findOrNull(name);
    return dictionary == nullptr ? value : dictionary->getAsBool(key, value);
}

zkColor zkMetadata_v3::getAsColor(zkString_v3 const& name, zkString_v3 const& key) const
{
    return find(name, "getAsColor").getAsColor(key);
}

// With no dictionary the colour passed in is returned as it is, without a trip through the text
// form.
zkColor zkMetadata_v3::getAsColor(zkString_v3 const& name, zkString_v3 const& key,
                                  zkColor const& value) const
{
    zkDictionary_v3 const* dictionary = findOrNull(name);
    return dictionary == nullptr ? value : dictionary->getAsColor(key, value);
}

zkRect2D zkMetadata_v3::getAsRect2D(zkString_v3 const& name, zkString_v3 const& key) const
{
    return find(name, "getAsRect2D").getAsRect2D(key);
}

zkRect2D zkMetadata_v3::getAsRect2D(zkString_v3 const& name, zkString_v3 const& key,
                                    zkRect2D const& value) const
{
    zkDictionary_v3 const* dictionary = findOrNull(name);
    return dictionary == nullptr ? value : dictionary->getAsRect2D(key, value);
}

// getOrAdd() runs before the value is stored, so if storing throws, a dictionary created for this
// call stays in the map. This holds for the other typed overloads too.
void zkMetadata_v3::set(zkString_v3 const& name, zkString_v3 const& key, zkString_v3 const& value)
{
    getOrAdd(name).set(key, value);
}

void zkMetadata_v3::set(zkString_v3 const& name, zkString_v3 const& key, char const* value)
{
    getOrAdd(name).set(key, value);
}

void zkMetadata_v3::set(zkString_v3 const& name, zkString_v3 const& key, double value)
{
    getOrAdd(name).set(key, value);
}

void zkMetadata_v3::set(zkString_v3 const& name, zkString_v3 const& key, long value)
{
    getOrAdd(name).set(key, value);
}

// Passes the int on unchanged; zkDictionary_v3's int overload widens it to long, so int and long
// values end up in the same setter.
void zkMetadata_v3::set(zkString_v3 const& name, zkString_v3 const& key, int value)
{
    getOrAdd(name).set(key, value);
}

void zkMetadata_v3::set(zkString_v3 const& name, zkString_v3 const& key, unsigned long value)
{
    getOrAdd(name).set(key, value);
}

void zkMetadata_v3::set(zkString_v3 const& name, zkString_v3 const& key, bool value)
{
    getOrAdd(name).set(key, value);
}

void zkMetadata_v3::set(zkString_v3 const& name, zkString_v3 const& key, zkColor const& value)
{
    getOrAdd(name).set(key, value);
}

void zkMetadata_v3::set(zkString_v3 const& name, zkString_v3 const& key, zkRect2D const& value)
{
    getOrAdd(name).set(key, value);
}

namespace {

// Walks all attributes without stopping at a match, so of several id attributes the last one
// counts. With none, the result stays a default-constructed string, which setUp() takes as "no
// id".
zkString_v3 getLastID(zkXMLNode const& node)
{
    zkXMLAttributes const& attributes = node.getAttributes();
    zkString_v3 id;
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i)
        if (attributes.getID(i) == zkXMLConstants::kAttrConstID)
            id = attributes.getString(i);
    return id;
}

} // namespace

// Each "dictionary" child with an id is kept under that id; one without is dropped.
void zkMetadata_v3::setUp(zkXMLNode const& node)
{
    // A node without an id leaves the present identifier as it is; of several ids the last one
    // wins, as in getLastID().
    for (unsigned long i = 0; i < node.getAttributes().getNumOfAttributes(); ++i)
        if (node.getAttributes().getID(i) == zkXMLConstants::kAttrConstID)
            mIdentifier = node.getAttributes().getString(i);
    // The map is not cleared first, so dictionaries already held under ids that this node does not
    // mention survive.
    for (unsigned long i = 0; i < node.getNumOfChildNodes(); ++i) {
        zkXMLNode const& child = node.getChildNode(i);
        if (child.getElementID() != zkXMLElement::kDictionary)
            continue;
        zkString_v3 const id = getLastID(child);
        // An id attribute that is present but empty is skipped too, so no dictionary read from XML
        // lands under the empty name.
        if (id.isEmpty())
            continue;
        // A new object for each child keeps the properties of one from carrying over into the
        // next. As setDictionary() replaces, two children with the id "A" leave just the
        // properties of the second.
        zkDictionary_v3 dictionary;
        dictionary.setUp(child);
        setDictionary(id, dictionary);
    }
}

void zkMetadata_v3::set(zkXMLNode const&) {}

// Entries come out in the key order of the map, not in the order they were added. Each gives a
// line with its name, the dictionary's own text and a closing line break; with no dictionaries the
// result is empty.
zkString_v3 zkMetadata_v3::toString() const
{
    std::wstring text;
    for (auto const& [name, dictionary] : mDictionaries)
        text += L"Dictionary ID: " + name.getWStringSTL() + L"\n" + dictionary.toString().getWStringSTL() + L"\n";
    return zkString_v3(text);
}

// Any levels value but 0 gives the same depth, since it is not passed on: the dictionaries appear
// as flat text from toString(), not as nested dumps.
zkString_v3 zkMetadata_v3::serialize(long target, long what, long levels, long indent,
                                     zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    // The writer, built from what, decides which of the two sections appear; the opening and
    // closing of the class are written either way.
    if (writer.doAddConstants())
        for (zkKeyConstant const& key : kDumpedKeys)
            writer.addConstant(out, "char", key.name, key.text);
    // The leading line break puts the first dictionary below the variable's own line. The type is
    // a plain literal and has to be kept in step with the declaration of mDictionaries by hand.
    if (writer.doAddVariables())
        writer.addVariable(out, "std::map<zkString_v3,zkDictionary_v3>", "mDictionaries",
                           zkString_v3(L"\n" + toString().getWStringSTL()));
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
