#include "app/startup.h"

#include <string>

#include "dialogs/frmSplash.h"
#include "dialogs/frmWelcome.h"
#include "game/frmTolvarin.h"
#include "platform/forms/form.h"
#include "platform/forms/msgbox.h"
#include "platform/runtime/app.h"
#include "platform/runtime/instance_lock.h"
#include "shell/Module1.h"
#include "shell/settings.h"

namespace Module1 {

namespace {

// The program's folder with one separator at its end; the root folder ends in one already.
// A "\" at the end of the folder is a letter of its name, not a separator.
std::string FolderWithSeparator(const std::string& path) {
    const bool ends = !path.empty() && path.back() == '/';
    return ends ? path : path + "\\";
}

// The settings the dialog changed are kept even when the player leaves; the game opens
// only for Play.
void ShowWelcome() {
    vb::Default<frmWelcome>().Show(vb::vbModal);
    if (SettingsChanged) {
        SaveSettings();
        SettingsChanged = false;
    }
    if (PlayChosen) vb::Default<frmTolvarin>().Show();
}

// Where no lock could be had, the player hears that a second copy would go unnoticed, and
// where to look.
void WarnUncheckedInstance(const vb::AppInfo& app) {
    const std::string lock = vb::InstanceLockPath();
    vb::MsgBox(app.Title + " cannot make sure that it runs only once: " +
                   (lock.empty() ? "you have no home folder for its lock file"
                                 : "its lock file " + lock + " cannot be used") +
                   ". Two copies at once can lose top scores; close any other copy of " +
                   app.Title + ".",
               vb::vbExclamation);
}

}  // namespace

// The running copy is left alone: the second one only says so and ends.
void Main() {
    const vb::AppInfo& app = vb::App();
    if (app.PrevInstance) {
        vb::MsgBox(app.Title + " is already running!", vb::vbCritical, app.Title + " Running");
        return;
    }
    if (app.PrevInstanceUnknown) WarnUncheckedInstance(app);
    AppFolder = FolderWithSeparator(app.Path);
    LoadSettings();
    if (!WelcomeAtStart) {
        if (SplashAtStart)
            vb::Default<frmSplash>().ShowSplash();
        else
            vb::Default<frmTolvarin>().Show();
        return;
    }
    ShowWelcome();
}

}  // namespace Module1
