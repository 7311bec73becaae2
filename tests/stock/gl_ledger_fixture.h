// Fixture of the ledger suites: the shipment world of the direct-selling fixture with the
// ledger's dictionaries registered as the module's start registers them, a few accounts and
// analytical numbers, and the voucher type SHP (numbered continuously in eight digits):
//   1101 custody (linked: C1)   1202 cashbox (linked: K1)   1303 differences (linked: X1)
//   4101 revenue (group 3)      2101 drivers (linked: R1, R2; group 2)
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictionary/distribution_dicts.h"
#include "dictionary/module_registration.h"
#include "dictionary/session_dictionaries.h"
#include "stock/gl_dicts.h"
#include "stock/gl_jvr.h"
#include "stock/gl_jvr_type.h"
#include "tests/shipments/shipment_fixture.h"

namespace qzv::test {

// Supplies the dictionaries to Register_Module_Data. Its Module_Id is the same "SA" that SetUp
// registers and that voucher() passes on.
class GL_Dicts_Module : public TDLLModule {
public:
    explicit GL_Dicts_Module(plat::Component* owner) : TDLLModule(owner) {}

protected:
    void Design() override {
        Module_Id = "SA";
        Add_GL_Dicts(*this);
        // Local amounts have two decimals.
        auto* amounts = plat::Make<O_Dict>(this);
        // The module is the owner passed for this dictionary, so nothing in the fixture frees it
        // separately.
        amounts->set_Name("S_LOCAL_AMOUNT");
        amounts->set_Data_Type(IS_NUMBER);
        amounts->Format().set_Length(15);
        amounts->Format().set_Dec(2);
    }
};

class GL_Test_Voucher : public TC_GL_JVR {
public:
    using TC_GL_JVR::TC_GL_JVR;
};

// Takes just an owner and a session id, the two arguments that make() passes to a constructor.
class GL_Test_Type : public TC_GL_JVR_Type {
public:
    GL_Test_Type(plat::Component* owner, std::string_view session_id)
        : TC_GL_JVR_Type(owner, session_id) {}
};

class Ledger_Test : public Shipment_Test {
protected:
    void SetUp() override {
        Shipment_Test::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so the failure is
        // checked here before any row is inserted.
        if (HasFatalFailure()) return;
        module_ = plat::Make<GL_Dicts_Module>(nullptr);
        ASSERT_EQ(Register_Module_Data("SA", *module_), 0);
        // The third argument is the account group. Income analysis keeps cost centres for groups 2
        // and 3, so a line of 1202 (group 1) loses its CC3 while lines of 2101 keep theirs.
        account("1101", "1", "1");
        account("1202", "1", "1");
        account("1303", "1", "1");
        account("4101", "0", "3");
        account("2101", "1", "2");
        gl_id("C1", "1101");
        gl_id("K1", "1202");
        gl_id("X1", "1303");
        gl_id("R1", "2101");
        gl_id("R2", "2101");
        // Saved with currencies accepted; a test that needs the refusal saves another type with
        // "0".
        ASSERT_EQ(save_type("SHP", "1"), 0);
    }
    // Vouchers and types go first, while the session's dictionary lists still exist; the module
    // follows the lists, and the base fixture closes last.
    void TearDown() override {
        for (plat::Component* object : objects_) object->Free();
        Free_Session_Dict_Lists(sid_);
        Clear_Dict_Module_Rows();
        Get_Module_Dict_List().clear_data();
        // Still null when the base SetUp failed, since the module is made after that check.
        if (module_ != nullptr) module_->Free();
        Shipment_Test::TearDown();
    }

