// Linked into every program of a build with the address sanitizer, to keep its leak check to our own code.
extern "C" {

// Font configuration and the system's fonts are read once and kept until the process ends.
const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
const char* __lsan_default_options() { return "print_suppressions=0"; }

// SDL unloads the graphics driver and the sound library when it stops. What they still hold then can be
// neither traced nor named, so it would all be reported as lost: they stay loaded instead.
int dlclose(void* /*library*/) { return 0; }

}  // extern "C"
