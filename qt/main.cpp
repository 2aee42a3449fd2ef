#include "qt/ProgramStart.h"

// The program that travels on the disc: its file name is its title.
int main(int argc, char* argv[]) {
    return disc::RunBrowser(argc, argv, disc::TitleSource::ProgramFile);
}
