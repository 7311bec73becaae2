// The fixture of the search grid and search form tests: a search form with a code, a name and a
// group column over a small table of codes C001.. on SQLite and MariaDB.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/main_settings.h"
#include "core/system_params.h"
#include "data/table_registry.h"
#include "db/new_database.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/session_dictionaries.h"
#include "tests/db/db_fixture.h"
#include "ui/forms/search_forms.h"

namespace qzv::test {

inline O_Search_Column design(const char* name, const char* arab, const char* latin, int order) {
    O_Search_Column column;
    column.Name = name;
    column.Fld_Name_Arab = arab;
    column.Fld_Name_Latin = latin;
    column.Order = order;
    return column;
}

// A search form with a code, a name and a group column; the code is the key.
class Rows_Search_Form : public O_Query_Search_Form {
protected:
    using O_Query_Search_Form::O_Query_Search_Form;

public:
    void Create() override {
        O_Query_Search_Form::Create();
        set_Name("ROWS_SEARCH");
        Search_grid().Add_Column(design("CODE", "CODE", "CODE", 0));
        Search_grid().Add_Column(design("NAME", "ANAME", "LNAME", 1));
        Search_grid().Add_Column(design("GRP", "GRP", "GRP", 2));
        Search_grid().set_Row_Key_Col_Id("CODE");
    }
};

inline std::vector<std::string> lines_of(const Text_Lines& lines) {
    std::vector<std::string> out;
    for (const auto& line : lines) out.push_back(line.text);
    return out;
}

class Search_Grid_Db : public Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
        Clear_Dict_On_Disk_Ids();
        phys_ = make_outside_table(module_, "ST", "T_SEARCH_ROWS", "SR1",
                                   " (S_SERIAL INTEGER, CODE VARCHAR(20), ANAME VARCHAR(50), "
                                   "LNAME VARCHAR(50), GRP VARCHAR(5), USER_ID VARCHAR(20))");
        form_.reset(plat::Make<Rows_Search_Form>(nullptr));
        form_->set_release_On_Close(false);
        form_->set_session_id(sid_);
        form_->set_Language(LATIN);
        form_->set_Master_Table_Info(Table_Info_By_Name("T_SEARCH_ROWS"));
        // Five rows: the form is as high as they need, since a resize fits the rows again.
        grid().set_Height_In_Rows(5);
        const int row_lines = std::max(grid().Max_Lines(), 1);
        form_->set_ClientHeight(grid().Top() + grid().Total_Header_Height() + 40 +
                                5 * (grid().Row_Height() + 1) * row_lines);
    }
    void TearDown() override {
        form_.reset();
        if (outside_.connected()) outside_.execute("DROP TABLE IF EXISTS " + phys_);
        module_.reset();
        Main_Data().User_Dict_Security.clear();
        Get_Module_Dict_List().clear_data();
        Clear_Dict_On_Disk_Ids();
        Db_Test::TearDown();
    }
    // Rows C001..Cn; the names run backwards (C001 is "n") so that sorting by name reverses.
    void rows(int n, const std::string& secured_group_codes = "") {
        for (int i = 1; i <= n; ++i) {
            char code[16], name[16];
            std::snprintf(code, sizeof code, "C%03d", i);
            std::snprintf(name, sizeof name, "N%03d", n + 1 - i);
            const bool secured = secured_group_codes.find(code) != std::string::npos;
            outside_.execute("INSERT INTO " + phys_ + " VALUES (" + std::to_string(i) + ", '" +
                             code + "', '" + name + "', '" + name + "', '" + (secured ? "S" : "P") +
                             "', 'ADMIN')");
        }
    }
    O_Query_Search_Grid& grid() { return form_->Search_grid(); }
    // The group column's dictionary hides the records of group "S" from the user.
    void secure_group_s() {
        auto dict = New_Dict("GRP_D");
        dict->F_Module_Id = "ST";
        Get_Module_Dict_List().Add(dict.release());
        O_Dict* held = Get_Dict_By_Id(sid_, "GRP_D");
        ASSERT_NE(held, nullptr);
        held->F_User_Secured_Access_Type = 0;
        held->F_User_Secured_Codes.add("S");
        Main_Data().User_Dict_Security.add("GRP_D");
        col("GRP")->set_Dict_ID("GRP_D");
    }
    O_Column* col(const char* id) { return grid().Column_By_Id(id); }
    // The form opened (again): activation loads the grid.
    void load() { form_->force_Start_Form(); }
    // The codes of the filled rows, then "|" and the count of rows below them that hold text.
    std::string window() {
        std::string text;
        for (int r = 1; r <= grid().Last_Visible_Record(); ++r)
            text += col("CODE")->Get_AsText(r) + " ";
        int stale = 0;
        for (int r = grid().Last_Visible_Record() + 1; r <= grid().Row_Count(); ++r)
            if (!col("CODE")->Get_AsText(r).empty()) ++stale;
        return text + "|" + std::to_string(stale);
    }

    std::unique_ptr<O_Table_Module> module_;
    std::string phys_;
    plat::Owned<Rows_Search_Form> form_;
};

}  // namespace qzv::test
