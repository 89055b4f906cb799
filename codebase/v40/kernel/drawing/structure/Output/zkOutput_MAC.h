#ifndef ZKOUTPUT_MAC_H
#define ZKOUTPUT_MAC_H

#include <memory>
#include <vector>

#include "zkOutput.h"

class zkDevice_OLD;
class zkUserSettings;
class zkWriteClipboard_MAC;
class zkWriteFile_MAC;

// The output of the system: every bitmap, PICT, PDF and clipboard statement adds a target
// to one shared CoreGraphics device; each SVG, SWF, XAML and HTML statement gets a device
// of its own. The devices are written in the order they were added, each opened, drawn and
// closed in turn; only a last device drawing on its page's pixels is opened and drawn before
// the others (see write), its files and streams still written after theirs.
class zkOutput_MAC : public zkOutput {
public:
    static constexpr wchar_t kClassName[] = L"zkOutput_MAC";

    explicit zkOutput_MAC(const zkUserSettings* settings);
    ~zkOutput_MAC() override;

    void setUp(const zkDrawingSpecs* specs) override;
    void reset() override;
    void write(zkLayerManager* layers) override;
    void assign(zkAssign* statement) override;
    long getNumOfStreams() const override;
    zkWriteStream_MAC* getNthStream(long n) const override;
    zkWriteStream_MAC* getStream(long formatID) const override;
    void leaveStreamsTheirBytes() override;
    void dump(short level, const std::wstring& parentPath) const override;

    void addDevice(short formatID);
    void addDefaultDevice();
    bool hasDefaultDevice() const;
    zkDevice_OLD* getDefaultDevice() const;
    bool hasDevice(short deviceID) const;
    zkDevice_OLD* getDevice(short deviceID) const;
    zkDevice_OLD* getLastDevice() const;
    long getNumOfDevices() const { return long(mDevices.size()); }
    zkDevice_OLD* getNthDevice(long n) const;
    void deleteDevices();
    void openNthDevice(long n);
    void writeToNthDevice(long n, zkLayerManager* layers);
    void closeNthDevice(long n);
    short getTargetID(zkAssign* statement) const;
    short getFormatID(zkAssign* statement) const;
    void assignFile(zkWriteFile_MAC* target, short formatID, zkAssign* statement);
    void assignClipboard(zkWriteClipboard_MAC* target, short formatID);
    bool tooManyTargets();

private:
    void takeDeviceError(const zkDevice_OLD& device);
    bool writesAnything(long n) const;
    static constexpr long kMostShapesDrawnFirst = 50000;
    bool drawsPageFirst(const zkLayerManager& layers);
    // Opens (unless opened), draws and closes the nth device, again while it asks to be drawn
    // once more: false on an error.
    bool writeNthDevice(long n, zkLayerManager* layers, bool opened);
    // The document information a statement gives its device: PDF entries on the shared
    // device, the SVG head's texts, the (empty) metadata of a converting device.
    void describeDocument(zkDevice_OLD* device, short format, zkAssign* statement);

    const zkUserSettings* mUserSettings;
    short mDefaultDeviceID;
    std::vector<std::unique_ptr<zkDevice_OLD>> mDevices;
};

#endif
