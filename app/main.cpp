// The qzv program. Until the application shell exists it answers --version and --help and says
// that the desktop program is not built yet.
#include <cstring>
#include <iostream>

namespace {

constexpr const char* program_version = "1.0";

void print_help() {
    std::cout << "Usage: qzv [--version] [--help]\n"
                 "\n"
                 "qzv is the business system of a direct-selling company.\n"
                 "The desktop program is not built yet: this build holds the core library only.\n";
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::cout << "qzv " << program_version << "\n";
            return 0;
        }
        if (std::strcmp(argv[i], "--help") == 0) {
            print_help();
            return 0;
        }
    }
    print_help();
    return 0;
}
