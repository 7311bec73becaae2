// The user-permissions enquiry on SQLite and MariaDB: a user without permissions still gets its
// groups section, a group lists its members once, a permission row prints a cross per letter, and
// a row whose menu entry is gone shows the menu id; each language prints its own texts. The company
// and module reach the queries as bound values.
#include "shell/desktop/user_perm_forms.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/message_boxes.h"
#include "platform/gui/application.h"
#include "platform/gui/class_registry.h"
#include "reports/engine/output_elements.h"
#include "reports/engine/report.h"
#include "reports/engine/report_items.h"
#include "tests/db/db_fixture.h"
#include "tests/reports/engine/recording_report.h"
#include "ui/controls/check_box.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/typed_edits.h"

namespace qzv {
namespace {

// Answers each message with Logic_True and keeps nothing, so a form that raises one carries on
// without a window waiting for a click.
struct Quiet_Presenter : Message_Presenter {
    T_Logic Present(T_Language, const std::string&, const std::string&, int) override {
        return Logic_True;
    }
};

// The fixture stores two users, one group holding both, and permission rows for U2 and the group
// but none for U1. It then swaps the message presenter and registers the report class, both of
// which TearDown undoes. Tests go through query_form, choose and Fire_Report, and read the outcome
// back with printed.
class User_Perm_Forms : public test::Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
        struct User {
            const char *id, *type, *name, *held;
        };
        // Users and groups share one table and are told apart by OBJ_TYPE. HELD differs between U1
        // and U2 so that both captions, "Active" and "Held", are printed. The Latin name gets
        // "-en", as in "Sales-en", so the two languages can be told apart.
        const User users[] = {
            {"U1", "U", "First", "0"}, {"U2", "U", "Second", "1"}, {"G1", "G", "Sales", "0"}};
        for (const User& u : users)
            insert_row("S_USER_TBL", {{"COMP_ID", "001"},
                                      {"USER_ID", u.id},
                                      {"OBJ_TYPE", u.type},
                                      {"ANAME", u.name},
                                      {"LNAME", std::string(u.name) + "-en"},
                                      {"HELD", u.held}});
        for (const char* member : {"U1", "U2"})
            insert_row("S_USER_GRP_TBL",
                       {{"COMP_ID", "001"}, {"USER_ID", member}, {"GROUP_ID", "G1"}});
        // U2's row names a menu entry that no menu holds; the group's row another company.
        insert_row("S_USER_PERM_TBL", {{"COMP_ID", "001"},
                                       {"USER_ID", "U2"},
                                       {"OBJ_TYPE", "U"},
                                       {"MODULE_ID", "SA"},
                                       {"MENU_ID", "_GONE_ENTRY"},
                                       {"PERMISSION", "IPA"}});
        // These letters share none with U2's "IPA", so the two tests expect crosses in different
        // columns.
        insert_row("S_USER_PERM_TBL", {{"COMP_ID", "001"},
                                       {"USER_ID", "G1"},
                                       {"OBJ_TYPE", "G"},
                                       {"MODULE_ID", "SA"},
                                       {"MENU_ID", "_G_ENTRY"},
                                       {"PERMISSION", "UDVC"}});
        // Same group and module as the row above but company 002. If the company condition were
        // lost, "_OTHER_COMP" would turn up in the group's MENU_NAME list and its "I" would add a
        // cell to ADD_PERM.
        insert_row("S_USER_PERM_TBL", {{"COMP_ID", "002"},
                                       {"USER_ID", "G1"},
                                       {"OBJ_TYPE", "G"},
                                       {"MODULE_ID", "SA"},
                                       {"MENU_ID", "_OTHER_COMP"},
                                       {"PERMISSION", "I"}});
        if (HasFatalFailure()) return;
        previous_ = Set_Message_Presenter(&shown_);
        plat::Class_Registry::Global().Register<TR_SYS_USER_PERM>("TR_SYS_USER_PERM");
    }
    void TearDown() override {
        plat::Class_Registry::Global().Unregister("TR_SYS_USER_PERM");
        // Waiting messages are handled before the presenter is put back, and the presenter is put
        // back before shown_ is destroyed with the fixture.
        if (plat::Application* app = plat::Application::Instance()) app->Process_Messages();
        Set_Message_Presenter(previous_);
        Db_Test::TearDown();
    }
    // The deleter asks the query form for its report form, so that one is freed first; it may be
    // null if there is none. The session is set before Start_Form, and the form is handed over
    // already started.
    std::shared_ptr<TQ_SYS_USER_PERM> query_form() {
        auto q = std::shared_ptr<TQ_SYS_USER_PERM>(plat::Make<TQ_SYS_USER_PERM>(nullptr),
                                                   [](TQ_SYS_USER_PERM* form) {
                                                       if (O_ROForm* r = form->ROForm()) r->Free();
                                                       form->Free();
                                                   });
        q->set_session_id(sid_);
        q->Start_Form(q.get());
        return q;
    }
    // The change handler is called explicitly after the value is set. The range is typed last
    // because the handler binds both edits to the dictionary of the new choice: "0" gives S_USER
    // and "1" gives S_GROUP.
    static void choose(TQ_SYS_USER_PERM& q, const char* value, const char* from, const char* to) {
        q.USER_TYPE_CHOICE->set_AsText(value);
        q.User_type_ChoiceChangeValue(q.USER_TYPE_CHOICE);
        q.FROM_USER->set_AsText(from);
        q.TO_USER->set_AsText(to);
    }
    // The Latin texts printed for one header item or column (its cells only), in the report's
    // order.
    static std::vector<std::string> printed(const O_ROForm* form, std::string_view id,
                                            bool arabic = false) {
        std::vector<std::string> seen;
        // A missing form or report yields an empty list, which fails the caller's comparison
        // without following a null pointer.
        if (form == nullptr || form->Report() == nullptr) return seen;
        // An element counts if it is a column's data cell or stands outside any table, as a header
        // item does. Other elements inside a table are dropped, so a column's own caption does not
        // enter the list.
        for (const test::Recorded_Element& e : test::Recorded(*form->Report()))
            if (!e.is_line && e.element->Parent_Item != nullptr &&
                e.element->Parent_Item->Id() == id &&
                (e.kind == epColumnData || e.element->Parent_Table == nullptr))
                seen.push_back(arabic ? e.arabic : e.latin);
        return seen;
    }

