// Quindle: the loading banner that shows Plandor's start-up progress from the shared record.
#include "banner/CQuindleApp.h"

int main(int argc, char** argv)
{
    CQuindleApp app(argc, argv);
    app.InitInstance();
    return 0;
}
