#ifndef ZK_EXPORT_ABC_H
#define ZK_EXPORT_ABC_H

#include <cstdint>
#include <functional>
#include <memory>

#include "zkString_v3.h"

namespace zkGRAPH {

class zkMetadata;
class zkObjectCounter;
class zkSerialize;
class zkSettings;
class zkStreamStringOut;
class zkXMLNode;

// One output file a document asks for: its target and what to do when the file exists,
// beside the options of its format. Requests are recorded for a reader of the document;
// nothing here writes a file, and a reader that does must confine the name itself.
class zkExport_ABC {
public:
    static constexpr int32_t kBMP = 1;
    static constexpr int32_t kJS = 2;
    static constexpr int32_t kEMF = 3;
    static constexpr int32_t kGIF = 4;
    static constexpr int32_t kJPG = 5;
    static constexpr int32_t kPDF = 6;
    static constexpr int32_t kPNG = 7;
    static constexpr int32_t kSVG = 8;
    static constexpr int32_t kTIF = 9;

    static constexpr int32_t kFileAddCounter = 1;
    static constexpr int32_t kFileReplace = 2;
    static constexpr int32_t kFileThrowError = 3;
    static constexpr int32_t kFileAppend = 4;
    static constexpr int32_t kFileExistsDefault = kFileReplace;

    // The settings and the counter are the session's and must outlive the request.
    zkExport_ABC(zkSettings const& settings, zkObjectCounter& counter, zkXMLNode const& node);
    zkExport_ABC(zkExport_ABC const& other);
    // Takes the ids, the file name and the file mode; keeps its own settings and counter.
    zkExport_ABC& operator=(zkExport_ABC const& other);
    virtual ~zkExport_ABC();

    // A heap copy of the concrete request, owned by the caller.
    virtual zkExport_ABC* clone() const = 0;
    virtual long getClassID() const = 0;

    // "file_name", "file_exists" and "id"; the member reads its own.
    void setUp(zkXMLNode const& node);

    zkSettings const& getSettings() const { return mSettings; }
    zkObjectCounter& getCounter() const { return mCounter; }
    long getRefID() const { return mRefID; }
    zkString_v3 const& getID() const { return mID; }
    zkString_v3 const& getFileName() const { return mFileName; }
    long getFileExists() const { return mFileExists; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

protected:
    using zkOwnItems = std::function<void(zkSerialize const&, zkStreamStringOut&)>;

    // A member's dump: its own constants and fields, then the base's.
    zkString_v3 serializeExport(char const* file, long target, long what, long levels,
                                long indent, zkString_v3 const& path,
                                zkOwnItems const& addOwnItems) const;
    // The metadata of the PDF and SVG requests: the last "metadata" child of the element.
    void setUpMetadata(std::unique_ptr<zkMetadata>& metadata, zkXMLNode const& node) const;
    void setMetadataOf(std::unique_ptr<zkMetadata>& metadata, zkXMLNode const& node) const;
    static zkMetadata const& metadataOf(std::unique_ptr<zkMetadata> const& metadata);
    static std::unique_ptr<zkMetadata> copyOf(std::unique_ptr<zkMetadata> const& metadata);
    static void addMetadataItem(zkSerialize const& writer, zkStreamStringOut& out,
                                std::unique_ptr<zkMetadata> const& metadata, long target,
                                long what, long levels, long indent, zkString_v3 const& path);

private:
    zkSettings const& mSettings;
    zkObjectCounter& mCounter;
    int32_t mRefID;
    zkString_v3 mID;
    zkString_v3 mFileName;
    int32_t mFileExists;
};

} // namespace zkGRAPH

#endif
