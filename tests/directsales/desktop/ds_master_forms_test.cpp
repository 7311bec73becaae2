// Offscreen tests of the direct-selling master-data forms on SQLite and MariaDB: every member
// opens by its class name on its dictionary and table; the key is validated always or only when
// it changed, a package unit's empty key is refused; what a bonus unit lets be entered; a
// carton's volume; a package item entered twice; an item category's level, delete lock and
// recounted items; a saved form asks nothing on closing until typed into again.
#include "directsales/desktop/ds_master_forms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "core/main_settings.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "dictionary/code_services.h"
#include "directsales/desktop/ds_form_classes.h"
#include "directsales/desktop/ship_place_zone_form.h"
#include "directsales/kernel/ds_master_dicts.h"
#include "platform/gui/class_registry.h"
#include "shell/system_dict.h"
#include "tests/db/db_fixture.h"
#include "tests/shell/password_test_support.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/radio_group.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv::test {
namespace {

class DS_Master_Forms : public Db_Test {
protected:
    void SetUp() override {
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
        Main_Data().env_type = etdesktop;
        ASSERT_EQ(make_new_database(), 0);
        ASSERT_EQ(DS_Master_Dicts_Start(), 0);
        Set_Message_Presenter(&messages_);
    }
    void TearDown() override {
        Set_Message_Presenter(nullptr);
        DS_Master_Dicts_End();
        Db_Test::TearDown();
    }

    plat::Owned<TDS_Master_Form> open(const char* form_id) {
        const T_Master_Member* member = DS_Master_Member(form_id);
        EXPECT_NE(member, nullptr) << form_id;
        plat::Owned<TDS_Master_Form> form{plat::Make<TDS_Master_Form>(nullptr, *member)};
        form->set_session_id(sid_);
        return form;
    }
    // The key typed and validated as the operator leaving the control does.
    static T_Logic enter_key(TDS_Master_Form& form, const char* code) {
        form.Key()->set_AsText(code);
        return form.Key()->DoValidate();
    }
    static T_Logic may_enter(TDS_Master_Form& form, const char* id) {
        return form.Ctrl(id)->DoPreValidate();
    }
    static void choose(TDS_Master_Form& form, const char* id, int index) {
        static_cast<o_radiogroupbox*>(form.Ctrl(id))->set_RadioChecked(index);
    }

    Recorded_Messages messages_;
};

// Every member opens by its class name with its form id, dictionary and properties id.
TEST_P(DS_Master_Forms, EveryMemberOpensByItsClassNameOnItsDictionary) {
    Register_DS_Forms();
    for (const T_Master_Member& member : DS_Master_Members()) {
        plat::Owned<plat::Component> made{
            plat::Class_Registry::Global().Create(member.Class_Name, nullptr)};
        auto* form = dynamic_cast<TDS_Master_Form*>(made.get());
        ASSERT_NE(form, nullptr) << member.Class_Name;
        EXPECT_EQ(&form->Member(), &member);
        EXPECT_EQ(form->Name(), member.Form_Id);
        EXPECT_TRUE(Same_Text(form->Dict_ID(), member.Dict_Id)) << member.Form_Id;
        EXPECT_TRUE(Same_Text(form->Key()->Dict_ID(), member.Dict_Id)) << member.Form_Id;
        EXPECT_EQ(form->Detail() != nullptr, !member.Grids.empty()) << member.Form_Id;
    }
    const T_Master_Member* area = DS_Master_Member("b_ar_salesarea");
    ASSERT_NE(area, nullptr);
    EXPECT_STREQ(area->Prop_Id, "AREA_DEF_FORM");
    EXPECT_EQ(DS_Master_Member("B_DS_NONE"), nullptr);
}

// Types, bonus and qualification codes load their record at every validation; sales areas,
// cartons and categories only when the key changed; a package unit's empty key is refused.
TEST_P(DS_Master_Forms, TheKeyIsValidatedByTheMembersRule) {
    struct Case {
        const char* form_id;
        const char* table;
        const char* key_field;
        const char* code;
        bool reloads;
    };
    for (const Case& c :
         {Case{"B_DS_DISTR_TYPE", "DS_DISTR_TYPE_TBL", "DISTR_TYPE_ID", "T1", true},
          Case{"B_DS_BONUS_UNIT", "DS_BONUS_UNIT_TBL", "BONUS_UNIT_ID", "B1", true},
          Case{"B_DS_Qual_Grp", "DS_QUAL_GRP_TBL", "QUAL_GRP_ID", "Q1", true},
          Case{"B_DS_CARTON", "DS_CARTON_TBL", "DS_CARTON", "007", false},
          Case{"B_DS_ITEM_CATEGORY", "DS_ITEM_CATEGORY_TBL", "DS_ITEM_CATEGORY", "00000001", false},
          Case{"B_DS_STATE", "DS_STATE_TBL", "DS_STATE", "ST1", false}}) {
        insert_row(c.table, {{c.key_field, c.code}, {"ANAME", "أول"}, {"LNAME", "First"}});
        plat::Owned<TDS_Master_Form> form = open(c.form_id);
        ASSERT_EQ(enter_key(*form, c.code), Logic_True) << c.form_id;
        EXPECT_EQ(form->RecExist(), Logic_True) << c.form_id;
        outside_.execute("UPDATE " + phys(c.table) + " SET LNAME='Second'");
        ASSERT_EQ(form->Key()->DoValidate(), Logic_True) << c.form_id;
        auto* name = dynamic_cast<O_Control*>(form->Find_Component("NAME"));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->LText(), c.reloads ? "Second" : "First") << c.form_id;
    }
    plat::Owned<TDS_Master_Form> package = open("B_DS_PACKAGE_UNIT");
    EXPECT_EQ(enter_key(*package, ""), Logic_False);
    EXPECT_TRUE(messages_.last_holds("Code Does Not Exist In Master File"));
}

