// Tests of the picture viewer: shown modally with the picture at its natural size or at the size
// asked for, and closed again.
#include "ui/controls/image_form.h"

#include <gtest/gtest.h>

#include "platform/gui/application.h"
#include "platform/gui/basic_controls.h"
#include "platform/gui/form.h"
#include "platform/gui/timer.h"
#include "tests/ui/controls/desktop_test_support.h"
#include "tests/ui/controls/picture_test_support.h"

namespace qzv {
namespace {

struct Shown {
    bool modal = false;
    int client_width = 0, client_height = 0;
    plat::Color left = plat::color::none, right = plat::color::none;
};

// Shows the picture; a timer records the viewer and closes it.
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
        for (plat::Control* c : form->Controls()) {
            if (dynamic_cast<plat::Image*>(c) == nullptr) continue;
            plat::Bitmap drawn;
            c->Paint_To_Bitmap(drawn);
            shown.left = drawn.Canvas_().Pixel(1, 1);
            shown.right = drawn.Canvas_().Pixel(drawn.Width() - 2, 1);
        }
        form->set_ModalResult(plat::modal::ok);
    };
    EXPECT_EQ(Show_Image_Form("", picture, width, height), 0);
    return shown;
}

TEST(Image_Form, ShowsThePictureModallyAtItsSize) {
    plat::Picture picture;
    picture.Assign_Bitmap(test::Two_Colour_Bitmap());
    struct Case {
        int width, height, client_width, client_height;
    };
    for (const Case& c : {Case{0, 0, 20, 10}, Case{-1, 0, 20, 10}, Case{120, 60, 120, 60}}) {
        SCOPED_TRACE(c.width);
        const Shown shown = Show_And_Close(picture, c.width, c.height);
        EXPECT_TRUE(shown.modal);
        EXPECT_EQ(shown.client_width, c.client_width);
        EXPECT_EQ(shown.client_height, c.client_height);
        EXPECT_EQ(shown.left, plat::color::red);
        EXPECT_EQ(shown.right, plat::color::blue);
    }
}

}  // namespace
}  // namespace qzv
