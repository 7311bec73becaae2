// Tests of the message boxes: the answers and beeps of every routine with boxes suppressed or
// off the desktop, the texts, titles and kinds handed to the presenter, and the lookup of numbers
// the message table lacks.
#include "data/message_boxes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "core/main_settings.h"
#include "core/message_table.h"
#include "data/captions.h"
#include "tests/data/stored_tables_fixture.h"

namespace qzv {
namespace {

// What a box handed to the presenter.
struct Shown_Box {
    std::string title, text;
    int kind = 0;
};

// Records the boxes instead of showing them and answers as the operator would.
class Recording_Presenter : public Message_Presenter {
public:
    T_Logic Present(T_Language, const std::string& text, const std::string& title,
                    int kind) override {
        // The presenter receives the text before the title, whereas Shown_Box holds the title
        // first. The language is not recorded, as text and title arrive already chosen for it.
        shown.push_back({title, text, kind});
        return answer;
    }
    std::vector<Shown_Box> shown;
    // What Present answers, set per call by run_shown; it stands for the button the operator would
    // press.
    T_Logic answer = Logic_True;
};

class Message_Boxes : public ::testing::Test {
protected:
    // Beep handler, environment and presenter are settings of the whole process, so each test
    // starts by setting all three.
    void SetUp() override {
        Set_Beep_Handler([this] { ++beeps; });
        Main_Data().env_type = etdesktop;
        Set_Message_Presenter(&presenter);
    }
    void TearDown() override {
        // The presenter and the beep counter belong to the fixture, so both registrations must be
        // withdrawn before it is destroyed; otherwise later boxes would call into a dead object.
        Set_Message_Presenter(nullptr);
        Set_Beep_Handler(nullptr);
        Main_Data().env_type = etdesktop;
    }

    // Runs `call` with the operator answering `answer`; what was shown lands in `shown`.
    T_Logic run_shown(const std::function<T_Logic()>& call, T_Logic answer) {
        // Earlier boxes are dropped first, so `shown` holds those of this call alone and stays
        // empty if none came up.
        presenter.shown.clear();
        presenter.answer = answer;
        T_Logic result = call();
        shown = presenter.shown;
        return result;
    }

