#pragma once

namespace disc {

// Where the application title comes from.
enum class TitleSource {
    // The program's own file name: the program that travels on the disc is named for it.
    ProgramFile,
    // The disc's autorun.inf, else the program's own file name: the program installed on this
    // system, which opens discs made for Windows (AppTitleForDisc).
    DiscAutorun,
};

// The whole program: shows the browser of the disc in the working folder and returns the exit
// status when its window has closed. The command line goes to Qt alone. The installed program
// shows instead the disc-browser command's sentence where the command found no disc
// (TakeCommandRefusal).
int RunBrowser(int argc, char* argv[], TitleSource titleSource);

} // namespace disc
