#pragma once
// The Qt face of the dialogs that engine code reaches through
// vantor::dialoghi(): message boxes with Italian buttons, the text input box
// and the file and folder choosers.
#include <QString>

#include "platform/vantor/Dialoghi.h"

class QTranslator;
class QWidget;

namespace vantor {

class TDialoghiQt : public Dialoghi {
public:
    void Messaggio(const std::string& testo, TTipoMessaggio tipo) override;
    TRisposta Domanda(const std::string& testo, bool conAnnulla) override;
    std::optional<std::string> InputBox(const std::string& titolo, const std::string& richiesta,
                                        const std::string& predefinito) override;
    std::optional<std::filesystem::path> ScegliFileDaAprire(const std::string& titolo,
                                                            const std::vector<TFiltroFile>& filtri,
                                                            const std::filesystem::path& iniziale) override;
    std::optional<std::filesystem::path> ScegliFileDaSalvare(const std::string& titolo,
                                                             const std::vector<TFiltroFile>& filtri,
                                                             const std::filesystem::path& iniziale) override;
    std::optional<std::filesystem::path> ScegliCartella(const std::string& titolo,
                                                        const std::filesystem::path& iniziale) override;

    // Title of the message boxes: the application's title (the main window
    // sets it to its caption).
    static void ImpostaTitolo(const QString& titolo);
    static QString Titolo();
    // The filter string of a file chooser: "Archivi (*.mvq);;Tutti (*)".
    static QString FiltroQt(const std::vector<TFiltroFile>& filtri);

    // The window a dialog belongs to: the modal window on top, else the
    // active one. A dialog without an owner, or owned by a hidden window,
    // would end the program when it closes while the graphic-input window
    // (which does not keep the program alive) is the only one shown.
    static QWidget* Genitore();
    // Prepares a dialog so that closing it never ends the program.
    static void NonChiudeIlProgramma(QWidget* dialogo);
};

// Loads and installs Qt's own Italian texts (standard buttons, file
// choosers: Debian's qt6-translations-l10n). Returns the installed
// translator, owned by the application, or null when the translations are
// not installed (Qt then speaks English).
QTranslator* InstallaTraduzioniQt();

// Installs the Qt dialogs, the shared progress dialog and the message pump
// (QCoreApplication::processEvents) for engine code. Call once the
// QApplication exists.
void InstallaInterfacceQt();

} // namespace vantor