// A gift is a value or a merchandise unit, never both; FOR_LEVEL not with "No Level"; the
// source, scope and distribution only for a ratio at level 0; a changed scope with a level makes
// the distribution "Group".
TEST_P(DS_Master_Forms, ABonusUnitLetsEnterOnlyWhatItsCategoryUses) {
    plat::Owned<TDS_Master_Form> form = open("B_DS_BONUS_UNIT");
    TDS_Master_Form& f = *form;
    choose(f, "Bonus_Cat", 2);  // Gift
    f.Ctrl("AMOUNT")->set_AsText("50");
    EXPECT_EQ(may_enter(f, "MERSH_UNIT_ID"), Logic_False);
    f.Ctrl("AMOUNT")->set_AsText("");
    EXPECT_EQ(may_enter(f, "MERSH_UNIT_ID"), Logic_True);
    f.Ctrl("MERSH_UNIT_ID")->set_AsText("M1");
    EXPECT_EQ(may_enter(f, "AMOUNT"), Logic_False);
    f.Ctrl("MERSH_UNIT_ID")->set_AsText("");
    EXPECT_EQ(may_enter(f, "AMOUNT"), Logic_True);

    choose(f, "Bonus_Cat", 1);  // Amount
    for (const char* id : {"Bonus_From", "Bonus_Scope", "DISTRIBUTE_TYPE", "MERSH_UNIT_ID"})
        EXPECT_EQ(may_enter(f, id), Logic_False) << id;

    choose(f, "Bonus_Cat", 0);  // Ratio
    for (const char* id : {"Bonus_From", "Bonus_Scope", "DISTRIBUTE_TYPE"})
        EXPECT_EQ(may_enter(f, id), Logic_True) << id;
    choose(f, "Bonus_Scope", 0);  // No Level
    EXPECT_EQ(may_enter(f, "FOR_LEVEL"), Logic_False);
    choose(f, "Bonus_Scope", 1);
    EXPECT_EQ(may_enter(f, "FOR_LEVEL"), Logic_True);
    f.Ctrl("FOR_LEVEL")->set_AsText("2");
    EXPECT_EQ(may_enter(f, "Bonus_Scope"), Logic_False);
    EXPECT_EQ(may_enter(f, "DISTRIBUTE_TYPE"), Logic_False);
    choose(f, "DISTRIBUTE_TYPE", 0);
    choose(f, "Bonus_Scope", 2);
    EXPECT_EQ(f.Ctrl("DISTRIBUTE_TYPE")->AsText(), "1");  // Group
    EXPECT_EQ(static_cast<o_radiogroupbox*>(f.Ctrl("DISTRIBUTE_TYPE"))->Get_LText(1), "Group");
}

TEST_P(DS_Master_Forms, ACartonShowsItsVolume) {
    plat::Owned<TDS_Master_Form> form = open("B_DS_CARTON");
    form->Ctrl("CARTON_LENGTH")->set_AsText("0.5");
    form->Ctrl("CARTON_WIDTH")->set_AsText("0.4");
    form->Ctrl("CARTON_HEIGHT")->set_AsText("0.3");
    ASSERT_EQ(form->Ctrl("CARTON_HEIGHT")->DoValidate(), Logic_True);
    EXPECT_NEAR(static_cast<double>(form->Ctrl("CARTON_VOLUM")->AsNum()), 0.06, 1e-9);
    EXPECT_EQ(form->Ctrl("CARTON_VOLUM")->Saved2Disk(), false);
}

TEST_P(DS_Master_Forms, APackageItemEnteredTwiceIsRefused) {
    plat::Owned<TDS_Master_Form> form = open("B_DS_PACKAGE_UNIT");
    O_Grid* grid = form->Detail();
    grid->Set_astext("ITEM_ID", 1, "I1");
    grid->Add_Empty_Row();
    grid->Set_astext("ITEM_ID", 2, "I1");
    EXPECT_EQ(grid->get_column_by_id("ITEM_ID")->Validate_Cell(2), Logic_False);
    EXPECT_TRUE(messages_.last_holds("Duplicated Data is not allowed"));
}

// Three items: after the key the level and detailed flag are set and the delete is switched
// off; the save recounts ITEMS_COUNT and shows it.
TEST_P(DS_Master_Forms, AnItemCategoryCountsItsItemsAndKeepsThemFromDelete) {
    insert_row("DS_ITEM_CATEGORY_TBL",
               {{"DS_ITEM_CATEGORY", "00000001"}, {"ANAME", "عطور"}, {"LNAME", "Perfumes"}});
    for (const char* item : {"I1", "I2", "I3"})
        insert_row("ST_ITEM_TBL", {{"ITEM_ID", item}, {"DS_ITEM_CATEGORY", "00000001"}});
    insert_row("ST_ITEM_TBL", {{"ITEM_ID", "I4"}, {"DS_ITEM_CATEGORY", "00000002"}});
    plat::Owned<TDS_Master_Form> form = open("B_DS_ITEM_CATEGORY");
    form->Activate_Form();
    ASSERT_EQ(enter_key(*form, "1"), Logic_True);
    EXPECT_EQ(form->Key()->AsText(), "00000001");
    EXPECT_EQ(form->Ctrl("ID_LEVEL")->AsInt(), 1);
    EXPECT_EQ(form->Ctrl("DETAILED")->AsLogic(), Logic_True);
    O_Grid* items = form->Detail();
    int listed = 0;
    for (int row = 1; row <= items->Row_Count(); ++row)
        if (!items->Get_astext("ITEM_ID", row).empty()) ++listed;
    EXPECT_EQ(listed, 3);
    EXPECT_FALSE(form->DEForm_ToolBar()->btn_enable("SYS_BTN_DELETE"));
    ASSERT_EQ(form->do_Save_Form_Data(), 0);
    EXPECT_EQ(count("DS_ITEM_CATEGORY_TBL", "DS_ITEM_CATEGORY='00000001' AND ITEMS_COUNT=3"), 1);
    EXPECT_EQ(form->Ctrl("ITEMS_COUNT")->AsInt(), 3);
    EXPECT_EQ(count("ST_ITEM_TBL"), 4) << "the item list is never written";
}

