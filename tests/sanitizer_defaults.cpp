// Sanitizer settings every test program starts with. The sanitizer runtime of GCC 12 guesses
// the size of a dynamic TLS block from the heap bytes before it; a wrong guess makes the leak
// check crash while it scans that block at the program's end, so dynamic TLS is not tracked.
extern "C" const char* __asan_default_options();
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
