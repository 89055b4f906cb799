#ifndef ZKOUTPUT_MAC_H
#define ZKOUTPUT_MAC_H

#include "zkOutput.h"

class zkUserSettings;

// The output of the system. This build has no output devices yet: every save or clipboard
// statement is refused with an error naming it, so that no script believes its picture
// was written.
class zkOutput_MAC : public zkOutput {
public:
    static constexpr wchar_t kClassName[] = L"zkOutput_MAC";

    explicit zkOutput_MAC(const zkUserSettings* settings);
    ~zkOutput_MAC() override;

    void setUp(const zkDrawingSpecs* specs) override;
    void reset() override;
    void assign(zkAssign* statement) override;

private:
    const zkUserSettings* mUserSettings;
};

#endif