    Quiet_Presenter shown_;
    Message_Presenter* previous_ = nullptr;
};

// MENU_NAME carries the section titles, the group lines and the menu entries alike, so its list
// shows the layout of the report. U1 gives three texts: groups title, G1's line and permissions
// title. U2 gives the same three and then "_GONE_ENTRY", the stored menu id.
TEST_P(User_Perm_Forms, UsersGetTheirGroupsOnceAndACrossPerPermission) {
    auto q = query_form();
    choose(*q, "0", "U1", "U2");
    q->Fire_Report();
    const O_ROForm* r = q->ROForm();
    EXPECT_EQ(printed(r, "USER_ID"), (std::vector<std::string>{"U1", "U2"}));
    EXPECT_EQ(printed(r, "HELD"), (std::vector<std::string>{"Active", "Held"}));
    // U1 has no permission row: its groups section prints all the same.
    const std::string group_line =
        "المجموعة :G1 Sales " + User_Type_Caption(ARABIC, Text_To_User_Type(""));
    // The end of the group line comes from the same caption functions with an empty type, since
    // the fixture stores no USER_TYPE for G1.
    EXPECT_EQ(printed(r, "MENU_NAME", true),
              (std::vector<std::string>{" مجموعات المستخدم  ", group_line, " صلاحيات القوائم  ",
                                        " مجموعات المستخدم  ", group_line, " صلاحيات القوائم  ",
                                        "_GONE_ENTRY"}));
    // The Latin side has its own texts, the group's Latin name among them.
    const std::string latin_group_line =
        "Group :G1 Sales-en " + User_Type_Caption(LATIN, Text_To_User_Type(""));
    EXPECT_EQ(printed(r, "MENU_NAME"),
              (std::vector<std::string>{" User Groups  ", latin_group_line, " Menu Permissions  ",
                                        " User Groups  ", latin_group_line, " Menu Permissions  ",
                                        "_GONE_ENTRY"}));
    // One cell per column, because U2's is the only permission row in the range. "IPA" puts an X
    // under ADD_PERM, PRN_PERM and ACCESS_PERM and leaves MOD_PERM as an empty text, which still
    // counts as a printed cell.
    EXPECT_EQ(printed(r, "ADD_PERM"), (std::vector<std::string>{"X"}));
    EXPECT_EQ(printed(r, "PRN_PERM"), (std::vector<std::string>{"X"}));
    EXPECT_EQ(printed(r, "ACCESS_PERM"), (std::vector<std::string>{"X"}));
    EXPECT_EQ(printed(r, "MOD_PERM"), (std::vector<std::string>{""}));
    // The company is bound, never pasted.
    EXPECT_EQ(q->COMP_FILTER->AsText().find_first_of("'\""), std::string::npos);
    // Asserted so that the next line does not read the first item of an empty list.
    ASSERT_EQ(q->Comp_Filter.params.count(), 1);
    EXPECT_EQ(q->Comp_Filter.params.items()[0].text, q->Comp_Id());
}

