// Tests of the message boxes: the answers and beeps of every routine with boxes suppressed or
// off the desktop, the texts and layout of the message dialog on the offscreen desktop, and the
// lookup of numbers the message table lacks.
#include "data/message_boxes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "core/main_settings.h"
#include "core/message_table.h"
#include "data/captions.h"
#include "data/message_dialog.h"
#include "platform/gui/application.h"
#include "platform/gui/basic_controls.h"
#include "platform/gui/timer.h"
#include "tests/data/sys_tables_fixture.h"

namespace qzv {
namespace {

// The desktop application for the dialog tests, made once for the test program.
class Desktop_Environment : public ::testing::Environment {
public:
    void SetUp() override {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        app_ = new plat::Application(argc_, argv_);
    }
    void TearDown() override { delete app_; }

private:
    int argc_ = 1;
    char name_[8] = "qzvtest";
    char* args_[2] = {name_, nullptr};
    char** argv_ = args_;
    plat::Application* app_ = nullptr;
};
const auto* const desktop = ::testing::AddGlobalTestEnvironment(new Desktop_Environment);

// What a shown box held when the timer closed it.
struct Shown_Box {
    std::string title, text;
    std::vector<std::string> buttons;
    std::string focused;
};

class Message_Boxes : public ::testing::Test {
protected:
    void SetUp() override {
        Set_Beep_Handler([this] { ++beeps; });
        Main_Data().env_type = etdesktop;
    }
    void TearDown() override {
        Set_Beep_Handler(nullptr);
        Main_Data().env_type = etdesktop;
    }

    // Runs `call` while a timer waits for the box, records it and closes it with `result`.
    T_Logic run_shown(const std::function<T_Logic()>& call, int result) {
        shown.clear();
        plat::Owned<plat::Timer> timer(plat::Make<plat::Timer>(nullptr));
        timer->set_Interval(10);
        timer->OnTimer = [&](plat::Component*) {
            auto* box = dynamic_cast<TMessageForm*>(plat::Screen::Instance().ActiveForm());
            if (box == nullptr || !box->In_Modal()) return;
            Shown_Box s;
            s.title = box->Caption();
            for (plat::Control* c : box->Controls()) {
                if (c->Name() == "Message") s.text = c->Caption();
                if (dynamic_cast<plat::Button*>(c) != nullptr) s.buttons.push_back(c->Caption());
            }
            if (box->ActiveControl() != nullptr) s.focused = box->ActiveControl()->Caption();
            shown.push_back(s);
            box->set_ModalResult(result);
        };
        return call();
    }

