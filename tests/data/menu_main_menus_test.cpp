// Tests of the main menus of window-independent menu entries and of their registry.
#include "data/menu_main_menus.h"

#include <gtest/gtest.h>

namespace qzv {
namespace {

// The menu ids of the entries in order, joined with ",".
std::string Son_Ids(const o_obj_Menu_Item& father) {
    std::string ids;
    // Walks the direct sons only; entries further down are not listed.
    for (int i = 0; i < father.Count(); ++i) ids += (i ? "," : "") + father.Get_Item(i)->menu_Id();
    return ids;
}

o_obj_Menu_Item* Add_Son(o_obj_main_Menu& menu, std::string_view id, std::string_view father,
                         int order) {
    // The menu creates the entry and owns it, so callers must not free the returned pointer. Id,
    // father and order are set before Add_Menu because they decide where the entry goes; an empty
    // father puts it at the top level.
    o_obj_Menu_Item* item = menu.Create_Menu_Item();
    item->set_menu_Id(id);
    item->set_Father_Id(father);
    item->set_Order(order);
    menu.Add_Menu(item);
    return item;
}

TEST(Main_Menus, InsertReplaceAndOrder) {
    auto menu = Make<o_obj_main_Menu>();
    // The father is found regardless of case, as "files" for A shows. A (2) and B (5) are placed
    // first; C (3) goes in before B, the first entry with an order above 3; D has order 0 and goes
    // to the end.
    o_obj_Menu_Item* files = Add_Son(*menu, "FILES", "", 0);
    Add_Son(*menu, "A", "files", 2);
    Add_Son(*menu, "B", "FILES", 5);
    Add_Son(*menu, "C", "FILES", 3);  // before the first greater order
    Add_Son(*menu, "D", "FILES", 0);  // order 0: appended despite greater orders
    EXPECT_EQ(Son_Ids(*files), "A,C,B,D");
    EXPECT_EQ(files->Get_Item(1)->Father_Id(), "FILES");

    // An entry of an id already there replaces it (ignoring case); the old one is freed.
    o_obj_Menu_Item* again = menu->Create_Menu_Item();
    // The new entry has the default order 0, so it is appended instead of taking the place of the
    // old "C": "A,C,B,D" becomes "A,B,D,c". The id set directly keeps its lower case, unlike one
    // read from a row.
    again->set_menu_Id("c");
    files->Insert_Menu(again);
    EXPECT_EQ(Son_Ids(*files), "A,B,D,c");
    EXPECT_EQ(menu->Get_Menu_Item("C"), again);

    // A father that is not there: '0', and the entry stays outside the tree (freed with the menu).
    o_obj_Menu_Item* lost = menu->Create_Menu_Item();
    lost->set_menu_Id("LOST");
    lost->set_Father_Id("NOWHERE");
    EXPECT_EQ(menu->Add_Menu(lost), Logic_False);
    EXPECT_EQ(menu->Get_Menu_Item("LOST"), nullptr);

    // Top entries: ordered insert; Add_Menu without father appends.
    Add_Son(*menu, "TOOLS", "", 9);
    // TOOLS was appended with order 9, so HELP with order 4 goes in before it, between FILES (0)
    // and TOOLS.
    o_obj_Menu_Item* help = menu->Create_Menu_Item();
    help->set_menu_Id("HELP");
    help->set_Order(4);
    menu->Insert_Menu(help);
    ASSERT_EQ(menu->Count(), 3);
    EXPECT_EQ(menu->Get_Item(0)->menu_Id(), "FILES");
    EXPECT_EQ(menu->Get_Item(1)->menu_Id(), "HELP");
}

TEST(Main_Menus, DeleteAndLookups) {
    auto menu = Make<o_obj_main_Menu>();
    // The tree is a single chain, TOP, MID, DEEP, so that lookups and deletion can be tried at
    // three depths.
    Add_Son(*menu, "TOP", "", 0);
    o_obj_Menu_Item* mid = Add_Son(*menu, "MID", "TOP", 0);
    o_obj_Menu_Item* deep = Add_Son(*menu, "DEEP", "MID", 0);
    Object marker;
    deep->set_data(&marker);
    EXPECT_EQ(menu->Get_Menu_Item("deep"), deep);
    // Lookup by data compares the attached pointer. An entry is also found by its own address, as
    // `mid` shows, which has no data attached. The searches descend through the whole chain,
    // including those started from an entry.
    EXPECT_EQ(menu->get_menu_item_by_data(&marker), deep);
    EXPECT_EQ(menu->get_menu_item_by_data(mid), mid);
    EXPECT_EQ(menu->Get_Item(0)->Get_Menu_Son_by_data(&marker), deep);
    EXPECT_EQ(mid->Get_Menu_Son("DEEP"), deep);

    // Two levels below the top are not reached.
    EXPECT_EQ(menu->Delete_Menu("DEEP"), Logic_False);
    EXPECT_NE(menu->Get_Menu_Item("DEEP"), nullptr);
    // MID is a direct son of a top entry and so within reach of Delete_Menu. From here on `mid`
    // and `deep` point to freed entries, which is why the checks below go by id.
    EXPECT_EQ(menu->Delete_Menu("mid"), Logic_True);  // frees MID and DEEP
    EXPECT_EQ(menu->Get_Menu_Item("DEEP"), nullptr);
    EXPECT_EQ(menu->Get_Item(0)->Count(), 0);
    EXPECT_EQ(menu->Delete_Menu("TOP"), Logic_True);
    EXPECT_EQ(menu->Count(), 0);
}

TEST(Main_Menus, RowsAssignAndDictionaryIds) {
    O_Flds_list rows;
    // Menu id, father id and dictionary id of each row. "gl" must find its father "GL" regardless
    // of case, and ORPHAN names a father that does not exist.
    const char* const ids[][3] = {
        {"GL", "", "d1"}, {"JVR", "GL", "JVR_A"}, {"ORPHAN", "NONE", ""}, {"JV2", "gl", "d1"}};
    for (const auto& id : ids) {
        auto row = std::make_unique<O_Flds>();
        row->Add_Text_Fld("MENU_ID", id[0]);
        row->Add_Text_Fld("FATHER_ID", id[1]);
        row->Add_Text_Fld("DICT_ID", id[2]);
        row->Add_Logic_Fld("VISIBLE", Logic_True);
        row->Add_Logic_Fld("ACTIVATE", Logic_True);
        rows.Add_Owned(std::move(row));
    }
    auto menu = Make<o_obj_main_Menu>();
    // The module id is set before loading because the entries take it over, as JVR shows below.
    menu->F_Module_Id = "GL";
    // The answer is 0 although ORPHAN could not be placed; a row without its father is left out of
    // the tree and does not stop the load.
    EXPECT_EQ(menu->Flds_list2main_menu(rows), 0);
    ASSERT_EQ(menu->Count(), 1);
    EXPECT_EQ(Son_Ids(*menu->Get_Item(0)), "JVR,JV2");
    EXPECT_EQ(menu->Get_Menu_Item("ORPHAN"), nullptr);
    EXPECT_EQ(menu->Get_Menu_Item("JVR")->Module_Id(), "GL");
    // The ids come back in upper case and once each: "d1" stands in both GL and JV2 but is listed
    // a single time.
    const Text_Lines dict_ids = menu->get_menus_dict_list();
    ASSERT_EQ(dict_ids.count(), 2);
    EXPECT_EQ(dict_ids[0], "D1");
    EXPECT_EQ(dict_ids[1], "JVR_A");

    auto copy = Make<o_obj_main_Menu>();
    int clicks = 0;
    // The handler is set before the copy is made, so clicking the copied entry proves that
    // handlers are carried over.
    menu->assign_menu_click_event("JV2", [&](o_obj_Menu_Item*) { ++clicks; });
    // The copy is deep: its entries are other objects that refer to the new menu, and they survive
    // clearing the source.
    copy->assign_from(*menu);
    EXPECT_EQ(copy->F_Module_Id, "GL");
    o_obj_Menu_Item* copied = copy->Get_Menu_Item("JV2");
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, menu->Get_Menu_Item("JV2"));
    EXPECT_EQ(copied->main_menu(), copy.get());
    copied->click_menu();
    EXPECT_EQ(clicks, 1);
    menu->clear_menu();
    EXPECT_EQ(menu->Count(), 0);
    EXPECT_NE(copy->Get_Menu_Item("JVR"), nullptr);
}

TEST(Main_Menus, Registry) {
    o_obj_main_menu_list& registry = Main_Menu_Registry();
    // The registry is shared by the whole process, so counts are compared with what was there
    // before. Constructing a menu enters it and destroying it takes it out.
    const int before = registry.count();
    auto gl = Make<o_obj_main_Menu>();
    gl->F_Module_Id = "GL";
    gl->F_main_menu_Id = "1";
    gl->f_session_id = "S1";
    Add_Son(*gl, "JVR", "", 0);
    auto web = Make<o_obj_main_Menu>();
    web->F_Module_Id = "GL";
    web->F_main_menu_Id = "1";
    web->F_sub_menu_Id = "GL_WEB";
    EXPECT_EQ(registry.count(), before + 2);

    EXPECT_EQ(registry.Get_by_session("S1"), gl.get());
    // An empty session id matches nothing, although `web` was never given a session id.
    EXPECT_EQ(registry.Get_by_session(""), nullptr);
    EXPECT_EQ(registry.Get("1", "GL_WEB"), web.get());
    EXPECT_EQ(registry.Get("1", "gl_web"), nullptr);  // exact comparison
    EXPECT_EQ(registry.Get_Module_Menu("gl"), nullptr);
    // A blank main menu id compares the module only; "1" compares both ids.
    EXPECT_EQ(registry.Get_Module_Comp_Menu("GL", "001", "GL_WEB", ""), gl.get());
    EXPECT_EQ(registry.Get_Module_Comp_Menu("XX", "001", "GL_WEB", "1"), web.get());
    // The entry id is matched regardless of case, while the module has to be that of a registered
    // menu.
    EXPECT_EQ(registry.Get_Menu_Item("GL", "001", "jvr"), gl->Get_Item(0));
    EXPECT_EQ(registry.Get_Menu_Item("AR", "001", "JVR"), nullptr);

    registry.Delete_menu_by_id("1", "GL_WEB");  // taken out, not freed
    EXPECT_EQ(registry.Get("1", "GL_WEB"), nullptr);
    // The menu is still owned by the test after being taken out. Destroying it then must not lower
    // the count a second time, which the last check confirms.
    web.reset();
    gl.reset();
    EXPECT_EQ(registry.count(), before);
}

}  // namespace
}  // namespace qzv
