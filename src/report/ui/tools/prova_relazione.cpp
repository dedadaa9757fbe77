// Opens the report windows on the example building, for a look at them
// without the main window: "impostazioni" shows the settings window,
// "editor" writes the report and shows it in the built-in editor, "pagine"
// shows it in the page view; "combinazioni", "geotecnica" and "immagini"
// open the settings window on those pages; "carica FILE" loads a report in
// the editor and prints the time of the reading, of the page layout and the
// peak memory (for the editor's size limit; a fourth word is the limit in
// MB, past which only the first pages are read); "limite FILE MB" opens the
// file in the editor with that limit, as the user sees it.
#include <QApplication>
#include <QAction>
#include <QComboBox>
#include <QTextCursor>
#include <QTextEdit>
#include <QPrinter>
#include <QTabWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QTemporaryDir>
#include <QDir>
#include <QElapsedTimer>
#include <QThread>
#include <sys/resource.h>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <QTreeWidget>
#include <filesystem>
#include <string>

#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/ui/DialoghiQt.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Grafica.h"
#include "platform/vantor2/Strati.h"
#include "report/UScriviRelazione.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/ui/ImpRel.h"
#include "platform/kestra/Dxfreaderd_vd.h"
#include "report/ui/UDxfReader.h"
#include "report/ui/UEditorMain.h"
#include "report/ui/URighello.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    vantor::InstallaDialoghi(std::make_unique<vantor::TDialoghiQt>());
    const std::string modo = argc > 1 ? argv[1] : "impostazioni";
    // An RTF file opened in the editor and saved as PDF (third word), as
    // "Salva PDF" writes it.
    if (modo == "salvapdf" && argc > 3) {
        TFEditorBrivonMain e;
        if (!e.LoadRTF(argv[2]))
            return 1;
        return e.SalvaPdf(argv[3]) ? 0 : 1;
    }
    if (modo == "carica" && argc > 2) {
        auto picco = [] {
            rusage u{};
            getrusage(RUSAGE_SELF, &u);
            return static_cast<double>(u.ru_maxrss) / 1024.0;
        };
        TFEditorBrivonMain e;
        e.DimensioneMassima = argc > 3 ? std::strtoull(argv[3], nullptr, 10) << 20 : ~std::uintmax_t{0};
        QElapsedTimer t;
        t.start();
        const bool ok = e.LoadRTF(argv[2]);
        const double lettura = static_cast<double>(t.elapsed()) / 1000.0;
        std::printf("caricata %d in %.1f s, picco %.0f MB\n", ok ? 1 : 0, lettura, picco());
        std::fflush(stdout);
        e.show();
        e.VistaPagine(true);
        while (!e.PaginePronte() && t.elapsed() < 1800000) {
            QApplication::processEvents();
            QThread::msleep(1);
        }
        std::printf("pagine %d (%d%s) dopo %.1f s, picco %.0f MB\n", e.PaginePronte() ? 1 : 0,
                    e.PaginePronte() ? e.NumeroPagine() : 0, e.SoloInizio() ? ", solo le prime" : "",
                    static_cast<double>(t.elapsed()) / 1000.0, picco());
        return ok ? 0 : 1;
    }
    if (modo == "limite" && argc > 3) {
        TFEditorBrivonMain e;
        e.DimensioneMassima = std::strtoull(argv[3], nullptr, 10) << 20;
        if (!e.LoadRTF(argv[2]))
            return 1;
        e.ShowModal();
        return 0;
    }
    // A report in the editor's web layout (lines as wide as the window).
    // A report in the editor with its rulers, the caret in its first
    // paragraph, the unit of the box given as the third word (e.g. "mm").
    if (modo == "righelli" && argc > 2) {
        TFEditorBrivonMain e;
        if (!e.LoadRTF(argv[2]))
            return 1;
        e.show();
        e.Editor()->moveCursor(QTextCursor::Start);
        if (argc > 3) {
            const int i = e.cmbUnits()->findText(QString::fromLocal8Bit(argv[3]));
            if (i >= 0) {
                e.cmbUnits()->setCurrentIndex(i);
                e.cmbUnitsClick();
            }
        }
        e.AggiornaRighelli();
        // "segni" as the fourth word: the spaces, tabs and line breaks shown.
        if (argc > 4 && std::string(argv[4]) == "segni")
            e.CaratteriNonStampabili(true);
        // "margine" as the fourth word: the left margin dragged on the ruler
        // from where it is to 3 cm, as the user's mouse would.
        if (argc > 4 && std::string(argv[4]) == "margine")
            QTimer::singleShot(800, &e, [&e] {
                editorrel::TRighello* r = e.SclRVRuler1();
                auto punto = [r](double twip) { return QPointF(r->XDiTwip(twip), r->height() / 2.0); };
                const QPointF da = punto(r->Margine1()), a = punto(3 * 1440.0 / 2.54);
                QMouseEvent premi(QEvent::MouseButtonPress, da, r->mapToGlobal(da), Qt::LeftButton, Qt::LeftButton, {});
                QApplication::sendEvent(r, &premi);
                QMouseEvent muovi(QEvent::MouseMove, a, r->mapToGlobal(a), Qt::NoButton, Qt::LeftButton, {});
                QApplication::sendEvent(r, &muovi);
                QMouseEvent lascia(QEvent::MouseButtonRelease, a, r->mapToGlobal(a), Qt::LeftButton, Qt::NoButton, {});
                QApplication::sendEvent(r, &lascia);
            });
        return app.exec();
    }
    if (modo == "web" && argc > 2) {
        TFEditorBrivonMain e;
        if (!e.LoadRTF(argv[2]))
            return 1;
        e.show();
        e.VistaWeb();
        return app.exec();
    }
    // A report in the editor with its "Inserisci" menu open, as the user
    // sees it when about to insert a link.
    if (modo == "inserisci" && argc > 2) {
        TFEditorBrivonMain e;
        if (!e.LoadRTF(argv[2]))
            return 1;
        e.show();
        QTimer::singleShot(800, &e, [&e] {
            if (auto* menu = e.findChild<QMenu*>(QStringLiteral("mitInsert")))
                menu->popup(e.mapToGlobal(QPoint(260, 40)));
        });
        return app.exec();
    }
    // A report in the editor with the "Paragrafo..." dialog open on its
    // first paragraph.
    if (modo == "paragrafo" && argc > 2) {
        TFEditorBrivonMain e;
        if (!e.LoadRTF(argv[2]))
            return 1;
        e.show();
        e.Editor()->moveCursor(QTextCursor::Start);
        if (argc > 3)
            for (int k = 1; k < std::atoi(argv[3]); ++k)
                e.Editor()->moveCursor(QTextCursor::NextBlock);
        QTimer::singleShot(800, &e, [&e] {
            if (auto* a = e.findChild<QAction*>(QStringLiteral("rvActionParagraph1")))
                a->trigger();
        });
        return app.exec();
    }
    // A report in the page view with the margins outlined, as the user
    // sees it after "Visualizza margini".
    if (modo == "margini" && argc > 2) {
        TFEditorBrivonMain e;
        if (!e.LoadRTF(argv[2]))
            return 1;
        e.show();
        e.VistaPagine(true);
        e.SpeedButton45Click(true);
        return app.exec();
    }
    // A folder of this run only: two runs side by side must not write into
    // each other's archive, and another user's folder of the same name must
    // not be written through.
    QTemporaryDir temporanea(QDir::tempPath() + "/movra-prova-relazione-XXXXXX");
    if (!temporanea.isValid()) {
        std::fprintf(stderr, "Impossibile creare una cartella temporanea: %s\n",
                     temporanea.errorString().toLocal8Bit().constData());
        return 1;
    }
    const std::filesystem::path cartella = temporanea.path().toStdString();
    nubrel::TInputMovra modello;
    nubrel::CreaEdificioEsempio(modello);
    TParametriRelazione par;
    par.modello = &modello;
    par.nomeFileTmp = (cartella / "Archivio.mvq").string();
    par.nomeArch = "esempio";
    par.pathExe = cartella;
    if (modo == "geotecnica") {
        // Footings on piles under the base so that a foundation plan exists.
        vantor2::TTipologiaPlinti t;
        t.Nome = "Plinto su 4 pali";
        t.Tipo = 1;
        const int n = modello.EditorTipologiePlinti.Aggiungi(t);
        nubrel::TPlinto p;
        p.Tipo = n;
        for (int f = 1; f <= 9; ++f)
            modello.ImpostaPlinto(f, 0, p);
        // A soil column: fill over clayey silt and gravel, water at 4 m.
        vantor2::TColStrato c;
        c.Nome = "S1";
        c.PresFalda = true;
        c.ProfFalda = 400;
        const struct {
            const char* nome;
            float sp, peso, fi, cu;
            uint8_t simbolo;
        } strati[] = {{"Riporto", 150, 1700, 28, 0, 13}, {"Limo argilloso", 450, 1850, 24, 0.4f, 5},
                      {"Ghiaia e sabbia", 900, 1950, 36, 0, 3}};
        for (const auto& x : strati) {
            auto& s = c.Strati[++c.NumStrati];
            s.Nome = x.nome;
            s.Val[vantor2::TStrato::Spessore] = x.sp;
            s.Val[vantor2::TStrato::PesoVolume] = x.peso;
            s.Val[vantor2::TStrato::AngoloAttrito] = x.fi;
            s.Val[vantor2::TStrato::CoesioneNonDrenata] = x.cu;
            s.Simbolo = x.simbolo;
        }
        modello.ColonneStratigrafiche->aggiungiColonna(c);
    }
    if (modo == "immagini") {
        const auto dir = cartella / "ImmRel" / "23";
        std::filesystem::create_directories(dir);
        vantor::TBitmap b(300, 200, vantor::clWhite);
        for (int x = 20; x < 280; ++x)
            for (int y = 90; y < 110; ++y)
                b.SetPixel(x, y, 0x0000C0);
        b.SalvaBmp(dir / "Vista deformata.bmp");
    }
    if (modo == "dxf") {
        // A small foundation plan: beams on a 3 x 2 grid, plinths, a note.
        kestra::TDXFReaderD_vd d;
        d.AddLayer("TRAVI", 1, 2, -3);
        d.AddLayer("PLINTI", 5, 2, -3);
        for (int i = 0; i <= 3; ++i)
            d.AddLinea(i * 500.0f, 0, i * 500.0f, 800, "TRAVI");
        for (int j = 0; j <= 2; ++j)
            d.AddLinea(0, j * 400.0f, 1500, j * 400.0f, "TRAVI");
        for (int i = 0; i <= 3; ++i)
            for (int j = 0; j <= 2; ++j)
                d.AddBox(i * 500.0f - 60, j * 400.0f - 60, i * 500.0f + 60, j * 400.0f + 60, "PLINTI");
        d.AddCerchio(750, 600, 80, "PLINTI");
        const auto file = cartella / "Pianta fondazioni.dxf";
        d.WriteDXF(file.string(), 2);
        TFDxfReader w;
        w.ApriDxf(file);
        w.ImpostaArea(QRectF(QPointF(-100, -100), QPointF(620, 500)));
        w.show();
        return app.exec();
    }
    TFImpRel f;
    f.Prepara(par);
    if (modo == "editor" || modo == "pagine" || modo == "pdf") {
        f.NonMostrare = true;
        // The example is not calculated: leave out the storey weights.
        for (QTreeWidgetItemIterator it(f.Albero()); *it; ++it)
            if ((*it)->data(0, Qt::UserRole).toInt() == 29)
                (*it)->setCheckState(0, Qt::Unchecked);
        // The note on the paragraphs left out would cover the editor.
        auto qt = vantor::InstallaDialoghi(std::make_unique<vantor::TDialoghiScriptati>());
        f.CreaElaboratoUnico();
        vantor::InstallaDialoghi(std::move(qt));
        TFEditorBrivonMain e;
        e.mostraSommario = true;
        e.LoadRTF(par.nomeFileTmp + ".Relazione.rtf");
        if (modo == "pdf") {
            // The pages as the editor prints them, into a PDF beside the report.
            QPrinter pr(QPrinter::HighResolution);
            pr.setOutputFormat(QPrinter::PdfFormat);
            pr.setOutputFileName(QString::fromStdString(par.nomeFileTmp + ".Relazione.pdf"));
            e.StampaSu(pr);
            return 0;
        }
        e.show();
        if (modo == "pagine") {
            e.VistaPagine(true);
            // A page number may follow the mode ("pagine 1" for the title page).
            e.VaiAPagina(argc > 2 ? std::max(1, std::atoi(argv[2])) : 3);
        }
        return app.exec();
    }
    if (modo == "combinazioni") {
        f.Schede()->setCurrentIndex(2);
        f.SchedeAvanzate()->setCurrentIndex(1);
    } else if (modo == "opzioni")
        f.Schede()->setCurrentIndex(1);
    else if (modo == "avanzate")
        f.Schede()->setCurrentIndex(2);
    else if (modo == "geotecnica") {
        f.Schede()->setCurrentIndex(3);
        // A plan picture attached from a bitmap of the user.
        vantor::TBitmap b(400, 300, vantor::clWhite);
        for (int x = 40; x < 360; ++x)
            for (int y : {40, 260})
                b.SetPixel(x, y, 0x000080);
        for (int y = 40; y <= 260; ++y)
            for (int x : {40, 360})
                b.SetPixel(x, y, 0x000080);
        b.SalvaBmp(cartella / "Pianta piano terra.bmp");
        f.NonMostrare = true;
        f.AllegaImmaginePianta(0, cartella / "Pianta piano terra.bmp");
        f.NonMostrare = false;
        // "strati" as third word: the soil-column tab in front.
        if (argc > 2 && std::string(argv[2]) == "strati")
            if (auto* t = f.ColonneStrati()->parentWidget()->parentWidget()->parentWidget())
                if (auto* schede = qobject_cast<QTabWidget*>(t))
                    schede->setCurrentIndex(schede->count() - 1);
    }
    else if (modo == "immagini") {
        f.Schede()->setCurrentIndex(4);
        const int h = report::NodiAlberoParagrafi[23];
        if (h > 0)
            report::StatoImmaginiParagrafi[static_cast<std::size_t>(h - 1)] = report::MarcaImmaginiAssegnate;
        f.ColoraAlberoImmagini();
        for (QTreeWidgetItemIterator it(f.AlberoImmagini()); *it; ++it)
            if ((*it)->data(0, Qt::UserRole).toInt() == 23)
                f.AlberoImmagini()->setCurrentItem(*it);
    }
    f.show();
    return app.exec();
}
