#include <QApplication>
#include <QMainWindow>
#include <QPalette>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  auto* surface = new QWidget;
  QPalette pal = surface->palette();
  pal.setColor(QPalette::Window, Qt::black);
  surface->setAutoFillBackground(true);
  surface->setPalette(pal);
  window.setCentralWidget(surface);
  window.setWindowTitle("Tavolin 4.00");
  window.resize(1000, 750);
  window.show();
  return app.exec();
}
