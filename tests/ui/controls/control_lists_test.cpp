// Tests of the control lists: lookup by id or name, insertion by key order, the values as a
// field list, the sorts by tab order and by screen position (tab sheets and right to left
// included), the position measures and the finders of the data control that owns a part.
#include "ui/controls/control_lists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/field_records.h"
#include "platform/gui/edits.h"
#include "platform/gui/page_control.h"
#include "platform/gui/panel.h"
#include "tests/ui/controls/control_test_support.h"

namespace qzv {
namespace {

using test::Test_Control;

struct Control_Lists : test::Control_Fixture<> {
    // A control on the parent with an id and a component name.
    Test_Control* named(plat::WinControl* parent, const std::string& id, int l = 0, int t = 0) {
        auto* c = place<Test_Control>(parent, l, t, 50, 20);
        c->set_ID(id);
        c->set_Name("NAME_" + id);
        return c;
    }
    Test_Control* named(const std::string& id, int l = 0, int t = 0) {
        return named(form.get(), id, l, t);
    }
    plat::Panel* panel(int l, int t) { return place<plat::Panel>(form.get(), l, t, 200, 100); }
    static std::vector<std::string> ids(const O_Controls& list) {
        std::vector<std::string> out;
        for (int i = 0; i < list.count(); ++i) out.push_back(list.Get_Index(i)->ID());
        return out;
    }
};

TEST_F(Control_Lists, GetControlByIdOrNameTrimmedAndUpperCased) {
    O_Controls list;
    list.add(named("CODE"));
    list.add(named("NAME"));
    O_CustomControl_List custom;
    custom.add(list.Get_Index(0));
    custom.add(list.Get_Index(1));
    struct Case {
        const char* wanted;
        const char* found;  // nullptr: none
    } cases[] = {
        {"NAME", "NAME"},   {"  name ", "NAME"},
        {"code", "CODE"},   {"name_code", "CODE"},  // by component name when the id differs
        {"OTHER", nullptr}, {"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wanted);
        const O_Control* got = list.Get_Control(c.wanted);
        const O_CustomControl* got_custom = custom.Get_Control(c.wanted);
        if (c.found == nullptr) {
            EXPECT_EQ(got, nullptr);
            EXPECT_EQ(got_custom, nullptr);
        } else {
            ASSERT_NE(got, nullptr);
            EXPECT_EQ(got->ID(), c.found);
            EXPECT_EQ(got_custom, got);
        }
    }
    EXPECT_THROW(list.Get_Index(2), List_Index_Error);
    list.Set_Index(1, list.Get_Index(0));
    EXPECT_EQ(list.Get_Control("NAME"), nullptr);
}

TEST_F(Control_Lists, InsertByKeyOrderKeepsInsertionOrderAmongEqualOrders) {
    O_Controls list;
    const struct {
        const char* id;
        int key_order;
    } inserted[] = {{"K2", 2}, {"K0", 0}, {"K1A", 1}, {"K1B", 1}, {"K0B", 0}};
    for (const auto& k : inserted) {
        Test_Control* c = named(k.id);
        c->set_Tbl_Key_Order(k.key_order);
        list.Insert_By_Key_Order(c);
    }
    EXPECT_EQ(ids(list), (std::vector<std::string>{"K0", "K0B", "K1A", "K1B", "K2"}));
}

TEST_F(Control_Lists, GetAsFldsTakesTheBufferOfTheLanguage) {
    Test_Control* two = named("TWO");
    two->set_Single_Value(Logic_False);
    two->set_AText("first");
    two->set_LText("second");
    Test_Control* single = named("ONE");
    single->set_Data_Type(IS_NUMBER);
    single->set_AsNum(12);
    O_Controls list;
    list.add(two);
    list.add(single);
    for (T_Language language : {ARABIC, LATIN}) {
        SCOPED_TRACE(static_cast<int>(language));
        std::unique_ptr<O_Flds> flds = list.Get_As_Flds(language);
        ASSERT_EQ(flds->count(), 2);
        EXPECT_EQ(flds->Get(0)->Fld_Name(), "TWO");
        EXPECT_EQ(flds->Get(0)->AsText(), language == ARABIC ? "first" : "second");
        EXPECT_EQ(flds->Get(1)->Fld_Name(), "ONE");
        EXPECT_EQ(Fld_Type(flds->Get(1)), IS_NUMBER);
        EXPECT_EQ(flds->Get(1)->AsNum(), 12);
    }
    // The copy is the field's own.
    std::unique_ptr<O_Flds> flds = list.Get_As_Flds(LATIN);
    single->set_AsNum(5);
    EXPECT_EQ(flds->Get(1)->AsNum(), 12);
}

TEST_F(Control_Lists, SortByOrderUsesTheParentsTabOrderFirst) {
    plat::Panel* first = panel(0, 0);
    plat::Panel* second = panel(0, 120);
    Test_Control* b1 = named(second, "B1");
    Test_Control* b0 = named(second, "B0");
    Test_Control* a1 = named(first, "A1");
    Test_Control* a0 = named(first, "A0");
    b0->set_TabOrder(0);
    a0->set_TabOrder(0);
    second->set_TabOrder(0);  // the second panel comes first in the form's tab order
    O_Controls list;
    for (O_Control* c : {a1, b1, a0, b0}) list.add(c);
    list.Sort_By_Order();
    EXPECT_EQ(ids(list), (std::vector<std::string>{"B0", "B1", "A0", "A1"}));

    // Controls of the form itself: by their own tab order.
    O_Controls own;
    Test_Control* x = named("X");
    Test_Control* y = named("Y");
    y->set_TabOrder(0);
    own.add(x);
    own.add(y);
    own.Sort_By_Order();
    EXPECT_EQ(ids(own), (std::vector<std::string>{"Y", "X"}));
}

TEST_F(Control_Lists, PositionMeasures) {
    form->SetBounds(7, 3, 600, 500);
    plat::Panel* outer = panel(20, 40);
    auto* inner = place<plat::Panel>(outer, 5, 6, 150, 80);
    Test_Control* on_form = named("ON_FORM", 11, 12);
    Test_Control* in_panel = named(outer, "IN_PANEL", 11, 12);
    Test_Control* nested = named(inner, "NESTED", 11, 12);

    auto* pages = place<plat::Page_Control>(outer, 2, 30, 190, 60);
    std::vector<plat::Tab_Sheet*> sheets;
    for (int i = 0; i < 3; ++i) {
        auto* s = plat::Make<plat::Tab_Sheet>(form.get());
        s->set_PageControl(pages);
        sheets.push_back(s);
    }
    Test_Control* on_page2 = named(sheets[2], "ON_PAGE2", 11, 1);

    const struct {
        Test_Control* control;
        int top;
        int left;
    } cases[] = {
        {on_form, 12, 11},                     // a control on the form: its own edges
        {in_panel, 12 + 40 + 3, 11 + 20 + 7},  // plus the panel and the form
        {nested, 12 + 6 + 40 + 3, 11 + 5 + 20 + 7},
        // A tab sheet counts (page index + 1) times its page control's top, and the page
        // control and what lies above it as further ancestors.
        {on_page2, 1 + 3 * 30 + 30 + 40 + 3, 11 + sheets[2]->Left() + 2 + 20 + 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control->ID());
        EXPECT_EQ(GetClientTop(*c.control), c.top);
        EXPECT_EQ(GetClientLeft(*c.control), c.left);
    }
    // Right to left measures the right edge.
    in_panel->set_Language(ARABIC);
    in_panel->SetBounds(11, 12, 50, 20);
    ASSERT_EQ(in_panel->right2left(), Logic_True);
    EXPECT_EQ(GetClientLeft(*in_panel), 11 + 50 + 20 + 7);
}

TEST_F(Control_Lists, SortByPosition) {
    O_Controls empty;
    empty.Sort_By_Position();
    EXPECT_EQ(empty.count(), 0);

    // Left to right: by top, equal tops from the left.
    Test_Control* low = named("LOW", 0, 60);
    Test_Control* right = named("RIGHT", 200, 10);
    Test_Control* left = named("LEFT", 10, 10);
    O_Controls list;
    for (O_Control* c : {low, right, left}) list.add(c);
    list.Sort_By_Position();
    EXPECT_EQ(ids(list), (std::vector<std::string>{"LEFT", "RIGHT", "LOW"}));

    // Right to left (the first control's direction): equal tops from the right.
    for (Test_Control* c : {low, right, left}) {
        const plat::Rect r = c->BoundsRect();
        c->set_Language(ARABIC);
        c->SetBounds(r.Left, r.Top, r.Width(), r.Height());
    }
    list.Sort_By_Position();
    EXPECT_EQ(ids(list), (std::vector<std::string>{"RIGHT", "LEFT", "LOW"}));

    // Controls of a later page measure lower than those of an earlier page.
    auto* pages = place<plat::Page_Control>(form.get(), 0, 100, 300, 150);
    std::vector<plat::Tab_Sheet*> sheets;
    for (int i = 0; i < 2; ++i) {
        auto* s = plat::Make<plat::Tab_Sheet>(form.get());
        s->set_PageControl(pages);
        sheets.push_back(s);
    }
    O_Controls paged;
    paged.add(named(sheets[1], "PAGE1_TOP", 5, 5));
    paged.add(named(sheets[0], "PAGE0_LOW", 5, 80));
    paged.Sort_By_Position();
    EXPECT_EQ(ids(paged), (std::vector<std::string>{"PAGE0_LOW", "PAGE1_TOP"}));
}

TEST_F(Control_Lists, OwnerFinders) {
    Test_Control* grid_like = named("OUTER", 0, 0);
    grid_like->SetBounds(0, 0, 300, 200);
    Test_Control* editor = named(grid_like, "EDITOR", 5, 5);
    auto* edit_part = place<plat::Edit>(editor, 1, 1, 40, 18);
    Test_Control* alone = named("ALONE", 0, 220);
    auto* alone_part = place<plat::Edit>(alone, 1, 1, 40, 18);
    plat::Panel* plain = panel(0, 300);
    auto* plain_part = place<plat::Edit>(plain, 1, 1, 40, 18);

    EXPECT_EQ(Find_Own_Control(edit_part), editor);
    EXPECT_EQ(Find_Own_Control(editor), editor);
    EXPECT_EQ(Find_Own_Control(plain_part), nullptr);
    EXPECT_EQ(Find_Own_Control(nullptr), nullptr);

    EXPECT_EQ(Find_Parent_Custom_Control(edit_part), editor);
    EXPECT_EQ(Find_Parent_Custom_Control(editor), grid_like);  // never the component itself
    EXPECT_EQ(Find_Parent_Custom_Control(alone), nullptr);
    EXPECT_EQ(Find_Parent_Custom_Control(nullptr), nullptr);

    EXPECT_EQ(Find_Outer_Control(edit_part), grid_like);  // an editor inside a grid
    EXPECT_EQ(Find_Outer_Control(alone_part), alone);
    EXPECT_EQ(Find_Outer_Control(plain_part), nullptr);
}

}  // namespace
}  // namespace qzv