// A distributor type saves its detail rows, each showing "OR" ("أو" in Arabic) in the unsaved
// column; the detail rows come back with the type.
TEST_P(DS_Master_Forms, ADistributorTypeSavesItsDetailRows) {
    plat::Owned<TDS_Master_Form> form = open("B_DS_DISTR_TYPE");
    ASSERT_EQ(enter_key(*form, "GOLD"), Logic_True);
    EXPECT_EQ(form->RecExist(), Logic_False);
    O_Grid* months = form->Detail();
    months->Set_astext("FOR_MONTHES", 1, "3");
    months->Set_astext("FROM_MONTHES", 1, "6");
    const int second = months->Add_Empty_Row();
    months->Set_astext("FOR_MONTHES", second, "12");
    months->Set_astext("FROM_MONTHES", second, "");  // an empty number saves on every engine
    ASSERT_EQ(form->do_Save_Form_Data(), 0);
    EXPECT_EQ(count("DS_DISTR_TYPE_TBL", "DISTR_TYPE_ID='GOLD'"), 1);
    EXPECT_EQ(count("DS_DISTR_TYPE_DETAIL_TBL", "DISTR_TYPE_ID='GOLD'"), 2);
    O_Value shown;
    months->get_column_by_id("OR_COL")->On_Display(nullptr, 1, shown);
    EXPECT_EQ(shown.AsText(), "OR");
    form->set_Language(ARABIC);
    months->get_column_by_id("OR_COL")->On_Display(nullptr, 1, shown);
    EXPECT_EQ(shown.AsText(), "أو");

    plat::Owned<TDS_Master_Form> again = open("B_DS_DISTR_TYPE");
    ASSERT_EQ(enter_key(*again, "GOLD"), Logic_True);
    EXPECT_EQ(again->RecExist(), Logic_True);
    EXPECT_EQ(again->Detail()->Get_astext("FOR_MONTHES", 2), "12");
}

// A tax group is saved with its slabs and read back; a slab's notes keep the letters as typed.
TEST_P(DS_Master_Forms, ATaxGroupSavesItsSlabs) {
    plat::Owned<TDS_Master_Form> form = open("B_DS_TAX_GROUP");
    ASSERT_EQ(enter_key(*form, "VAT"), Logic_True);
    O_Grid* slabs = form->Detail();
    slabs->Set_astext("TO_AMOUNT", 1, "1000");
    slabs->Set_astext("TAX_PERCENT", 1, "10");
    slabs->Set_astext("REMARKS", 1, "Low band");
    EXPECT_EQ(slabs->get_column_by_id("REMARKS")->Validate_Cell(1), Logic_True);
    EXPECT_EQ(slabs->Get_astext("REMARKS", 1), "Low band");
    const int second = slabs->Add_Empty_Row();
    slabs->Set_astext("TO_AMOUNT", second, "5000");
    slabs->Set_astext("TAX_PERCENT", second, "14");
    ASSERT_EQ(form->do_Save_Form_Data(), 0)
        << (messages_.texts.empty() ? "" : messages_.texts.back());
    EXPECT_EQ(count("DS_TAX_GROUP_TBL", "DS_TAX_GROUP='VAT'"), 1);
    EXPECT_EQ(count("DS_TAX_GROUP_DETAIL_TBL", "DS_TAX_GROUP='VAT'"), 2);
    EXPECT_EQ(count("DS_TAX_GROUP_DETAIL_TBL", "ANAME='Low band' OR LNAME='Low band'"), 1);

    plat::Owned<TDS_Master_Form> again = open("B_DS_TAX_GROUP");
    ASSERT_EQ(enter_key(*again, "VAT"), Logic_True);
    EXPECT_EQ(again->RecExist(), Logic_True);
    EXPECT_EQ(std::stoi(again->Detail()->Get_astext("TAX_PERCENT", 2)), 14);
}

// The code cells of a group's units hold existing codes of their dictionary.
TEST_P(DS_Master_Forms, AGroupsCodeCellsHoldExistingCodes) {
    insert_row("DS_BONUS_UNIT_TBL", {{"BONUS_UNIT_ID", "B1"}, {"LNAME", "Bonus one"}});
    insert_row("DS_QUAL_UNIT_TBL", {{"QUAL_UNIT_ID", "Q1"}, {"LNAME", "Qual one"}});
    struct Case {
        const char* form_id;
        const char* column;
        const char* known;
    };
    for (const Case& c : {Case{"B_DS_BONUS_GRP", "BONUS_UNIT_ID", "B1"},
                          Case{"B_DS_Qual_Grp", "QUAL_UNIT_ID", "Q1"}}) {
        plat::Owned<TDS_Master_Form> form = open(c.form_id);
        O_Grid* units = form->Detail();
        O_Column* column = units->get_column_by_id(c.column);
        units->Set_astext(c.column, 1, "NOPE");
        EXPECT_EQ(column->Validate_Cell(1), Logic_False) << c.form_id;
        units->Set_astext(c.column, 1, c.known);
        EXPECT_EQ(column->Validate_Cell(1), Logic_True) << c.form_id;
    }
}

