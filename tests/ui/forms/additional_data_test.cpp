// Tests of a dictionary's extra data and the additional-data form: the objects loaded with and
// without stored rows, and the controls a data-entry form receives on its "Additional Data" tab
// (stacked, a second column past the tab's height, a fixed top kept, the name edit beside its
// code edit), or none with SYS_BTN_EXTRA_DATA hidden when the dictionary has no configuration.
#include "ui/forms/additional_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/basic_sessions.h"
#include "core/code_formats.h"
#include "core/sql_pieces.h"
#include "data/sessions.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/form_registries.h"
#include "platform/gui/page_control.h"
#include "tests/db/db_fixture.h"
#include "tests/ui/controls/control_test_support.h"
#include "tests/ui/forms/extra_de_form_support.h"
#include "ui/controls/control_lists.h"
#include "ui/controls/data_control.h"
#include "ui/controls/page_control.h"
#include "ui/forms/data_entry_form.h"
#include "ui/forms/extra_data.h"
#include "ui/forms/form_properties.h"

namespace qzv {
namespace {

using test::Extra_DE_Form;

// Neither dictionary is put in the extra-data registry here, so a test that wants its
// configuration rows read has to call Add_Extra_Data_Dict itself. Entries and registry live in
// process-wide lists, which is why TearDown must undo what SetUp and the tests add.
class Additional_Data : public test::Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so without this check
        // the lines below would go on with a session that may not exist.
        if (HasFatalFailure()) return;
        comp_ = Get_Session_Comp_Id(sid_);
        add_dict("ITEMS", "الأصناف", "Items", IS_TEXT);
        add_dict("PLAIN", "عادي", "Plain", IS_TEXT);
        // Both have an alternate code.
        Get_Dict_By_Id(sid_, "ITEMS")->F_Has_Alternate = Logic_True;
        Get_Dict_By_Id(sid_, "PLAIN")->F_Has_Alternate = Logic_True;
    }
    // The global lists are emptied before the base closes down, otherwise the next test would
    // start with this one's dictionaries and registered names.
    void TearDown() override {
        Get_Module_Dict_List().clear_data();
        Clear_Form_Registries();
        Db_Test::TearDown();
    }
    // Gives the new entry to the module's list and answers a plain pointer for further settings.
    // The pointer is taken before release(), which empties the unique_ptr, and must not be used
    // after clear_data().
    O_Dict* add_dict(const char* id, const char* a_name, const char* l_name, T_Data_Type type) {
        auto dict = New_Dict(id);
        dict->Obj_Name().Assign(a_name, l_name);
        dict->Caption().Assign(a_name, l_name);
        dict->set_Data_Type(type);
        O_Dict* kept = dict.get();
        Get_Module_Dict_List().Add(dict.release());
        return kept;
    }
    // Writes one configuration row. The flags are the texts "0" and "1", and an empty comp stands
    // for the session's company, so only a row meant for another company passes it.
    void add_row(const char* dict, const char* related, const char* add, const char* segment,
                 std::string comp = {}) {
        insert_row("S_EXTRA_DATA_CONFIG_TBL", {{"COMP_ID", comp.empty() ? comp_ : comp},
                                               {"DICT_ID", dict},
                                               {"RELATED_DICT", related},
                                               {"OBJ_ADD", add},
                                               {"OBJ_SEGMENT", segment}});
    }
    std::string comp_;
};

// Puts the list into one comparable text, each object as id(dictionary caption flag) with a space
// after it. An empty caption leaves two spaces in a row, as in "SEG(ITEMS  1) ".
std::string objects(const O_Extra_Objs& list) {
    std::string text;
    for (const auto& o : list)
        text += o->F_Obj_Id + "(" + o->F_Dict_Id + " " + o->LCaption() + " " + o->F_Is_Add + ") ";
    return text;
}