    int beeps = 0;
    std::vector<Shown_Box> shown;
};

using Call = std::function<T_Logic(T_Language, int)>;
struct Routine {
    const char* name;
    Call call;
};
const std::vector<Routine>& error_routines() {
    static const std::vector<Routine> routines = {
        {"Show_Error_Msg", [](T_Language l, int n) { return Show_Error_Msg(l, n); }},
        {"Show_Error_Msg_Text",
         [](T_Language l, int n) { return Show_Error_Msg_Text(l, n, "x", "y"); }},
        {"Show_Error_Msg_Ext 0",
         [](T_Language l, int n) { return Show_Error_Msg_Ext(l, n, "x", "y", '0'); }},
        {"Show_Error_Msg_Ext 1",
         [](T_Language l, int n) { return Show_Error_Msg_Ext(l, n, "x", "y", '1'); }},
        {"Show_Error_Msg_Caption",
         [](T_Language l, int n) {
             return Show_Error_Msg_Caption(l, n, "NO_SUCH_CAPTION_X", "x", "y");
         }},
    };
    return routines;
}

TEST_F(Message_Boxes, SuppressedAnswersAndBeeps) {
    Suppress_Messages();
    for (const Routine& r : error_routines()) {
        for (T_Language lang : {ARABIC, LATIN}) {
            beeps = 0;
            EXPECT_EQ(r.call(lang, 0), '1') << r.name;
            EXPECT_EQ(r.call(lang, -1), '0') << r.name;
            EXPECT_EQ(r.call(lang, -10), '0') << r.name;
            EXPECT_EQ(beeps, 0) << r.name;
            EXPECT_EQ(r.call(lang, -11), '0') << r.name;
            EXPECT_EQ(r.call(lang, -1106), '0') << r.name;
            EXPECT_EQ(r.call(lang, 5), '0') << r.name;
            EXPECT_EQ(beeps, 3) << r.name;  // the beep sounds although the box is left out
        }
    }
    beeps = 0;
    EXPECT_EQ(Ask_Error_Msg(LATIN, -1106), '1');
    EXPECT_EQ(beeps, 0);
    EXPECT_EQ(Show_Confirm_Box(LATIN, "a", "l"), '1');
    EXPECT_EQ(Show_Info_Box(LATIN, "a", "l"), '0');
    EXPECT_EQ(Show_Message_Box(LATIN, "a", "l", mbConfirm), '0');
    EXPECT_EQ(Show_Message_Form(LATIN, "l", "t", mbConfirm), '0');
    Restore_Messages();
}

TEST_F(Message_Boxes, OffTheDesktopNothingIsShown) {
    Main_Data().env_type = etservice;
    EXPECT_EQ(run_shown([] { return Show_Info_Box(LATIN, "a", "l"); }, plat::modal::ok), '0');
    EXPECT_EQ(run_shown([] { return Show_Confirm_Box(ARABIC, "a", "l"); }, plat::modal::cancel),
              '1');
    EXPECT_EQ(run_shown([] { return Ask_Error_Msg(LATIN, -1106); }, plat::modal::cancel), '1');
    EXPECT_EQ(run_shown([] { return Show_Error_Msg(LATIN, -1106); }, plat::modal::ok), '0');
    EXPECT_EQ(beeps, 2);
    EXPECT_TRUE(shown.empty());
}

TEST_F(Message_Boxes, ErrorLinesPerRoutineInBothLanguages) {
    const std::string a_text = Get_Message_AText(-1106), l_text = Get_Message_LText(-1106);
    // The caption registry keeps the first default registered for "S_MSG_NO" in each language;
    // the error routines of the test before registered those of Show_Error_Msg.
    const std::string l_cap = Get_LCaption_Text("S_MSG_NO", "other"),
                      a_cap = Get_ACaption_Text("S_MSG_NO", "other");
    EXPECT_EQ(l_cap, "Message No");
    EXPECT_EQ(a_cap, "رسالة رقم ");
    struct Case {
        const char* name;
        Call call;
        T_Language lang;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"error", [](T_Language l, int n) { return Show_Error_Msg(l, n); }, LATIN,
         l_cap + " :-1106 " + l_text},
        {"error", [](T_Language l, int n) { return Show_Error_Msg(l, n); }, ARABIC,
         a_cap + " :-1106 " + a_text},
        {"text", [](T_Language l, int n) { return Show_Error_Msg_Text(l, n, "[ax]", "[lx]"); },
         LATIN, l_cap + " :-1106 " + l_text + "[lx]"},
        {"text", [](T_Language l, int n) { return Show_Error_Msg_Text(l, n, "[ax]", "[lx]"); },
         ARABIC, a_cap + ":-1106 " + a_text + "[ax]"},
        {"ext 0", [](T_Language l, int n) { return Show_Error_Msg_Ext(l, n, "[ax]", "[lx]", '0'); },
         LATIN, l_cap + ":-1106 " + l_text + "  [lx]"},
        {"ext 0", [](T_Language l, int n) { return Show_Error_Msg_Ext(l, n, "[ax]", "[lx]", '0'); },
         ARABIC, a_cap + " :-1106 " + a_text + "  [ax]"},
        {"ext 1", [](T_Language l, int n) { return Show_Error_Msg_Ext(l, n, "[ax]", "[lx]", '1'); },
         LATIN, l_cap + " :-1106  [lx] " + l_text},
        {"ext 1", [](T_Language l, int n) { return Show_Error_Msg_Ext(l, n, "[ax]", "[lx]", '1'); },
         ARABIC, a_cap + " :-1106 [ax] " + a_text},
        {"caption",
         [](T_Language l, int n) {
             return Show_Error_Msg_Caption(l, n, "NO_SUCH_CAPTION_Y", "[ac]", "[lc]");
         },
         LATIN, l_cap + " :-1106 " + l_text + "[lc]"},
    };
    for (const Case& c : cases) {
        beeps = 0;
        EXPECT_EQ(run_shown([&] { return c.call(c.lang, -1106); }, plat::modal::ok), '0') << c.name;
        ASSERT_EQ(shown.size(), 1u) << c.name;
        EXPECT_EQ(shown[0].text, c.text) << c.name;
        EXPECT_EQ(shown[0].title, c.lang == ARABIC ? "رسالة من النظام" : "Module Message");
        EXPECT_EQ(shown[0].buttons, std::vector<std::string>{c.lang == ARABIC ? "موافق" : "OK"});
        EXPECT_EQ(beeps, 1) << c.name;
    }
    // A number nobody knows: the label and number with an empty text.
    EXPECT_EQ(run_shown([] { return Show_Error_Msg(LATIN, -987654); }, plat::modal::ok), '0');
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, l_cap + " :-987654 ");
}

