#ifndef ZK_STREAM_STRING_OUT_H
#define ZK_STREAM_STRING_OUT_H

#include <memory>
#include <ostream>
#include <sstream>

#include "zkString_v3.h"

namespace zkGRAPH {

// A narrow text sink: every dump and every v40 error message is written into one.
class zkStreamStringOut {
public:
    zkStreamStringOut();
    zkStreamStringOut(zkStreamStringOut const&) = delete;
    zkStreamStringOut& operator=(zkStreamStringOut const&) = delete;
    ~zkStreamStringOut();

    zkStreamStringOut& operator<<(zkString_v3 const& text);
    zkStreamStringOut& operator<<(char const* text);
    zkStreamStringOut& operator<<(char c);
    zkStreamStringOut& operator<<(long value);
    zkStreamStringOut& operator<<(double value);
    zkStreamStringOut& operator<<(std::ostream& (*manipulator)(std::ostream&));

    zkString_v3 getString() const;

private:
    std::unique_ptr<std::ostringstream> mStream;
};

} // namespace zkGRAPH

#endif
