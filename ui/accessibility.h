#pragma once
// What a screen reader finds on the game's forms (through the desktop's
// accessibility bus). Installed once with the main window:
// - the main window lists the forms the player can use now: a form hidden, or
//   covered by a modal screen shown after it (the start menu under the
//   navigation screen), is not in it and reads as not shown, with all it
//   holds; each form is named by its caption;
// - a picture button (a picture with a caption or a name of its own) is one
//   push button named by its caption; the caption lying on it is not read a
//   second time;
// - a speed button is a push button named by its caption or its own name;
//   one with neither (a hot spot without a face) stays silent;
// - a label is a label with its text; one the player can click is a push
//   button named by its text; an empty label is not read;
// - a control the player selects by clicking it is a selectable item whose
//   state says whether it is selected now (SetSelectable);
// - a tick box is a check box, checked while its switch is on (SetTickBox);
// - pictures without a name and shapes are decoration and stay silent;
// - a control's shown hint is its description, in plain text;
// - forms and panels list only what is read; controls of forms not shown are
//   hidden from it like the forms, and send it nothing (a text field of a
//   hidden screen moves no caret for it);
// - a screen without a caption is named by its title (SetTitle); a notice or
//   question is a dialog named by its topic and described by its text
//   (SetNotice), so a reader reads both when it opens; each showing of a
//   notice is a new window to a reader (a reused one is read again like the
//   first, the focus on its Continue a new focus);
// - a choice the screen greys out reads as disabled and cannot be pressed
//   (SetAvailable);
// - a change of what is selected (SetSelectable) is told to a listening
//   reader as soon as the input that made it has been handled.
//
// Pressing a button or an item does what a left press and release of the
// mouse in its middle would do, only where the player could click it now;
// its menu action (where the control tells the buttons apart) is the right
// button's press and release.
// The press returns at once and the mouse's work is done just after it, so a
// press that opens a modal screen or dialog never keeps the screen reader
// waiting for its answer.

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "ui/control.h"

class QAccessibleEvent;

namespace ui {

class Form;
class Image;
class Label;
class Panel;

void InstallAccessibility();

// A control the player selects by clicking it (a location on the map, a row
// of goods, a mission offer): a screen reader finds it as a selectable item,
// selected while `selected` answers true. The labels of `row` (the rest of its
// row: the price, the stock) are read in its name after its own text, and not
// on their own.
void SetSelectable(ControlEvents& control, std::function<bool()> selected, std::initializer_list<Label*> row = {});

// A tick box (a setting, an order): read as a check box, checked while
// `ticked` answers true; a change is told like a selection's.
void SetTickBox(ControlEvents& control, std::function<bool()> ticked);

// A panel whose items (tick boxes too) a reader reads as one list, each by
// its place among them ("1 of 10"); a tick box there is a list item that is
// checked or not.
void SetList(Panel& panel);

// A screen without a caption of its own, named by its shown title (the
// flight's "Travelling...").
void SetTitle(Form& form, Label& title);

// A notice (one that only tells) or a question: read as a dialog named by its
// topic and described by its text labels, each read while it shows and holds
// text. Without a topic, the text names it.
enum class NoticeKind { Notice, Question };
void SetNotice(Form& form, Label* topic, std::initializer_list<Label*> text, NoticeKind kind = NoticeKind::Notice);
// Whether the form is a notice that only tells (SetNotice without a question).
bool IsNotice(const Form& form);
// A notice lying on a screen (the start menu's welcome): the panel reads as a
// notice named by its topic and described by its text.
void SetNotice(Panel& panel, Label* topic, std::initializer_list<Label*> text);

// A control the screen shows greyed out while `available` answers false:
// read as disabled, and not pressed.
void SetAvailable(ControlEvents& control, std::function<bool()> available);

// The name a reader reads for a control (or a form) in place of its caption:
// tells two controls apart that look alike (a panel's "Close" over the
// screen's), or says what the picture shows (the system the map is of).
void SetReadingName(ControlEvents& control, std::function<std::string()> name);

// A panel named by the heading it shows ("Game options", "Prices in New
// Italy"): a reader speaks it as the focus comes into the panel; the heading
// is not read apart.
void SetHeading(Panel& panel, Label& heading);

// A picture named by its own accessible text even while a label of the
// compatibility mode names it: the picture's own name tells more (its
// state, which of two alike it is), and the label is not read apart.
void KeepsOwnName(Image& picture);

// What a reader hears after a control's (or a form's) name, read when asked:
// the credits beside Buy and Sell. A change is told to a listening reader
// once the input that made it has been handled.
void SetReadingDescription(ControlEvents& control, std::function<std::string()> description);

// What a sighted player reads beside a control, read as its description: the
// texts of these labels that show now, in order (a heading and its value
// joined as "Price: 12,000"). An item (SetSelectable) is described so while it
// is selected, when the labels show its details, and by `otherwise` (what
// choosing it does) while it is not. A change is told like
// SetReadingDescription's; a control that takes the focus is described by
// what it reads then, and not told it again.
void SetReadingDetails(ControlEvents& control, std::vector<const Label*> labels,
                       std::function<std::string()> otherwise = {});

// The texts of these labels that show now, joined into one line.
std::string ShownTexts(const std::vector<const Label*>& labels);

// A row of values under one heading line of column names ("Damage | Hit %"),
// read with each value after its column's name: "Damage 12, Hit % 80". A
// value without a column, or not shown, is left out.
std::string ColumnTexts(const Label& headings, const std::vector<const Label*>& values);

// A control a reader does not read on its own: a line drawn with characters,
// a heading that already names the field below it.
void SetUnread(ControlEvents& control);

// A line a reader speaks at once, as a notification (a fight's message as it
// shows, a reading the other side's action changed). Lines said while the
// input that made them is handled are spoken as one, in the order said.
void SayAloud(const std::string& line);

// News a reader speaks as soon as the input being handled is done (after the
// focus it brings back): what a screen shows without a window or a focus
// change of its own, as the arrival after a flight.
void Announce(std::string line);

// Someone listening besides the desktop's bridge (a test's reader): told
// every event a reader is told, after what is not read has been left out.
// An empty listener stops.
void SetReaderListener(std::function<void(const QAccessibleEvent&)> listener);

// Whether an event is handed on to a reader: none of what a control of a form
// not shown, or covered, does (the forms' own showing and hiding are).
bool ToldToReader(const QAccessibleEvent& event);

// The name a reader reads for a form: its caption, title or topic.
std::string WindowName(const Form& form);

}  // namespace ui

namespace ui {

// What the keyboard shares with a screen reader: a control it can press (a
// button or an item), a selectable item and whether it is selected now, a
// control with a menu action (the right button; a tick box is never the
// selected item), and the press itself, done
// at once: a left (or, for the menu, right) press and release in its middle.
bool IsPressable(const QWidget& widget);
bool IsSelectableItem(const QWidget& widget);
bool IsSelectedItem(const QWidget& widget);
bool HasMenuPress(const QWidget& widget);
void PressNow(QWidget& control, bool menu);

}  // namespace ui