TEST_F(Message_Boxes, ConfirmationAnswersTheOperatorsChoice) {
    EXPECT_EQ(run_shown([] { return Ask_Confirm_Msg(LATIN, "a?", "Sure?"); }, plat::modal::ok),
              '1');
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Sure?");
    EXPECT_EQ(shown[0].buttons, (std::vector<std::string>{"OK", "Cancel"}));
    EXPECT_EQ(shown[0].focused, "Cancel");
    EXPECT_EQ(run_shown([] { return Ask_Confirm_Msg(ARABIC, "متأكد؟", "l"); }, plat::modal::cancel),
              '0');
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].buttons, (std::vector<std::string>{"موافق", "إلغاءالأمر"}));
    EXPECT_EQ(shown[0].text, "متأكد؟");

    beeps = 0;
    EXPECT_EQ(run_shown([] { return Ask_Error_Msg(LATIN, -1106); }, plat::modal::ok), '1');
    EXPECT_EQ(shown.at(0).text, "Message No :-1106 " + Get_Message_LText(-1106));
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(run_shown([] { return Ask_Error_Msg(LATIN, -1106); }, plat::modal::cancel), '0');
    EXPECT_EQ(run_shown([] { return Ask_Error_Msg(LATIN, 0); }, plat::modal::cancel), '1');
    EXPECT_TRUE(shown.empty());

    // An information box answers '0' even when closed with OK.
    EXPECT_EQ(run_shown([] { return Show_Info_Msg(LATIN, "a", "Saved"); }, plat::modal::ok), '0');
    EXPECT_EQ(shown.at(0).buttons, std::vector<std::string>{"OK"});
    EXPECT_EQ(run_shown([] { return Show_Msg_No(LATIN, -1106); }, plat::modal::ok), '0');
    EXPECT_EQ(shown.at(0).text, Get_Message_LText(-1106));
}

TEST_F(Message_Boxes, DialogLayoutFromDialogUnits) {
    plat::Canvas canvas;
    plat::Owned<TMessageForm> form = Create_Message_Form(LATIN, "Short", "Title", mbConfirm);
    canvas.font = form->Font_();
    plat::Point ave = Get_Ave_Char_Size(canvas);
    ASSERT_GT(ave.X, 0);
    const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    EXPECT_EQ(ave.X, canvas.Text_Width(letters) / 52);
    EXPECT_EQ(form->BorderStyle(), plat::Border_Style::dialog);
    EXPECT_EQ(form->Caption(), "Title");
    EXPECT_FALSE(form->Right_To_Left());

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
    EXPECT_EQ(form->Top(), plat::Screen::Instance().Height() / 2 - form->Height() / 2);
}

