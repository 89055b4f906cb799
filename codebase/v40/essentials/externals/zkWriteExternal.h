/*
 * Declares an abstract class: a concrete target has to supply getTargetID(), and it may override
 * the accessors, which are virtual. The settings themselves are private, so derived classes reach
 * them through the getters and setters.
 */
#ifndef ZKWRITEEXTERNAL_H
#define ZKWRITEEXTERNAL_H

// The base of every target: the target id and the settings an exporter needs. The setters
// keep what they are given; exporters interpret the values.

#include "zkExternal.h"

class zkWriteExternal : public zkExternal {
public:
    static constexpr wchar_t kClassName[] = L"zkWriteExternal";

    static constexpr short kDefaultResolution = 72;
    static constexpr short kDefaultDepth = 0;
    static constexpr short kCompressionNone = 0;
    static constexpr short kCompressionPackBits = 1;
    static constexpr short kDefaultCompressionQuality = 50;
    static constexpr short kLossLessQuality = -1;
    static constexpr short kInterlaceNone = 0;
    static constexpr short kInterlaceAdam7 = 1;

    zkWriteExternal();
    ~zkWriteExternal() override;

    void setDefaults() override;
    void dump(short level, std::wstring const& parentPath) const override;

    virtual short getTargetID() const = 0;
    virtual short getResolution() const;
    virtual short getDepth() const;
    virtual short getCompressionMethod() const;
    virtual short getCompressionQuality() const;
    virtual short getInterlaceStyle() const;
    virtual void setResolution(short resolution);
    virtual void setDepth(short depth);
    virtual void setCompressionMethod(short method);
    virtual void setCompressionQuality(short quality);
    virtual void setInterlaceStyle(short style);

private:
    // Not virtual, so the constructor can call it with the same effect as setDefaults() does
    // later.
    void setEncodingDefaults();

    std::wstring mClassName;
    // A setting added here also needs its line in setEncodingDefaults(), or it stays indeterminate
    // after construction and survives a reset.
    short mResolution;
    short mDepth;
    short mCompressionMethod;
    short mCompressionQuality;
    short mInterlaceStyle;
};

#endif
