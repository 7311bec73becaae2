// Tests of module registration: two data modules that link each other are walked once each, in
// the order of their components from the last; the first entry of a dictionary id wins and every
// entry leaves its data module; messages are numbered Offset + ID; captions keep their first
// texts.
#include "dictionary/module_registration.h"

#include <gtest/gtest.h>

#include "core/main_settings.h"
#include "core/message_table.h"
#include "data/captions.h"
#include "data/startup.h"
#include "dictionary/data_modules.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/field_maps.h"
#include "tests/db/db_fixture.h"

namespace qzv {
namespace {

// The id is set as the component's name, and the tests later find both the entry and its caption
// under that text. The two languages get different texts, "Account" and "a_Account" for ACC, so a
// check can tell which one was read. The entry belongs to the owner until registration takes it
// out.
O_Dict* Make_Dict(plat::Component* owner, const char* id, const char* ltext) {
    auto* dict = plat::Make<O_Dict>(owner);
    dict->set_Name(id);
    dict->Obj_Name().Assign(std::string("a_") + ltext, ltext);
    return dict;
}

// Each call makes a list of its own with one module id in it, so a module could be given several
// links by calling this repeatedly. The id is stored as written; GL_Module passes "ar" in small
// letters on purpose.
void Link(plat::Component* owner, const char* module_id) {
    plat::Make<O_Linked_Modules>(owner)->Linked_Modules().Add()->Module_Id = module_id;
}

// One string component is made per message, so each message can have its own offset. Offset 20000
// with id 1 is read back as message 20001, and offset 21000 with id 5 as 21005.
void Message(plat::Component* owner, int offset, int id, const char* ltext) {
    auto* strings = plat::Make<O_Strings>(owner);
    strings->Offset = offset;
    O_StringItem* item = strings->Strings().Add();
    item->ID = id;
    item->AText = std::string("a_") + ltext;
    item->LText = ltext;
}

// The caption goes into a new O_Captions component under the owner. Its two texts differ by the
// prefix "a_", as in Make_Dict.
void Caption(plat::Component* owner, const char* id, const char* ltext) {
    O_Caption_Item* item = plat::Make<O_Captions>(owner)->Captions().Add();
    item->ID = id;
    item->AText = std::string("a_") + ltext;
    item->LText = ltext;
}

// Language texts and captions as placed on a data module.
class Texts_Component : public O_language_Texts, public plat::Component {
protected:
    // The protected constructor keeps other code from building the component directly; the
    // instances in these tests come from plat::Make, which also gives them their owner.
    explicit Texts_Component(plat::Component* owner) : plat::Component(owner) {}
};
// The component base is what lets the captions have a module as owner, so that a walk over the
// module's components can meet them.
class Language_Captions_Component : public O_language_Captions, public plat::Component {
protected:
    explicit Language_Captions_Component(plat::Component* owner) : plat::Component(owner) {}
};

// Only the LATIN text is filled in, which is enough because the test reads these entries back with
// Get_LCaption_Text.
void Language_Text(plat::Component* owner, const char* id, const char* ltext) {
    O_language_text_Item* item = plat::Make<Texts_Component>(owner)->texts().Add();
    item->set_text_ID(id);
    item->text().add_data(LATIN, ltext);
}

// The same caption registry is expected to answer for these items as for those made by Caption, so
// the ids of the two kinds can collide. GL_Module uses that with CAP_AR.
void Language_Caption(plat::Component* owner, const char* id, const char* ltext) {
    O_language_Caption_Item* item =
        plat::Make<Language_Captions_Component>(owner)->Captions().Add();
    item->set_caption_ID(id);
    item->caption().add_language_text(LATIN, ltext);
}

// GL_Module carries one or more of each kind of component the tests follow into a registry:
// dictionaries, a message, captions, language texts, a field transaction and a field map.
class GL_Module : public TDLLModule {
protected:
    explicit GL_Module(plat::Component* owner) : TDLLModule(owner) {}
    void Design() override {
        Module_Id = "GL";
        Make_Dict(this, "ACC", "Account");
        // AR_Module has an entry of the same id with the text "second". The text that survives
        // tells which module's entry was entered first.
        Make_Dict(this, "DUP", "first");
        Message(this, 20000, 1, "GL message");
        Caption(this, "CAP_GL", "GL caption");
        auto* trans = plat::Make<O_Flds_Trans>(this);
        // The item names no module. The registered transaction is still expected to carry
        // Module_Id "GL", so that value has to come from the module being walked.
        O_Fld_Item* item = trans->Trans().Add();
        item->Dict_Id = "ACC";
        item->Fld_Name = "ACC_NO";
        item->set_master_table_Info_name("GL_JV_TBL");
        Language_Text(this, "TXT_GL", "GL text");
        Language_Caption(this, "LCAP_GL", "GL language caption");
        // The first test has already entered CAP_AR as "earlier" when this text is met, so neither
        // this caption nor the one in AR_Module may replace it.
        Language_Caption(this, "CAP_AR", "not taken");
        O_Map_fld_Item* map = plat::Make<O_Map_Fld_Collection>(this)->Map_Fld_List().Add();
        map->set_Dict_Id("ACC");
        map->set_Table_Info_Name("GL_JV_TBL");
        // The column is given in small letters, yet the lookup for ACC in GL_JV_TBL is expected to
        // answer "JV_ACC".
        map->set_Fld_Name("jv_acc");
        // AR_Module calls itself "AR", so this link resolves only if module ids are compared
        // without regard to case.
        Link(this, "ar");
    }
};

// AR_Module has no field transaction. The single one that the tests count is therefore GL's, even
// when registration starts here.
class AR_Module : public TDLLModule {
protected:
    explicit AR_Module(plat::Component* owner) : TDLLModule(owner) {}
    void Design() override {
        Module_Id = "AR";
        Make_Dict(this, "DUP", "second");
        Message(this, 21000, 5, "AR message");
        Caption(this, "CAP_AR", "AR caption");
        Link(this, "GL");  // back to the module that links this one
    }
};

// Counts the dictionary entries still among the module's components. After registration the answer
// must be 0, also for a module whose entry lost to an earlier one of the same id.
int Dicts_Of(const TDLLModule& module) {
    int n = 0;
    for (const plat::Component* c : module.Components())
        if (dynamic_cast<const O_Dict*>(c)) ++n;
    return n;
}

// Both modules exist before any registration call, because registration by id has to find them by
// their Module_Id.
class Module_Registration : public ::testing::Test {
protected:
    void SetUp() override {
        // With a null owner nothing else will release the module, so TearDown has to call Free on
        // both.
        gl_ = plat::Make<GL_Module>(nullptr);
        ar_ = plat::Make<AR_Module>(nullptr);
    }
    void TearDown() override {
        gl_->Free();
        ar_->Free();
        // Registered entries have left their modules, so freeing the modules does not empty these
        // lists. They outlive the test, and entries left in them would decide which DUP counts as
        // first in the next one.
        Get_Module_Dict_List().clear_data();
        Map_Fld_Registry().clear_data();
    }
    // As a member, the startup object is built before SetUp runs and destroyed after TearDown, so
    // it stands for the whole life of the two modules.
    Startup startup_;
    GL_Module* gl_ = nullptr;
    AR_Module* ar_ = nullptr;
};

TEST_F(Module_Registration, LinkedModulesRegisterOnceEachWithoutLooping) {
    // This must come before the registration: it puts a text under an id that both modules also
    // offer, and the check below expects "earlier" to stay.
    Add_Caption("CAP_AR", "a_earlier", "earlier");
    // Only GL is asked for, and in small letters. All that is found of AR below has come through
    // the link, and the call must return although AR links back to GL.
    ASSERT_EQ(Register_Module_Id_Data("gl", Logic_False), 0);
    EXPECT_TRUE(Is_Module_Registered(*gl_));
    EXPECT_TRUE(Is_Module_Registered(*ar_));
    // Each module is linked by the other one, so both ids end up in the list of extra modules,
    // including that of the module the walk began with.
    EXPECT_GE(Extra_Module_Ids().index_of("AR"), 0);
    EXPECT_GE(Extra_Module_Ids().index_of("GL"), 0);

    // Messages under Offset + ID; captions of the items and of the entries' object names.
    EXPECT_EQ(Get_Message_LText(20001), "GL message");
    EXPECT_EQ(Get_Message_AText(21005), "a_AR message");
    EXPECT_EQ(Get_LCaption_Text("CAP_GL", ""), "GL caption");
    EXPECT_EQ(Get_LCaption_Text("CAP_AR", ""), "earlier");
    // No caption item has the id ACC; the text comes from the object name that Make_Dict gave to
    // the entry.
    EXPECT_EQ(Get_LCaption_Text("ACC", ""), "Account");
    EXPECT_EQ(Get_LCaption_Text("TXT_GL", ""), "GL text");
    EXPECT_EQ(Get_LCaption_Text("LCAP_GL", ""), "GL language caption");

    // Every entry left its data module; the first one of an id stays registered.
    EXPECT_EQ(Dicts_Of(*gl_), 0);
    EXPECT_EQ(Dicts_Of(*ar_), 0);
    O_Dict* acc = Get_Module_Dict_List().Get_By_Id("ACC");
    ASSERT_NE(acc, nullptr);
    // An entry in the registry has no owner any more, so freeing GL_Module in TearDown cannot take
    // it along.
    EXPECT_EQ(acc->Owner(), nullptr);
    // Nothing in Make_Dict sets the company or the module. Registration fills them in: "NO" as the
    // company id and the id of the module the entry came from.
    EXPECT_EQ(acc->F_Comp_Id, "NO");
    EXPECT_EQ(acc->F_Module_Id, "GL");
    O_Dict* dup = Get_Module_Dict_List().Get_By_Id("DUP");
    ASSERT_NE(dup, nullptr);
    // The walk began with GL, so its "first" is kept and AR's "second" is not.
    EXPECT_EQ(dup->Obj_Name().LText(), "first");

    ASSERT_EQ(Fld_Trans_Registry().count(), 1);
    O_Fld_Transaction* trans = Fld_Trans_Registry().Item(0);
    EXPECT_EQ(trans->Module_Id, "GL");
    EXPECT_EQ(trans->Dict_Id, "ACC");
    EXPECT_EQ(trans->Fld_Name(), "ACC_NO");
    EXPECT_EQ(trans->master_Table_Info_Name(), "GL_JV_TBL");

    // The module's field maps joined the map registry.
    std::string column;
    // The call asks which column stands for ACC_NO in GL_JV_TBL for the dictionary ACC, and writes
    // the answer into its last argument.
    Map_Fld_Name("ACC", "GL_JV_TBL", "ACC_NO", column);
    EXPECT_EQ(column, "JV_ACC");
}

// Registration starts with AR here, the reverse of the test above, and is then repeated by module
// and by id. A repeated call succeeds with 0 and changes no count.
TEST_F(Module_Registration, RegisteringAgainEntersNothingTwice) {
    ASSERT_EQ(Register_Module_Data("AR", *ar_), 0);
    // The counts are taken after the first registration, which has already followed the link to
    // GL. The later calls for either module therefore have nothing new to enter.
    const int messages = Message_Text_List().Count();
    const int captions = Caption_Registry().Captions().count();
    const int dicts = Get_Module_Dict_List().count();
    EXPECT_EQ(Register_Module_Data("AR", *ar_), 0);
    EXPECT_EQ(Register_Module_Id_Data("AR", Logic_False), 0);
    EXPECT_EQ(Register_Module_Id_Data("GL", Logic_False), 0);  // GL links AR, walked already
    EXPECT_EQ(Message_Text_List().Count(), messages);
    EXPECT_EQ(Caption_Registry().Captions().count(), captions);
    EXPECT_EQ(Get_Module_Dict_List().count(), dicts);
    EXPECT_EQ(Fld_Trans_Registry().count(), 1);
    // AR was walked first, so its entry of DUP stays.
    EXPECT_EQ(Get_Module_Dict_List().Get_By_Id("DUP")->Obj_Name().LText(), "second");
    // An id that belongs to no module gives -2, unlike a repeated registration, which gives 0.
    EXPECT_EQ(Register_Module_Id_Data("XX", Logic_False), -2);
}

// Module instances and their configuration rows on a new database (module "SA" has its row).
class Module_Config_Db : public test::Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
    }
    // Counts the stored rows rather than the loaded modules, which is how the tests see that a
    // default row was inserted, and only once. The id is compared as given, so callers pass it in
    // capitals.
    long long config_rows(const char* module_id) {
        return count("S_CONFIG_TBL", std::string("MODULE_ID='") + module_id + "'");
    }
};

