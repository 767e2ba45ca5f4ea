// The graphics driver that a real window loads keeps some of its allocations to the process's end and is unloaded
// before the leak check looks, so that its frames have no module to name in a suppression. These programs therefore
// check no leaks; every other test program does, and they run the same engine headless.
extern "C" const char* __lsan_default_options() {
    return "detect_leaks=0";
}