// A sales area's code at the deepest level of its format is detailed, a shorter one is not
// (a code's fathers must exist).
TEST_P(DS_Master_Forms, ASalesAreaIsDetailedAtTheDeepestLevel) {
    for (const char* father : {"01", "0102"}) insert_row("AR_SALESAREA_TBL", {{"AREA_ID", father}});
    plat::Owned<TDS_Master_Form> form = open("B_AR_SALESAREA");
    ASSERT_EQ(enter_key(*form, "0102003"), Logic_True);
    EXPECT_EQ(form->Ctrl("DETAILED")->AsLogic(), Logic_True);
    ASSERT_EQ(enter_key(*form, "01"), Logic_True);
    EXPECT_EQ(form->Ctrl("DETAILED")->AsLogic(), Logic_False);
}

// A code whose father is missing is refused with its message, and the save writes nothing.
TEST_P(DS_Master_Forms, ASalesAreaWithoutItsFatherIsRefusedAndNotSaved) {
    plat::Owned<TDS_Master_Form> form = open("B_AR_SALESAREA");
    EXPECT_EQ(enter_key(*form, "0202002"), Logic_False);
    EXPECT_TRUE(messages_.last_holds("Summary Code Is Not Exist"));
    EXPECT_NE(form->do_Save_Form_Data(), 0);
    EXPECT_EQ(count("AR_SALESAREA_TBL"), 0);
}

// ---- Coded lists

// A flat list saves level 1 and detailed whatever was shown; a supplement shipment type saves
// no shipping amount, and its category in ID_LEVEL; each classification level keeps its own
// codes.
TEST_P(DS_Master_Forms, CodedListFlatListsSaveLevelOneAndDetailed) {
    plat::Owned<TDS_Master_Form> state = open("B_DS_STATE");
    ASSERT_EQ(enter_key(*state, "ST1"), Logic_True);
    state->Ctrl("ID_LEVEL")->set_AsInt(3);
    state->Ctrl("DETAILED")->set_AsLogic(Logic_False);
    ASSERT_EQ(state->do_Save_Form_Data(), 0)
        << (messages_.texts.empty() ? "" : messages_.texts.back());
    EXPECT_EQ(count("DS_STATE_TBL", "DS_STATE='ST1' AND ID_LEVEL=1 AND DETAILED='1'"), 1);

    plat::Owned<TDS_Master_Form> type = open("B_DS_SHIPMENT_TYPE");
    ASSERT_EQ(enter_key(*type, "SUP"), Logic_True);
    type->Ctrl("SHIPPING_AMOUNT")->set_AsNum(25);
    type->Ctrl("IS_SUPPLEMENT")->set_AsLogic(Logic_True);
    EXPECT_EQ(type->Ctrl("SHIPPING_AMOUNT")->DoPreValidate(), Logic_False);
    type->Ctrl("SHIPMENT_CATEGORY")->set_AsText("E");
    ASSERT_EQ(type->do_Save_Form_Data(), 0);
    EXPECT_EQ(
        count("DS_SHIPMENT_TYPE_TBL",
              "DS_SHIPMENT_TYPE='SUP' AND SHIPPING_AMOUNT=0 AND ID_LEVEL='E' AND DETAILED='1'"),
        1);

    for (const char* level : {"B_DS_ITEM_CLASSIFY1", "B_DS_ITEM_CLASSIFY2"}) {
        plat::Owned<TDS_Master_Form> classify = open(level);
        ASSERT_EQ(enter_key(*classify, "001"), Logic_True) << level;
        EXPECT_EQ(classify->RecExist(), Logic_False) << level;
        ASSERT_EQ(classify->do_Save_Form_Data(), 0) << level;
        classify->Clear_Form();
        EXPECT_EQ(classify->Ctrl("ITEM_CLASSIFY_TYPE")->AsText(), std::string(level).substr(18))
            << "the list's kind, after a clear";
    }
    EXPECT_EQ(count("DS_ITEM_CLASSIFY_TBL", "DS_ITEM_CLASSIFY='001'"), 2);
    EXPECT_EQ(count("DS_ITEM_CLASSIFY_TBL", "ITEM_CLASSIFY_TYPE='2' AND ID_LEVEL=1"), 1);
}

