// Tests of the message list dialog on the offscreen desktop: its layout, its captions in both
// languages, the lines of a list, the modal answers, and saving the lines to a file.
#include "ui/controls/message_list_dialog.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/main_settings.h"
#include "core/message_table.h"
#include "data/message_boxes.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/timer.h"
#include "tests/ui/controls/desktop_test_support.h"

namespace qzv {
namespace {

namespace fs = std::filesystem;

// Reads the file back line by line. std::getline drops only the "\n", so a "\r" before it would
// stay in the line and show up in a comparison. A closing line break adds no empty last line, and
// a file that cannot be opened gives an empty list.
std::vector<std::string> file_lines(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Records the message boxes instead of showing them.
struct Recording_Presenter : Message_Presenter {
    // Answers at once with Logic_True, so the code that reports something goes on without a user.
    // Only the text is kept; the other arguments are dropped.
    T_Logic Present(T_Language, const std::string& text, const std::string&, int) override {
        texts.push_back(text);
        return Logic_True;
    }
    std::vector<std::string> texts;
};

// What a shown dialog held when the timer ended it.
struct Shown_Dialog {
    // Held as copies, so the tests can compare them after the modal loop has ended.
    std::string caption, title;
    std::vector<std::string> lines;
};

// Each test gets a new dialog, a new recording presenter and an empty folder. The presenter and
// the dialog hook are set outside the fixture, so TearDown has to undo both.
class Message_List_Dialog : public ::testing::Test {
protected:
    void SetUp() override {
        // The former presenter is kept for TearDown: `presenter` is a member and dies with the
        // fixture, so it must not stay registered after the test.
        previous_presenter = Set_Message_Presenter(&presenter);
        // The process id in the name keeps test processes running side by side out of each other's
        // folder. What an earlier process with the same id left there is removed first.
        folder = fs::path(std::getenv("QZV_TEST_TMP") ? std::getenv("QZV_TEST_TMP") : "/tmp") /
                 ("message_list_" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override {
        // A hook set by answer_save_dialog stays in place after the click it was meant for, and
        // would otherwise answer dialogs of later tests.
        plat::Set_Dialog_Hook({});
        Set_Message_Presenter(previous_presenter);
        fs::remove_all(folder);
    }

    // Runs `call` while a timer waits for a modal message list dialog, records it and runs
    // `end` on it (which must end the modal loop).
    void run_shown(
        const std::function<void()>& call,
        const std::function<void(TERROR_DLG&)>& end = [](TERROR_DLG& d) {
            d.set_ModalResult(plat::modal::ok);
        }) {
        // Each run starts from an empty record: one entry means that a dialog was shown and ended,
        // none that `call` returned without a modal dialog being found.
        shown.clear();
        // The timer lives only as long as this function, as its handler refers to `end` by
        // reference.
        plat::Owned<plat::Timer> timer(plat::Make<plat::Timer>(nullptr));
        timer->set_Interval(10);
        timer->OnTimer = [&](plat::Component*) {
            auto* dialog = dynamic_cast<TERROR_DLG*>(plat::Screen::Instance().ActiveForm());
            // The timer may tick before the modal loop is entered; such a tick does nothing and a
            // later one tries again. A dialog that is open but not modal is not recorded.
            if (dialog == nullptr || !dialog->In_Modal()) return;
            // Recorded before `end` runs, so the entry holds what the dialog showed while open.
            // Every tick that finds it still modal adds another entry, which is why `end` must end
            // the loop.
            shown.push_back(
                {dialog->Caption(), dialog->ERROR_TITLE->Caption(), dialog->ERROR_TEXT->Lines()});
            end(*dialog);
        };
        // Blocks while a dialog is modal; the ticks arrive from within that loop.
        call();
    }

    // Answers the save dialog with the file name, choosing or cancelling.
    void answer_save_dialog(const std::string& file_name, bool choose) {
        // The hook runs after this function has returned, so it takes its values by copy. The name
        // is filled in even when cancelling, so a cancelled dialog still carries a usable file
        // name. A dialog of another kind makes the reference cast throw.
        plat::Set_Dialog_Hook([file_name, choose](plat::Common_Dialog& d, plat::Dialog_Step) {
            dynamic_cast<plat::Open_Dialog&>(d).FileName = file_name;
            return choose;
        });
    }

    plat::Owned<TERROR_DLG> dialog{plat::Make<TERROR_DLG>(nullptr)};
    Recording_Presenter presenter;
    Message_Presenter* previous_presenter = nullptr;
    fs::path folder;
    std::vector<Shown_Dialog> shown;
};

TEST_F(Message_List_Dialog, IsLaidOutAsDesignedAndCentred) {
    EXPECT_EQ(dialog->ClientWidth(), 805);
    EXPECT_EQ(dialog->ClientHeight(), 598);
    EXPECT_EQ(dialog->Position(), plat::Form_Position::screen_center);
    EXPECT_EQ(dialog->Buttons_Type(), btYES);

    struct Placed {
        plat::Control* control;
        int left, top;
        const char* caption;
    };
    const Placed placed[] = {
        {dialog->Button_Yes, 213, 554, "Yes"}, {dialog->BUTTON_NO, 468, 553, "No"},
        {dialog->Button_OK, 344, 554, "OK"},   {dialog->Save_BTN, 616, 553, "Save"},
        {dialog->Clear_BTN, 48, 553, "Clear"}, {dialog->ERROR_TITLE, 12, 38, "System Message"},
    };
    for (const Placed& p : placed) {
        SCOPED_TRACE(p.caption);
        EXPECT_EQ(p.control->Left(), p.left);
        EXPECT_EQ(p.control->Top(), p.top);
        EXPECT_EQ(p.control->Caption(), p.caption);
    }
    EXPECT_TRUE(dialog->ERROR_TITLE->Transparent());
    const plat::Memo& memo = *dialog->ERROR_TEXT;
    // The outer parentheses keep the commas within the braces from splitting the macro's
    // arguments. The memo leaves equal margins: 12 on the left, and 805 - (12 + 781) = 12 on the
    // right.
    EXPECT_EQ((std::vector<int>{memo.Left(), memo.Top(), memo.Width(), memo.Height()}),
              (std::vector<int>{12, 68, 781, 461}));
    EXPECT_EQ(memo.Color_(), plat::color::btn_face);
    EXPECT_EQ(memo.Font_().Color_, plat::color::black);
}

// The order of the calls matters: set_language puts the plain message caption whatever the buttons
// are, while a later set_Buttons_Type replaces it with the confirmation or information caption.
// The buttons chosen before a language switch stay chosen.
TEST_F(Message_List_Dialog, LanguageAndButtonsSetTheCaptions) {
    struct Case {
        const char* name;
        std::function<void(TERROR_DLG&)> set;
        const char* caption;
        std::vector<std::string> visible_buttons;  // in the order Yes, No, OK, Save, Clear
    };
    const std::vector<Case> cases = {
        {"Arabic OK",
         [](TERROR_DLG& d) { d.set_language(ARABIC); },
         "رسالة",
         {"نعم", "حفظ", "مسح"}},
        {"Arabic Yes/No set before the language",
         [](TERROR_DLG& d) {
             d.set_Buttons_Type(btYESNO);
             d.set_language(ARABIC);
         },
         "رسالة",
         {"موافق", "غير موافق", "حفظ", "مسح"}},
        {"Arabic Yes/No set after the language",
         [](TERROR_DLG& d) {
             d.set_language(ARABIC);
             d.set_Buttons_Type(btYESNO);
         },
         "رسالة إستعلام",
         {"موافق", "غير موافق", "حفظ", "مسح"}},
        {"Latin OK",
         [](TERROR_DLG& d) { d.set_language(LATIN); },
         "Message",
         {"OK", "Save", "Clear"}},
        {"Latin Yes/No after the language",
         [](TERROR_DLG& d) {
             d.set_language(LATIN);
             d.set_Buttons_Type(btYESNO);
         },
         "Confirmation dialog",
         {"Yes", "No", "Save", "Clear"}},
        {"Latin back from Yes/No",
         [](TERROR_DLG& d) {
             d.set_language(LATIN);
             d.set_Buttons_Type(btYESNO);
             d.set_Buttons_Type(btYES);
         },
         "Information dialog",
         {"OK", "Save", "Clear"}},
        {"Arabic back to Latin",
         [](TERROR_DLG& d) {
             d.set_language(ARABIC);
             d.set_language(LATIN);
         },
         "Message",
         {"OK", "Save", "Clear"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new dialog for each case, as the captions depend on the calls made before.
        plat::Owned<TERROR_DLG> d(plat::Make<TERROR_DLG>(nullptr));
        c.set(*d);
        EXPECT_EQ(d->Caption(), c.caption);
        std::vector<std::string> visible;
        // These dialogs are never shown, so Visible() tells here which buttons are switched on,
        // not what is on the screen.
        for (plat::Button* b :
             {d->Button_Yes, d->BUTTON_NO, d->Button_OK, d->Save_BTN, d->Clear_BTN})
            if (b->Visible()) visible.push_back(b->Caption());
        EXPECT_EQ(visible, c.visible_buttons);
    }
}

// The Arabic text comes first and the Latin one after it, each on its own line. A text of spaces
// only is left out like an empty one, so the calls give 1 + 1 + 2 + 2 = 6 lines.
TEST_F(Message_List_Dialog, AddsTheTextsThatAreNotBlankAndClears) {
    dialog->Add_Text("  ", "X");
    dialog->Add_Text("أ", "");
    dialog->Add_Text("ب", "B");
    // The message has to be in the table before Add_Error looks it up by its number.
    Add_Message_Text(-990001, "خطأ", "Error");
    dialog->Add_Error(-990001);
    EXPECT_EQ(dialog->ERROR_TEXT->Lines(),
              (std::vector<std::string>{"X", "أ", "ب", "B", "خطأ", "Error"}));
    EXPECT_EQ(dialog->Lines_Count(), 6);
    dialog->Clear();
    EXPECT_EQ(dialog->Lines_Count(), 0);
    dialog->Add_Text("a", "b");
    dialog->Clear_BTN->Click();
    EXPECT_EQ(dialog->Lines_Count(), 0);
}

TEST_F(Message_List_Dialog, ShowsAListSplitAtTheFirstSeparatorInEitherLanguage) {
    // Only the first "@" splits: "a@b@c" gives "a" and "b@c". An empty part before it gives no
    // line, but an entirely empty entry keeps its line, so five entries become seven lines.
    const Text_Lines list{"first@second", "plain", "@after only", "a@b@c", ""};
    const std::vector<std::string> lines{"first", "second", "plain", "after only", "a", "b@c", ""};

    run_shown([&] { Show_List_Dialog(LATIN, "عنوان", "Title", list); });
    // Stops the test here when nothing was recorded, as shown[0] would then not exist.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].lines, lines);
    EXPECT_EQ(shown[0].title, "Title");
    EXPECT_EQ(shown[0].caption, "Message");

    run_shown([&] { Show_List_Dialog(ARABIC, "عنوان", "Title", list); });
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "عنوان");
    EXPECT_EQ(shown[0].caption, "رسالة");

    // Show_Errors_List takes no language and follows the current one, which is shared by the whole
    // program. It is put back before the ASSERT, since a failing ASSERT leaves the test at once.
    const T_Language saved = Main_Data().Current_Language;
    Main_Data().Current_Language = LATIN;
    run_shown([&] { Show_Errors_List(Text_Lines{"e1@e2"}); });
    Main_Data().Current_Language = saved;
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].lines, (std::vector<std::string>{"e1", "e2"}));
    EXPECT_EQ(shown[0].title, "");
    EXPECT_EQ(shown[0].caption, "Message");

    // An empty list opens no dialog at all.
    run_shown([&] { Show_List_Dialog(LATIN, "", "", Text_Lines{}); });
    EXPECT_TRUE(shown.empty());
}

TEST_F(Message_List_Dialog, AnswersTheButtonsResultAndNothingWhileSuppressed) {
    dialog->set_Buttons_Type(btYESNO);
    int answer = -1;
    // The Yes button answers modal::ok and the No button modal::cancel, so callers compare with
    // these two. Show is modal as well and returns the answer in the same way.
    run_shown([&] { answer = dialog->showmodal(); }, [](TERROR_DLG& d) { d.Button_Yes->Click(); });
    EXPECT_EQ(answer, plat::modal::ok);
    run_shown([&] { answer = dialog->Show(0, 0); }, [](TERROR_DLG& d) { d.BUTTON_NO->Click(); });
    EXPECT_EQ(answer, plat::modal::cancel);

    // The mode is popped before anything is checked, so it cannot reach later tests.
    Push_Messages_Mode(Logic_True);
    run_shown([&] { answer = dialog->showmodal(); });
    run_shown([&] { Show_Errors_List(Text_Lines{"x"}); });
    Pop_Messages_Mode();
    // Had the dialog opened, the default `end` would have made the answer modal::ok. The check of
    // `shown` below covers the second run, as run_shown clears it each time.
    EXPECT_EQ(answer, 0);
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(dialog->Visible());
}

TEST_F(Message_List_Dialog, SavesByAppendingAndWritesNothingWhenCancelled) {
    const fs::path file = folder / "messages.txt";
    dialog->Add_Text("أ", "A");

    // The cancelled save comes first, while the file does not exist yet, so that any file found
    // would be its doing.
    answer_save_dialog(file.string(), false);
    dialog->Save_BTN->Click();
    EXPECT_FALSE(fs::exists(file));
    EXPECT_TRUE(presenter.texts.empty());

    // Two saves to the same file must leave both lines twice; overwriting would leave them once. A
    // save that succeeds shows no message box.
    answer_save_dialog(file.string(), true);
    dialog->Save_BTN->Click();
    dialog->Save_BTN->Click();
    EXPECT_EQ(file_lines(file), (std::vector<std::string>{"أ", "A", "أ", "A"}));
    EXPECT_TRUE(presenter.texts.empty());
}

TEST_F(Message_List_Dialog, AFileThatCannotBeWrittenIsReported) {
    // A folder where the file should be: appending to it fails.
    const fs::path blocked = folder / "blocked";
    fs::create_directories(blocked);
    dialog->set_language(LATIN);
    dialog->Add_Text("", "A");
    answer_save_dialog(blocked.string(), true);
    dialog->Save_BTN->Click();
    // One failed save gives exactly one message. Its wording is left open; it only has to name the
    // file.
    ASSERT_EQ(presenter.texts.size(), 1u);
    EXPECT_NE(presenter.texts[0].find(blocked.string()), std::string::npos) << presenter.texts[0];
}

}  // namespace
}  // namespace qzv
