// ZK_ADDRESS_CHECKER is defined where the build runs under the address checker
// (AddressSanitizer), which clang and gcc say in ways of their own. The worker and the host that
// starts it take other limits there: the checker reserves terabytes of address space and keeps
// its own memory caps in a thread of its own.
#pragma once

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZK_ADDRESS_CHECKER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) && !defined(ZK_ADDRESS_CHECKER)
#define ZK_ADDRESS_CHECKER 1
#endif
