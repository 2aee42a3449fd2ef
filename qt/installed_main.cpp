#include "qt/ProgramStart.h"

// The program installed on this system, started in a disc's folder by the disc-browser
// command: titled as the disc's own program.
int main(int argc, char* argv[]) {
    return disc::RunBrowser(argc, argv, disc::TitleSource::DiscAutorun);
}
