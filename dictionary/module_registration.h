// Module registration and module instances: the registration walks a module data module's
// components into the program's registries (dictionary entries, captions, messages, field
// transactions, linked module ids) once per data module for the whole run; a module instance
// (O_Module) exists once per session and module id and, when first made, reads its
// configuration row (once per module id) and registers its data modules.
#pragma once

#include <string_view>
#include <vector>

#include "core/enumerations.h"
#include "core/object_lists.h"
#include "core/text_search.h"

namespace qzv {

class O_Module;
class TDLLModule;

// ---- Registration

// Registers one data module under the module id (the main module when the id is the program's
// main module id). 0.
int Register_Module_Data(std::string_view module_id, TDLLModule& data_module);
// Takes a data module's registration back before it is freed: the module is no longer counted
// as registered, and the dictionaries of the ids it registered leave the module list, so a
// later registration starts from the module's own entries again.
void Unregister_Module_Data(const TDLLModule& data_module,
                            const std::vector<std::string>& dict_ids);
// Registers every data module of the global list whose module id is the id (ignoring case),
// stopping at the first non-zero result; -2 when no data module has the id.
int Register_Module_Id_Data(std::string_view module_id, T_Logic main_flag);
// 0 at once when the data module is registered already; else it joins the once-list first (so
// linked modules cannot loop) and its components are walked.
int Register_Module_Once(std::string_view module_id, std::string_view sub_id,
                         TDLLModule& data_module, T_Logic main_flag);
// Walks the components twice, last to first: the dictionary entries (the first entry of an id
// wins; every entry leaves its data module), then transactions, captions, messages and linked
// modules. Language texts and captions are placed on a data module as components that are also
// O_language_Texts or O_language_Captions. 0.
int Register_Module_Components(std::string_view module_id, TDLLModule& data_module,
                               T_Logic main_flag);
// Whether the data module has been registered in this run.
bool Is_Module_Registered(const TDLLModule& data_module);
// Forgets the registered data modules (tests).
void Clear_Registered_Modules();
// The end of the run: forgets the registered data modules, frees the field transactions and
// forgets the dictionary-to-module rows.
void Module_Registry_End();

// ---- Module instances

// The session's module of the id, made and initialised when missing.
O_Module* Get_Session_Module(std::string_view session_id, std::string_view module_id);
O_Module* Create_Session_Module(std::string_view session_id, std::string_view module_id);
// 0 at once when the module is initialised; else Init_Module, after which on 0 it is.
int Init_Module_Once(O_Module& module, T_Logic main_flag);
// The configuration row (not for a consolidation module or "00"), then the module's data
// modules. 0.
int Init_Module(O_Module& module, T_Logic main_flag);
// Once per module id in the run: the module's S_Config_Tbl row is read, or inserted when
// missing. The result of the read or insert; 0 when skipped.
int Load_Module_Config(O_Module& module);
int Insert_Module_Config(O_Module& module);
int Insert_Default_Module_Config(std::string_view session_id, std::string_view module_id);
// Reads the configuration rows of the ids not yet read in one query; ids without a row get the
// default row. The ids read are taken out of the list. The query's result (0 when none ran).
int Load_Modules_Config(std::string_view session_id, Text_Lines& ids);
// Load_Modules_Config over the program's own, linked and started module ids.
int Load_All_Modules_Config(std::string_view session_id);
void Set_Module_Periods_Form(std::string_view session_id, std::string_view module_id,
                             std::string_view form_name);

// ---- Tables of a module

// Adds to the list every registered table of the module (of every module for a blank id) that
// is visible and has at least one field, its fields loaded from the dictionary first.
void Collect_Visible_Tables(std::string_view session_id, std::string_view module_id,
                            std::string_view comp_id, O_List& list);
int Count_Visible_Tables(std::string_view session_id, std::string_view module_id,
                         std::string_view comp_id);

}  // namespace qzv