TEST_P(Module_Config_Db, ModulesReadTheirRowsOnceAndMissingRowsAreInserted) {
    // GL is listed in two spellings to show that they count as one module and lead to one inserted
    // row.
    Text_Lines ids{"gl", "GL", "sa"};
    EXPECT_EQ(Load_Modules_Config(sid_, ids), 0);
    // The list is also an output: ids whose rows were read leave it. Of "gl", "GL" and "sa" one
    // remains, for the module without a row.
    EXPECT_EQ(ids.count(), 1);  // GL had no row: it got the default one
    EXPECT_EQ(config_rows("GL"), 1);
    EXPECT_EQ(config_rows("SA"), 1);
    O_Module* sa = Get_Module(sid_, "SA");
    ASSERT_NE(sa, nullptr);
    EXPECT_TRUE(sa->is_loaded_from_disk());
    ASSERT_NE(Get_Module(sid_, "GL"), nullptr);
    EXPECT_EQ(Configured_Module_Ids().count(), 2);

    // Read once in the run: the ids leave the list and no query runs.
    Text_Lines again{"GL", "Sa"};
    EXPECT_EQ(Load_Modules_Config(sid_, again), 0);
    EXPECT_EQ(again.count(), 0);
    EXPECT_EQ(config_rows("GL"), 1);

    // The program's own, linked and started modules together, each once.
    Add_Module_Id("sa");
    Add_Extra_Module_Id("ar");
    Add_Active_Module_Id("AR");
    EXPECT_EQ(Load_All_Modules_Config(sid_), 0);
    EXPECT_EQ(config_rows("AR"), 1);
    EXPECT_EQ(Configured_Module_Ids().count(), 3);
}

