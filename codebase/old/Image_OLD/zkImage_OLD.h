#ifndef ZKIMAGE_OLD_H
#define ZKIMAGE_OLD_H

#include <memory>
#include <string>

class zkAssign;
class zkError;
class zkUserSettings;

// The old-generation picture: its picture format ids, and the picture a texture paint
// holds. Bitmaps and picture sources are not built yet: an image remembers the source
// kind and name a statement gave and has no pixels, so its size is unknown (-1).
class zkImage_OLD {
public:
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

    explicit zkImage_OLD(const zkUserSettings* settings);
    explicit zkImage_OLD(zkAssign* statement);
    explicit zkImage_OLD(const zkImage_OLD* other);
    zkImage_OLD(const zkImage_OLD&) = delete;
    zkImage_OLD& operator=(const zkImage_OLD&) = delete;
    virtual ~zkImage_OLD();

    virtual void set(const zkImage_OLD* other);
    virtual void setDefaults();
    virtual void lighten(float factor);
    virtual void darken(float factor);
    virtual bool hasSource() const;
    virtual long getWidth() const;
    virtual long getHeight() const;
    virtual zkError* getError() const;
    virtual bool isError() const;
    virtual void setError(const zkError* error);

    // What the statement named: a zkExternal source kind and the source's name.
    short getSourceKind() const { return mSourceKind; }
    const std::wstring& getSourceName() const { return mSourceName; }

private:
    void createError();
    void assign(zkAssign* statement);

    const zkUserSettings* mUserSettings;
    std::unique_ptr<zkError> mError;
    short mSourceKind;
    std::wstring mSourceName;
};

#endif
