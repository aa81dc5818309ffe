// Help: the help viewer of Glimmerdeep. Shows the topic tree and the topic files kept in the
// program's own folder; `--text FILE` prints a document's text instead.
#include <QApplication>

#include <cstring>
#include <iostream>

#include "help/HelpWindow.h"
#include "help/ProgramFolder.h"
#include "help/TextCommand.h"

namespace {

constexpr const char* kUsage =
    "Usage: Help [--text FILE]\n"
    "Shows the help topics of the Glimmerdeep screen saver.\n"
    "\n"
    "  --text FILE  print the text of an RTF document (or of a topic, by its file name)\n"
    "  --help       show this help and exit\n"
    "  --version    show the version and exit\n";

}  // namespace

int main(int argc, char* argv[]) {
    if (argc > 1 && std::strcmp(argv[1], "--text") == 0) {
        if (argc != 3) {
            std::cerr << "Help: --text takes one file name\n" << kUsage;
            return 2;
        }
        return glimmer::PrintDocumentText(argv[2], glimmer::ProgramFolder(), std::cout, std::cerr);
    }
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        std::cout << kUsage;
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::cout << "Help (Glimmerdeep) " GLIMMERDEEP_VERSION "\n";
        return 0;
    }

    QApplication application(argc, argv);  // takes away the options Qt itself knows
    if (argc > 1) {
        std::cerr << "Help: unknown argument " << argv[1] << '\n' << kUsage;
        return 2;
    }
    glimmer::HelpWindow window(glimmer::ProgramFolder());
    window.show();
    return application.exec();
}
