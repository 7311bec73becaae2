// Tests of the message dialog on the offscreen desktop: the boxes shown through it with their
// buttons and focus, its layout from dialog units, and its answers when nothing may be shown.
#include "ui/message_dialog.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "core/main_settings.h"
#include "core/numbers.h"
#include "data/message_boxes.h"
#include "platform/gui/application.h"
#include "platform/gui/basic_controls.h"
#include "platform/gui/timer.h"

namespace qzv {
namespace {

// The desktop application with the dialog presenter, made once for the test program.
class Desktop_Environment : public ::testing::Environment {
public:
    void SetUp() override {
        // The final 0 keeps a platform already set in the environment. The variable is set before
        // the application is made because Qt reads it while starting up.
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        app_ = new plat::Application(argc_, argv_);
        Set_Message_Presenter(&presenter_);
    }
    void TearDown() override {
        // The presenter goes first, so that no message can reach the dialog once the application
        // is gone.
        Set_Message_Presenter(nullptr);
        delete app_;
    }

private:
    // The argument count and vector are members because Qt needs both to stay valid for as long as
    // the application lives.
    int argc_ = 1;
    char name_[8] = "qzvtest";
    char* args_[2] = {name_, nullptr};
    char** argv_ = args_;
    plat::Application* app_ = nullptr;
    Message_Dialog_Presenter presenter_;
};
// This runs during static initialization, before the tests start. GoogleTest takes ownership of
// the environment and deletes it itself.
const auto* const desktop = ::testing::AddGlobalTestEnvironment(new Desktop_Environment);

// What a shown box held when the timer closed it.
struct Shown_Box {
    std::string title, text;
    std::vector<std::string> buttons;
    std::string focused;
    std::string icon;  // the picture's bytes
};

// Turns a picture into bytes so that two pictures can be compared with a plain string comparison.
std::string icon_bytes(plat::Bitmap picture) {
    std::string bytes;
    picture.Save_To_Bytes(bytes);
    return bytes;
}

class Message_Boxes : public ::testing::Test {
protected:
    void SetUp() override { Main_Data().env_type = etdesktop; }
    // Puts the desktop back even when a test that switched to the service environment stops at a
    // failed assertion.
    void TearDown() override { Main_Data().env_type = etdesktop; }

    // Runs `call` while a timer waits for the box, records it and closes it with `result`.
    T_Logic run_shown(const std::function<T_Logic()>& call, int result) {
        // Starting empty lets a size of 1 prove that this very call showed exactly one box.
        shown.clear();
        plat::Owned<plat::Timer> timer(plat::Make<plat::Timer>(nullptr));
        timer->set_Interval(10);
        // The call blocks in the box's own modal loop, and it is that loop which fires this timer.
        // A call that shows no box returns without a recording.
        timer->OnTimer = [&](plat::Component*) {
            auto* box = dynamic_cast<TMessageForm*>(plat::Screen::Instance().ActiveForm());
            // A tick may come before the box has become modal; it is skipped and a later one does
            // the work.
            if (box == nullptr || !box->In_Modal()) return;
            Shown_Box s;
            s.title = box->Caption();
            for (plat::Control* c : box->Controls()) {
                if (c->Name() == "Message") s.text = c->Caption();
                if (dynamic_cast<plat::Button*>(c) != nullptr) s.buttons.push_back(c->Caption());
            }
            if (box->ActiveControl() != nullptr) s.focused = box->ActiveControl()->Caption();
            if (auto* image = dynamic_cast<plat::Image*>(box->Find_Component("Image")))
                s.icon = icon_bytes(image->Picture());
            shown.push_back(s);
            // Setting the result ends the modal loop as a pressed button would, so it also closes
            // a box that has no buttons.
            box->set_ModalResult(result);
        };
        // The timer is destroyed on return, so its handler cannot run after the locals it captured
        // by reference are gone.
        return call();
    }

    std::vector<Shown_Box> shown;
};

TEST_F(Message_Boxes, BoxesShowTheDialogWithTheirButtons) {
    // The language picks the text: LATIN shows the last argument and ARABIC the one before it. The
    // answer is a character, '1' or '0', not a bool.
    EXPECT_EQ(run_shown([] { return Ask_Confirm_Msg(LATIN, "a?", "Sure?"); }, plat::modal::ok),
              '1');
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Sure?");
    EXPECT_EQ(shown[0].title, "Module Message");
    EXPECT_EQ(shown[0].buttons, (std::vector<std::string>{"OK", "Cancel"}));
    // Focus starts on Cancel although OK comes first in the row.
    EXPECT_EQ(shown[0].focused, "Cancel");
    EXPECT_EQ(run_shown([] { return Ask_Confirm_Msg(ARABIC, "متأكد؟", "l"); }, plat::modal::cancel),
              '0');
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].buttons, (std::vector<std::string>{"موافق", "إلغاءالأمر"}));
    EXPECT_EQ(shown[0].text, "متأكد؟");
    EXPECT_EQ(shown[0].title, "رسالة من النظام");

