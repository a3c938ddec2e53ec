#pragma once

// The coroutine support of whichever standard library builds us: g++ and mingw-w64 have
// <coroutine>; the libc++ of the browser's toolchain still has only the experimental header,
// whose handle is the same in all but its namespace.

#if __has_include(<coroutine>)
#include <coroutine>
namespace wendaro::koroutine {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
} // namespace wendaro::koroutine
#else
#include <experimental/coroutine>
namespace wendaro::koroutine {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
} // namespace wendaro::koroutine
#endif
