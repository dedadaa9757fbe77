#include "app/ui/window/UDocumentiProgramma.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

#include "platform/vantor/Sistemaoperativo.h"
#include "report/ui/UEditorMain.h"

bool DocumentoDelProgramma(const std::filesystem::path& file)
{
    std::string e = file.extension().string();
    std::transform(e.begin(), e.end(), e.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return e == ".rtf";
}

void InstallaEditorDocumenti()
{
    // The opener in place before (the desktop's, or a test's) keeps every
    // other kind of file.
    auto precedente = std::make_shared<vantor::TApriConProgramma>();
    *precedente = vantor::InstallaApriConProgramma([precedente](const std::filesystem::path& file, bool attendi) {
        if (!DocumentoDelProgramma(file))
            return (*precedente) ? (*precedente)(file, attendi) : false;
        TFEditorBrivonMain editor;
        editor.NomeDocumento = file.filename().string();
        if (!editor.LoadRTF(file))
            return false; // the editor has said why
        editor.ShowModal();
        editor.Clear();
        return true;
    });
}
