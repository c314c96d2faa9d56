#pragma once

#include <functional>

class Application;

// The notebook's run as its executable makes it: the Qt application set up, the
// system's own services, the application started and its event loop run to the end.
// `beforeStart` may connect to the application before it starts.
int runNotebook(int &argc, char **argv, const std::function<void(Application &)> &beforeStart = {});
