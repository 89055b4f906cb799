#ifndef ZK_TASK_RECT_STACK_H
#define ZK_TASK_RECT_STACK_H

#include <vector>

#include "zkRect2D.h"

namespace zkGRAPH {

class zkSerialize;
class zkStreamStringOut;

// A stack of rectangles as the search and output tasks keep them: the last one pushed is in
// force. Errors name the task operation that the caller passes.
class zkTaskRectStack {
public:
    zkTaskRectStack() = default;
    zkTaskRectStack(zkTaskRectStack const& other) = default;
    zkTaskRectStack& operator=(zkTaskRectStack const& other) = default;
    ~zkTaskRectStack() = default;

    // An allocation failure throws kOutOfMemory.
    void push(zkRect2D const& rect, char const* function);
    // An empty stack throws kIndexOutOfRange.
    zkRect2D const& top(char const* function) const;
    // Nothing happens on an empty stack.
    void pop();
    bool isEmpty() const { return mRects.empty(); }

    void addTo(zkSerialize const& writer, zkStreamStringOut& out, char const* name) const;

private:
    std::vector<zkRect2D> mRects;
};

} // namespace zkGRAPH

#endif
