// Where the secondary windows open over the main window, at its default size offscreen: each
// frame over the drawing surface as its kind asks, never over the menu bar, wholly on the
// screen, and where the user moved it once it was moved, also when the window manager frames a
// window only after it is shown or not at all. Each belongs to the main window and stays
// modeless.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <cmath>
#include <string_view>

#include "window_fixture.h"

namespace tav {
namespace {

struct WindowPlacementTest : test::WindowTest {
  FormView& view(std::string_view form) const { return *windows.view(form); }
  QRect screenRect() const { return window().screen()->availableGeometry(); }
  QWidget* entry() const { return window().control("entry"); }

  // Shows a secondary window as the program does; help through its menu entry, which sets
  // its height from the screen's.
  void open(std::string_view form) {
    if (form == "frmhelp") {
      showHelp();
    } else {
      view(form).form().Show();
      windows.refresh();
    }
    ASSERT_TRUE(test::Exposed(&view(form)));
  }
  void close(std::string_view form) {
    view(form).close();
    ASSERT_FALSE(view(form).isVisible());
  }
  QRect entryOnScreen() const { return {entry()->mapToGlobal(QPoint(0, 0)), entry()->size()}; }

  // Opens a window as a window manager shows it: the window system knows no frame of it while it
  // is hidden, and puts the frame, as wide as the main window's, around the client area only
  // after the window is shown, telling the window each time.
  void openFramedLate(std::string_view form) {
    QWindow* handle = (view(form).winId(), view(form).windowHandle());
    handle->setFlags(handle->flags() | Qt::FramelessWindowHint);
    handle->resize(handle->size());
    configured(handle);
    open(form);
    handle->setFlags(handle->flags() & ~Qt::FramelessWindowHint);
    const QPoint corner = window().geometry().topLeft() - window().frameGeometry().topLeft();
    handle->setFramePosition(handle->position() - corner);
    configured(handle);
  }
  // The window system tells a window where it stands, frame included.
  static void configured(QWindow* handle) {
    QMoveEvent event(handle->position(), handle->position());
    QCoreApplication::sendEvent(handle, &event);
  }
};

// Centres and corners compare within a pixel: an odd difference of sizes halves unevenly.
void ExpectNear(QPoint actual, QPoint expected) {
  EXPECT_LE((actual - expected).manhattanLength(), 1)
      << actual.x() << "," << actual.y() << " expected " << expected.x() << "," << expected.y();
}

TEST_F(WindowPlacementTest, EachWindowOpensOverTheDrawingSurfaceAsItsKindAsks) {
  enum Where { Centred, TopRightCorner };
  const struct {
    std::string_view form;
    Where where;
  } cases[] = {
      {"frmedit", TopRightCorner},   // the Edits palette
      {"frmfilter", Centred},        // filter and Change Properties
      {"frmfile", Centred},          // the file dialog
      {"frmprintset", Centred},      // Print Scale
      {"frmhelp", Centred},          // as high as the drawing surface allows
  };
  const QRect client = window().clientOnScreen(), surface = window().surfaceOnScreen();
  ASSERT_TRUE(client.contains(surface));
  ASSERT_TRUE(client.contains(entryOnScreen()));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.form);
    open(c.form);
    const QRect frame = view(c.form).frameGeometry();
    EXPECT_TRUE(screenRect().contains(frame));
    EXPECT_GE(frame.top(), client.top()) << "over the menu bar";
    switch (c.where) {
      case Centred:
        EXPECT_TRUE(client.contains(frame));
        ExpectNear(frame.center(), surface.center());
        break;
      case TopRightCorner:
        EXPECT_TRUE(surface.contains(frame));
        ExpectNear(frame.topRight(), surface.topRight());
        break;
    }
    // A message written while the window is open is seen in the entry line wherever the window
    // leaves it uncovered.
    program.frmMain.entry.text = "File is damaged!";
    windows.refresh();
    EXPECT_EQ(qobject_cast<QLineEdit*>(entry())->text(), "File is damaged!");
    EXPECT_FALSE(frame.intersects(entryOnScreen()));
    close(c.form);
  }
}

TEST_F(WindowPlacementTest, EverySecondaryWindowStaysAboveTheMainWindowAndModeless) {
  const struct {
    std::string_view form;
    Qt::WindowType type;
  } cases[] = {
      {"frmedit", Qt::Tool}, {"frmfilter", Qt::Dialog}, {"frmfile", Qt::Dialog},
      {"frmprintset", Qt::Dialog}, {"frmhelp", Qt::Dialog},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.form);
    open(c.form);
    // The types a window system keeps above their transient parent.
    EXPECT_EQ(view(c.form).windowType(), c.type);
    EXPECT_EQ(view(c.form).windowHandle()->transientParent(), window().windowHandle());
    EXPECT_EQ(view(c.form).windowModality(), Qt::NonModal);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    close(c.form);
  }
}

