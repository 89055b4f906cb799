#ifndef ZKPICTURESTYLE_H
#define ZKPICTURESTYLE_H

#include <memory>
#include <string>

#include "zkStyle.h"

class zkImage_OLD;

// A picture with its stack-and-scale value. Series pictures reach the charts through the
// fill style's picture paint; this style completes the family.
class zkPictureStyle : public zkStyle {
public:
    static inline const std::wstring kClassName = L"zkPictureStyle";
    static constexpr short kNumOfDefaultStyles = 1;
    static constexpr double kDefaultStackAndScaleAt = 0.0;

    zkPictureStyle(const zkUserSettings* settings, long series);
    explicit zkPictureStyle(zkAssign* statement);
    explicit zkPictureStyle(const zkPictureStyle* source);
    ~zkPictureStyle() override;

    void dump(short level, const std::wstring& parentPath) const override;
    virtual void set(const zkPictureStyle* source);
    // The picture from the statement's source type and name; the stack value stays.
    virtual void assign(zkAssign* statement);
    virtual zkImage_OLD* getImage() const;
    virtual bool hasPicture() const;
    virtual double getStackAndScaleAt() const;

    void createImage();
    void createImage(zkAssign* statement);
    void createImage(const zkImage_OLD* image);
    void deleteImage();
    bool isImageError();

private:
    template <class Make>
    void replaceImage(Make make, const wchar_t* location);

    std::wstring mClassName;
    std::unique_ptr<zkImage_OLD> mImage;
    double mStackAndScaleAt;
};

#endif
