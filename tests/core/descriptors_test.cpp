// Tests of company info, grid cells, folder files and bilingual list-item lines.
#include "core/descriptors.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "tests/temp_folders.h"

namespace qzv {
namespace {

// Exercises the descriptor objects and two text helpers: where a company id comes from, how grid
// cells share buffers and a data type, how cell info is copied, how two-language list lines are
// sorted out and how a folder is listed. The company test sets the shared default session id and
// clears it at the end, as later tests would otherwise see it.
TEST(CompInfo, CompanyIdFromEventStoredIdOrSession) {
    Default_Session_Id() = "DESC1";
    Open_Basic_Session("DESC1");
    Set_Session_Comp_Id("DESC1", "007");
    O_Comp_Info info;
    EXPECT_EQ(info.Comp_Id(), "007");
    // Reports on the object's own id: still empty although Comp_Id just answered "007" from the
    // session.
    EXPECT_EQ(info.Empty_Comp_Id(), '1');
    info.set_Comp_Id("002");
    EXPECT_EQ(info.Comp_Id(), "002");
    info.set_Get_Comp_Event([](T_Ptr_Text) {});  // leaves the text: the stored id
    EXPECT_EQ(info.Comp_Id(), "002");
    info.set_Get_Comp_Event([](T_Ptr_Text text) { *text = "009"; });
    EXPECT_EQ(info.Comp_Id(), "009");
    info.set_Module_Id("GL");
    O_Comp_Info copy;
    copy.Assign(info);
    EXPECT_EQ(copy.Module_Id(), "GL");
    EXPECT_EQ(copy.Comp_Id(), "009");
    Close_Basic_Session("DESC1");
    Default_Session_Id().clear();
}

TEST(Cells, SingleValueCellSharesTheLatinBuffer) {
    O_Cell_Data cell(IS_TEXT, '1');
    cell.Buffer_Latin().set_Text("x");
    // Compares addresses: with '1' both names reach one buffer, so a write through either shows in
    // both.
    EXPECT_EQ(&cell.Buffer_Arab(), &cell.Buffer_Latin());
    EXPECT_EQ(cell.Buffer_Arab().Text(), "x");
    O_Cell_Data two(IS_TEXT, '0');
    EXPECT_NE(&two.Buffer_Arab(), &two.Buffer_Latin());
    cell.clear();
    EXPECT_EQ(cell.Buffer_Latin().Text(), "");
}

TEST(Cells, DataTypeReachesEveryCellAndNewCells) {
    O_Cells_Data cells;
    cells.Add(std::make_unique<O_Cell_Data>(IS_TEXT, '0'));
    cells.Add(std::make_unique<O_Cell_Data>(IS_TEXT, '1'));
    cells.Get_Cell_Data(0)->Buffer_Arab().set_Text("abc");
    // Converts what the cells hold as well as their type: neither "abc" nor an empty buffer is a
    // number, so both read "0".
    cells.SetData_Type(IS_NUMBER);
    for (int i = 0; i < cells.count(); ++i) {
        EXPECT_EQ(cells.Get_Cell_Data(i)->Buffer_Latin().Data_Type(), IS_NUMBER);
        EXPECT_EQ(cells.Get_Cell_Data(i)->Old_Value_Arab().Data_Type(), IS_NUMBER);
        EXPECT_EQ(cells.Get_Cell_Data(i)->Buffer_Arab().Text(), "0");
    }
    cells.Add(std::make_unique<O_Cell_Data>(IS_TEXT, '0'));
    // The list's type wins over the IS_TEXT the new cell was made with.
    EXPECT_EQ(cells.Get_Cell_Data(2)->Buffer_Latin().Data_Type(), IS_NUMBER);
    // An index past the end gives null, which callers must check for.
    EXPECT_EQ(cells.Get_Cell_Data(3), nullptr);

    O_Cells_Data copy;
    cells.Get_Cell_Data(1)->FHint_Latin = "hint";
    copy.Assign(cells);
    ASSERT_EQ(copy.count(), 3);
    EXPECT_EQ(copy.Get_Cell_Data(1)->FHint_Latin, "hint");
    EXPECT_EQ(copy.Get_Cell_Data(1)->Single_Value(), '1');
    auto taken = copy.Delete(0);
    EXPECT_EQ(copy.count(), 2);
    EXPECT_NE(taken, nullptr);
}

TEST(Cells, CellInfoAssignCopiesOrFreesTheFormat) {
    O_Cell_Info with;
    with.Cell_Format().set_Length(7);
    with.FActive = '0';
    O_Cell_Info target;
    target.Assign(with);
    EXPECT_EQ(target.FActive, '0');
    ASSERT_TRUE(target.Has_Cell_Format());
    EXPECT_EQ(target.Cell_Format().Length(), 7);
    O_Cell_Info without;
    // Assigning from an info without a format removes the target's earlier one, so no stale length
    // of 7 remains.
    target.Assign(without);
    EXPECT_FALSE(target.Has_Cell_Format());
    target.set_buffer_asnum(2.5L);
    EXPECT_EQ(target.f_text_buffer, "2.5");
    EXPECT_EQ(target.buffer_asnum(), 2.5L);
}

TEST(Helpers, SplitLangListLines) {
    Text_Lines ac, lc, av, lv;
    // Code 0 feeds ac and av, code 1 feeds lc and lv, and code 2 and empty lines are skipped.
    // "1;No" has no third part, so lc grows to two while lv stays at one: the lists cannot be
    // paired by index.
    Split_Lang_List_Lines(Text_Lines{"0;Yes;Y", "1;Yes;Y", "2;x;y", "", "1;No"}, ac, lc, av, lv);
    EXPECT_EQ(ac.count(), 1);
    EXPECT_EQ(av.count(), 1);
    EXPECT_EQ(lc.count(), 2);
    EXPECT_EQ(lv.count(), 1);
    EXPECT_EQ(lc[1], "No");
}

TEST(Helpers, FolderFiles) {
    namespace fs = std::filesystem;
    fs::path dir = test::temp_folder() / "descriptors";
    fs::remove_all(dir);
    // A folder whose name fits the mask, to show that only files are listed.
    fs::create_directories(dir / "sub.txt");
    std::ofstream(dir / "a.txt") << "a";
    std::ofstream(dir / "b.dat") << "b";
    Text_Lines files = Get_Folder_Files(dir.string() + "/", "*.txt");
    ASSERT_EQ(files.count(), 1);
    EXPECT_EQ(files[0], (dir / "a.txt").string());
    // A missing folder gives an empty list instead of an exception.
    EXPECT_EQ(Get_Folder_Files(dir.string() + "/missing/", "*.*").count(), 0);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace qzv
