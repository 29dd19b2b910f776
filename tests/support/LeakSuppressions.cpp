// Linked into every test program. Qt's font database keeps fontconfig patterns until the process
// ends; that memory is not ours to free, so the leak checker is told to ignore it.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
