// Names, program starts, opening documents, ticks and the recorded keyboard layout.
#include "platform/os/os_services.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

using namespace qzv::plat;
namespace fs = std::filesystem;

namespace {

// The process id in the name keeps test processes running at the same time apart. The folder is
// emptied first, so a file left by an earlier run cannot pass for a fresh result.
fs::path temp_folder(const char* name) {
    const char* base = std::getenv("QZV_TEST_TMP");
    fs::path dir = fs::path(base ? base : "/tmp") / (std::string(name) + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Waits for output of a program that may still be running: at most 500 rounds of 10 ms, about 5
// seconds. A file that never appears gives an empty text, which fails the caller's comparison.
std::string read_when_written(const fs::path& file) {
    for (int i = 0; i < 500 && !fs::exists(file); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // A shell creates the redirected file before anything is written to it, so existing does not
    // yet mean filled.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST(OsServices, NamesAreKnown) {
    EXPECT_FALSE(host_name().empty());
    EXPECT_FALSE(login_user_name().empty());
}

TEST(OsServices, RunProgramReportsExitAndMissingProgram) {
    Program_Run ok = run_program("/bin/true", {}, true);
    EXPECT_TRUE(ok.started);
    EXPECT_EQ(ok.exit_code, 0);

    Program_Run fail = run_program("/bin/false", {}, true);
    EXPECT_TRUE(fail.started);
    EXPECT_EQ(fail.exit_code, 1);

    // A program that cannot be started is told apart from one that ran and failed: `started` is
    // false and `error` is set.
    Program_Run missing = run_program("/no/such/program", {}, true);
    EXPECT_FALSE(missing.started);
    EXPECT_NE(missing.error, 0);

    // No PATH search: a bare name is a path relative to the current folder.
    EXPECT_FALSE(run_program("true", {}, true).started);
}

TEST(OsServices, ArgumentsReachTheProgramUnchanged) {
    fs::path out = temp_folder("os_args") / "out.txt";
    // After -c and its script, sh takes the next argument as $0, here the output path, and the
    // rest as "$@". printf repeats its format for each of them, so a split or expanded argument
    // would change the text between the bars.
    Program_Run run = run_program(
        "/bin/sh",
        {"-c", "printf '%s|' \"$@\" > \"$0\"", out.string(), "a b", "$HOME", ";rm -rf x"}, true);
    ASSERT_EQ(run.exit_code, 0);
    EXPECT_EQ(read_when_written(out), "a b|$HOME|;rm -rf x|");
}

TEST(OsServices, OpenDocumentStartsAProgramOrFails) {
    fs::path dir = temp_folder("os_open");
    fs::path script = dir / "prog.sh";
    {
        // The inner block closes the stream before the start, since Linux refuses to execute a
        // file still open for writing.
        std::ofstream s(script);
        s << "#!/bin/sh\nprintf '%s|' \"$@\" > \"$(dirname \"$0\")/ran.txt\"\n";
    }
    fs::permissions(script, fs::perms::owner_all);
    // The result is a number: above 32 means the document or program was started, 32 or less means
    // failure.
    EXPECT_GT(open_document(script.string(), {"x y", "z"}), 32);
    EXPECT_EQ(read_when_written(dir / "ran.txt"), "x y|z|");

    EXPECT_LE(open_document((dir / "missing.pdf").string(), {}), 32);
    EXPECT_LE(open_document("", {}), 32);
}

TEST(OsServices, TicksAreMonotonicMilliseconds) {
    std::uint64_t a = tick_count_ms();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::uint64_t b = tick_count_ms();
    // Only a lower bound is checked, because a sleep may last longer than asked.
    EXPECT_GE(b - a, 5u);
}

TEST(OsServices, KeyboardLayoutIsRecorded) {
    set_keyboard_layout("00000401");
    EXPECT_EQ(keyboard_layout(), "00000401");
    set_keyboard_layout("00000409");
    EXPECT_EQ(keyboard_layout(), "00000409");
}

// Help documents go to the viewer by type; a script in the help folder never runs, not even one
// named like a document, and other types are refused.
TEST(OsServices, HelpDocumentsOpenOnlyKnownTypesThroughTheViewer) {
    fs::path dir = temp_folder("qzv_help");
    fs::path shown = dir / "shown.txt";
    fs::path ran = dir / "ran.txt";
    fs::path viewer = dir / "viewer";
    std::ofstream(viewer) << "#!/bin/sh\necho \"$1\" > '" << shown.string() << "'\n";
    fs::permissions(viewer, fs::perms::owner_all);
    // Makes an executable script that would create ran.txt if it were ever run; the check near the
    // end relies on that file being absent.
    auto script = [&](const char* name) {
        fs::path p = dir / name;
        std::ofstream(p) << "#!/bin/sh\ntouch '" << ran.string() << "'\n";
        fs::permissions(p, fs::perms::owner_all);
        return p.string();
    };
    Set_Help_Viewer(viewer.string());

    // The last extension decides, so "guide.pdf.sh" is refused despite the ".pdf" in it, and so is
    // "setup" with none.
    for (const char* name : {"run.sh", "setup", "page.exe", "guide.pdf.sh"})
        EXPECT_FALSE(Open_Help_Document(script(name))) << name;
    EXPECT_FALSE(Open_Help_Document((dir / "missing.pdf").string()));
    EXPECT_FALSE(Open_Help_Document(dir.string()));

    // Capital letters in the extension are accepted. The file is an executable script, yet it must
    // reach the viewer as an argument.
    std::string marked = script("Guide.PDF");
    ASSERT_TRUE(Open_Help_Document(marked));
    EXPECT_EQ(read_when_written(shown), marked + "\n");
    for (const char* name : {"a.html", "a.htm", "a.txt"}) EXPECT_TRUE(Is_Help_Document_Type(name));
    // The dot belongs to the folder part here; the file name "x" has no extension.
    EXPECT_FALSE(Is_Help_Document_Type("a.pdf/x"));
    EXPECT_FALSE(fs::exists(ran));
    // The viewer setting outlasts the call, so it is cleared before the folder holding the script
    // is removed.
    Set_Help_Viewer({});
    fs::remove_all(dir);
}
