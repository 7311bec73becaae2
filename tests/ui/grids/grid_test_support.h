// Test support for the data-entry grid: a form whose cell check the test sets, a grid whose
// database steps the test fakes, a grid whose single steps move, a grid of the database grid's
// type, a database grid whose cursor can be placed, a column that can be bound to a dictionary
// or play a combo column, a presenter that records and answers the message boxes, a fixture that
// puts a grid with columns on such a form, and the colour the grid shows at a point.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "data/message_boxes.h"
#include "dictionary/dictionary_entries.h"
#include "platform/gui/canvas.h"
#include "tests/ui/controls/control_test_support.h"
#include "ui/forms/dictionary_form.h"
#include "ui/grids/data_entry_grid.h"
#include "ui/grids/db_grid.h"

namespace qzv::test {

// A form whose foreign-key check of a cell answers what the test says, and records the calls.
class Cell_Check_Form : public O_Form {
protected:
    using O_Form::O_Form;

public:
    int Valid_Cell_Id(O_CustomControl* Col, int Row, O_Flds*, T_Logic) override {
        checked.push_back(Col->ID() + ":" + std::to_string(Row));
        return answer;
    }
    int answer = 0;
    std::vector<std::string> checked;
};

// A grid whose database steps (save, delete, retrieve) answer what the test says and may record
// a session error; it counts the steps run.
class Fake_Db_Steps_Grid : public O_Custom_Grid {
protected:
    using O_Custom_Grid::O_Custom_Grid;

public:
    int Save_Normal() override { return step(saves); }
    int Delete_Normal() override { return step(deletes); }
    int Retrieve_Normal(O_Flds&) override { return step(retrieves); }
    int saves = 0, deletes = 0, retrieves = 0;
    int answer = 0;
    int session_error = 0;

private:
    int step(int& count) {
        ++count;
        if (session_error != 0) Set_Session_Error_No(session_id(), session_error);
        return answer;
    }
};

// A grid of the database grid's type: only such a grid lays editors over its cells.
class Editing_Grid : public O_Custom_Grid {
protected:
    using O_Custom_Grid::O_Custom_Grid;

public:
    void Init_Control_Type() override { F_Control_Type = IS_GRID; }
};

// A column that can be bound to a dictionary directly, and can play a combo column: a list
// of values and a list that drops down.
class Test_Column : public O_Column {
protected:
    using O_Column::O_Column;

public:
    void bind(O_Dict* dict) { F_Dict = dict; }
    void set_kind(T_Control_Type type) { F_Control_Type = type; }
    bool Edit_List_Dropped() const override { return dropped; }
    bool Text_Is_Value(std::string_view text, T_Language) const override {
        return values.empty() || std::find(values.begin(), values.end(), text) != values.end();
    }
    bool dropped = false;
    std::vector<std::string> values;
};

// A test column of the given data type owned by `owner`, placed on the grid under the id.
inline Test_Column* Add_Test_Column(O_Custom_Grid* grid, plat::Component* owner,
                                    const std::string& id, T_Data_Type type = IS_TEXT,
                                    bool counter = false) {
    auto* col = plat::Make<Test_Column>(owner);
    col->set_Name(id);
    col->set_Data_Type(type);
    if (counter) col->set_Counter(Logic_True);
    col->set_Parent(grid);
    col->set_ID(id);
    return col;
}

// A grid whose single steps move the cursor plainly: down and up one row, on and back one
// column (to the next or previous row at the ends), page down to the last row, page up to the
// first. The grid's own steps move nothing; these let the key actions be watched.
class Stepping_Grid : public O_Custom_Grid {
protected:
    using O_Custom_Grid::O_Custom_Grid;

public:
    T_Logic Move_Down() override { return step_row(Current_Row() + 1); }
    T_Logic Move_Up() override { return step_row(Current_Row() - 1); }
    T_Logic Move_PgDn() override { return step_row(Row_Count()); }
    T_Logic Move_PgUp() override { return step_row(1); }
    T_Logic Move_Next() override {
        if (FCurrent_Col + 1 < columncount())
            Change_Current_Col(FCurrent_Col + 1);
        else if (Current_Row() < Row_Count()) {
            Change_Current_Col(0);
            Change_Current_Row(Current_Row() + 1);
        }
        return Logic_True;
    }
    T_Logic Move_Prev() override {
        if (FCurrent_Col > 0)
            Change_Current_Col(FCurrent_Col - 1);
        else if (Current_Row() > 1) {
            Change_Current_Col(columncount() - 1);
            Change_Current_Row(Current_Row() - 1);
        }
        return Logic_True;
    }
    void set_kind(T_Control_Type type) { F_Control_Type = type; }
    // Puts the cursor on a cell without events or checks.
    void place(int col, int row) {
        Change_Current_Col(col);
        Change_Current_Row(row);
    }

private:
    T_Logic step_row(int row) {
        if (Valid_row_Location(row) == Logic_False) return Logic_False;
        Change_Current_Row(row);
        return Logic_True;
    }
};

// A database grid whose cursor the test may put on a cell without events or checks.
class Placing_Db_Grid : public O_Grid {
protected:
    using O_Grid::O_Grid;

public:
    void place(int col, int row) {
        Change_Current_Col(col);
        Change_Current_Row(row);
    }
};

// Records the boxes shown and answers them as the test says.
struct Recording_Presenter : Message_Presenter {
    T_Logic Present(T_Language, const std::string& text, const std::string&, int) override {
        shown.push_back(text);
        return answer;
    }
    std::vector<std::string> shown;
    T_Logic answer = Logic_True;
};

// A grid on a form, in a session of its own, with message boxes recorded.
template <class Grid_Kind = O_Custom_Grid>
struct Grid_Fixture : Control_Fixture<Cell_Check_Form> {
    // One session serves every id in single-session mode: the default one.
    Basic_Session_Hold session{Default_Session_Id()};
    Recording_Presenter presenter;
    Grid_Kind* grid = nullptr;

