// Plandor: the cockpit front end, the whole flight deck in one scrolled window.
#include "app/shell/CPlandorApp.h"

int main(int argc, char** argv)
{
    CPlandorApp app(argc, argv);
    app.InitInstance();
    return app.GetExitStatus();
}