// An additional-data form that only holds controls made by the test.
struct Held_Additional_Data : DE_Additional_Data {
    void set_Language(T_Language) override {}
    std::string Dict_ID() const override { return {}; }
    void set_Dict_ID(std::string_view) override {}
    void add_additional_ctrls() override {}
    // Lends the form without giving it up: the Owned member below keeps it, so it lasts as long as
    // this object.
    o_preForm* Controls_Form() override { return form.get(); }
    plat::Owned<O_Form> form{plat::Make<O_Form>(nullptr)};
};

// The segments cut the code by length in their order: "ABX123" with 2, 1 and 3 gives "AB" for
// DA_GRP, "X" for DA_MISSING, which has no control, and "123" for a segment without a field name.
// Only the first has somewhere to go, and the other two must do no harm.
TEST(Additional_Data_Segments, AValidatedCodesNamedSegmentsSetTheAdditionalControls) {
    Held_Additional_Data* held = nullptr;
    // The hook must be in place before the form is made, because the form asks for its
    // additional-data part while it is being constructed. The form receives the unique_ptr, and
    // held only looks at the object.
    Data_Entry_Dialogs().Additional_Data = [&](O_DEForm&) {
        auto made = std::make_unique<Held_Additional_Data>();
        held = made.get();
        return made;
    };
    plat::Owned<Extra_DE_Form> form{plat::Make<Extra_DE_Form>(nullptr)};
    // Reset at once, since the lambda refers to the local variable held and would outlive it in
    // this global.
    Data_Entry_Dialogs() = {};
    ASSERT_NE(held, nullptr);
    auto* group = plat::Make<test::Test_Control>(held->form.get());
    // The control's name differs from its field name on purpose: the segment carries DA_GRP, so
    // the match has to go by field name.
    group->set_Name("GROUP_CTRL");
    group->set_Fld_Name("DA_GRP");

    auto dict = New_Dict("ITEMS");
    for (auto [field, size] : {std::pair{"DA_GRP", 2}, {"DA_MISSING", 1}, {"", 3}}) {
        auto segment = std::make_unique<O_Segment>();
        segment->F_Fld_Name = field;
        O_Format format;
        format.set_Length(size);
        segment->set_Dict_Format(format);
        dict->Format().Segments().Add_Segment(std::move(segment));
    }
    auto* code = plat::Make<test::Test_Control>(form.get());
    code->bind(dict.get());
    code->set_AsText("ABX123");
    form->Copy_Segments2Additional(*code);
    EXPECT_EQ(group->AsText(), "AB");
}

TEST_P(Additional_Data, LoadExtraObjsWithAndWithoutRows) {
    add_dict("COLOR", "اللون", "Color", IS_TEXT);
    add_dict("BRAND", "الماركة", "Brand", IS_TEXT);
    O_Extra_Objs list;
    // Without the registry knowing the dictionary its rows are not read.
    add_row("ITEMS", "COLOR", "1", "0");
    // The one object found here comes from the dictionary's own alternate code, not from a row, so
    // it is there even though the COLOR row is ignored.
    Load_Extra_Objs(sid_, "ITEMS", "", list);
    EXPECT_EQ(objects(list), "ITEMS(ITEMS Items 0) ");

    // Added objects and segments (an unknown one without captions) by RELATED_DICT; the rows of
    // another company or dictionary are not the dictionary's.
    Add_Extra_Data_Dict("ITEMS");
    add_row("ITEMS", "SEG", "0", "1");
    add_row("ITEMS", "BRAND", "1", "0");
    add_row("ITEMS", "ZONE", "1", "0", "OTHER");
    add_row("PLAIN", "AREA", "1", "0");
    Load_Extra_Objs(sid_, "ITEMS", "", list);
    // The last figure is not a copy of OBJ_ADD: SEG was stored with "0" there and still shows 1,
    // while the dictionary's own object shows 0. Each load also replaces the earlier content, or
    // ITEMS would appear twice.
    EXPECT_EQ(objects(list),
              "ITEMS(ITEMS Items 0) BRAND(ITEMS Brand 1) COLOR(ITEMS Color 1) SEG(ITEMS  1) ");
    // The condition narrows the stored rows only. The dictionary's own object has no row and stays
    // in the list.
    Load_Extra_Objs(sid_, "ITEMS", "OBJ_SEGMENT = " + Sql_Text_Literal("1"), list);
    EXPECT_EQ(objects(list), "ITEMS(ITEMS Items 0) SEG(ITEMS  1) ");

    // No id: the list stays as it is.
    Load_Extra_Objs(sid_, "", "", list);
    EXPECT_EQ(list.size(), 2u);
}