    void SetUp() override {
        Main_Data().env_type = etdesktop;
        Set_Beep_Handler([] {});
        Set_Message_Presenter(&presenter);
        grid = add<Grid_Kind>(10, 10, 300, 200);
        grid->set_session_id_external("GRIDTEST");
    }
    void TearDown() override {
        Set_Message_Presenter(nullptr);
        Set_Beep_Handler(nullptr);
    }

    // A column on the grid; a counter column when asked.
    Test_Column* column(const std::string& id, T_Data_Type type = IS_TEXT, bool counter = false) {
        return Add_Test_Column(grid, form.get(), id, type, counter);
    }
    // A column of the width on a header line, placed in the order given.
    Test_Column* sized(const std::string& id, int width, int line = 1, bool counter = false) {
        Test_Column* col = column(id, IS_TEXT, counter);
        col->set_Col_Width(width);
        col->set_Line_No(line);
        if (!counter) col->set_Order(grid->columncount());
        return col;
    }
    // The grid laid out anew in a client area of the width.
    void lay_out(int client_width) {
        grid->set_Actual_Width(client_width);
        grid->Adjust_Grid();
        grid->set_Actual_Width(client_width);
        grid->Adjust_Grid();
    }
    // The texts of a column, row by row.
    std::vector<std::string> texts(O_Column* col) {
        std::vector<std::string> result;
        for (int r = 1; r <= col->Cells_Count(); ++r) result.push_back(col->Get_AsText(r));
        return result;
    }
    // The grid made to hold the given number of rows.
    void rows(int n) {
        while (grid->columncount() > 0 && grid->Row_Count() < n) grid->Add_Empty_Row();
    }
};

// The colour at a point of the grid's client area, as the window shows it.
inline plat::Color Grid_Pixel(O_Custom_Grid& grid, int x, int y) {
    plat::Bitmap shot;
    grid.Paint_To_Bitmap(shot);
    const plat::Point origin = grid.Client_Origin();
    return plat::Color_To_Rgb(shot.Canvas_().Pixel(origin.X + x, origin.Y + y));
}
// The colour inside a rectangle away from any text: next to its bottom-right corner.
inline plat::Color Grid_Pixel(O_Custom_Grid& grid, const plat::Rect& r) {
    return Grid_Pixel(grid, r.Right - 2, r.Bottom - 2);
}

}  // namespace qzv::test
