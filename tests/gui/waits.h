#pragma once
// The waits of the window tests. Each ends as soon as what the test needs holds (a window shown,
// a text in the window, a file written, a process ended) and gives up only after a bound far
// beyond any normal run: a loaded machine makes a test slower, never wrong.
#include <QTest>
#include <QWidget>

namespace tav::test {

// How long a wait for something the test needs may take before the test fails.
constexpr int kPatienceMs = 30000;

// Runs the event loop until `done` holds; false when it never did.
template <class Done>
bool WaitUntil(Done done, int ms = kPatienceMs) {
  return QTest::qWaitFor(done, ms);
}

// Waits until `window` is exposed on the screen; false when it never was.
inline bool Exposed(QWidget* window) { return QTest::qWaitForWindowExposed(window, kPatienceMs); }

}  // namespace tav::test
