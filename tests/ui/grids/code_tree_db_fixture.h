// The fixture of the code-tree suites on the database: a table of codes ten levels deep, one
// character a level ("1", "11", "111" ...), with the Arabic and Latin names "ar" and "en" + code,
// registered under a dictionary of ten one-character levels, and a code tree bound to it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/code_formats.h"
#include "data/physical_table_names.h"
#include "data/table_registry.h"
#include "db/new_database.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/session_dictionaries.h"
#include "tests/db/db_fixture.h"
#include "ui/grids/id_tree.h"

namespace qzv::test {

class Code_Tree_Db : public Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
        Clear_Dict_On_Disk_Ids();
        phys_ = make_outside_table(module_, "ST", "T_CODE_TREE", "CT1",
                                   " (ICODE VARCHAR(20), ID_LEVEL INTEGER, DETAILED CHAR(1), "
                                   "ANAME VARCHAR(50), LNAME VARCHAR(50))");
        // Ten levels one character wide: a code's father is the code less its last character.
        O_Dict* dict = registered("ACC_TREE", 10);
        (void)dict;
        for (const char* row : {"1;1;0", "2;1;0", "11;2;0", "12;2;1", "21;2;0", "31;2;0", "111;3;0",
                                "112;3;1", "1111;4;1", "111111111;9;0", "1111111111;10;1"})
            add_row(row);
    }
    void TearDown() override {
        tree_.reset();
        if (outside_.connected()) outside_.execute("DROP TABLE IF EXISTS " + phys_);
        module_.reset();
        Get_Module_Dict_List().clear_data();
        Clear_Dict_On_Disk_Ids();
        Db_Test::TearDown();
    }
    O_Dict* registered(const char* id, int levels) {
        auto dict = New_Dict(id);
        dict->F_Module_Id = "ST";
        dict->F_Dict_Visible = Logic_True;
        dict->set_master_Table_Info_Name("T_CODE_TREE");
        dict->Format().Levels().set_Count(levels);
        for (int level = 1; level <= levels; ++level) dict->Format().Levels().Put(level, 1);
        O_Dict* held = dict.get();
        Get_Module_Dict_List().Add(dict.release());
        return held;
    }
    // "code;level;detailed": the names follow from the code.
    void add_row(const std::string& row) {
        const auto first = row.find(';');
        const auto second = row.find(';', first + 1);
        const std::string code = row.substr(0, first);
        outside_.execute("INSERT INTO " + phys_ + " VALUES ('" + code + "', " +
                         row.substr(first + 1, second - first - 1) + ", '" +
                         row.substr(second + 1) + "', 'ar" + code + "', 'en" + code + "')");
    }
    O_CustomIDTree& tree(const char* dict_id, int max_level, T_Logic incremental) {
        tree_.reset(plat::Make<O_CustomIDTree>(nullptr));
        tree_->set_Language(LATIN);
        tree_->set_Get_Arabic_Fields_Event([](O_Flds& f) { f.Add_Text_Fld("ANAME", ""); });
        tree_->set_Get_Latin_Fields_Event([](O_Flds& f) { f.Add_Text_Fld("LNAME", ""); });
        tree_->set_Key_fld_Name("ICODE");
        tree_->set_Max_Level(max_level);
        tree_->set_Incremental_Loading(incremental);
        tree_->set_Dictionary_Id(dict_id);
        return *tree_;
    }
    // Every node as code/level in depth-first order.
    static std::string shape(O_Tree_Outline& t) {
        std::string text;
        std::function<void(O_TreeNode*)> walk = [&](O_TreeNode* n) {
            for (int i = 0; i < n->Count(); ++i) {
                text += n->GetNode(i)->FID + "/" + std::to_string(n->GetNode(i)->Level()) + " ";
                walk(n->GetNode(i));
            }
        };
        walk(t.RootNode());
        return text;
    }
    static O_IDTreeNode* node(O_Tree_Outline& t, const char* id) {
        return static_cast<O_IDTreeNode*>(t.GetIDItem(id));
    }

    std::unique_ptr<O_Table_Module> module_;
    std::string phys_;
    plat::Owned<O_CustomIDTree> tree_;
};

}  // namespace qzv::test
