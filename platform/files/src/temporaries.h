#pragma once
// The temporary files that replacements write beside their targets. While one exists it is
// held locked by its writer (and listed for removeUnfinishedFiles(), unfinished_files.h); one
// whose process ended without removing it (killed) is removed by a later replacement in its
// folder once it is stale.
#include <ctime>
#include <string>

namespace zkplatform::temporaries {

// The stem of their names: ".zkgraph-replace-" and six characters of mkstemp's.
inline constexpr char kStem[] = "zkgraph-replace";

// A temporary is stale once its content is this old and no process holds its lock: a save
// writes its temporary from its creation until it takes the target's place, a matter of
// seconds even for the largest drawing, so an hour without a write leaves room for a
// machine that is slow or busy, while its lock tells a running save at any age.
inline constexpr time_t kStaleAfterSeconds = 60 * 60;
// How often one process looks through a folder for stale temporaries: a folder of many files
// is not read again for every save into it.
inline constexpr time_t kSweepIntervalSeconds = 10 * 60;

// Takes the lock that marks a temporary as owned by a running save.
void markOwned(int fd) noexcept;

// Removes the stale temporaries directly in `folder`, unless this process looked through it
// less than kSweepIntervalSeconds ago.
void sweepFolder(std::string const& folder) noexcept;
// The same at once, with `now` as the time; answers how many were removed.
int removeStale(std::string const& folder, time_t now) noexcept;

}  // namespace zkplatform::temporaries