// GL's row is stored before the load, so this time nothing stays in the list and the name comes
// from the row instead of a default.
TEST_P(Module_Config_Db, SessionModulesAreMadeAndInitialisedOnce) {
    outside_.execute("INSERT INTO " + phys("S_CONFIG_TBL") +
                     " (S_SERIAL, MODULE_ID, MODU_LNAME) VALUES ('X1', 'GL', 'Ledger')");
    Text_Lines ids{"gl", "GL"};
    EXPECT_EQ(Load_Modules_Config(sid_, ids), 0);
    EXPECT_EQ(ids.count(), 0);
    EXPECT_EQ(config_rows("GL"), 1);
    EXPECT_EQ(Get_Module(sid_, "GL")->Module_Name().LText(), "Ledger");

    // Asking for a module that has neither an instance nor a row makes the instance, initialises
    // it and stores its row. Later calls, in any spelling used here and even through
    // Create_Session_Module, must hand back the same object.
    O_Module* st = Get_Session_Module(sid_, "st");
    ASSERT_NE(st, nullptr);
    EXPECT_EQ(st->F_Init_Flag, Logic_True);
    EXPECT_EQ(config_rows("ST"), 1);
    EXPECT_EQ(Get_Session_Module(sid_, "ST"), st);
    EXPECT_EQ(Create_Session_Module(sid_, "St"), st);
    Set_Module_Periods_Form(sid_, "ST", "St_Period_Form");
    EXPECT_EQ(st->F_Periods_Form_Name, "St_Period_Form");
}

TEST_P(Module_Config_Db, VisibleTablesOfAModuleHaveFields) {
    O_Table_Info* config = Table_Info_By_Name("S_CONFIG_TBL");
    ASSERT_NE(config, nullptr);
    // The entry of S_CONFIG_TBL is not in this count, as it has no fields yet. Adding one field
    // raises the count by exactly one, and hiding the table lowers it again.
    const int before = Count_Visible_Tables(sid_, "00", "001");
    config->Field_List().Add();
    EXPECT_EQ(Count_Visible_Tables(sid_, "00", "001"), before + 1);
    // An empty module id gives the same count as "00", while "GL" gives 0 although the table is
    // visible.
    EXPECT_EQ(Count_Visible_Tables(sid_, "", "001"), before + 1);
    EXPECT_EQ(Count_Visible_Tables(sid_, "GL", "001"), 0);
    config->Visible = Logic_False;
    EXPECT_EQ(Count_Visible_Tables(sid_, "00", "001"), before);
}

// Each TEST_P of Module_Config_Db runs once per name, so its expectations must hold on both
// databases. The tests of Module_Registration need no database and are not repeated.
INSTANTIATE_TEST_SUITE_P(Backends, Module_Config_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
