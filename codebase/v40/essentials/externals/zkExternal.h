#ifndef ZKEXTERNAL_H
#define ZKEXTERNAL_H

// The root of every source and target of pictures and data: files, the clipboard, memory,
// the bundle's resources and URLs. It carries the open flag, the picture format id (a
// zkImage_OLD id) and the error record that callers poll.

#include <memory>
#include <string>

class zkError;

class zkExternal {
public:
    static constexpr wchar_t kClassName[] = L"zkExternal";

    // Source and target ids.
    static constexpr short kUnknown = 0;
    static constexpr short kClipboard = 1;
    static constexpr short kResource = 2;
    static constexpr short kFile = 3;
    static constexpr short kStream = 4;
    static constexpr short kURL = 5;
    static constexpr short kStandardOutput = 6;

    zkExternal();
    zkExternal(zkExternal const&) = delete;
    zkExternal& operator=(zkExternal const&) = delete;
    virtual ~zkExternal();

    virtual bool getIsOpen() const;
    virtual short getFormatID() const;
    virtual void setIsOpen(bool isOpen);
    virtual void setFormatID(short formatID);
    virtual void setDefaults();

    // Without an error record every object counts as failed, so its owner stops.
    virtual zkError* getError() const;
    virtual bool isError() const;
    virtual void setError(zkError const* error);
    virtual void setError(short code);
    virtual void setError(short code, std::wstring const& location);
    virtual void setError(short code, std::wstring const& location, std::wstring const& detail);
    virtual void setError(short code, short subCode);
    virtual void setError(short code, short subCode, std::wstring const& location);
    virtual void setError(short code, short subCode, std::wstring const& location,
                          std::wstring const& detail);
    virtual void resetError();
    virtual void dump(short level, std::wstring const& parentPath) const;

private:
    std::wstring mClassName;
    std::unique_ptr<zkError> mError;
    bool mIsOpen;
    short mFormatID;
};

#endif
