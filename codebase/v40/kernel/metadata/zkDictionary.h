#ifndef ZK_DICTIONARY_H
#define ZK_DICTIONARY_H

#include <cstdint>
#include <map>
#include <string>

#include "zkString_v3.h"

namespace zkGRAPH {

class zkXMLNode;

// The engine's general property record: an identifier plus text properties, one set
// keyed by integer and one keyed by name. Every value is held as text. The two PDF
// passwords are kept as given but never shown by the text forms or the dump.
class zkDictionary {
public:
    // Keys of document and export options; switches hold "true" or "false".
    static constexpr int32_t kKeyCompanyName = 1000;
    static constexpr int32_t kKeyCompanyURL = 1001;
    static constexpr int32_t kKeyProductName = 2000;
    static constexpr int32_t kKeyProductVersion = 2001;
    static constexpr int32_t kKeyProductURL = 2002;
    static constexpr int32_t kKeyObjectID = 3000;
    static constexpr int32_t kKeyObjectName = 3001;
    static constexpr int32_t kKeyObjectDescription = 3002;
    static constexpr int32_t kKeyObjectComment = 3003;
    static constexpr int32_t kKeyObjectTooltip = 3004;
    static constexpr int32_t kKeyObjectColorTag = 3005;
    static constexpr int32_t kKeyElementID = 4000;
    static constexpr int32_t kKeyFilePathPOSIX = 7000;
    static constexpr int32_t kKeyFileName = 7001;
    static constexpr int32_t kKeyFileNameExtension = 7002;
    static constexpr int32_t kKeyImageTypeID = 8000;
    static constexpr int32_t kKeyImageWidth = 8001;
    static constexpr int32_t kKeyImageHeight = 8002;
    static constexpr int32_t kKeySourceRect = 8003;
    static constexpr int32_t kKeyDestinationRect = 8004;
    static constexpr int32_t kKeyAnchorRect = 8005;
    static constexpr int32_t kKeyPixelFormat = 8006;
    static constexpr int32_t kKeyEncodingID = 8007;
    static constexpr int32_t kKeyVariantID = 8008;
    static constexpr int32_t kKeyUseQuartzForPDFOutput = 9000;
    static constexpr int32_t kKeyPDFMetadata = 9100;
    static constexpr int32_t kKeyPDFTitle = 9101;
    static constexpr int32_t kKeyPDFSubject = 9102;
    static constexpr int32_t kKeyPDFAuthor = 9103;
    static constexpr int32_t kKeyPDFCreator = 9104;
    static constexpr int32_t kKeyPDFKeywords = 9105;
    static constexpr int32_t kKeyPDFOwnerPassword = 9106;
    static constexpr int32_t kKeyPDFUserPassword = 9107;
    static constexpr int32_t kKeyPDFEncryptionKeyLength = 9108;
    static constexpr int32_t kKeyPDFAllowsPrinting = 9109;
    static constexpr int32_t kKeyPDFAllowsCopying = 9110;
    static constexpr int32_t kKeySVGMetadata = 9200;
    static constexpr int32_t kKeySVGElementID = 9201;
    static constexpr int32_t kKeySVGTitle = 9202;
    static constexpr int32_t kKeySVGDescription = 9203;
    static constexpr int32_t kKeySVGComment = 9204;
    static constexpr int32_t kKeySVGAddGeneratorComment = 9205;
    static constexpr int32_t kKeySVGSpecifyStylesAsAttributes = 9206;
    static constexpr int32_t kKeySVGDoCompress = 9207;
    static constexpr int32_t kKeySVGDoMinify = 9208;
    static constexpr int32_t kKeyCanvasElementID = 9300;
    static constexpr int32_t kKeyCanvasJSFileName = 9301;
    static constexpr int32_t kKeyCanvasJSObjectName = 9302;
    static constexpr int32_t kKeyCanvasComment = 9303;
    static constexpr int32_t kKeyCanvasAddGeneratorComment = 9304;
    static constexpr int32_t kKeyCanvasDoMinify = 9305;
    static constexpr int32_t kKeyEMFMetaFileComment = 9400;
    static constexpr int32_t kKeyXAMLComment = 9500;

    // Keys under which throwers store the details that error messages show.
    static constexpr int32_t kKeyErrorScriptLineIndex = 10000;
    static constexpr int32_t kKeyErrorScriptFnName = 10001;
    static constexpr int32_t kKeyErrorScriptArgIndex = 10002;
    static constexpr int32_t kKeyErrorScriptLineCode = 10003;
    static constexpr int32_t kKeyErrorAddlInfo = 10004;

    zkDictionary();
    zkDictionary(zkDictionary const& other);
    // An empty dictionary completed from a dictionary element.
    explicit zkDictionary(zkXMLNode const& node);
    zkDictionary& operator=(zkDictionary const& other);
    ~zkDictionary();

    zkString_v3 const& getID() const { return mID; }
    // The identifier does not count.
    bool isEmpty() const;
    void clear();
    zkDictionary* clone() const;

    bool hasProperty(long key) const;
    bool hasProperty(zkString_v3 const& name) const;
    zkString_v3 const& getProperty(long key) const;
    zkString_v3 const& getProperty(zkString_v3 const& name) const;

    // A later value under the same key or name replaces the earlier one. The text
    // overloads keep a literal from turning into a truth value.
    void addProperty(long key, zkString_v3 const& value);
    void addProperty(long key, char const* value);
    void addProperty(long key, wchar_t const* value);
    void addProperty(long key, bool value);
    void addProperty(long key, long value);
    void addProperty(long key, unsigned long value);
    void addProperty(long key, double value);
    void addProperty(long key, unsigned char value);

    // An empty name throws zkException (kPropertyKeyInvalid).
    void addProperty(zkString_v3 const& name, zkString_v3 const& value);
    void addProperty(zkString_v3 const& name, char const* value);
    void addProperty(zkString_v3 const& name, wchar_t const* value);
    void addProperty(zkString_v3 const& name, bool value);
    void addProperty(zkString_v3 const& name, long value);
    void addProperty(zkString_v3 const& name, unsigned long value);
    void addProperty(zkString_v3 const& name, double value);
    void addProperty(zkString_v3 const& name, unsigned char value);

    // One "property" element: its "id" names it, its last text child is the value.
    void addProperty(zkXMLNode const& node);
    // Adds the element's identifier and "property" children to what is held.
    void setUp(zkXMLNode const& node);

    zkString_v3 toString() const;
    zkString_v3 toString1() const;
    zkString_v3 toString2() const;
    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    std::wstring text1() const;
    std::wstring text2() const;

    zkString_v3 mID;
    std::map<int32_t, zkString_v3> mProperties1;
    // Keyed by the wide form: names order by their characters, not by a narrowing.
    std::map<std::wstring, zkString_v3> mProperties2;
};

} // namespace zkGRAPH

#endif
