// Test drivers for the toolkit: real input events sent through a form's window (no Qt in the
// caller). Positions are twips in the form's client area; the event reaches whatever widget lies
// there, exactly as a user's would.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "toolkit/toolkit.h"

namespace tk::testing {

void MousePress(Form& form, int16_t button, float x, float y);
// buttons: the sum of the held buttons (1 left, 2 right, 4 middle).
void MouseMove(Form& form, int16_t buttons, float x, float y);
void MouseRelease(Form& form, int16_t button, float x, float y);
// The button comes up while a modal box has the mouse: the box takes the release and the form never
// sees it (a scripted box does this from its script).
void MouseReleaseOverModalBox(Form& form, int16_t button);
// Press and release at one point.
void MouseClick(Form& form, int16_t button, float x, float y);

// Clicks the button as a user would (nothing happens when it or its panel is disabled or hidden).
void ClickButton(CommandButton& button);
// Chooses the menu entry as a user would; returns false (and runs nothing) when it cannot be chosen.
bool ChooseMenu(Menu& menu);
// The close box of the window.
void CloseWindow(Form& form);
// The user drags the window's border until the client area is width x height twips, as far as the
// window lets itself be resized.
void ResizeWindow(Form& form, float width, float height);
// What the window's frame offers the user.
struct WindowFrame {
    bool resizable;
    bool minimizeButton;
    bool maximizeButton;
};
WindowFrame FrameOf(Form& form);
// Keys, sent where the keyboard's go: to an open menu, else to what has the form's focus.
void PressEnter(Form& form);
void PressEscape(Form& form);
void PressTab(Form& form);
void PressLetter(Form& form, char letter);
// Alt and a letter, as the keyboard sends them: the access key of a menu-bar title.
void PressAltKey(Form& form, char letter);
// The menu-bar title that is highlighted, or nullptr.
Menu* HighlightedMenu(Form& form);
// The windowed control that has the form's focus, or nullptr.
Control* FocusedControl(Form& form);
// Presses Tab until the control has the focus, as a user would; false when it never gets it.
bool TabTo(Form& form, Control& control);

// A text as its control draws it: the room the control gives it and the room it takes, in pixels.
struct CaptionFit {
    std::string control;  // "Label6", "Command10(1)", "StatusBar1 panel 11"
    std::string text;
    int needWidth, needHeight, roomWidth, roomHeight;
    bool Fits() const { return needWidth <= roomWidth && needHeight <= roomHeight; }
};
// Every non-empty text of the form's labels, buttons and status-bar panels, shown or hidden, those
// inside picture boxes included. A panel's room is the part of it that its bar shows.
std::vector<CaptionFit> Captions(Form& form);

// Processes pending events.
void ProcessEvents();

// Runs observer once after every frame painted in the form's window (all that waited to be painted,
// in one go), until replaced; an empty observer ends it. Inside it the form's controls stand as the
// frame just painted shows them.
void OnPaint(Form& form, std::function<void()> observer);

// Runs observer with the text of every error that an event handler raises, which the toolkit catches,
// reports as a run-time error and goes past, until replaced; an empty observer ends it.
void OnHandlerError(std::function<void(const std::string& error)> observer);

}  // namespace tk::testing
