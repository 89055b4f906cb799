// A module of the platform layers that is opened on first use. Formats that only some
// charts read or write need large libraries of their own; keeping them in a module keeps
// them out of every process that never asks for them.
//
// The module exports one C function, `entryName`, that answers a table of functions whose
// first member is an int version. The module is looked for where platformModulePaths says
// (zkplatform/module_paths.h); a path chosen before the first use replaces those places. Once
// loaded it stays loaded: what it hands out holds its code.
#pragma once

#include <mutex>
#include <string>

namespace zkplatform {

class PlatformModule {
 public:
  // `failure` begins the message when the module cannot be loaded ("TIFF pictures cannot
  // be written"); the places tried and why follow it.
  PlatformModule(char const* fileName, char const* entryName, int version, char const* failure);
  PlatformModule(PlatformModule const&) = delete;
  PlatformModule& operator=(PlatformModule const&) = delete;

  // The module's table, loaded on the first call; null when it cannot be loaded, with
  // error() saying why and one line of it on standard error, once.
  void const* table();
  // Empty while nothing failed.
  std::string error();
  // Loads the module from path instead; only before the first use (false after).
  bool choosePath(std::string const& path);
  // Whether the module has been loaded (a failed attempt counts as not loaded).
  bool loaded();

 private:
  char const* mFileName;
  char const* mEntryName;
  int mVersion;
  char const* mFailure;
  std::mutex mLock;
  bool mTried = false;
  std::string mChosenPath;
  void const* mTable = nullptr;
  std::string mError;
};

}  // namespace zkplatform
