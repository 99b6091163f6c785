// The demonstration window on a real display: platform_demo [seconds]. After one second a
// handler draws a marker, flushes and busy-waits for two seconds, so that a screenshot taken
// then shows what only the synchronous repaint can have put there.
#include <QTimer>
#include <cstdlib>

#include "application.h"
#include "demo_window.h"
#include "pause.h"
#include "timer.h"

int main(int argc, char** argv) {
  hv::InitPlatform(argc, argv);
  const int seconds = argc > 1 ? std::atoi(argv[1]) : 5;
  hv::test::DemoWindow demo;
  demo.form.SetMainForm();
  demo.form.Show();
  hv::Timer busy(1000, true);
  busy.OnTimer = [&] {
    busy.SetEnabled(false);
    demo.DrawBusyMarker();
    hv::FlushPaint();
    hv::BusyWait(2000);
  };
  hv::Timer end(seconds * 1000, true);
  end.OnTimer = [&] { demo.form.Close(); };
  hv::RunEventLoop();
  return 0;
}
