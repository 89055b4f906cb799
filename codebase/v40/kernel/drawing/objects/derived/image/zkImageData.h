#ifndef ZK_IMAGE_DATA_H
#define ZK_IMAGE_DATA_H

#include <vector>

#include "zkAppearanceIdentity.h"
#include "zkEncodeConstants.h"
#include "zkImageProperties.h"

namespace zkGRAPH {

// A picture written into the document as the text of its element, with the format and
// encoding the element names. The text is kept as written, one byte per character, line
// breaks included; the consumer decodes it (only PNG in base64 is read).
class zkImageData {
public:
    static constexpr long kFormatDefault = zkImageProperties::cImageFormatPNG();
    static constexpr long kEncodingDefault = zkEncodeConstants::cBase64();

    zkImageData(zkSettings const& settings, zkObjectCounter& counter, zkXMLNode const& node);
    // A copy keeps the reference id of its source; an assignment keeps this value's settings
    // and counter.
    zkImageData(zkImageData const& other) = default;
    zkImageData& operator=(zkImageData const& other) = default;
    ~zkImageData();

    zkImageData* clone() const;

    // The last text child gives the bytes. A character above 255 cannot be a byte of the
    // text: kXMLAttributeValueInvalid rather than a wrong picture.
    void setUp(zkXMLNode const& node);

    zkSettings const& getSettings() const { return mIdentity.getSettings(); }
    zkObjectCounter& getCounter() const { return mIdentity.getCounter(); }
    long getRefID() const { return mIdentity.getRefID(); }
    zkString_v3 const& getID() const { return mIdentity.getID(); }
    zkImageProperties const& getProperties() const { return mProperties; }
    std::vector<unsigned char> const& getData() const { return mData; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkAppearanceIdentity mIdentity;
    zkImageProperties mProperties;
    std::vector<unsigned char> mData;
};

} // namespace zkGRAPH

#endif
