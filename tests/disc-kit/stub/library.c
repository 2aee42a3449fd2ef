/* The stub program's library: one copy goes with the program, another stands where a user's
 * LD_LIBRARY_PATH points; each says which it is. */
const char* stub_library(void) {
    return STUB_LIBRARY;
}