// A hierarchical list takes level and detailed from the code; with zones by company off (the
// full load of the parameters always ends with it off) the place has its zone, the company not.
TEST_P(DS_Master_Forms, CodedListHierarchicalListsTakeTheirLevelFromTheCode) {
    for (const char* father : {"01", "01002"})
        insert_row("DS_SHIPMENT_PLACE_TBL", {{"DS_SHIPMENT_PLACE", father}});
    plat::Owned<TDS_Master_Form> place = open("B_DS_SHIPMENT_PLACE");
    ASSERT_EQ(enter_key(*place, "01002"), Logic_True);
    EXPECT_EQ(place->Ctrl("ID_LEVEL")->AsInt(), 2);
    ASSERT_EQ(enter_key(*place, "010020001"), Logic_True);
    EXPECT_EQ(place->Ctrl("ID_LEVEL")->AsInt(), 3);
    // A key the id validation refuses shows why.
    messages_.texts.clear();
    EXPECT_EQ(enter_key(*place, "03001"), Logic_False);
    EXPECT_TRUE(messages_.last_holds("Summary Code Is Not Exist"));
    ASSERT_EQ(enter_key(*place, "010020001"), Logic_True);
    EXPECT_EQ(place->Ctrl("DETAILED")->AsLogic(), Logic_True);
    ASSERT_EQ(place->do_Save_Form_Data(), 0);
    EXPECT_EQ(count("DS_SHIPMENT_PLACE_TBL", "DS_SHIPMENT_PLACE='010020001' AND ID_LEVEL=3"), 1);

    plat::Owned<TDS_Master_Form> comp = open("B_DS_SHIPMENT_COMP");
    EXPECT_EQ(comp->Ctrl("DS_SHIPMENT_ZONE")->Is_Hidden(), Logic_True);
    EXPECT_FALSE(comp->Ctrl("DS_SHIPMENT_ZONE")->Saved2Disk());
    EXPECT_EQ(place->Ctrl("DS_SHIPMENT_ZONE")->Is_Hidden(), Logic_False);

    plat::Owned<TDS_Master_Form> group = open("B_DS_GROUP");
    messages_.texts.clear();  // the saves above are confirmed
    EXPECT_EQ(enter_key(*group, ""), Logic_False);
    EXPECT_TRUE(messages_.texts.empty()) << "an empty group key is refused silently";
    insert_row("DS_GROUP_TBL", {{"GROUP_ID", "01"}, {"ANAME", "أ"}});
    ASSERT_EQ(enter_key(*group, "01"), Logic_True);
    EXPECT_EQ(group->Ctrl("AREA_ID")->Is_Editable(), Logic_False);
    group->Ctrl("DETAILED")->set_AsLogic(Logic_True);
    ASSERT_EQ(group->Ctrl("DETAILED")->DoValidate(), Logic_True);
    EXPECT_EQ(group->Ctrl("AREA_ID")->Is_Editable(), Logic_True);
}

// The area of a stored group is a foreign key: an existing one is taken and saved with what was
// typed beside it, one that does not exist is refused with its message.
TEST_P(DS_Master_Forms, CodedListAGroupsAreaIsCheckedAsAForeignKey) {
    for (const char* father : {"01", "0102"})
        insert_row("AR_SALESAREA_TBL", {{"AREA_ID", father}, {"DETAILED", "0"}});
    insert_row("AR_SALESAREA_TBL", {{"AREA_ID", "0102003"}, {"DETAILED", "1"}});
    insert_row("DS_GROUP_TBL", {{"GROUP_ID", "01"}, {"ASHORT", "Stored"}, {"DETAILED", "1"}});
    plat::Owned<TDS_Master_Form> group = open("B_DS_GROUP");
    ASSERT_EQ(enter_key(*group, "01"), Logic_True);
    group->Ctrl("SHORT")->set_AText("Typed");
    O_Control* area = group->Ctrl("AREA_ID");
    area->set_AsText("0999001");
    EXPECT_EQ(area->DoValidate(), Logic_False);
    EXPECT_FALSE(messages_.texts.empty()) << "a refused area shows why";
    area->set_AsText("0102003");
    ASSERT_EQ(area->DoValidate(), Logic_True);
    EXPECT_EQ(area->AsText(), "0102003");
    ASSERT_EQ(group->do_Save_Form_Data(), 0);
    EXPECT_EQ(count("DS_GROUP_TBL", "GROUP_ID='01' AND AREA_ID='0102003' AND ASHORT='Typed'"), 1);
}

// Service centres: 19599 passes, 19600 is refused; a store stands once in the linked stores;
// checking a second default unchecks the first and moves DEF_ST_ID.
TEST_P(DS_Master_Forms, CodedListServiceCentreLimitsItsNumberAndHasOneDefaultStore) {
    plat::Owned<TDS_Master_Form> centre = open("B_DS_SERVICE_CENTER");
    EXPECT_EQ(enter_key(*centre, "19600"), Logic_False);
    EXPECT_TRUE(messages_.last_holds("20022"));
    ASSERT_EQ(enter_key(*centre, "19599"), Logic_True);

    O_Grid* stores = centre->Detail();
    O_Column* store_col = stores->get_column_by_id("STORE_ID_COL");
    O_Column* default_col = stores->get_column_by_id("DEF_STORE_COL");
    stores->Set_astext("STORE_ID_COL", 1, "S01");
    const int second = stores->Add_Empty_Row();
    stores->Set_astext("STORE_ID_COL", second, "S01");
    EXPECT_EQ(store_col->Validate_Cell(second), Logic_False);
    EXPECT_TRUE(messages_.last_holds("Duplicated Data is not allowed"));
    stores->Set_astext("STORE_ID_COL", second, "S02");

    stores->Set_astext("DEF_STORE_COL", 1, "1");
    default_col->Validate_Cell(1);
    EXPECT_EQ(centre->Ctrl("DEF_ST_ID")->AsText(), "S01");
    stores->Set_astext("DEF_STORE_COL", second, "1");
    default_col->Validate_Cell(second);
    EXPECT_EQ(centre->Ctrl("DEF_ST_ID")->AsText(), "S02");
    EXPECT_EQ(stores->Get_astext("DEF_STORE_COL", 1), "0");
    stores->Set_astext("DEF_STORE_COL", second, "0");
    default_col->Validate_Cell(second);
    EXPECT_EQ(centre->Ctrl("DEF_ST_ID")->AsText(), "");
}