// A window manager that frames a window only after it is shown, around its client area, leaves
// the frame where the program put it, also when the window opens again after the main window
// moved; that is no move by the user: the window opens there again.
TEST_F(WindowPlacementTest, AFrameAddedAfterTheWindowIsShownIsNoMoveByTheUser) {
  enum Where { Centred, TopRightCorner };
  const struct {
    std::string_view form;
    Where where;
  } cases[] = {{"frmfile", Centred}, {"frmedit", TopRightCorner}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.form);
    openFramedLate(c.form);  // the first time
    const QRect frame = view(c.form).frameGeometry(), surface = window().surfaceOnScreen();
    if (c.where == Centred)
      ExpectNear(frame.center(), surface.center());
    else
      ExpectNear(frame.topRight(), surface.topRight());
    const QPoint placed = view(c.form).pos();
    close(c.form);
    open(c.form);
    EXPECT_EQ(view(c.form).pos(), placed) << "opened again in place";
    close(c.form);

    const QPoint shift(30, 20);
    window().move(window().pos() + shift);
    openFramedLate(c.form);
    EXPECT_EQ(view(c.form).pos(), placed + shift) << "framed late after the main window moved";
    close(c.form);
    open(c.form);
    EXPECT_EQ(view(c.form).pos(), placed + shift) << "opened again in place";
    close(c.form);
    window().move(window().pos() - shift);
  }
}

// A window manager that leaves a window unframed while the main window has a frame puts the
// client area where the placement put it, inside where a frame as wide as the main window's would
// go, and the window stands off that place by the frame it lacks: that is no move by the user,
// and the window opens in the same place time after time.
TEST_F(WindowPlacementTest, AWindowLeftWithoutAFrameOpensAgainInPlace) {
  for (std::string_view form : {"frmedit", "frmfile"}) {
    SCOPED_TRACE(form);
    view(form).setWindowFlag(Qt::FramelessWindowHint);
    open(form);
    ASSERT_NE(window().frameGeometry().topLeft(), window().geometry().topLeft()) << "the main window is framed";
    const QPoint first = view(form).pos();
    for (int again = 1; again <= 3; ++again) {
      close(form);
      open(form);
      EXPECT_EQ(view(form).pos(), first) << "opened again, time " << again;
    }
    close(form);
  }
}

// Help is as high as the drawing surface less 1000 twips, whatever the size of the main window:
// its frame stays within the client area, below the entry line.
TEST_F(WindowPlacementTest, HelpFitsTheClientAreaAtTheDefaultAndTheSmallestSize) {
  for (bool smallest : {false, true}) {
    SCOPED_TRACE(smallest ? "smallest" : "default");
    if (smallest) {
      window().resize(1, 1);  // held at its smallest size
      QCoreApplication::processEvents();
      ASSERT_EQ(window().centralWidget()->size(), window().centralWidget()->minimumSize());
    }
    open("frmhelp");
    const int twips = program.frmMain.pic1.geo.height - 1000;
    EXPECT_EQ(view("frmhelp").centralWidget()->height(),
              int(std::lround(twips * view("frmhelp").logicalDpiY() / 1440.0)));
    const QRect frame = view("frmhelp").frameGeometry();
    EXPECT_TRUE(window().clientOnScreen().contains(frame));
    EXPECT_GT(frame.top(), entryOnScreen().bottom());
    close("frmhelp");
  }
}

// A window the user moved opens again at the same place relative to the main window's client
// area; one never moved keeps following the drawing surface.
TEST_F(WindowPlacementTest, AMovedWindowOpensAgainWhereTheUserPutIt) {
  open("frmfile");
  const QPoint moved = view("frmfile").pos() + QPoint(-40, 25);
  view("frmfile").move(moved);
  close("frmfile");
  open("frmfile");
  EXPECT_EQ(view("frmfile").pos(), moved) << "opened again in place";
  close("frmfile");

  const QPoint shift(30, 20), clientWas = window().clientOnScreen().topLeft();
  window().move(window().pos() + shift);
  ASSERT_EQ(window().clientOnScreen().topLeft(), clientWas + shift);
  open("frmfile");
  EXPECT_EQ(view("frmfile").pos(), moved + shift) << "it follows the main window";
  open("frmfilter");
  ExpectNear(view("frmfilter").frameGeometry().center(), window().surfaceOnScreen().center());

  // Shown again while still open, after the user moved it, it stays where the user put it.
  view("frmfilter").move(view("frmfilter").pos() + QPoint(10, 10));
  const QPoint kept = view("frmfilter").pos();
  open("frmfilter");
  EXPECT_EQ(view("frmfilter").pos(), kept);
}

}  // namespace
}  // namespace tav
