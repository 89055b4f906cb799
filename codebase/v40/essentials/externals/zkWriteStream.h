#ifndef ZKWRITESTREAM_H
#define ZKWRITESTREAM_H

// The in-memory target: a picture kept for the host rather than written to a file, with
// its pixel size (for PDF data, the page size).

#include "zkWriteExternal.h"

class zkWriteStream : public zkWriteExternal {
public:
    static constexpr wchar_t kClassName[] = L"zkWriteStream";

    zkWriteStream();
    ~zkWriteStream() override;

    short getTargetID() const override;
    void dump(short level, std::wstring const& parentPath) const override;

    virtual float getWidth() const;
    virtual float getHeight() const;
    virtual void setWidth(float width);
    virtual void setHeight(float height);

private:
    std::wstring mClassName;
    float mWidth = 0.0f;
    float mHeight = 0.0f;
};

#endif
