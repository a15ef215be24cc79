#include "dialogs/frmAbout.h"

#include "game/frmTolvarin.h"
#include "game/main_window.h"
#include "shell/Module1.h"
