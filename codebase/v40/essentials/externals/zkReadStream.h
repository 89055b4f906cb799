/*
 * Adds just a dump override to zkReadExternal and declares no data of its own.
 */
#ifndef ZKREADSTREAM_H
#define ZKREADSTREAM_H

// The platform-neutral in-memory picture source.

#include "zkReadExternal.h"

class zkReadStream : public zkReadExternal {
public:
    zkReadStream();
    ~zkReadStream() override;

    void dump(short level, std::wstring const& parentPath) const override;
};

#endif
