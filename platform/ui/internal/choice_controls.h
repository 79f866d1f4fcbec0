// The controls that offer a choice: drop lists, option groups with their radio buttons, and
// sheets of tabs, each as the view makes and shows it. Internal header of platform/ui; the kind
// table (control_kinds.cpp) names these.
#pragma once

class QWidget;

namespace ui {

class WindowHost;
struct ControlModel;

namespace choices {

QWidget* makeDrop(WindowHost& host, int number, QWidget* parent);
void showDrop(const WindowHost& host, const ControlModel& state, QWidget* widget);
QWidget* makeOption(WindowHost& host, int number, QWidget* parent);
void showOption(const WindowHost& host, const ControlModel& state, QWidget* widget);
QWidget* makeRadio(WindowHost& host, int number, QWidget* parent);
void showRadio(const WindowHost& host, const ControlModel& state, QWidget* widget);
QWidget* makeSheet(WindowHost& host, int number, QWidget* parent);
void showSheet(const WindowHost& host, const ControlModel& state, QWidget* widget);

}  // namespace choices
}  // namespace ui
