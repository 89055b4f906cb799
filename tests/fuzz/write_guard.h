#pragma once
// Confines what a harness run may change on disk to one folder (see write_guard.c).
#ifdef __cplusplus
extern "C" {
#endif

// From now on, creating, changing or removing anything outside root fails with EACCES, and
// so does opening a device or a pipe. A root that cannot be resolved turns the guard off.
void zk_guard_writes(const char* root);
void zk_guard_off(void);
// Files whose absolute path begins with prefix may still be created and written while the
// guard is on: the fuzzer saves the input that crashed, hung or ran out of memory while that
// input's run is under way. Only an absolute prefix is taken.
void zk_guard_allow_prefix(const char* prefix);

#ifdef __cplusplus
}
#endif