// A linked store shows its name beside its code, once entered and when the centre is read back.
TEST_P(DS_Master_Forms, CodedListServiceCentreShowsTheNamesOfItsStores) {
    const std::string name = "المخزن الرئيسي";  // the form's language is Arabic
    insert_row("ST_STORES_TBL", {{"STORE_ID", "S01"}, {"ANAME", name}, {"LNAME", "Main Store"}});
    plat::Owned<TDS_Master_Form> centre = open("B_DS_SERVICE_CENTER");
    ASSERT_EQ(enter_key(*centre, "7"), Logic_True);
    O_Grid* stores = centre->Detail();
    stores->Set_astext("STORE_ID_COL", 1, "S01");
    ASSERT_EQ(stores->get_column_by_id("STORE_ID_COL")->Validate_Cell(1), Logic_True);
    EXPECT_EQ(stores->get_column_by_id("STORE_NAME_COL")->Get_AsText(1), name);
    EXPECT_FALSE(stores->get_column_by_id("STORE_NAME_COL")->Saved());
    ASSERT_EQ(centre->do_Save_Form_Data(), 0);

    plat::Owned<TDS_Master_Form> again = open("B_DS_SERVICE_CENTER");
    ASSERT_EQ(enter_key(*again, "7"), Logic_True);
    EXPECT_EQ(again->Detail()->Get_astext("STORE_ID_COL", 1), "S01");
    EXPECT_EQ(again->Detail()->get_column_by_id("STORE_NAME_COL")->Get_AsText(1), name)
        << "a centre read back shows its stores' names";
}

// A committed save leaves nothing to ask about on closing, whether the form keeps the record or
// is cleared by the save button; a name typed after the save asks again.
TEST_P(DS_Master_Forms, ASavedFormClosesWithoutAskingUntilTypedIntoAgain) {
    auto asks_on_close = [this](TDS_Master_Form& form) {
        messages_.texts.clear();
        bool can_close = true;
        form.Do_Close_Query(&form, can_close);
        return messages_.last_holds("Form Data are Changed");
    };
    for (const char* form_id :
         {"B_DS_SERVICE_CENTER", "B_DS_STATE", "B_DS_DISTR_TYPE", "B_DS_BANK", "B_ST_STORE"}) {
        plat::Owned<TDS_Master_Form> form = open(form_id);
        ASSERT_EQ(enter_key(*form, "01"), Logic_True) << form_id;
        auto* name = dynamic_cast<O_Control*>(form->Find_Component("NAME"));
        ASSERT_NE(name, nullptr) << form_id;
        name->set_AsText("Main");
        ASSERT_EQ(name->DoValidate(), Logic_True) << form_id;
        EXPECT_TRUE(asks_on_close(*form)) << form_id << ": typed, not saved";
        ASSERT_EQ(form->do_Save_Form_Data(), 0) << form_id;
        EXPECT_EQ(form->DataChanged(), Logic_False) << form_id;
        EXPECT_FALSE(asks_on_close(*form)) << form_id << ": saved, the record kept";
        name->set_AsText("Other");
        ASSERT_EQ(name->DoValidate(), Logic_True) << form_id;
        EXPECT_TRUE(asks_on_close(*form)) << form_id << ": typed after the save";

        // The save button saves and clears the form, asking nothing.
        plat::Owned<TDS_Master_Form> again = open(form_id);
        ASSERT_EQ(enter_key(*again, "02"), Logic_True) << form_id;
        auto* again_name = dynamic_cast<O_Control*>(again->Find_Component("NAME"));
        ASSERT_NE(again_name, nullptr) << form_id;
        again_name->set_AsText("Second");
        ASSERT_EQ(again_name->DoValidate(), Logic_True) << form_id;
        messages_.texts.clear();
        again->Do_Save(again.get());
        EXPECT_EQ(again->Op_error(), 0) << form_id;
        EXPECT_EQ(again->RecExist(), Logic_False) << form_id << ": cleared";
        // The save is confirmed, and nothing else is asked or said.
        ASSERT_EQ(messages_.texts.size(), 1U) << form_id;
        EXPECT_NE(messages_.texts[0].find("-2001"), std::string::npos) << messages_.texts[0];
        EXPECT_FALSE(asks_on_close(*again)) << form_id << ": saved and cleared";
    }
    // A store entered in its list is one that the store controls find by its code.
    std::string lname, aname;
    ASSERT_EQ(Get_Dict_Code_Names(sid_, "ST_STORE", "01", lname, aname), 0);
    EXPECT_TRUE(lname == "Main" || aname == "Main") << lname << " / " << aname;
}

