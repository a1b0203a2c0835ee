// Built only by the gui_guard test, with the core's include path: it must
// not compile, for the core may not reach a Qt GUI header.
#include <QtGui/QImage>

int tavloGuiGuardProbe() {
    return QImage().width();
}