// Follows the choice from users to groups and back, with a report on G1 in between. The group
// report turns the section round: it lists the members U1 and U2 under the group.
TEST_P(User_Perm_Forms, GroupChoiceRebindsTheRangeAndListsTheMembers) {
    auto q = query_form();
    q->FROM_USER->set_AsText("U1");
    choose(*q, "1", "", "");
    EXPECT_EQ(q->FROM_USER->Dict_ID(), "S_GROUP");
    EXPECT_EQ(q->TO_USER->Dict_ID(), "S_GROUP");
    q->USER_TYPE_CHOICE->set_AsText("1");
    q->FROM_USER->set_AsText("G1");
    // The handler runs with the value unchanged. "G1" must survive, so the handler has to tell a
    // real change from a repeated one.
    q->User_type_ChoiceChangeValue(q->USER_TYPE_CHOICE);
    EXPECT_EQ(q->FROM_USER->AsText(), "G1") << "the same choice again keeps the range";
    q->TO_USER->set_AsText("G1");
    q->Fire_Report();
    const O_ROForm* r = q->ROForm();
    const std::string type = " " + User_Type_Caption(ARABIC, Text_To_User_Type(""));
    // Each member is named once, and then comes G1's single menu entry of company 001.
    EXPECT_EQ(
        printed(r, "MENU_NAME", true),
        (std::vector<std::string>{" مستخدمو المجموعة  ", "المستخدم :U1 First" + type,
                                  "المستخدم :U2 Second" + type, " صلاحيات القوائم  ", "_G_ENTRY"}));
    EXPECT_EQ(printed(r, "MOD_PERM"), (std::vector<std::string>{"X"}));
    EXPECT_EQ(printed(r, "CUSTOMIZE_PERM"), (std::vector<std::string>{"X"}));
    // A single empty cell: "UDVC" grants no adding, and the row of company 002, which holds "I",
    // adds no second cell.
    EXPECT_EQ(printed(r, "ADD_PERM"), (std::vector<std::string>{""}));

    // Going back to users must bind the edits to the user dictionary again, not leave them on the
    // groups.
    choose(*q, "0", "", "");
    EXPECT_EQ(q->FROM_USER->Dict_ID(), "S_USER");
    EXPECT_EQ(q->TO_USER->AsText(), "");
}

// Calls the filter function directly and needs no database, so it is a plain TEST outside the
// fixture. With the first argument true the module is ignored and the SQL is empty. With false,
// the quote in "S'A" must appear in the bound value and nowhere in the SQL text.
TEST(User_Perm_Filters, ModuleIsBoundOnlyWhenNotAllModules) {
    EXPECT_TRUE(User_Perm_Module_Filter(true, "SA").sql.empty());
    const T_Sql_Fragment f = User_Perm_Module_Filter(false, "S'A");
    EXPECT_EQ(f.sql.find('\''), std::string::npos);
    ASSERT_EQ(f.params.count(), 1);
    EXPECT_EQ(f.params.items()[0].text, "S'A");
}

// Runs each TEST_P of the fixture once per database; the plain TEST above is not multiplied.
INSTANTIATE_TEST_SUITE_P(Backends, User_Perm_Forms, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