    void account(const std::string& id, const std::string& linked, const std::string& group) {
        insert_row("ACC_TABLE", {{"GL_AC_ID", id},
                                 {"LNAME", "Account " + id},
                                 {"DETAILED", "1"},
                                 {"AC_GRP", group},
                                 {"LNK2WHL_NO", linked},
                                 {"HAS_SUB", "0"}});
    }
    void gl_id(const std::string& id, const std::string& account) {
        insert_row(
            "WHEEL_NO_TBL",
            {{"ID_ID", id}, {"LNAME", "Id " + id}, {"DETAILED", "1"}, {"GL_AC_ID", account}});
    }
    // A voucher type numbered continuously in eight digits; its currency rule and cost centre.
    int save_type(const std::string& code, const std::string& currencies,
                  const std::string& cc = "") {
        auto* type = make<GL_Test_Type>();
        type->set_prop_astext("JVR_TYPE_ID", code);
        type->set_prop_astext("ANAME", "Type " + code);
        type->set_prop_astext("LNAME", "Type " + code);
        type->set_prop_astext("AUTO_TYPE", "C");
        type->set_prop_astext("AUTO_NUM", "1");
        type->set_prop_astext("PAD_ZERO", "1");
        type->set_prop_astext("CURR_JVR", currencies);
        // Voucher lines take this cost centre: with "CC9" on the type, a line given none is stored
        // as "1101 10 0 CC9".
        type->set_prop_astext("CC_ID", cc);
        // With zero padding, width 8 makes the first voucher 00000001 and the fourth 00000004.
        type->Get_Prop("NUM_WIDTH")->set_AsNum(8);
        return type->Save2Disk();
    }

    template <class T>
    T* make() {
        T* object = plat::Make<T>(nullptr, sid_);
        // Made without an owner, so the fixture keeps the pointer and frees it in TearDown; a test
        // must not free it itself.
        objects_.push_back(object);
        return object;
    }
    GL_Test_Voucher* voucher(const std::string& date = "2026-03-31") {
        // Does not go through make(), because this constructor also takes the module code, which
        // is stored as MODULE_ID on the lines.
        auto* jv = plat::Make<GL_Test_Voucher>(nullptr, sid_, "SA");
        objects_.push_back(jv);
        jv->Type_Prop().set_AsText("SHP");
        jv->set_prop_astext("TRANS_DATE", date);
        return jv;
    }
    static void line(TC_GL_JVR& jv, const std::string& account, long double debit,
                     long double credit, const std::string& cc = "", const std::string& curr = "") {
        // The line is only added to the voucher in memory; nothing reaches the tables before
        // Save2Disk. Debit and credit may both be set, as in the 5/5 line that OPTIMIZE drops.
        T_GL_JVR_Detail d;
        d.GL_Ac = account;
        d.CC_id = cc;
        d.Curr_ID = curr;
        d.Debit = debit;
        d.Credit = credit;
        jv.Add_Detail_Line(d);
    }
    // The stored lines of the table: "account debit credit cc;" by voucher and counter.
    std::string stored_lines(const std::string& table = "TRANSACTION_TBL",
                             const std::string& where = "1=1") {
        // The condition is joined in as SQL text, and the default 1=1 keeps the clause valid.
        // Sorting by COUNTER lets the text show that debit lines come first.
        auto r = outside_.open_query("SELECT * FROM " + phys(table) + " WHERE " + where +
                                     " ORDER BY TRANS_NO, COUNTER");
        std::string text;
        // Amounts are rounded to two decimals so both databases give the same text, such as "1101
        // 100.01 0;". No rows give an empty text, which is how a refused voucher is recognised.
        for (; !r->eof(); r->next())
            text += r->value("GL_AC_ID").as_text() + " " +
                    Num_To_Text(Round_Num(2, r->value("DEBIT").as_number())) + " " +
                    Num_To_Text(Round_Num(2, r->value("CREDIT").as_number())) +
                    (r->value("CC_ID").as_text().empty() ? "" : " " + r->value("CC_ID").as_text()) +
                    ";";
        return text;
    }

    std::vector<plat::Component*> objects_;
    GL_Dicts_Module* module_ = nullptr;
};

}  // namespace qzv::test