    // An information box has OK only and answers '0' even when closed with OK.
    EXPECT_EQ(run_shown([] { return Show_Info_Msg(ARABIC, "حفظ", "Saved"); }, plat::modal::ok),
              '0');
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].buttons, std::vector<std::string>{"موافق"});
}

// The icon follows the kind of message: a saved-data note is no warning.
TEST_F(Message_Boxes, TheIconFollowsTheKindOfMessage) {
    // The reference picture must have the size the dialog uses, 32 pixels, or the bytes would
    // differ for the same icon.
    const auto icon = [](plat::Standard_Icon which) {
        return icon_bytes(plat::Standard_Icon_Bitmap(which, 32));
    };
    // Were these two pictures identical, the cases below could not tell a note from a warning.
    ASSERT_NE(icon(plat::Standard_Icon::information), icon(plat::Standard_Icon::warning));
    struct Case {
        const char* name;
        std::function<T_Logic()> call;
        plat::Standard_Icon icon;
    };
    // The message number can outweigh the function called: Show_Error_Msg gives the error icon for
    // -1106 but the information icon for -2001.
    const std::vector<Case> cases = {
        {"information", [] { return Show_Info_Msg(LATIN, "a", "Saved With No :7"); },
         plat::Standard_Icon::information},
        {"numbered note", [] { return Show_Msg_No(ARABIC, -2001); },
         plat::Standard_Icon::information},
        {"question", [] { return Ask_Confirm_Msg(LATIN, "a", "Sure?"); },
         plat::Standard_Icon::question},
        {"error", [] { return Show_Error_Msg(LATIN, -1106); }, plat::Standard_Icon::error},
        {"error text", [] { return Show_Error_Msg_Text(ARABIC, -1108, "x", "y"); },
         plat::Standard_Icon::error},
        {"saved through the error line", [] { return Show_Error_Msg(LATIN, -2001); },
         plat::Standard_Icon::information},
        {"no button", [] { return Show_Message_Box(LATIN, "a", "Invalid Path", 0); },
         plat::Standard_Icon::warning},
    };
    for (const Case& c : cases) {
        run_shown(c.call, plat::modal::ok);
        ASSERT_EQ(shown.size(), 1u) << c.name;
        EXPECT_EQ(shown[0].icon, icon(c.icon)) << c.name;
    }
}

TEST_F(Message_Boxes, NothingShownWhileSuppressedOrOffTheDesktop) {
    Suppress_Messages();
    // Called without the timer, so a box that did appear would wait here with nothing to close it.
    EXPECT_EQ(Show_Message_Form(LATIN, "l", "t", mbConfirm), '0');
    // Messages are restored first, so that the next check rests on the environment type alone.
    Restore_Messages();
    Main_Data().env_type = etservice;
    EXPECT_EQ(
        run_shown([] { return Show_Message_Form(LATIN, "l", "t", mbConfirm); }, plat::modal::ok),
        '0');
    EXPECT_TRUE(shown.empty());
}

