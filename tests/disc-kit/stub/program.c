/* Stands in for the browser in the launcher's tests: writes to $STUB_LOG how it was started
 * (its running image, program path and its folder's mode, working folder, parent, ignored
 * signals, which copy of its library answered, and its whole environment), then sleeps $STUB_SLEEP
 * seconds and exits with $STUB_STATUS, or is ended by the signal $STUB_SIGNAL (a number). */
#include <libgen.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

extern char** environ;
const char* stub_library(void);

int main(int argc, char** argv) {
    (void)argc;
    const char* log = getenv("STUB_LOG");
    FILE* out = log ? fopen(log, "a") : NULL;
    if (!out)
        return 99;
    char path[4096];
    ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    path[n > 0 ? n : 0] = '\0';
    fprintf(out, "image %s\nprogram %s\n", path, argv[0]);
    struct stat folder;
    snprintf(path, sizeof path, "%s", argv[0]);
    if (stat(dirname(path), &folder) == 0)
        fprintf(out, "folder-mode %o\n", (unsigned)(folder.st_mode & 07777));
    fprintf(out, "cwd %s\n", getcwd(path, sizeof path) ? path : "?");
    fprintf(out, "parent %ld\nlibrary %s\n", (long)getppid(), stub_library());
    FILE* status = fopen("/proc/self/status", "r");
    char line[512];
    while (status && fgets(line, sizeof line, status))
        if (strncmp(line, "SigIgn:", 7) == 0)
            fprintf(out, "ignored %s", line + 8);
    if (status)
        fclose(status);
    for (char** entry = environ; *entry; ++entry)
        fprintf(out, "env %s\n", *entry);
    fprintf(out, "end\n");
    fclose(out);
    const char* seconds = getenv("STUB_SLEEP");
    if (seconds)
        sleep((unsigned)atoi(seconds));
    const char* signal_number = getenv("STUB_SIGNAL");
    if (signal_number) {
        signal(atoi(signal_number), SIG_DFL);
        raise(atoi(signal_number));
    }
    const char* code = getenv("STUB_STATUS");
    return code ? atoi(code) : 0;
}
