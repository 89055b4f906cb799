#ifndef ZKCONSTRUCTIONFAILURE_OLD_H
#define ZKCONSTRUCTIONFAILURE_OLD_H

#include <new>

#include "zkError.h"

// Raised by an old-generation constructor whose object ends in error. It is an
// allocation failure, so creators that only know std::bad_alloc record out of memory at
// their own location; creators that can say more take over the carried error (a missing
// font reports its own code instead of out of memory).
class zkConstructionFailure_OLD : public std::bad_alloc {
public:
    explicit zkConstructionFailure_OLD(const zkError* error)
    {
        if (error)
            mError.set(error);
        else
            mError.set(zkError::kOutOfMemory);
    }

    const char* what() const noexcept override { return "zkConstructionFailure_OLD"; }
    const zkError& getError() const { return mError; }

    // The error a creator records for a failed construction: the carried one when the
    // failure is ours, otherwise out of memory at the creator's location.
    static void record(const std::bad_alloc& failure, zkError& target, const std::wstring& location)
    {
        if (auto const* own = dynamic_cast<const zkConstructionFailure_OLD*>(&failure);
            own && own->mError.isError() && own->mError.getErrorCode() != zkError::kOutOfMemory)
            target.set(&own->mError);
        else
            target.set(zkError::kOutOfMemory, location);
    }

private:
    zkError mError;
};

#endif
