#ifndef ZKLOGFILESINK_H
#define ZKLOGFILESINK_H

// One opening of the trace file. The file is per-user and may sit where others can plant
// links or files, so it is opened without following a symbolic link, created with mode
// 0600, and used only when it is a regular file of our own. Text is written as UTF-8.
// Any failure leaves the sink closed and every line is dropped quietly.

#include <string>

class zkLogFileSink
{
public:
    enum Mode { kAppend, kTruncate };

    explicit zkLogFileSink(Mode mode = kAppend);
    ~zkLogFileSink();

    zkLogFileSink(zkLogFileSink const&) = delete;
    zkLogFileSink& operator=(zkLogFileSink const&) = delete;

    bool isOpen() const;
    // Writes the text and a line feed.
    void line(std::wstring const& text);

    // The trace file for the given environment values (each may be null): the override when
    // it is an absolute path, else <state>/zkgraph/zkgraph.txt with state the absolute
    // XDG state folder or <home>/.local/state; empty when nothing is known.
    static std::string resolveFileName(char const* overridePath, char const* xdgStateHome,
                                       char const* home);
    // Wide text as UTF-8; surrogate pairs are joined, anything unencodable becomes U+FFFD.
    static std::string toUTF8(std::wstring const& text);

private:
    int mFd;
};

#endif