TEST_F(Message_Boxes, DialogLayoutFromDialogUnits) {
    plat::Canvas canvas;
    plat::Owned<TMessageForm> form = Create_Message_Form(LATIN, "Short", "Title", mbConfirm);
    // The canvas must measure with the form's own font, or the sizes expected below would not
    // match.
    canvas.font = form->Font_();
    plat::Point ave = Get_Ave_Char_Size(canvas);
    ASSERT_GT(ave.X, 0);
    const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    // The average is a whole-number division over the 52 letters: a total width of 370 gives 7.
    EXPECT_EQ(ave.X, canvas.Text_Width(letters) / 52);
    EXPECT_EQ(form->BorderStyle(), plat::Border_Style::dialog);
    EXPECT_EQ(form->Caption(), "Title");
    EXPECT_FALSE(form->Right_To_Left());

    // Horizontal units are quarters of the average character width, vertical ones eighths of its
    // height. For a 7 by 13 character the margins are 14 and 13, the spacings 18 and 16, a button
    // 88 by 23 and the gap 7.
    const int mx = Mul_Div(8, ave.X, 4), my = Mul_Div(8, ave.Y, 8);
    const int sx = Mul_Div(10, ave.X, 4), sy = Mul_Div(10, ave.Y, 8);
    const int bw = Mul_Div(50, ave.X, 4), bh = Mul_Div(14, ave.Y, 8), bg = Mul_Div(4, ave.X, 4);

    auto* label = dynamic_cast<plat::Label*>(form->Find_Component("Message"));
    auto* image = dynamic_cast<plat::Image*>(form->Find_Component("Image"));
    ASSERT_NE(label, nullptr);
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(label->WordWrap());
    EXPECT_EQ(image->BoundsRect(), plat::Bounds_Rect(mx, my, 32, 32));
    const int text_w = label->Width();
    // The text width cancels out, leaving margin, picture and spacing: 14 + 32 + 18 = 64 for that
    // character.
    EXPECT_EQ(label->Left(), (text_w + sx + 32) - text_w + mx);
    EXPECT_EQ(label->Top(), my);
    // One short line still gives a text area 32 pixels high.
    const int body_h = 32;
    EXPECT_LT(label->Height(), body_h);

    std::vector<plat::Button*> buttons;
    for (plat::Control* c : form->Controls())
        if (auto* b = dynamic_cast<plat::Button*>(c)) buttons.push_back(b);
    ASSERT_EQ(buttons.size(), 2u);
    const int group_w = 2 * bw + bg;
    // The wider of body and button row decides. With a text 40 wide, the body's 90 loses to the
    // row's 183, so the client width is 183 + 28 = 211.
    const int client_w = std::max(text_w + sx + 32, group_w) + 2 * mx;
    EXPECT_EQ(form->ClientWidth(), client_w);
    EXPECT_EQ(form->ClientHeight(), body_h + bh + sy + 2 * my);
    EXPECT_EQ(buttons[0]->BoundsRect(),
              plat::Bounds_Rect((client_w - group_w) / 2, body_h + my + sy, bw, bh));
    EXPECT_EQ(buttons[1]->Left(), buttons[0]->Left() + bw + bg);
    EXPECT_EQ(buttons[0]->ModalResult(), plat::modal::ok);
    EXPECT_EQ(buttons[1]->ModalResult(), plat::modal::cancel);
    EXPECT_EQ(buttons[1]->TabOrder(), 0);
    // Centred on the screen.
    EXPECT_EQ(form->Left(), plat::Screen::Instance().Width() / 2 - form->Width() / 2);
    // Both halves are rounded down separately: 600 and 97 give 300 - 48 = 252, whereas halving the
    // difference would give 251.
    EXPECT_EQ(form->Top(), plat::Screen::Instance().Height() / 2 - form->Height() / 2);
}

TEST_F(Message_Boxes, DialogWrapsAtHalfTheScreenAndRightToLeft) {
    std::string long_text;
    // A thousand characters without a line break, so only wrapping can keep the label within half
    // the screen.
    for (int i = 0; i < 200; ++i) long_text += "word ";
    plat::Owned<TMessageForm> form = Create_Message_Form(ARABIC, long_text, "t", 0);
    EXPECT_TRUE(form->Right_To_Left());
    auto* label = dynamic_cast<plat::Label*>(form->Find_Component("Message"));
    ASSERT_NE(label, nullptr);
    EXPECT_LE(label->Width(), plat::Screen::Instance().Width() / 2);
    EXPECT_GT(label->Height(), 32);
    int buttons = 0;
    for (plat::Control* c : form->Controls()) buttons += dynamic_cast<plat::Button*>(c) != nullptr;
    EXPECT_EQ(buttons, 0);

    // A button value of 7 gives a single button, where 0 gives none and mbConfirm two.
    plat::Owned<TMessageForm> other = Create_Message_Form(LATIN, "x", "t", 7);
    buttons = 0;
    for (plat::Control* c : other->Controls()) buttons += dynamic_cast<plat::Button*>(c) != nullptr;
    EXPECT_EQ(buttons, 1);
    EXPECT_FALSE(other->Right_To_Left());
}

TEST(Message_Dialog, MulDivRoundsToNearest) {
    EXPECT_EQ(Mul_Div(8, 7, 4), 14);
    // Halves round away from zero, so 17.5 becomes 18 and, further down, -17.5 becomes -18.
    EXPECT_EQ(Mul_Div(10, 7, 4), 18);   // 17.5
    EXPECT_EQ(Mul_Div(14, 13, 8), 23);  // 22.75
    EXPECT_EQ(Mul_Div(8, 13, 8), 13);
    EXPECT_EQ(Mul_Div(-10, 7, 4), -18);
    // A zero divisor is answered with -1 instead of being divided by.
    EXPECT_EQ(Mul_Div(1, 1, 0), -1);
}

}  // namespace
}  // namespace qzv
