#ifndef ZKOUTPUT_H
#define ZKOUTPUT_H

#include <memory>
#include <string>

class zkAssign;
class zkDrawingSpecs;
class zkError;
class zkLayerManager;
class zkWriteStream_MAC;

// The output of the old scene: it takes the statements of the output group while the
// script runs and writes the finished drawing through its devices. An error holder; the
// drawing operations belong to the implementation.
class zkOutput {
public:
    static constexpr wchar_t kClassName[] = L"zkOutput";
    static constexpr long kMaxNumOfTargets = 100;
    // Which formats would go to a device of the newer family in place of the old one.
    static constexpr bool kUseV4DeviceGDIPlus = false;
    static constexpr bool kUseV4DeviceQuartz = false;
    static constexpr bool kUseV4DevicePDF = false;
    static constexpr bool kUseV4DeviceSVG = false;
    static constexpr bool kUseV4DeviceSWF = false;
    static constexpr bool kUseV4DeviceXAML = true;
    static constexpr bool kUseV4DeviceHTML = true;

    zkOutput();
    zkOutput(const zkOutput&) = delete;
    zkOutput& operator=(const zkOutput&) = delete;
    virtual ~zkOutput();

    virtual void setUp(const zkDrawingSpecs* specs) = 0;
    // Drops the targets and results of an earlier run.
    virtual void reset() = 0;
    // Opens, draws and closes every device in turn; stops at the first error.
    virtual void write(zkLayerManager* layers) = 0;
    virtual void assign(zkAssign* statement) = 0;
    // The in-memory pictures the devices keep for the host, counted across the devices in
    // order; a stream a device did not make is absent. An output without devices has none.
    virtual long getNumOfStreams() const;
    virtual zkWriteStream_MAC* getNthStream(long n) const;
    // The devices let go of what their streams share with them (zkDevice_OLD's
    // leaveStreamsTheirBytes), so that the streams' bytes can be taken whole.
    virtual void leaveStreamsTheirBytes();
    // The first stream of the format (old image numbering); null when none has it.
    virtual zkWriteStream_MAC* getStream(long formatID) const;

    // Only resets the error.
    virtual void setDefaults();
    virtual zkError* getError() const;
    // True also without an error record.
    virtual bool isError() const;
    virtual void setError(const zkError* other);
    virtual void setError(short code);
    virtual void setError(short code, const std::wstring& location);
    virtual void setError(short code, const std::wstring& location, const std::wstring& addlInfo);
    virtual void setError(short code, short subCode);
    virtual void setError(short code, short subCode, const std::wstring& location);
    virtual void setError(short code, short subCode, const std::wstring& location,
                          const std::wstring& addlInfo);
    virtual void resetError();
    virtual void dump(short level, const std::wstring& parentPath) const;

private:
    std::unique_ptr<zkError> mError;
};

#endif
