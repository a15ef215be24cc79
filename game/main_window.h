#pragma once
// The main window as the dialogs see it: a window to centre over, to disable while a box
// stands over it, and for the splash window to open. The one header of game/ that dialogs/
// include (layers.txt): the dialogs need the main window's place, never its game.

#include "platform/forms/form.h"

// The main window, frmTolvarin's one instance.
vb::Form& MainWindow();
