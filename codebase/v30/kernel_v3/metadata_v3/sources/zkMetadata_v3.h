/*
 * Declares a two-level property store: an ordered map of zkDictionary_v3 objects, each of which
 * maps keys to text. Typed getters come in pairs, one that demands the dictionary and one that
 * takes a default for its absence, while the typed setters create the dictionary they need.
 * Conversion between text and type is left to zkDictionary_v3, so this level only finds the right
 * dictionary and forwards the call. An identifier for the whole object sits beside the map and
 * plays no part in lookups.
 */
#ifndef ZK_METADATA_V3_H
#define ZK_METADATA_V3_H

#include <map>
#include <string>

#include "zkColor.h"
#include "zkDictionary_v3.h"
#include "zkRect2D.h"
#include "zkString_v3.h"

namespace zkGRAPH {

// Only references to this type appear below, so a forward declaration is enough.
class zkXMLNode;

// Named dictionaries of text properties, addressed by (dictionary name, key). The key texts
// the system uses are class constants here; the dictionary names are those of
// zkDictionary_v3.
class zkMetadata_v3 {
public:
    // The text, not the constant's name, is what gets stored and looked up: kFilePathPOSIX stands
    // for "$FilePathPOSIX" and kSVGDoCompress for "$SVG_COMPRESS". Changing a text makes
    // properties already saved under the old one unreachable through the constant.
    static constexpr char const* kCompanyName = "$kCompanyName";
    static constexpr char const* kCompanyURL = "$kCompanyURL";
    static constexpr char const* kProductName = "$kProductName";
    static constexpr char const* kProductVersion = "$kProductVersion";
    static constexpr char const* kProductURL = "$kProductURL";
    static constexpr char const* kObjectID = "$kObjectID";
    static constexpr char const* kObjectName = "$kObjectName";
    static constexpr char const* kObjectDescription = "$kObjectDescription";
    static constexpr char const* kObjectComment = "$kObjectComment";
    static constexpr char const* kObjectTooltip = "$kObjectTooltip";
    static constexpr char const* kObjectColorTag = "$kObjectColorTag";
    static constexpr char const* kElementID = "$kElementID";
    static constexpr char const* kStatusState = "$kStatusState";
    static constexpr char const* kStatusNormal = "$kStatusNormal";
    static constexpr char const* kStatusDisabled = "$kStatusDisabled";
    static constexpr char const* kStatusSelected = "$kStatusSelected";
    static constexpr char const* kStatusPushed = "$kStatusPushed";
    static constexpr char const* kStatusHoverNormal = "$kStatusHoverNormal";
    static constexpr char const* kStatusHoverSelected = "$kStatusHoverSelected";
    static constexpr char const* kStatusIsLocked = "$kStatusIsLocked";
    static constexpr char const* kStatusIsHidden = "$kStatusIsHidden";
    static constexpr char const* kStatusIsDeleted = "$kStatusIsDeleted";
    static constexpr char const* kFilePathPOSIX = "$FilePathPOSIX";
    static constexpr char const* kFileName = "$kFileName";
    static constexpr char const* kFileNameExtension = "$kFileNameExtension";
    static constexpr char const* kImageTypeID = "$kImageTypeID";
    static constexpr char const* kImageWidth = "$kImageWidth";
    static constexpr char const* kImageHeight = "$kImageHeight";
    static constexpr char const* kSourceRect = "$kSourceRect";
    static constexpr char const* kDestinationRect = "$kDestinationRect";
    static constexpr char const* kAnchorRect = "$kAnchorRect";
    static constexpr char const* kPixelFormat = "$kPixelFormat";
    static constexpr char const* kEncodingID = "$kEncodingID";
    static constexpr char const* kVariantID = "$kVariantID";
    static constexpr char const* kPDFMetadata = "$PDF_METADATA";
    static constexpr char const* kPDFTitle = "$PDF_TITLE";
    static constexpr char const* kPDFSubject = "$PDF_SUBJECT";
    static constexpr char const* kPDFAuthor = "$PDF_AUTHOR";
    static constexpr char const* kPDFCreator = "$PDF_CREATOR";
    static constexpr char const* kPDFKeywords = "$PDF_KEYWORDS";
    static constexpr char const* kPDFOwnerPassword = "$PDF_OWNERPASSWORD";
    static constexpr char const* kPDFUserPassword = "$PDF_USERPASSWORD";
    static constexpr char const* kPDFEncryptionKeyLength = "$PDF_EncryptionKeyLength";
    static constexpr char const* kPDFAllowsPrinting = "$PDF_AllowsPrinting";
    static constexpr char const* kPDFAllowsCopying = "$PDF_AllowsCopying";
    static constexpr char const* kSVGMetadata = "$SVG_METADATA";
    static constexpr char const* kSVGElementID = "$SVG_ElementID";
    static constexpr char const* kSVGTitle = "$SVG_Title";
    static constexpr char const* kSVGDescription = "$SVG_Description";
    static constexpr char const* kSVGComment = "$SVG_Comment";
    static constexpr char const* kSVGAddGeneratorComment = "$SVG_AddGeneratorComment";
    static constexpr char const* kSVGSpecifyStylesAsAttributes = "$SVG_SpecifyStylesAsAttributes";
    static constexpr char const* kSVGDoCompress = "$SVG_COMPRESS";
    static constexpr char const* kSVGDoMinify = "$SVG_MINIFY";
    static constexpr char const* kCanvasElementID = "$kCanvasElementID";
    static constexpr char const* kCanvasJSFileName = "$kCanvasJSFileName";
    static constexpr char const* kCanvasJSObjectName = "$kCanvasJSObjectName";
    static constexpr char const* kCanvasComment = "$kCanvasComment";
    static constexpr char const* kCanvasAddGeneratorComment = "$kCanvasAddGeneratorComment";
    static constexpr char const* kCanvasDoMinify = "$kCanvasDoMinify";
    static constexpr char const* kEMFMetaFileComment = "$kEMFMetaFileComment";
    static constexpr char const* kXAMLComment = "$kXAMLComment";
    static constexpr char const* kUseQuartzForPDFOutput = "$kUseQuartzForPDFOutput";