    Recording_Presenter presenter;
    int beeps = 0;
    std::vector<Shown_Box> shown;
};

using Call = std::function<T_Logic(T_Language, int)>;
// One error routine behind a common signature of language and number, with a name for failure
// messages.
struct Routine {
    const char* name;
    Call call;
};
// The extra texts are fixed inside each lambda so that one loop can drive routines with different
// parameters. Show_Error_Msg_Ext appears twice because its last argument chooses whether the extra
// text follows the message ('0') or precedes it ('1').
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
    // The switch covers the whole process and is undone at the end of the test. The checks in
    // between are EXPECT and not ASSERT, so a failing one still reaches Restore_Messages.
    Suppress_Messages();
    for (const Routine& r : error_routines()) {
        for (T_Language lang : {ARABIC, LATIN}) {
            beeps = 0;
            // Number 0 means there is no error and answers '1'; other numbers answer '0'.
            EXPECT_EQ(r.call(lang, 0), '1') << r.name;
            EXPECT_EQ(r.call(lang, -1), '0') << r.name;
            EXPECT_EQ(r.call(lang, -10), '0') << r.name;
            // Both ends of the range from -1 to -10 stay silent. The next three numbers beep: -11
            // just past the range, -1106, and the positive 5, which makes 3.
            EXPECT_EQ(beeps, 0) << r.name;
            EXPECT_EQ(r.call(lang, -11), '0') << r.name;
            EXPECT_EQ(r.call(lang, -1106), '0') << r.name;
            EXPECT_EQ(r.call(lang, 5), '0') << r.name;
            EXPECT_EQ(beeps, 3) << r.name;  // the beep sounds although the box is left out
        }
    }
    beeps = 0;
    // With boxes suppressed, questions count as confirmed so that unattended work goes on, and no
    // beep sounds. Information answers '0', and so does the general Show_Message_Box, even for the
    // kind mbConfirm.
    EXPECT_EQ(Ask_Error_Msg(LATIN, -1106), '1');
    EXPECT_EQ(beeps, 0);
    EXPECT_EQ(Show_Confirm_Box(LATIN, "a", "l"), '1');
    EXPECT_EQ(Show_Info_Box(LATIN, "a", "l"), '0');
    EXPECT_EQ(Show_Message_Box(LATIN, "a", "l", mbConfirm), '0');
    EXPECT_TRUE(presenter.shown.empty());
    Restore_Messages();
}

TEST_F(Message_Boxes, OffTheDesktopNothingIsShown) {
    // Boxes are not suppressed here; the environment alone keeps them away.
    Main_Data().env_type = etservice;
    EXPECT_EQ(run_shown([] { return Show_Info_Box(LATIN, "a", "l"); }, Logic_True), '0');
    // The presenter would answer '0' here, so the '1' shows that it was not asked.
    EXPECT_EQ(run_shown([] { return Show_Confirm_Box(ARABIC, "a", "l"); }, Logic_False), '1');
    EXPECT_EQ(run_shown([] { return Ask_Error_Msg(LATIN, -1106); }, Logic_False), '1');
    EXPECT_EQ(run_shown([] { return Show_Error_Msg(LATIN, -1106); }, Logic_True), '0');
    // One beep each from Ask_Error_Msg and Show_Error_Msg. Off the desktop the question beeps,
    // whereas with boxes suppressed it is silent.
    EXPECT_EQ(beeps, 2);
    EXPECT_TRUE(shown.empty());
}

TEST_F(Message_Boxes, ErrorLinesPerRoutineInBothLanguages) {
    // The expected texts are read from the message table, so rewording message -1106 does not
    // break the test.
    const std::string a_text = Get_Message_AText(-1106), l_text = Get_Message_LText(-1106);
    // The caption registry keeps the first default registered for "S_MSG_NO" in each language:
    // a first error box registers those of Show_Error_Msg.
    EXPECT_EQ(Show_Error_Msg(LATIN, -1106), '0');
    // "other" would come back if no default had been registered yet. Getting the label instead
    // shows that the error box registered both languages, though it was shown in Latin. The Arabic
    // label ends with a blank, which counts in the lines expected below.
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
    // The blanks differ between routines and languages and are checked as they are. The Latin "ext
    // 0" line, for instance, has no blank before the colon and two before the extra text, giving
    // "Message No:-1106 ...  [lx]". "ext 1" puts the extra text between the number and the
    // message.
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
             // The caption does not exist, so the default text given with it is shown. Its id
             // differs from the one used in error_routines because the first default registered
             // for an id is kept, and "[lc]" would lose to "y".
             return Show_Error_Msg_Caption(l, n, "NO_SUCH_CAPTION_Y", "[ac]", "[lc]");
         },
         LATIN, l_cap + " :-1106 " + l_text + "[lc]"},
    };
    for (const Case& c : cases) {
        beeps = 0;
        // The operator answers yes, yet an error box returns '0': callers can pass the result on
        // as a failure.
        EXPECT_EQ(run_shown([&] { return c.call(c.lang, -1106); }, Logic_True), '0') << c.name;
        ASSERT_EQ(shown.size(), 1u) << c.name;
        EXPECT_EQ(shown[0].text, c.text) << c.name;
        EXPECT_EQ(shown[0].title, c.lang == ARABIC ? "رسالة من النظام" : "Module Message");
        EXPECT_EQ(shown[0].kind, mbError) << c.name;
        EXPECT_EQ(beeps, 1) << c.name;
    }
    // A number nobody knows: the label and number with an empty text.
    EXPECT_EQ(run_shown([] { return Show_Error_Msg(LATIN, -987654); }, Logic_True), '0');
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, l_cap + " :-987654 ");
}

TEST_F(Message_Boxes, ConfirmationAnswersTheOperatorsChoice) {
    // Each language picks its own text and title, and the presenter's answer is returned unchanged
    // for both choices.
    EXPECT_EQ(run_shown([] { return Ask_Confirm_Msg(LATIN, "a?", "Sure?"); }, Logic_True), '1');
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Sure?");
    EXPECT_EQ(shown[0].kind, mbConfirm);
    EXPECT_EQ(run_shown([] { return Ask_Confirm_Msg(ARABIC, "متأكد؟", "l"); }, Logic_False), '0');
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "رسالة من النظام");
    EXPECT_EQ(shown[0].text, "متأكد؟");

    beeps = 0;
    EXPECT_EQ(run_shown([] { return Ask_Error_Msg(LATIN, -1106); }, Logic_True), '1');
    EXPECT_EQ(shown.at(0).text, "Message No :-1106 " + Get_Message_LText(-1106));
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(run_shown([] { return Ask_Error_Msg(LATIN, -1106); }, Logic_False), '0');
    // Number 0 answers '1' without asking, even though the operator would have said no.
    EXPECT_EQ(run_shown([] { return Ask_Error_Msg(LATIN, 0); }, Logic_False), '1');
    EXPECT_TRUE(shown.empty());

    // An information box answers '0' even when closed with OK.
    EXPECT_EQ(run_shown([] { return Show_Info_Msg(LATIN, "a", "Saved"); }, Logic_True), '0');
    EXPECT_EQ(shown.at(0).kind, mbInfo);
    EXPECT_EQ(run_shown([] { return Show_Msg_No(LATIN, -1106); }, Logic_True), '0');
    // Show_Msg_No shows the message text alone, without the label and number that the error
    // routines put in front.
    EXPECT_EQ(shown.at(0).text, Get_Message_LText(-1106));
}

