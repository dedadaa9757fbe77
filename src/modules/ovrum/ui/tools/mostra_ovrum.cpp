// The general report's editor on an example project (to look at it):
// mostra_ovrum [example name [chapter node, "ordine" for the chapter order
// window, "stampa" or "materiali" for the print-settings window of either
// document [page [saved report]]]]. The
// project is unpacked into a temporary folder, with the saved report
// (".rgc") beside it when one is given; the chosen chapter is shown, and
// the button named by MOVRA_MOSTRA_CLIC pressed.
#include <QApplication>
#include <QFrame>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "modules/ovrum/ui/UFImpStampa.h"
#include "modules/ovrum/ui/UFOvrum.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Zip.h"

namespace fs = std::filesystem;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Movra"));
    const std::string esempio = argc > 1 ? argv[1] : "esempio";
    const std::string modo = argc > 2 ? argv[2] : "";
    const bool ordine = modo == "ordine", stampa = modo == "stampa" || modo == "materiali";
    const int nodo = argc > 2 && !ordine && !stampa ? std::stoi(argv[2]) : 0;
    const int pagina = argc > 3 ? std::stoi(argv[3]) : 0;
    const fs::path tmp = fs::temp_directory_path() / ("mostra_ovrum-" + std::to_string(::getpid()));
    fs::create_directories(tmp);
    vantor::ZipEstrai(fs::path(MOVRA_SOURCE_DIR) / "examples" / (esempio + ".mvq"), tmp, {});
    if (argc > 4)
        fs::copy_file(argv[4], tmp / (esempio + ".rgc"));
    nubrel::TInputMovra m;
    bool conv = false;
    int esito = 0;
    if (!m.ApriFile(tmp / "Archivio.mvq", false, conv, esito))
        return 1;
    ovrum::TFOvrum f;
    f.ImpostaCartellaArchivio(tmp);
    f.ImpostaCartellaProgramma(tmp);
    QTimer::singleShot(300, &f, [&] {
        if (ordine) {
            f.OrdineCapitoliClick();
            return;
        }
        if (stampa) {
            QTimer::singleShot(200, f.FinestraStampa(), [&] { f.FinestraStampa()->Pagine()->setCurrentIndex(pagina); });
            f.GeneraDocumento(modo == "stampa" ? ovrum::TDocumentoRelazione::Generale
                                               : ovrum::TDocumentoRelazione::Materiali);
            return;
        }
        f.SelezionaNodo(nodo);
        for (auto* t : f.Pannello(ovrum::NodiCapitoli()[static_cast<std::size_t>(nodo)].pannello)->findChildren<QTabWidget*>())
            t->setCurrentIndex(pagina);
        // A button of the chapter pressed as the user would (the materials
        // editor of "Aggiungi": MOVRA_MOSTRA_CLIC=SpeedButton18).
        if (const char* b = std::getenv("MOVRA_MOSTRA_CLIC"))
            QTimer::singleShot(1500, &f, [&f, b] {
                auto* p = f.findChild<QPushButton*>(QString::fromLatin1(b));
                if (p == nullptr || !p->isEnabled())
                    std::fprintf(stderr, "Il bottone %s non c'è o non è abilitato\n", b);
                else
                    p->click();
            });
    });
    const int r = f.showModal(esempio, (tmp / "Archivio.mvq").string(), m, "mvq");
    fs::remove_all(tmp);
    return r < 0 ? 1 : 0;
}
