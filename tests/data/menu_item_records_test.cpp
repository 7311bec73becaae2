// Tests of window-independent menu entries: their rows of S_Menu_Tbl and their tree operations.
#include "data/menu_item_records.h"

#include <gtest/gtest.h>

#include "data/menu_main_menus.h"
#include "dictionary/dictionary_entries.h"

namespace qzv {
namespace {

// An S_Menu_Tbl row as the menu readers hand it over.
std::unique_ptr<O_Flds> Menu_Row(std::string_view id, std::string_view access, T_Logic active,
                                 T_Logic visible) {
    auto row = std::make_unique<O_Flds>();
    row->Add_Text_Fld("MENU_ID", id);
    row->Add_Text_Fld("FATHER_ID", "M1");
    row->Add_Text_Fld("ACAPTION", "فواتير");
    row->Add_Text_Fld("LCAPTION", "Invoices");
    row->Add_Text_Fld("FORM_ID", "F_INV");
    row->Add_Text_Fld("ACCESSTYPE", access);
    row->Add_Logic_Fld("ACTIVATE", active);
    row->Add_Logic_Fld("VISIBLE", visible);
    // The fraction tells cutting off from rounding: the entry must end up with order 7, not 8.
    row->Add_Num_Fld("MENU_ORDER", 7.8L);
    return row;
}

TEST(Menu_Item_Records, NewEntryAndRecordImage) {
    // A new entry is visible and enabled but grants no access until a row or a caller sets it.
    auto item = Make<o_obj_Menu_Item>(nullptr);
    EXPECT_EQ(item->Order(), 0);
    EXPECT_EQ(item->Hidden(), Logic_False);
    EXPECT_EQ(item->enabled(), Logic_True);
    EXPECT_EQ(item->language(), LATIN);
    EXPECT_EQ(item->perm().Access_Type(), NO_ACCESS);

    item->set_menu_Id("M10");
    item->set_Father_Id("M1");
    item->set_acaption("فواتير");
    item->set_Order(7);
    item->set_Hidden(Logic_True);
    O_Flds flds;
    // Writing to an empty field set adds the twelve fields below in this fixed order, including
    // those the entry has no value for, such as FORM_PARAM.
    EXPECT_EQ(item->Menu2Flds(flds), 0);
    EXPECT_EQ(
        Flds_Names_Comma_Text(&flds),
        "MENU_ID,FATHER_ID,ACAPTION,LCAPTION,FORM_ID,FORM_PARAM,DICT_ID,CAPTION_ID,ACCESSTYPE,"
        "ACTIVATE,VISIBLE,MENU_ORDER");
    EXPECT_EQ(flds.get_text("ACAPTION"), "فواتير");
    EXPECT_EQ(flds.Fld_By_Name("VISIBLE")->Data_Type(), IS_LOGIC);
    // ACTIVATE follows the enabled flag, not the hidden one.
    EXPECT_EQ(flds.get_logic("ACTIVATE"), Logic_True);
    // VISIBLE is the reverse of the hidden flag: the entry was hidden above, so '0' is written.
    EXPECT_EQ(flds.get_logic("VISIBLE"), Logic_False);
    EXPECT_EQ(flds.get_num("MENU_ORDER"), 7);
}

TEST(Menu_Item_Records, RowRoundTripWithAccessKeywords) {
    struct Case {
        const char* keyword;
        T_Access_Type type;
        T_Logic active, visible;
    };
    // Keywords match regardless of case and of blanks around them, as "readwrite " and " Security"
    // show. An empty or unknown keyword, such as "WRITE", means PROCESS_ACCESS and not NO_ACCESS.
    // The two flags vary between the cases so that swapping ACTIVATE and VISIBLE would be noticed.
    const Case cases[] = {
        {"NOACCESS", NO_ACCESS, Logic_True, Logic_True},
        {"readwrite ", READ_WRITE_ACCESS, Logic_False, Logic_True},
        {"QUERYREPORT", REPORT_ACCESS, Logic_True, Logic_False},
        {"PROCESS", PROCESS_ACCESS, Logic_False, Logic_False},
        {" Security", SECURITY_ACCESS, Logic_True, Logic_True},
        {"ALLACCESS", ALL_ACCESS, Logic_True, Logic_True},
        {"", PROCESS_ACCESS, Logic_True, Logic_True},
        {"WRITE", PROCESS_ACCESS, Logic_True, Logic_True},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyword);
        auto item = Make<o_obj_Menu_Item>(nullptr);
        // The id is given with blanks and in lower case; reading a row trims it and turns it to
        // upper case, so " m10 " becomes "M10".
        item->Fill_From_menu_Flds(*Menu_Row(" m10 ", c.keyword, c.active, c.visible));
        EXPECT_EQ(item->menu_Id(), "M10");
        EXPECT_EQ(item->Order(), 7);
        EXPECT_EQ(item->acaption(), "فواتير");
        EXPECT_EQ(item->lcaption(), "Invoices");
        EXPECT_EQ(item->enabled(), c.active);
        EXPECT_EQ(item->Hidden(), Not_Logic(c.visible));
        // The entry keeps the keyword as text and the type is worked out from it on demand. That
        // is why the row written back below can still hold the original spelling.
        EXPECT_EQ(Text_To_Access_Type(item->Access_Type()), c.type);

        O_Flds back;
        item->Menu2Flds(back);
        EXPECT_EQ(back.get_text("ACCESSTYPE"), c.keyword);  // the keyword as it was given
        EXPECT_EQ(back.get_logic("ACTIVATE"), c.active);
        EXPECT_EQ(back.get_logic("VISIBLE"), c.visible);
        EXPECT_EQ(back.get_text("FATHER_ID"), "M1");
        EXPECT_EQ(back.get_text("FORM_ID"), "F_INV");
    }
}

TEST(Menu_Item_Records, DictionaryFallbacks) {
    // The owner is declared before the entry, so it is destroyed after it and the dictionary
    // outlives the entry that refers to it.
    const plat::Owned<plat::Component> owner(plat::Make<plat::Component>(nullptr));
    auto* dict = plat::Make<O_Dict>(owner.get());
    dict->set_Id("DS_DISTR");
    dict->Add_Module_Form("DS", "B_DS_DISTR");
    dict->Obj_Name().Assign("موزع", "Distributor");
    dict->set_Ctrl_Mode(CONTROL_IS_HIDDEN);

    auto item = Make<o_obj_Menu_Item>(nullptr);
    item->set_Module_Id("DS");
    // The entry has no form id or caption of its own, so both are answered from the dictionary;
    // the form is the one registered for the entry's module, "DS".
    item->set_dict(dict);
    EXPECT_EQ(item->Form_id(), "B_DS_DISTR");
    EXPECT_EQ(item->lcaption(), "Distributor");
    O_Flds flds;
    item->Menu2Flds(flds);
    // The form id is written with the fallback applied, so the dictionary's form becomes part of
    // the row.
    EXPECT_EQ(flds.get_text("FORM_ID"), "B_DS_DISTR");
    EXPECT_EQ(flds.get_text("LCAPTION"), "");  // captions are written without the fallback

    item->Set_Dict_Prop();  // no dictionary id: nothing
    EXPECT_EQ(item->Hidden(), Logic_False);
    // Attaching the dictionary object was not enough for Set_Dict_Prop; with the id set too, the
    // dictionary's CONTROL_IS_HIDDEN mode hides the entry.
    item->set_Dict_Id("DS_DISTR");
    item->Set_Dict_Prop();
    EXPECT_EQ(item->Hidden(), Logic_True);
}

}  // namespace
}  // namespace qzv