// A master record another user changed, in its header or a detail row, after the form read it is
// not written over: the save shows -1176 once, writes nothing and keeps what was typed. Read
// again, it saves, and saves once more from the same form.
TEST_P(DS_Master_Forms, ARecordChangedByAnotherUserIsNotWrittenOver) {
    plat::Owned<TDS_Master_Form> form = open("B_DS_TAX_GROUP");
    ASSERT_EQ(enter_key(*form, "VAT"), Logic_True);
    form->Detail()->Set_astext("TO_AMOUNT", 1, "1000");
    form->Detail()->Set_astext("TAX_PERCENT", 1, "10");
    ASSERT_EQ(form->do_Save_Form_Data(), 0);
    // The group read and typed into as the operator does.
    const auto read_and_type = [this](const char* name_text, const char* percent) {
        plat::Owned<TDS_Master_Form> shown = open("B_DS_TAX_GROUP");
        EXPECT_EQ(enter_key(*shown, "VAT"), Logic_True);
        EXPECT_EQ(shown->RecExist(), Logic_True);
        auto* name = dynamic_cast<O_Control*>(shown->Find_Component("NAME"));
        EXPECT_NE(name, nullptr);
        if (name != nullptr) name->set_AsText(name_text);
        shown->Detail()->Set_astext("TAX_PERCENT", 1, percent);
        shown->Detail()->Set_Row_Changed(1, Logic_True);
        return shown;
    };
    for (const auto& [table, set] : {std::pair{"DS_TAX_GROUP_TBL", "ANAME = 'Other'"},
                                     std::pair{"DS_TAX_GROUP_DETAIL_TBL", "TAX_PERCENT = 12"}}) {
        SCOPED_TRACE(table);
        plat::Owned<TDS_Master_Form> shown = read_and_type("Typed", "11");
        outside_.execute("UPDATE " + phys(table) + " SET " + set);
        messages_.texts.clear();
        shown->Do_Save(shown.get());
        EXPECT_EQ(shown->Op_error(), -1176);
        EXPECT_EQ(messages_.texts.size(), 1u);
        EXPECT_TRUE(messages_.last_holds("changed by another user"));
        EXPECT_EQ(shown->RecExist(), Logic_True) << "not cleared";
        EXPECT_EQ(std::stoi(shown->Detail()->Get_astext("TAX_PERCENT", 1)), 11);
        EXPECT_EQ(count("DS_TAX_GROUP_TBL", "ANAME = 'Typed'"), 0);
        EXPECT_EQ(count("DS_TAX_GROUP_DETAIL_TBL", "TAX_PERCENT = 11"), 0);
    }
    plat::Owned<TDS_Master_Form> shown = read_and_type("Typed", "11");
    ASSERT_EQ(shown->do_Save_Form_Data(), 0);
    auto* name = dynamic_cast<O_Control*>(shown->Find_Component("NAME"));
    ASSERT_NE(name, nullptr);
    name->set_AsText("Twice");
    shown->Detail()->Set_astext("TAX_PERCENT", 1, "13");
    shown->Detail()->Set_Row_Changed(1, Logic_True);
    ASSERT_EQ(shown->do_Save_Form_Data(), 0);
    EXPECT_EQ(count("DS_TAX_GROUP_TBL", "ANAME = 'Twice'"), 1);
    EXPECT_EQ(count("DS_TAX_GROUP_DETAIL_TBL", "TAX_PERCENT = 13"), 1);
}

// ---- Cheque titles

// A title's key is zero-padded to three characters, it saves level 1 and its figures, the unsaved
// year times stay out, and the group title must be an existing title.
TEST_P(DS_Master_Forms, AChiqueTitleSavesLevelOneAndNamesAnExistingGroupTitle) {
    plat::Owned<TDS_Master_Form> form = open("B_DS_CHIQUE_TITLE");
    ASSERT_EQ(enter_key(*form, "2"), Logic_True);
    EXPECT_EQ(form->Key()->AsText(), "002");
    form->Ctrl("GRP_COUNT")->set_AsInt(5);
    form->Ctrl("GRP_BP")->set_AsInt(1000);
    form->Ctrl("GRP_BP_ALONE")->set_AsInt(3000);
    form->Ctrl("YEAR_TIMES")->set_AsInt(6);
    form->Ctrl("CHIQUE_AMOUNT")->set_AsNum(750.5);
    form->Ctrl("GRP_TITLE_YEAR_TIMES")->set_AsInt(9);
    EXPECT_FALSE(form->Ctrl("GRP_TITLE_YEAR_TIMES")->Saved2Disk());
    O_Control* group_title = form->Ctrl("GRP_DS_CHIQUE_TITLE");
    group_title->set_AsText("009");
    EXPECT_EQ(group_title->DoValidate(), Logic_False);
    insert_row("DS_CHIQUE_TITLE_TBL", {{"DS_CHIQUE_TITLE", "001"}, {"ID_LEVEL", "1"}});
    group_title->set_AsText("001");
    EXPECT_EQ(group_title->DoValidate(), Logic_True);
    ASSERT_EQ(form->do_Save_Form_Data(), 0)
        << (messages_.texts.empty() ? "" : messages_.texts.back());
    EXPECT_EQ(count("DS_CHIQUE_TITLE_TBL",
                    "DS_CHIQUE_TITLE='002' AND ID_LEVEL='1' AND GRP_COUNT=5 AND GRP_BP=1000 AND "
                    "GRP_BP_ALONE=3000 AND YEAR_TIMES=6 AND CHIQUE_AMOUNT=750.5 AND "
                    "GRP_DS_CHIQUE_TITLE='001'"),
              1);

    // Without a group title the field stays empty, not "000".
    plat::Owned<TDS_Master_Form> alone = open("B_DS_CHIQUE_TITLE");
    ASSERT_EQ(enter_key(*alone, "3"), Logic_True);
    alone->Ctrl("GRP_BP")->set_AsInt(10);
    ASSERT_EQ(alone->do_Save_Form_Data(), 0)
        << (messages_.texts.empty() ? "" : messages_.texts.back());
    EXPECT_EQ(count("DS_CHIQUE_TITLE_TBL",
                    "DS_CHIQUE_TITLE='003' AND (GRP_DS_CHIQUE_TITLE IS NULL OR "
                    "GRP_DS_CHIQUE_TITLE='')"),
              1);
}

