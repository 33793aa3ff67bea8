#pragma once
// The memory figures of a process, read by the process itself: its resident
// set (VmRSS of /proc/self/status) and the heap it has in use (malloc's own
// count). The memory children and the bare window's baseline write them to a
// file the benchmark program reads back.

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

namespace bench {

struct MemoryFigures {
  double residentMb = 0;
  double heapMb = 0;
};

inline MemoryFigures MeasureMemory() {
  MemoryFigures figures;
  if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
    char line[256];
    while (std::fgets(line, sizeof line, status))
      if (std::strncmp(line, "VmRSS:", 6) == 0) figures.residentMb = std::strtod(line + 6, nullptr) / 1024.0;
    std::fclose(status);
  }
  const struct mallinfo2 heap = mallinfo2();
  figures.heapMb = static_cast<double>(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
  return figures;
}

// Appends "name resident_mb heap_mb" as one line of the figures file. With
// KV_BENCH_MEMORY_MAPS=PREFIX set, the process's memory map at that moment is
// copied to PREFIX.name as well, to see where the resident memory lies.
inline void WriteMemoryFigures(const std::string& file, const std::string& name) {
  const MemoryFigures figures = MeasureMemory();
  {
    std::ofstream out(file, std::ios::app);
    out << name << ' ' << figures.residentMb << ' ' << figures.heapMb << '\n';
  }
  if (const char* maps = std::getenv("KV_BENCH_MEMORY_MAPS"))
    std::ofstream(std::string(maps) + "." + name) << std::ifstream("/proc/self/smaps").rdbuf();
}

// How long a program is left to settle after its first frame before its
// memory is read: what it does once the frame is up (the start menu's other
// screens made, pictures decoded ahead, the music begun) belongs to the
// figure.
inline constexpr int kSettleMs = 2000;

// Once the watched widget has painted its first frame and the program has
// settled, runs `then` (which may measure and go on, or end the process).
template <class Then>
class AfterFirstPaintSettled : public QObject {
 public:
  AfterFirstPaintSettled(const QObject* watched, Then then) : watched_(watched), then_(std::move(then)) {
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (object == watched_ && event->type() == QEvent::Paint && !armed_) {
      armed_ = true;
      QTimer::singleShot(kSettleMs, [this] { then_(); });
    }
    return false;
  }

 private:
  const QObject* watched_;
  Then then_;
  bool armed_ = false;
};

}  // namespace bench
