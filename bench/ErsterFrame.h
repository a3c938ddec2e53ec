#pragma once

// Start-up measurement shared by both start-up programs, so that the program and the bare window
// are timed in exactly the same way.
//
// Each program calls BeobachteErstenFrame() first thing in main(). That notes the time and
// registers a routine that the QApplication constructor runs; the routine watches the
// application's events. At the first paint event of a top-level widget the whole frame is
// painted and flushed within that same event, so a queued call then runs right after the frame
// is out. It prints one line to standard output and quits the event loop:
//
//   frame_ns=<CLOCK_MONOTONIC at the frame> main_ns=<ns from main() to the frame>
//   rss_kib=<peak resident set size so far>

namespace wendaro::bench {

void BeobachteErstenFrame();

} // namespace wendaro::bench
