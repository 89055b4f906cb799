#ifndef ZK_TASK_DRAWING_OPEN_H
#define ZK_TASK_DRAWING_OPEN_H

#include <ctime>
#include <vector>

#include "zkSettings.h"
#include "zkStreamBinary.h"
#include "zkTaskDrawing_ABC.h"

namespace zkGRAPH {

// Opens a markup document as a new session under the id that the task makes. The task keeps
// its own copies of the settings, the markup text and the image streams, so a caller may
// hand it temporaries.
class zkTaskDrawingOpen : public zkTaskDrawing_ABC {
public:
    using zkClock = std::time_t (*)();

    zkTaskDrawingOpen(zkSettings const& settings, zkString_v3 const& sourceScript,
                      std::vector<zkStreamBinary> const& images);
    zkTaskDrawingOpen(zkTaskDrawingOpen const& other);
    zkTaskDrawingOpen& operator=(zkTaskDrawingOpen const& other);
    ~zkTaskDrawingOpen() override;

    zkTaskDrawingOpen* clone() const override;
    long getClassID() const override { return kTaskDrawingOpen; }

    zkSettings const& getSettings() const { return mSettings; }
    zkString_v3 const& getSourceScript() const { return mSourceScript; }
    std::vector<zkStreamBinary> const& getImages() const { return mImages; }

    // The local time stamp of the clock, a blank and a number from 0 to 32000. The numbers
    // follow one process-wide sequence from a random start, so ids made within one second
    // differ until the sequence comes round.
    zkString_v3 createSessionID() const;
    // The clock of the time stamps; null puts the system clock back.
    static void setClock(zkClock clock);

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const override;

private:
    static zkString_v3 makeSessionID();

    zkSettings mSettings;
    zkString_v3 mSourceScript;
    std::vector<zkStreamBinary> mImages;
};

} // namespace zkGRAPH

#endif
