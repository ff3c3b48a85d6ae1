# The sanitizer runtime's options for the tests of build-asan. Sourced by
# ./test and tools/sanitizer-under-load, so that both run them alike.
# - detect_leaks=1: a leak fails the program at its exit.
# - abort_on_error=1 and halt_on_error=1: the first fault ends the program.
# - intercept_tls_get_addr=0: the runtime of GCC 13 and earlier mistakes a
#   memory block for an old glibc TLS header in its __tls_get_addr
#   interceptor; LeakSanitizer's tracer then reads a nonsense thread-local
#   range at exit and crashes ("Tracer caught signal 11"), now and then, after
#   every test has passed. Leaks are still found without the interceptor.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
