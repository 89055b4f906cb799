#ifndef ZK_TASK_STATUS_H
#define ZK_TASK_STATUS_H

#include "zkException.h"
#include "zkString_v3.h"
#include "zkTimer.h"

namespace zkGRAPH {

// How a task ended: whether it did its work, the exception that stopped it and how long it
// ran. A task that never failed holds the default exception (kUnknownError).
class zkTaskStatus {
public:
    zkTaskStatus();
    zkTaskStatus(zkTaskStatus const& other);
    zkTaskStatus& operator=(zkTaskStatus const& other);
    ~zkTaskStatus();

    bool getIsAccomplished() const { return mIsAccomplished; }
    void setIsAccomplished(bool isAccomplished) { mIsAccomplished = isAccomplished; }
    zkException const& getException() const { return mException; }
    void setException(zkException const& exception) { mException = exception; }

    // The timer holds the start tick while running and the elapsed milliseconds after
    // stopTimer, so getMilliSeconds means something only after a stop.
    void startTimer() { mTimer.start(); }
    void stopTimer() { mTimer.stop(); }
    long getMilliSeconds() const { return mTimer.getMilliSeconds(); }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    bool mIsAccomplished;
    zkException mException;
    zkTimer mTimer;
};

} // namespace zkGRAPH

#endif
