#pragma once
// The running drag between controls (see ControlEvents::BeginDrag). The form
// layer feeds it the pointer's moves and releases.

#include <QPoint>

class QMouseEvent;

namespace ui {

class ControlEvents;

namespace drag {
// True when the event belongs to a pending or running drag and is used up.
bool FilterMouse(QMouseEvent* event, int type);
void Cancel();
bool Active();
void Forget(ControlEvents* control);
}  // namespace drag

}  // namespace ui
