// Test support for the data-entry grid: a form whose cell check the test sets, a grid whose
// database save the test fakes, a column that can be bound to a dictionary, a presenter that
// records the message boxes, a grid of the database grid's type, and a fixture that puts a grid
// with columns on such a form.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "data/message_boxes.h"
#include "dictionary/dictionary_entries.h"
#include "tests/ui/controls/control_test_support.h"
#include "ui/forms/dictionary_form.h"
#include "ui/grids/data_entry_grid.h"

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

// A grid whose database save answers what the test says and may record a session error.
class Fake_Save_Grid : public O_Custom_Grid {
protected:
    using O_Custom_Grid::O_Custom_Grid;

public:
    int Save_Normal() override {
        ++saves;
        if (session_error != 0) Set_Session_Error_No(session_id(), session_error);
        return answer;
    }
    int saves = 0;
    int answer = 0;
    int session_error = 0;
};

// A grid of the database grid's type: only such a grid lays editors over its cells.
class Editing_Grid : public O_Custom_Grid {
protected:
    using O_Custom_Grid::O_Custom_Grid;

public:
    void Init_Control_Type() override { F_Control_Type = IS_GRID; }
};

// A column that can be bound to a dictionary directly.
class Test_Column : public O_Column {
protected:
    using O_Column::O_Column;

public:
    void bind(O_Dict* dict) { F_Dict = dict; }
    void set_kind(T_Control_Type type) { F_Control_Type = type; }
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

struct Recording_Presenter : Message_Presenter {
    T_Logic Present(T_Language, const std::string& text, const std::string&, int) override {
        shown.push_back(text);
        return Logic_True;
    }
    std::vector<std::string> shown;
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

}  // namespace qzv::test