    zkMetadata_v3();
    zkMetadata_v3(zkMetadata_v3 const& other);
    zkMetadata_v3& operator=(zkMetadata_v3 const& other);
    ~zkMetadata_v3();
    zkMetadata_v3* clone() const;

    // Names the object as a whole; setUp() overwrites it when the XML node has an id.
    zkString_v3 const& getIdentifier() const { return mIdentifier; }
    void setIdentifier(zkString_v3 const& identifier) { mIdentifier = identifier; }

    // Counts dictionaries, not properties: a single dictionary with nothing in it already makes
    // this false.
    bool isEmpty() const { return mDictionaries.empty(); }
    // Keeps mIdentifier. References obtained from getDictionary() dangle after this call.
    void clear() { mDictionaries.clear(); }
    bool hasDictionary(zkString_v3 const& name) const;
    // Throws zkExceptionRuntime_v3 when the name is unknown, so ask hasDictionary() first if it
    // may be absent.
    zkDictionary_v3 const& getDictionary(zkString_v3 const& name) const;
    void setDictionary(zkString_v3 const& name, zkDictionary_v3 const& dictionary);
    bool has(zkString_v3 const& name, zkString_v3 const& key) const;

    // Getters without a default treat a missing dictionary as an error and throw
    // zkExceptionRuntime_v3.
    zkString_v3 getAsString(zkString_v3 const& name, zkString_v3 const& key) const;
    double getAsReal(zkString_v3 const& name, zkString_v3 const& key) const;
    long getAsSInt(zkString_v3 const& name, zkString_v3 const& key) const;
    unsigned long getAsUInt(zkString_v3 const& name, zkString_v3 const& key) const;
    bool getAsBool(zkString_v3 const& name, zkString_v3 const& key) const;
    zkColor getAsColor(zkString_v3 const& name, zkString_v3 const& key) const;
    zkRect2D getAsRect2D(zkString_v3 const& name, zkString_v3 const& key) const;

    // Getters with a default return it when the dictionary is missing. Nothing is stored on the
    // way, so hasDictionary() still answers false afterwards.
    zkString_v3 getAsString(zkString_v3 const& name, zkString_v3 const& key,
                            zkString_v3 const& value) const;
    double getAsReal(zkString_v3 const& name, zkString_v3 const& key, double value) const;
    long getAsSInt(zkString_v3 const& name, zkString_v3 const& key, long value) const;
    unsigned long getAsUInt(zkString_v3 const& name, zkString_v3 const& key,
                            unsigned long value) const;
    bool getAsBool(zkString_v3 const& name, zkString_v3 const& key, bool value) const;
    zkColor getAsColor(zkString_v3 const& name, zkString_v3 const& key,
                       zkColor const& value) const;
    zkRect2D getAsRect2D(zkString_v3 const& name, zkString_v3 const& key,
                         zkRect2D const& value) const;

    void set(zkString_v3 const& name, zkString_v3 const& key, zkString_v3 const& value);
    // Takes string literals, which would otherwise be converted to bool and stored as a flag.
    void set(zkString_v3 const& name, zkString_v3 const& key, char const* value);
    void set(zkString_v3 const& name, zkString_v3 const& key, double value);
    void set(zkString_v3 const& name, zkString_v3 const& key, long value);
    // An exact match for int, without which a literal such as 5 would fit several overloads
    // equally well.
    void set(zkString_v3 const& name, zkString_v3 const& key, int value);
    void set(zkString_v3 const& name, zkString_v3 const& key, unsigned long value);
    void set(zkString_v3 const& name, zkString_v3 const& key, bool value);
    void set(zkString_v3 const& name, zkString_v3 const& key, zkColor const& value);
    void set(zkString_v3 const& name, zkString_v3 const& key, zkRect2D const& value);

    // Adds the node's dictionaries to those already held and replaces any with the same id; call
    // clear() beforehand to end up with the node's content alone.
    void setUp(zkXMLNode const& node);
    void set(zkXMLNode const& node);

    zkString_v3 toString() const;
    // Gives an empty string when levels is 0. The path is handed to the writer for the opening of
    // the class.
    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    // The function argument names the public method on whose behalf the search runs and ends up in
    // the exception.
    zkDictionary_v3 const& find(zkString_v3 const& name, char const* function) const;
    // Null means not found. The map owns the dictionary, so the pointer must not be deleted.
    zkDictionary_v3 const* findOrNull(zkString_v3 const& name) const;
    // This lookup may insert, hence it is not const and the getters cannot use it.
    zkDictionary_v3& getOrAdd(zkString_v3 const& name);

    zkString_v3 mIdentifier;
    // Dictionaries are held by value, but map entries do not move, so a reference to one stays
    // valid while others are added.
    std::map<zkString_v3, zkDictionary_v3> mDictionaries;
};

} // namespace zkGRAPH

#endif
