// What was kept last, by key, bounded in bytes: the least recently used gives way first. The
// host keeps the picture worker's answers so (pdf_answers.cpp).
#pragma once

#include <cstddef>
#include <list>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace zkplatform {

template <typename Key, typename Value>
class LeastRecentlyUsed {
 public:
  explicit LeastRecentlyUsed(std::size_t mostBytes) : mMostBytes(mostBytes) {}

  // The value kept under key, now the most recently used; a default value when there is none.
  Value find(Key const& key) {
    std::lock_guard<std::mutex> const lock(mMutex);
    auto const at = mIndex.find(key);
    if (at == mIndex.end()) return Value{};
    mOrder.splice(mOrder.begin(), mOrder, at->second);
    return at->second->value;
  }
  // Keeps value of `bytes` under key (not one larger than the bound, nor a key kept already),
  // giving up the least recently used past the bound.
  void keep(Key const& key, Value const& value, std::size_t bytes) {
    if (bytes > mMostBytes) return;
    std::vector<Value> given;  // let go of after the lock: a value may free much
    std::lock_guard<std::mutex> const lock(mMutex);
    if (mIndex.count(key) != 0) return;
    mOrder.push_front(Kept{key, value, bytes});
    mIndex.emplace(key, mOrder.begin());
    mBytes += bytes;
    giveUpPastTheBound(given);
  }
  // Weighs anew what is kept under key, when it is still `value` (a value grows once it is
  // used): given up when it is now larger than the bound, and the least recently used past it.
  void weigh(Key const& key, Value const& value, std::size_t bytes) {
    std::vector<Value> given;
    std::lock_guard<std::mutex> const lock(mMutex);
    auto const at = mIndex.find(key);
    if (at == mIndex.end() || !(at->second->value == value)) return;
    mBytes = mBytes - at->second->bytes + bytes;
    at->second->bytes = bytes;
    if (bytes > mMostBytes) {
      mBytes -= bytes;
      given.push_back(std::move(at->second->value));
      mOrder.erase(at->second);
      mIndex.erase(at);
    }
    giveUpPastTheBound(given);
  }
  // Gives up all that is kept.
  void clear() {
    std::list<Kept> given;  // let go of after the lock
    std::lock_guard<std::mutex> const lock(mMutex);
    given.swap(mOrder);
    mIndex.clear();
    mBytes = 0;
  }
  // The bytes of all that is kept.
  std::size_t bytes() {
    std::lock_guard<std::mutex> const lock(mMutex);
    return mBytes;
  }

 private:
  void giveUpPastTheBound(std::vector<Value>& given) {
    while (mBytes > mMostBytes) {
      mBytes -= mOrder.back().bytes;
      given.push_back(std::move(mOrder.back().value));
      mIndex.erase(mOrder.back().key);
      mOrder.pop_back();
    }
  }
  struct Kept {
    Key key;
    Value value;
    std::size_t bytes;
  };
  std::size_t const mMostBytes;
  std::mutex mMutex;
  std::list<Kept> mOrder;  // the most recently used first
  std::map<Key, typename std::list<Kept>::iterator> mIndex;
  std::size_t mBytes = 0;
};

}  // namespace zkplatform
