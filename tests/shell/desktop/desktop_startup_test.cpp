// Tests of the desktop's start and end of a run: the message boxes reach the desktop's dialog
// (a presenter set before is kept), the forms' administrator entries are seated, the run's
// session stays the default one beside the session classes, and a form opened by id and left
// open is freed at the end.
#include "shell/desktop/desktop_startup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/main_settings.h"
#include "data/message_boxes.h"
#include "data/session_classes.h"
#include "data/startup.h"
#include "platform/gui/application.h"
#include "platform/gui/form.h"
#include "shell/desktop/splash_about.h"
#include "tests/shell/password_test_support.h"
#include "tests/ui/controls/desktop_test_support.h"
#include "ui/forms/form_popup.h"
#include "ui/message_dialog.h"

namespace qzv::test {
namespace {

bool Is_Open(const plat::Form* form) {
    const auto& forms = plat::Screen::Instance().Forms();
    return std::find(forms.begin(), forms.end(), form) != forms.end();
}

TEST(Desktop_Startup, InstallsTheDialogsKeepsTheRunsSessionAndFreesFormsLeftOpen) {
    const Startup startup;
    const std::string run_session = Default_Session_Id();
    plat::Form* left_open = nullptr;
    {
        const Desktop_Startup desktop;
        Message_Presenter* installed = Set_Message_Presenter(nullptr);
        EXPECT_NE(dynamic_cast<Message_Dialog_Presenter*>(installed), nullptr);
        Set_Message_Presenter(installed);
        EXPECT_EQ(Default_Session_Id(), run_session);
        EXPECT_NE(Main_Session_Class(), nullptr);
        // The administrators' entries of the forms' popup menus open their forms.
        const T_Form_Admin_Forms& admin = Form_Admin_Forms();
        EXPECT_TRUE(admin.Ctrl_Attributes && admin.Form_Attributes && admin.Form_Security &&
                    admin.Form_Menu_Security && admin.User_Data_Security &&
                    admin.Objects_Data_Security);
        // As a form opened by id is made: without owner.
        left_open = plat::Make<TABOUT_FORM>(nullptr);
        left_open->Show();
        EXPECT_TRUE(Is_Open(left_open));
    }
    EXPECT_FALSE(Is_Open(left_open));
    EXPECT_EQ(Set_Message_Presenter(nullptr), nullptr);

    // A presenter set before is kept, and left in place at the end.
    Recorded_Messages recorded;
    Set_Message_Presenter(&recorded);
    {
        const Desktop_Startup desktop;
        Show_Message_Box(LATIN, "ع", "shown", 0);
        EXPECT_TRUE(recorded.last_holds("shown"));
    }
    EXPECT_EQ(Set_Message_Presenter(nullptr), &recorded);
}

}  // namespace
}  // namespace qzv::test
