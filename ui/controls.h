#pragma once
// The controls the game's forms are made of. Each is created with its parent
// (the form or a panel), its name and its bounds:
//
//   ui::Image ContinueButton{this, "ContinueButton", 84, 395, 160, 40};
//   ui::Label ContinueLabel{this, "ContinueLabel", 84, 395, 160, 40};

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QWidget>

#include "ui/button.h"
#include "ui/color.h"
#include "ui/control.h"
#include "ui/control_text.h"
#include "ui/edit.h"
#include "ui/font.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/laid_out_text.h"
#include "ui/memo.h"
#include "ui/panel.h"
#include "ui/shape.h"
#include "ui/speed_button.h"
#include "ui/table_row.h"