TEST_F(Message_Boxes, WithoutPresenterNothingIsShown) {
    Set_Message_Presenter(nullptr);
    // Without a presenter every question counts as declined. This differs from suppressed boxes,
    // where Ask_Error_Msg answers '1'.
    EXPECT_EQ(Show_Message_Box(LATIN, "a", "l", mbConfirm), '0');
    EXPECT_EQ(Ask_Confirm_Msg(LATIN, "a", "l"), '0');
    EXPECT_EQ(Show_Info_Msg(LATIN, "a", "l"), '0');
    EXPECT_EQ(Ask_Error_Msg(LATIN, -1106), '0');
    // Setting a presenter returns the one before it: first none, as it was removed at the start,
    // then the fixture's own.
    EXPECT_EQ(Set_Message_Presenter(&presenter), nullptr);
    EXPECT_EQ(Set_Message_Presenter(nullptr), &presenter);
}

using Sys_Message_Test = test::Stored_Tables_Test;

TEST_P(Sys_Message_Test, UnknownNumberIsLoadedOnceFromTheTable) {
    // The message table is process-wide: each backend uses numbers of its own.
    const int base = GetParam() == "sqlite" ? -77000 : GetParam() == "mariadb" ? -77100 : -77200;
    // A stored message id is the offset plus the module's own number: with sqlite, -77000 and -1
    // give -77001.
    const std::string first = std::to_string(base - 1);
    // OFFSET is a reserved word of MariaDB: the test names it in back quotes, which SQLite
    // accepts too; the lookup itself reads "Select *".
    create_table("S_SYS_MESSAGE_TBL",
                 "MESSAGE_ID NUMERIC(15,3), `OFFSET` NUMERIC(15,3), "
                 "MODULE_MESSAGE_ID NUMERIC(15,3), ATEXT VARCHAR(250), "
                 "LTEXT VARCHAR(250)");
    for (const auto& [id, text] : {std::pair{-1, "Loaded text"}, std::pair{-5, "It's \"fifth\""}}) {
        // The texts are bound as parameters, so the quotes in the second one need no escaping on
        // the way in, and the test can check that they come back intact.
        plat::Db_Params params{{"A", plat::Db_Value(std::string(id == -1 ? "نص" : "ب"))},
                               {"L", plat::Db_Value(std::string(text))}};
        outside_.execute("INSERT INTO " + phys("S_SYS_MESSAGE_TBL") +
                             " (MESSAGE_ID, `OFFSET`, MODULE_MESSAGE_ID, ATEXT, LTEXT) VALUES (" +
                             std::to_string(base + id) + ", " + std::to_string(base) + ", " +
                             std::to_string(id) + ", :A, :L)",
                         params);
    }
    // Get_Message_LText reads the table in memory alone and finds nothing. Get_LMessage_Text goes
    // to the database when the number is missing and keeps what it finds. The order matters: the
    // other way round, the first check would fail.
    EXPECT_EQ(Get_Message_LText(base - 1), "");
    EXPECT_EQ(Get_LMessage_Text(base - 1), "Loaded text");
    // Now in the message table: a changed row is not read again.
    outside_.execute("UPDATE " + phys("S_SYS_MESSAGE_TBL") +
                     " SET LTEXT = 'Changed' WHERE MESSAGE_ID = " + first);
    // The old text is still answered, so this call did not go back to the changed row.
    EXPECT_EQ(Get_LMessage_Text(base - 1), "Loaded text");
    EXPECT_EQ(Get_AMessage_Text(base - 1), "نص");
    EXPECT_EQ(Get_Message_LText(base - 5), "");
    // Loads a number explicitly and answers 0, after which the lookup in memory finds it too.
    EXPECT_EQ(Load_Default_Session_Message(base - 5), 0);
    EXPECT_EQ(Get_Message_LText(base - 5), "It's \"fifth\"");
    std::string a, l;
    // No row was inserted for this number. The search answers '0' and the load -1106, the same
    // answers as when the whole table is missing.
    EXPECT_EQ(Find_Sys_Message_Texts(base - 2, a, l), '0');
    EXPECT_EQ(Load_Sys_Message(sid(), base - 2), -1106);
}

TEST_P(Sys_Message_Test, MissingTableAnswers1106) {
    // The table is not created in this test. The number differs from -77001 and -77005, which the
    // test above loads into the table shared by the process.
    EXPECT_EQ(Load_Sys_Message(sid(), -77003), -1106);
    // Both texts start out filled, so the final check proves that failed lookups leave them empty
    // instead of keeping old values.
    std::string a = "x", l = "y";
    // This routine reports the failing read itself as -1, while Find_Sys_Message_Texts turns it
    // into a plain "not found".
    EXPECT_EQ(Get_Sys_Message_Texts(-77003, a, l), -1);
    EXPECT_EQ(Find_Sys_Message_Texts(-77003, a, l), '0');
    EXPECT_EQ(a + l, "");
}

INSTANTIATE_TEST_SUITE_P(Backends, Sys_Message_Test, ::testing::Values("sqlite", "mariadb"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace qzv
