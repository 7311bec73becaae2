// Every message number that the direct-selling, invoice, dictionary, form and shell code raises
// has an Arabic and a Latin text in the message table or the program's message lists: the numbers
// are read from the sources (the numbers given to the message routines, as literals or named
// constants, and the named message-number constants), so a new refusal without texts fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/message_table.h"
#include "core/text_basics.h"
#include "data/startup.h"
#include "dictionary/data_modules.h"
#include "directsales/kernel/ds_messages.h"

namespace qzv {
namespace {

namespace fs = std::filesystem;

const fs::path& Raised_Source_Root() {
    // This file lies in tests/directsales/kernel/.
    static const fs::path root =
        fs::path(__FILE__).parent_path().parent_path().parent_path().parent_path();
    return root;
}

// The texts of the .cpp and .h files under the folders, by path.
std::map<std::string, std::string> Raised_Source_Texts(const std::vector<std::string>& folders) {
    std::map<std::string, std::string> texts;
    for (const std::string& folder : folders)
        for (const auto& entry : fs::recursive_directory_iterator(Raised_Source_Root() / folder)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            std::ifstream in(entry.path());
            std::ostringstream text;
            text << in.rdbuf();
            texts[fs::relative(entry.path(), Raised_Source_Root()).string()] = text.str();
        }
    return texts;
}

bool Raised_Word_Char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The word (letters, digits, '_', ':' and a leading '-') at `at`, past blanks; `at` moves past it.
std::string Raised_Token(const std::string& text, std::size_t& at) {
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    const std::size_t from = at;
    if (at < text.size() && text[at] == '-') ++at;
    while (at < text.size() && (Raised_Word_Char(text[at]) || text[at] == ':')) ++at;
    return text.substr(from, at - from);
}

bool Raised_Is_Number(const std::string& token) {
    const std::size_t digits = !token.empty() && token[0] == '-' ? 1 : 0;
    return token.size() > digits &&
           std::all_of(token.begin() + static_cast<std::ptrdiff_t>(digits), token.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

// Each "constexpr int NAME = NUMBER;" of the text.
std::vector<std::pair<std::string, int>> Raised_Constants(const std::string& text) {
    std::vector<std::pair<std::string, int>> found;
    const std::string head = "constexpr int ";
    for (std::size_t at = text.find(head); at != std::string::npos; at = text.find(head, at)) {
        at += head.size();
        const std::string name = Raised_Token(text, at);
        std::size_t next = text.find_first_not_of(" \t", at);
        if (name.empty() || next == std::string::npos || text[next] != '=') continue;
        at = next + 1;
        const std::string value = Raised_Token(text, at);
        next = text.find_first_not_of(" \t", at);
        if (Raised_Is_Number(value) && next != std::string::npos && text[next] == ';')
            found.emplace_back(name, std::stoi(value));
    }
    return found;
}

// The second argument of each call of the routine in the text, when it is one word.
std::vector<std::string> Raised_Call_Arguments(const std::string& text,
                                               const std::string& routine) {
    std::vector<std::string> arguments;
    for (std::size_t at = text.find(routine); at != std::string::npos;
         at = text.find(routine, at + 1)) {
        if (at > 0 && Raised_Word_Char(text[at - 1])) continue;
        std::size_t p = at + routine.size();
        while (p < text.size() && std::isspace(static_cast<unsigned char>(text[p]))) ++p;
        if (p >= text.size() || text[p] != '(') continue;
        // The first comma outside nested parentheses.
        int depth = 0;
        for (++p; p < text.size(); ++p) {
            if (text[p] == '(') ++depth;
            if (text[p] == ')' && depth-- == 0) break;
            if (text[p] == ';' || (text[p] == ',' && depth == 0)) break;
        }
        if (p >= text.size() || text[p] != ',') continue;
        ++p;
        std::string argument = Raised_Token(text, p);
        const std::size_t next = text.find_first_not_of(" \t\r\n", p);
        if (argument.empty() || next == std::string::npos ||
            (text[next] != ',' && text[next] != ')'))
            continue;
        if (const auto colons = argument.rfind("::"); colons != std::string::npos)
            argument = argument.substr(colons + 2);
        arguments.push_back(argument);
    }
    return arguments;
}

// The numbers raised in the scanned folders, each with the place that raises it.
std::map<int, std::string> Raised_Message_Numbers() {
    const std::vector<std::string> scanned = {"directsales", "invoices", "dictionary", "ui",
                                              "shell"};
    std::vector<std::string> all = scanned;
    all.insert(all.end(), {"core", "data"});
    const std::map<std::string, std::string> texts = Raised_Source_Texts(all);

    std::map<std::string, std::set<int>> constants;
    for (const auto& [path, text] : texts)
        for (const auto& [name, value] : Raised_Constants(text)) constants[name].insert(value);

    // The routines that show a number with the number's own text (the ones that add a text of
    // the caller's are left out: that text stands for the number's).
    const char* const routines[] = {"Show_Error_Msg", "Show_Error_Msg_Ext", "Ask_Error_Msg",
                                    "Show_Msg_No", "Show_Message_No_Box"};
    std::map<int, std::string> raised;
    for (const auto& [path, text] : texts) {
        if (std::find(scanned.begin(), scanned.end(), path.substr(0, path.find('/'))) ==
            scanned.end())
            continue;
        for (const char* routine : routines)
            for (const std::string& argument : Raised_Call_Arguments(text, routine)) {
                if (Raised_Is_Number(argument))
                    raised.emplace(std::stoi(argument), path);
                else if (const auto found = constants.find(argument); found != constants.end())
                    for (const int number : found->second) raised.emplace(number, path);
            }
        // The named message numbers.
        for (const auto& [name, value] : Raised_Constants(text))
            if (name.find("Msg") != std::string::npos) raised.emplace(value, path + ": " + name);
    }
    // 0 and -1 to -10 show nothing.
    for (int silent = -10; silent <= 0; ++silent) raised.erase(silent);
    return raised;
}

class Raised_Msg_Module : public TDLLModule {
protected:
    using TDLLModule::TDLLModule;
};

TEST(Raised_Messages, EveryRaisedNumberHasBothTexts) {
    const Startup startup;
    // The program's lists as the module carries them (read here, not entered into the message
    // table, which would outlive this test).
    plat::Owned<Raised_Msg_Module> module{plat::Make<Raised_Msg_Module>(nullptr)};
    Add_DS_Message_Lists(*module);
    std::map<int, std::pair<std::string, std::string>> listed;
    for (plat::Component* component : module->Components())
        if (auto* strings = dynamic_cast<O_Strings*>(component))
            for (const auto& item : strings->Strings())
                listed.emplace(strings->Offset + item->ID, std::pair{item->AText, item->LText});

    const std::map<int, std::string> raised = Raised_Message_Numbers();
    // The scan finds the routines' numbers at all (a renamed routine would leave it empty).
    ASSERT_GT(raised.size(), 50U);
    EXPECT_TRUE(raised.contains(20012));
    EXPECT_TRUE(raised.contains(410));
    for (const auto& [number, where] : raised) {
        std::string a_text, l_text;
        if (Get_Message_Texts(number, a_text, l_text) != 0 || a_text.empty() || l_text.empty()) {
            const auto found = listed.find(number);
            ASSERT_NE(found, listed.end()) << number << " in " << where;
            a_text = found->second.first;
            l_text = found->second.second;
        }
        EXPECT_FALSE(Trim_Text(a_text).empty()) << number << " in " << where;
        EXPECT_FALSE(Trim_Text(l_text).empty()) << number << " in " << where;
    }
}

}  // namespace
}  // namespace qzv