struct Placed {
    std::string name;
    int left, top;
};

// The additional controls on the tab but the name edits, in creation order.
std::vector<Placed> placed_on(const TAdditional_Data& extra, const plat::Tab_Sheet* tab) {
    std::vector<Placed> controls;
    for (int i = 0; i < extra.Form_Controls().count(); ++i)
        if (O_Control* c = extra.Form_Controls().Get_Index(i);
            c->Tag() != 900 && c->Parent() == tab)
            controls.push_back({c->Name(), c->Left(), c->Top()});
    return controls;
}

// Dereferences the cast without a check, so it may be used only when the form has built a real
// TAdditional_Data. The test calls it again after a rebuild instead of keeping the old reference.
TAdditional_Data& extra_of(O_DEForm& form) {
    return *dynamic_cast<TAdditional_Data*>(form.Additional_Data_Form()->Controls_Form());
}

TEST_P(Additional_Data, NineControlsOnAShortTabStartASecondColumn) {
    Add_Extra_Data_Dict("ITEMS");
    // D1 alone is given a name field here, and its name edit is the DA_D1_NAME checked below.
    add_dict("D1", "أ", "First", IS_TEXT)->F_Name_AFld_Name = "ANAME";
    add_dict("D2", "ب", "Second", IS_DATE);
    add_dict("D3", "ج", "Third", IS_NUMBER);
    add_dict("D4", "د", "Fourth", IS_LOGIC);
    for (const char* id : {"D5", "D6", "D7", "D8"}) add_dict(id, "س", id, IS_TEXT);
    for (const char* id : {"D1", "D2", "D3", "D4", "D5", "D6", "D7"})
        add_row("ITEMS", id, "1", "0");
    add_row("ITEMS", "D8", "1", "1");  // a segment shown as extra data
    add_row("ITEMS", "UNKNOWN", "1", "0");
    // D5 now has two rows, yet one DA_D5 is expected, from the row with OBJ_ADD "1". UNKNOWN has
    // no dictionary and gives no control, so the alternate code and D1 to D8 make nine.
    add_row("ITEMS", "D5", "0", "1");  // a segment only

    plat::Owned<Extra_DE_Form> form{plat::Make<Extra_DE_Form>(nullptr)};
    form->set_session_id(sid_);
    form->DEForm_ToolBar()->Add_Btn("SYS_BTN_EXTRA_DATA", "", "", "", "", {});
    // Comes last because it builds the tab: the session to read from and the button to show must
    // already be there.
    form->set_Dict_ID("ITEMS");

    O_PageControl& pages = *form->pages;
    ASSERT_EQ(pages.PageCount(), 2);
    plat::Tab_Sheet& tab = *pages.Pages(1);
    EXPECT_EQ(pages.Get_Captions(1, Get_Lang2()), "Additional Data");
    EXPECT_EQ(pages.Get_Captions(1, Get_Lang1()), "البيانات الإضافية");
    EXPECT_TRUE(form->DEForm_ToolBar()->btn_visible("SYS_BTN_EXTRA_DATA"));

    // Room for eight: the tab's client height taken to 230 and the controls placed again.
    pages.SetBounds(10, 40, 660, pages.Height() - tab.ClientHeight() + 230);
    // The page control's height less the tab's client height is what the frame and headings take,
    // so adding 230 to that leaves exactly 230 inside.
    ASSERT_EQ(tab.ClientHeight(), 230);
    TAdditional_Data& extra = extra_of(*form);
    extra.adjust_tab_controls();

    const std::vector<Placed> controls = placed_on(extra, &tab);
    std::string all;
    for (const Placed& p : controls) all += p.name + " ";
    // Stops here on a wrong count, since the loop below indexes nine entries; the joined names
    // show which one is missing or extra.
    ASSERT_EQ(controls.size(), 9u) << all;
    const char* names[] = {"S_ALTERNATE_ID", "DA_D1", "DA_D2", "DA_D3", "DA_D4",
                           "DA_D5",          "DA_D6", "DA_D7", "DA_D8"};
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(controls[i].name, names[i]);
        // Tops run 15, 40 and so on to 190 for the eighth control. The next would be 215, too near
        // the end at 230 for another row of 25, so DA_D8 starts again at top 15, 300 further
        // right.
        EXPECT_EQ(controls[i].left, i < 8 ? 10 : 310);
        EXPECT_EQ(controls[i].top, i < 8 ? 15 + 25 * i : 15);
    }
    auto* alternate = dynamic_cast<O_CustomControl*>(form->Get_Control("S_ALTERNATE_ID"));
    ASSERT_NE(alternate, nullptr);
    EXPECT_EQ(alternate->Caption().LText(), "Alternate ID");
    EXPECT_TRUE(alternate->Saved2Disk());
    auto* code = dynamic_cast<O_CustomControl*>(form->Get_Control("DA_D1"));
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(code->Fld_Name_Arab(), "DA_D1");
    EXPECT_EQ(code->Width(), 280);
    EXPECT_EQ(code->Caption_Width(), 100);
    // The name edit takes no row of its own: it stands at 10 + 280 + 5 = 295 on the code's top,
    // and DA_D2 still follows one step of 25 below DA_D1. It is for display, hence not saved.
    auto* name = dynamic_cast<O_CustomControl*>(form->Get_Control("DA_D1_NAME"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->Tag(), 900);
    EXPECT_EQ(name->Parent(), &tab);
    EXPECT_EQ(name->Left(), 10 + 280 + 5);
    EXPECT_EQ(name->Top(), code->Top());
    EXPECT_EQ(name->Caption().AText(), "وصف أ");
    EXPECT_EQ(name->Caption().LText(), "First Descr.");
    EXPECT_EQ(name->External_Ctrl_Type(), ectName);
    EXPECT_FALSE(name->Saved2Disk());
    // DA_D8 differs from the others in having OBJ_SEGMENT "1" besides OBJ_ADD "1", which makes it
    // a display control.
    EXPECT_EQ(dynamic_cast<O_CustomControl*>(form->Get_Control("DA_D8"))->Ctrl_Mode(),
              CONTROL_IS_DISPLAYED_NON_STOP);

    // A fixed top is kept; the running position advances all the same.
    form->Get_Control("DA_D2")->set_param_int("PARAM_FIXED_TOP", 200);
    extra.adjust_tab_controls();
    EXPECT_EQ(form->Get_Control("DA_D2")->Top(), 200);
    EXPECT_EQ(form->Get_Control("DA_D2")->Left(), 10);
    // DA_D2 would have stood at 65. DA_D3 stays at 90 and does not move up into the gap.
    EXPECT_EQ(form->Get_Control("DA_D3")->Top(), 15 + 25 * 3);

    // A rebuild replaces the controls and the tab.
    form->Activate_Form();
    // Had the old tab been left in place, there would be three pages.
    EXPECT_EQ(pages.PageCount(), 2);
    EXPECT_EQ(placed_on(extra_of(*form), pages.Pages(1)).size(), 9u);
}

