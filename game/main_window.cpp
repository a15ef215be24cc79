/*
 * Returns frmTolvarin's default instance as a plain vb::Form, so dialogs reach only window
 * members.
 */
#include "game/main_window.h"

#include "game/frmTolvarin.h"

vb::Form& MainWindow() { return vb::Default<frmTolvarin>(); }
