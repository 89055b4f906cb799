// The worker as a fork server: started once by the host, it loads its libraries and the font
// configuration once, and forks a fresh child from that clean state for each picture the host
// asks for (pdf_worker_protocol.h), so that no picture pays the start of a process and nothing of
// one picture reaches the next.
#pragma once

namespace zkplatform {

// Serves the requests that come on standard input until the host's end closes; `self` is the
// worker program, which a child under the address checker starts afresh (see the source).
int servePdfPictures(char const* self);

}  // namespace zkplatform