// ---- Shifts

// A new shift is saved closed with its initial date and its users (an unknown user refused);
// once opened, its initial date can no longer be entered.
TEST_P(DS_Master_Forms, ShiftDefinitionKeepsItsUsersAndTheInitialDateUntilOpened) {
    ASSERT_EQ(System_Dict_Start(), 0);  // the system's entries, "S_USER" among them
    struct Shift_Dicts_End {
        ~Shift_Dicts_End() { System_Dict_End(); }
    } dicts_end;
    plat::Owned<TDS_Master_Form> form = open("B_DS_SHIFT");
    TDS_Master_Form& f = *form;
    ASSERT_EQ(enter_key(f, "3"), Logic_True);
    EXPECT_EQ(f.Key()->AsText(), "000003");
    EXPECT_EQ(may_enter(f, "INIT_DATE"), Logic_True);
    f.Ctrl("INIT_DATE")->set_AsDate("2024-01-10");
    O_Grid* users = f.Detail();
    O_Column* user = users->get_column_by_id("USER_NO");
    users->Set_astext("USER_NO", 1, "ADMIN");
    ASSERT_EQ(user->Validate_Cell(1), Logic_True);
    EXPECT_FALSE(users->get_column_by_id("USER_NAME")->Saved());
    ASSERT_EQ(f.do_Save_Form_Data(), 0);
    EXPECT_EQ(
        count("DS_SHIFT_TBL", "SHIFT_ID='000003' AND SHIFT_STATUS='0' AND INIT_DATE IS NOT NULL"),
        1);
    EXPECT_EQ(count("DS_SHIFT_USERS_TBL", "SHIFT_ID='000003' AND USER_NO='ADMIN'"), 1);

    outside_.execute("UPDATE " + phys("DS_SHIFT_TBL") +
                     " SET SHIFT_STATUS='1', LAST_OPEN_DATE=INIT_DATE");
    plat::Owned<TDS_Master_Form> again = open("B_DS_SHIFT");
    ASSERT_EQ(enter_key(*again, "000003"), Logic_True);
    EXPECT_EQ(again->Detail()->get_column_by_id("USER_NAME")->Get_AsText(1), "Admin")
        << "a reopened shift shows its users' names";
    EXPECT_EQ(again->Ctrl("SHIFT_STATUS")->AsText(), "1");
    EXPECT_EQ(may_enter(*again, "INIT_DATE"), Logic_False);
    EXPECT_EQ(again->Ctrl("LAST_OPEN_DATE")->Is_Editable(), Logic_False);
}

// The zone form sets the zone of an existing place only, and is cleared for the next one.
TEST_P(DS_Master_Forms, ShipmentPlaceZoneIsSavedForAnExistingPlace) {
    insert_row("DS_SHIPMENT_PLACE_TBL",
               {{"DS_SHIPMENT_PLACE", "01"}, {"LNAME", "Cairo"}, {"DS_SHIPMENT_ZONE", "Z1"}});
    for (const char* zone : {"Z1", "Z2"})
        insert_row("DS_SHIPMENT_ZONE_TBL", {{"DS_SHIPMENT_ZONE", zone}, {"DETAILED", "1"}});
    plat::Owned<TP_DS_SHIPMENT_PLACE_ZONE> form{plat::Make<TP_DS_SHIPMENT_PLACE_ZONE>(nullptr)};
    form->set_session_id(sid_);
    TP_DS_SHIPMENT_PLACE_ZONE& f = *form;
    f.DS_SHIPMENT_PLACE->set_AsText("09");
    EXPECT_EQ(f.DS_SHIPMENT_PLACE->DoValidate(), Logic_False);
    EXPECT_TRUE(messages_.last_holds("Code Does Not Exist In Master File"));
    messages_.texts.clear();
    f.DS_SHIPMENT_PLACE->set_AsText("09001");
    EXPECT_EQ(f.DS_SHIPMENT_PLACE->DoValidate(), Logic_False);
    EXPECT_TRUE(messages_.last_holds("Summary Code Is Not Exist"));
    f.DS_SHIPMENT_PLACE->set_AsText("01");
    ASSERT_EQ(f.DS_SHIPMENT_PLACE->DoValidate(), Logic_True);
    EXPECT_EQ(f.PLACE_NAME->LText(), "Cairo");
    EXPECT_EQ(f.DS_SHIPMENT_ZONE->AsText(), "Z1");
    messages_.texts.clear();
    f.DS_SHIPMENT_ZONE->set_AsText("Z9");
    EXPECT_EQ(f.DS_SHIPMENT_ZONE->DoValidate(), Logic_False);
    EXPECT_FALSE(messages_.texts.empty()) << "a refused zone shows why";
    f.DS_SHIPMENT_ZONE->set_AsText("Z2");
    ASSERT_EQ(f.DS_SHIPMENT_ZONE->DoValidate(), Logic_True);
    f.Do_Process(nullptr);
    EXPECT_EQ(count("DS_SHIPMENT_PLACE_TBL",
                    "DS_SHIPMENT_PLACE='01' AND DS_SHIPMENT_ZONE='Z2' "
                    "AND LNAME='Cairo'"),
              1);
    EXPECT_EQ(count("DS_SHIPMENT_PLACE_TBL"), 1);
    EXPECT_EQ(f.DS_SHIPMENT_PLACE->AsText(), "");
}

INSTANTIATE_TEST_SUITE_P(Backends, DS_Master_Forms, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
