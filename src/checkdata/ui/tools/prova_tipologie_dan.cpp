// Opens the national-annex type window on the program's default type, for a
// look at it.
#include <QApplication>

#include "checkdata/ui/UEditorTipologieDANDialog.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    checkdata::TEditorTipologieDANDialog f;
    f.show();
    return app.exec();
}
