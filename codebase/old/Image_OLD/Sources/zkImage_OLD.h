#ifndef ZKIMAGE_OLD_H
#define ZKIMAGE_OLD_H

#include "zkErrorHolder_OLD.h"

#include <memory>
#include <string>
#include <vector>

class zkAssign;
class zkBitmapMAC_OLD;
class zkImageFilter_OLD;
class zkImageMapping_OLD;
class zkReadExternal;
class zkTransform2D_OLD;
class zkUserSettings;

// The old-generation picture: where it comes from (a reader of the clipboard, a file, a
// bundle resource or a URL), how it is fitted into the outline it fills (its mapping) and
// an optional manipulation state (bitmap, transform, filters). Its size is the reader's.
class zkImage_OLD : public zkErrorHolder_OLD {
public:
    static inline const std::wstring kClassName = L"zkImage_OLD";

    // Picture format ids, carried by the readers and the output streams.
    static constexpr short kDFT = -5;
    static constexpr short kOTF = -4;
    static constexpr short kTTF = -3;
    static constexpr short kTXT = -2;
    static constexpr short kUnknown = -1;
    static constexpr short kRaw = 0;
    static constexpr short kGIF = 1;
    static constexpr short kJPG = 2;
    static constexpr short kTIF = 3;
    static constexpr short kPNG = 4;
    static constexpr short kBMP = 5;
    static constexpr short kPCT = 6;
    static constexpr short kEMF = 7;
    static constexpr short kPDF = 8;
    static constexpr short kSVG = 9;
    static constexpr short kSWF = 10;
    static constexpr short kXAML = 11;
    static constexpr short kHTML = 12;
    static constexpr long kUndefined = -1;

    // An empty picture with a default mapping; throws when it ends in error.
    explicit zkImage_OLD(const zkUserSettings* settings);
    // A picture read from a statement; its creator polls isError().
    explicit zkImage_OLD(zkAssign* statement);
    // A copy; throws when it ends in error.
    explicit zkImage_OLD(const zkImage_OLD* other);
    ~zkImage_OLD() override;

    virtual zkBitmapMAC_OLD* getBitmap() const;
    virtual zkReadExternal* getSource() const;
    virtual zkImageMapping_OLD* getMapping() const;
    virtual zkTransform2D_OLD* getTransform() const;
    virtual bool hasBitmap() const;
    virtual bool hasSource() const;
    virtual bool doManipulate() const;
    virtual bool doTransform() const;
    virtual bool doFilter() const;
    // From the bitmap, else the source, else kUndefined; a failure of the one asked is
    // copied into the picture.
    virtual long getWidth();
    virtual long getHeight();
    virtual void getDimension(long* widthAndHeight);
    virtual void lighten(float factor);
    virtual void darken(float factor);
    virtual void setDefaults();
    virtual void set(const zkImage_OLD* other);
    // Chooses the reader for a zkExternal source kind, names its picture and measures it.
    virtual void set(short kind, const std::wstring& name);
    virtual void assign(zkAssign* statement);
    virtual void dump(short level, const std::wstring& parentPath) const;

    void init();
    void createSource(short kind);
    void createBitmap();
    void createMapping();
    void createTransform();
    void deleteSource();
    void deleteBitmap();
    void deleteMapping();
    void deleteTransform();
    void deleteFilters();
    void cleanUp();

private:
    // Runs a creation, recording out of memory at the location when it fails.
    template <class Create>
    bool create(Create create, const wchar_t* location);
    void failIfError() const;

    std::wstring mClassName;
    const zkUserSettings* mUserSettings;
    std::unique_ptr<zkBitmapMAC_OLD> mBitmap;
    std::unique_ptr<zkReadExternal> mSource;
    std::unique_ptr<zkImageMapping_OLD> mMapping;
    std::unique_ptr<zkTransform2D_OLD> mTransform;
    std::vector<std::unique_ptr<zkImageFilter_OLD>> mFilters;
};

#endif