// Load_Extra_Objs lists the alternate code even for an unregistered dictionary, but the form asks
// for registration first and makes no control for it.
TEST_P(Additional_Data, NoConfigurationHidesTheExtraDataButton) {
    // PLAIN has an alternate code but the registry does not know it: nothing is made.
    plat::Owned<Extra_DE_Form> form{plat::Make<Extra_DE_Form>(nullptr)};
    form->set_session_id(sid_);
    form->DEForm_ToolBar()->Add_Btn("SYS_BTN_EXTRA_DATA", "", "", "", "", {});
    form->set_Dict_ID("PLAIN");
    EXPECT_FALSE(form->DEForm_ToolBar()->btn_visible("SYS_BTN_EXTRA_DATA"));
    EXPECT_EQ(form->pages->PageCount(), 1);
    EXPECT_EQ(form->Get_Control("S_ALTERNATE_ID"), nullptr);
}

TEST_P(Additional_Data, TheAddedObjectsColumnsAreAddedOutsideATransaction) {
    // Static because the module is given the table's address.
    static const T_System_Table owner_table{
        "T_EXTRA_OWNER_TBL", SYS_DB_TYPE, "XO", {"ITEM_CODE;C;20"}, {"ITEM_CODE"}};
    std::unique_ptr<O_Table_Module> module;
    make_module_tables(module, "XO", {&owner_table});
    if (HasFatalFailure()) return;
    // Names the table to be altered: the columns go to the master table of the owning dictionary,
    // not to those of COLOR or EXPIRY.
    Get_Dict_By_Id(sid_, "ITEMS")->set_master_Table_Info_Name("T_EXTRA_OWNER_TBL");
    Add_Extra_Data_Dict("ITEMS");
    add_dict("COLOR", "اللون", "Color", IS_TEXT);
    Get_Dict_By_Id(sid_, "COLOR")->Format().set_Length(6);
    add_dict("EXPIRY", "الصلاحية", "Expiry", IS_DATE);
    add_row("ITEMS", "COLOR", "1", "0");
    add_row("ITEMS", "EXPIRY", "1", "0");
    add_row("ITEMS", "SEG", "0", "1");      // a segment: no column
    add_row("ITEMS", "UNKNOWN", "1", "0");  // no dictionary: no column
    const std::string table = phys("T_EXTRA_OWNER_TBL");
    // Reads the columns over a connection apart from the session's, reopened each time so that the
    // table is seen as it is now. The DA_ prefix leaves out the table's own ITEM_CODE.
    auto columns = [&] {
        outside_.close();
        outside_.open(connect_);
        std::string text;
        for (const plat::Table_Column& c : outside_.table_columns(table))
            if (c.name.starts_with("DA_")) text += c.name + " ";
        return text;
    };

    // Inside a session transaction nothing is altered.
    Start_Session_Transaction(sid_);
    // MariaDB commits an open transaction when a table is altered, so the call must refuse here
    // and answer false rather than end the caller's transaction early.
    EXPECT_FALSE(Add_Extra_Data_Columns(sid_, "ITEMS"));
    Force_End_Session_Transaction(sid_);
    EXPECT_EQ(columns(), "");

    EXPECT_TRUE(Add_Extra_Data_Columns(sid_, "ITEMS"));
    EXPECT_EQ(columns(), "DA_COLOR DA_EXPIRY ");
    // True means the columns are in place, not that any were added, so the call can be repeated.
    EXPECT_TRUE(Add_Extra_Data_Columns(sid_, "ITEMS"));  // nothing missing any more
    EXPECT_EQ(columns(), "DA_COLOR DA_EXPIRY ");
    outside_.execute("DROP TABLE IF EXISTS " + table);
}

// Runs the TEST_P cases once per database. The segment test above is a plain TEST and runs once,
// as it needs no database.
INSTANTIATE_TEST_SUITE_P(Backends, Additional_Data, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
