// Sanitizer settings every test program starts with. The sanitizer runtime of GCC 12 guesses
// the size of a dynamic TLS block from the heap bytes before it; a wrong guess makes the leak
// check crash while it scans that block at the program's end, so dynamic TLS is not tracked.
// Freed heap memory stays with the process rather than going back to the system every few
// seconds: the desktop tests spent about a tenth of their time in those releases (each a page
// table flush) and in faulting the same pages in again. Freed blocks wait in a quarantine of
// 64 MB, not the default 256 MB, before their memory is used again: a use after free is still
// reported while its block waits, and the tests' own uses follow their frees closely, but a
// process that passed 256 MB of fresh pages through the quarantine faulted each of them in (a
// form test took a quarter less CPU, the dictionary suite a tenth). The checks stay the same;
// only the reuse of freed memory comes sooner.
extern "C" const char* __asan_default_options();
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0:allocator_release_to_os_interval_ms=-1:quarantine_size_mb=64";
}
