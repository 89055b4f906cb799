#ifndef ZKREADURL_H
#define ZKREADURL_H

// The source of a picture named by a URL. Nothing is fetched from the network: the source
// never has a size and draws nothing.

#include "zkReadExternal.h"

class zkBitmap_OLD;

class zkReadURL : public zkReadExternal {
public:
    static constexpr wchar_t kClassName[] = L"zkReadURL";

    zkReadURL();
    ~zkReadURL() override;

    short getSourceID() const override;
    long getWidth() override;
    long getHeight() override;
    void getDimension(long* dimension) override;
    void dump(short level, std::wstring const& parentPath) const override;

    virtual void draw(float const* destination);
    virtual void draw(float const* destination, float const* anchor);
    virtual void copy(zkBitmap_OLD const* bitmap);

    void open();
    void close();
    void calculateDimension();

private:
    std::wstring mClassName;
};

#endif
