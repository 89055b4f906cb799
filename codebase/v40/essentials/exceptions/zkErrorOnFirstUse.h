#ifndef ZKERRORONFIRSTUSE_H
#define ZKERRORONFIRSTUSE_H

#include <memory>
#include <string>

#include "zkError.h"

// An object's error record, made when something is first recorded in it or it is first
// handed out. Until then the object reads as holding a blank record would: a chart makes a
// drawable per bar by the hundred thousand and almost none of them ever records an error, so
// a null pointer takes the place of the record's own 24 bytes.
class zkErrorOnFirstUse {
public:
    zkErrorOnFirstUse() = default;
    zkErrorOnFirstUse(zkErrorOnFirstUse const&) = delete;
    zkErrorOnFirstUse& operator=(zkErrorOnFirstUse const&) = delete;

    // The record, made when missing (std::bad_alloc when it cannot be).
    zkError* get() const
    {
        if (!mRecord)
            mRecord = std::make_unique<zkError>();
        return mRecord.get();
    }
    zkError* operator->() const { return get(); }
    // The record to copy from, without making it: a blank one while it is not made.
    zkError const* read() const
    {
        static zkError const kBlank;
        return mRecord ? mRecord.get() : &kBlank;
    }
    bool isMade() const { return mRecord != nullptr; }
    bool isError() const { return mRecord && mRecord->isError(); }

    // As zkError::set(other): a blank or missing other leaves a record not made yet unmade
    // (a fresh record would stay blank).
    void set(zkError const* other)
    {
        if (!mRecord && (other == nullptr || other->isBlank()))
            return;
        get()->set(other);
    }
    void reset()
    {
        if (mRecord)
            mRecord->reset();
    }
    void dump(short level, std::wstring const& parentPath) const
    {
        if (mRecord)
            mRecord->dump(level, parentPath);
        else
            zkError().dump(level, parentPath);
    }

private:
    mutable std::unique_ptr<zkError> mRecord;
};

#endif
