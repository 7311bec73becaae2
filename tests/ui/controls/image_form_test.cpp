// Tests of the picture viewer: shown modally, 656 by 526 or at the size asked for, with the
// picture stretched over it, and closed by a click on the picture.
#include "ui/controls/image_form.h"

#include <gtest/gtest.h>

#include "core/system_params.h"
#include "platform/gui/application.h"
#include "platform/gui/basic_controls.h"
#include "platform/gui/form.h"
#include "platform/gui/timer.h"
#include "tests/temp_folders.h"
#include "tests/ui/controls/desktop_test_support.h"
#include "tests/ui/controls/picture_test_support.h"
#include "ui/controls/image_control.h"
#include "ui/forms/show_image_form.h"

namespace qzv {
namespace {

struct Shown {
    bool modal = false;
    int client_width = 0, client_height = 0;
    int picture_width = 0, picture_height = 0;
    plat::Color left = plat::color::none, right = plat::color::none;
};

// Shows the picture; a timer records the viewer and closes it with a click on the picture.
Shown Show_And_Close(const plat::Picture& picture, int width, int height) {
    Shown shown;
    plat::Owned<plat::Timer> timer(plat::Make<plat::Timer>(nullptr));
    timer->set_Interval(10);
    timer->OnTimer = [&](plat::Component*) {
        plat::Form* form = plat::Screen::Instance().ActiveForm();
        if (form == nullptr || !form->In_Modal()) return;
        shown.modal = true;
        shown.client_width = form->ClientWidth();
        shown.client_height = form->ClientHeight();
        auto* viewer = dynamic_cast<To_Show_image*>(form);
        if (viewer == nullptr) return;
        shown.picture_width = viewer->IMAGE_CTRL->Width();
        shown.picture_height = viewer->IMAGE_CTRL->Height();
        plat::Bitmap drawn;
        viewer->IMAGE_CTRL->Paint_To_Bitmap(drawn);
        shown.left = drawn.Canvas_().Pixel(3, 3);
        shown.right = drawn.Canvas_().Pixel(drawn.Width() - 4, 3);
        viewer->IMAGE_CTRL->OnClick(viewer->IMAGE_CTRL);
    };
    EXPECT_EQ(Show_Image_Form("", picture, width, height), 0);
    return shown;
}

TEST(Image_Form, ShowsThePictureModallyAndAClickClosesIt) {
    // The viewer looks for its background below the process's own folder, not the working one.
    const std::string kept_backgrounds = Main_Sys_Params().background_Images_Path();
    Main_Sys_Params().set_background_Images_Path((test::temp_folder() / "backgrounds").string());
    plat::Picture picture;
    picture.Assign_Bitmap(test::Two_Colour_Bitmap());
    // Without a size the picture takes 656 by 526; a size asked for is the client area's.
    struct Case {
        int width, height, client_width, client_height;
        bool picture_area;
    };
    for (const Case& c :
         {Case{0, 0, 656, 526, true}, Case{-1, 0, 656, 526, true}, Case{120, 60, 120, 60, false}}) {
        SCOPED_TRACE(c.width);
        const Shown shown = Show_And_Close(picture, c.width, c.height);
        EXPECT_TRUE(shown.modal);
        EXPECT_EQ(c.picture_area ? shown.picture_width : shown.client_width, c.client_width);
        EXPECT_EQ(c.picture_area ? shown.picture_height : shown.client_height, c.client_height);
        EXPECT_EQ(shown.left, plat::color::red);
        EXPECT_EQ(shown.right, plat::color::blue);
    }
    Main_Sys_Params().set_background_Images_Path(kept_backgrounds);
}

}  // namespace
}  // namespace qzv