TEST_F(Message_Boxes, DialogWrapsAtHalfTheScreenAndRightToLeft) {
    std::string long_text;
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

    plat::Owned<TMessageForm> other = Create_Message_Form(LATIN, "x", "t", 7);
    buttons = 0;
    for (plat::Control* c : other->Controls()) buttons += dynamic_cast<plat::Button*>(c) != nullptr;
    EXPECT_EQ(buttons, 1);
    EXPECT_FALSE(other->Right_To_Left());
}

TEST(Message_Dialog, MulDivRoundsToNearest) {
    EXPECT_EQ(Mul_Div(8, 7, 4), 14);
    EXPECT_EQ(Mul_Div(10, 7, 4), 18);   // 17.5
    EXPECT_EQ(Mul_Div(14, 13, 8), 23);  // 22.75
    EXPECT_EQ(Mul_Div(8, 13, 8), 13);
    EXPECT_EQ(Mul_Div(-10, 7, 4), -18);
    EXPECT_EQ(Mul_Div(1, 1, 0), -1);
}

using Sys_Message_Test = test::Sys_Tables_Test;

TEST_F(Sys_Message_Test, UnknownNumberIsLoadedOnceFromTheTable) {
    declare({{"S_SYS_MESSAGE_TBL",
              "SMT",
              {"MESSAGE_ID", "OFFSET", "MODULE_MESSAGE_ID", "ATEXT", "LTEXT"},
              {"MESSAGE_ID", "OFFSET", "MODULE_MESSAGE_ID"}}});
    const std::string table = phys("S_SYS_MESSAGE_TBL");
    outside.execute("INSERT INTO " + table +
                    " (MESSAGE_ID, OFFSET, MODULE_MESSAGE_ID, ATEXT, LTEXT) VALUES (-77001, "
                    "-77000, -1, 'نص', 'Loaded text')");
    outside.execute("INSERT INTO " + table +
                    " (MESSAGE_ID, OFFSET, MODULE_MESSAGE_ID, ATEXT, LTEXT) VALUES (-77005, "
                    "-77000, -5, 'ب', 'It''s \"fifth\"')");
    EXPECT_EQ(Get_LMessage_Text(-77001), "Loaded text");
    // Now in the message table: a changed row is not read again.
    outside.execute("UPDATE " + table + " SET LTEXT = 'Changed' WHERE MESSAGE_ID = -77001");
    EXPECT_EQ(Get_LMessage_Text(-77001), "Loaded text");
    EXPECT_EQ(Get_AMessage_Text(-77001), "نص");
    EXPECT_EQ(Get_Message_LText(-77005), "");
    EXPECT_EQ(Load_Default_Session_Message(-77005), 0);
    EXPECT_EQ(Get_Message_LText(-77005), "It's \"fifth\"");
    std::string a, l;
    EXPECT_EQ(Find_Sys_Message_Texts(-77002, a, l), '0');
    EXPECT_EQ(Load_Sys_Message(sid, -77002), -1106);
}

TEST_F(Sys_Message_Test, MissingTableAnswers1106) {
    declare({{"S_SYS_MESSAGE_TBL", "SMT", {"MESSAGE_ID"}, {}}}, {"S_SYS_MESSAGE_TBL"});
    EXPECT_EQ(Load_Sys_Message(sid, -77003), -1106);
    std::string a = "x", l = "y";
    EXPECT_EQ(Get_Sys_Message_Texts(-77003, a, l), -1);
    EXPECT_EQ(Find_Sys_Message_Texts(-77003, a, l), '0');
    EXPECT_EQ(a + l, "");
}

}  // namespace
}  // namespace qzv
