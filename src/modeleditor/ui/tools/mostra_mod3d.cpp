// Shows the 3D frame-model editor on the framed example (to look at it):
// argument 1 "aste" starts with the members kind, "carichi" with member loads,
// "area" with the load from an area (the table of every action's load),
// "mensola" makes a cantilever from the heads of columns 4 and 5 by two clicks
// (the member frame then shows its geometry), "menu" runs it as the program
// does, modal, with a main window's menus handed to it, "arcarecci" lays
// timber purlins between two beams of storey 1 from the purlin frame,
// "filtro" highlights the columns with "Evidenzia elementi", "caricoasta"
// shows a beam's trapezoidal load by a "Modifica" pick, "nodo" the node
// frame of a node inserted on a beam, "vincoli" the
// restraint frame, "piastre" the load frame of two-dimensional elements in
// "Introduci multiplo" (with the list of the kinds a window takes), "quote"
// a raft on storey 0 over lines 1, 2, 5, 4 tilted by the levels of lines 1
// and 2 at -30 cm and the storey-1 column tops on lines 1, 2, 6 aligned from
// 300 to 400 cm (the raft and the floors follow their corners);
// "rifiuto" the same raft untouched and the height alignment of lines 2 and
// 3 of storey 0 at -5 and 0 cm applied from its frame: refused, the frame
// says why; "balcone" a balcony on lines 1-2 of storey 1, 100 cm deep at
// line 1 and 150 at line 2 on its "Dx" side, 80 at line 2 on the other;
// "solida" the walls example in the solid view (walls and plates with their
// thickness) with storey 1 alone from the frame and storey list;
// "cedimenti" the restraint frame on the foot of line 1 picked with
// "Modifica" in a model with two settlement conditions, the foot settling
// 0.5 cm in the second; "svincoli" the internal releases frame on beam 1-2 of
// storey 1 picked with "Modifica", its bending at line 2 fixed by a degree of
// 0.5 ("svincolivalore" the same turned into springs by "Valore",
// "svincolinovecifre" with a spring of 123456789 daN*m/rad typed on Rot Y);
// "carichimuratura" the member load frame of a plain masonry model (no
// "Locali"); "colonna3d" a fixed line 10 beside line 6 with its column of
// storey 1 and the beam 6-10 drawn by their two nodes, as the member tool
// draws them (they get their column and beam-line records); "solidaaste"
// the framed example's storey 1 in the solid view with tee columns (the one
// on line 5 turned by 30 degrees), I beams and a local-y load on beam 1-2;
// "proprieta" the same with the view bar's "Proprietà" open, the beams
// unticked.
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QComboBox>
#include <QMenuBar>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>

#include "modeleditor/ui/Mod3DTelai.h"
#include "modeleditor/ui/UFormSchemaPiantaMod3D.h"
#include "modeleditor/ui/UFrameArcarecci.h"
#include "modeleditor/UAllineaQuoteMod3D.h"
#include "modeleditor/UInputMod3D.h"
#include "modeleditor/ui/UFrameAllineaQuote.h"
#include "modeleditor/ui/UFrameCarichi.h"
#include "modeleditor/ui/UFrameFiltro.h"
#include "modeleditor/UVincoliCarichiMod3D.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/EsempioPareti.h"
#include "platform/nubrel/Inputmovra.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    nubrel::TInputMovra m;
    const QString modo = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (modo == QLatin1String("solida"))
        nubrel::CreaEdificioPareti(m);
    else
        nubrel::CreaEdificioEsempio(m);
    if (modo == QLatin1String("balcone")) {
        nubrel::TCarico c;
        c.Filo1 = 1;
        c.Filo2 = 2;
        c.Tipo = 3;
        c.LatoDx.Sporto1 = 100;
        c.LatoDx.Sporto2 = 150;
        c.LatoSx.Sporto2 = 80;
        m.InserisciCarico(c, 1);
    }
    if (modo == QLatin1String("menu")) {
        QMainWindow principale;
        principale.setWindowTitle(QStringLiteral("Movra"));
        QMenuBar* barra = principale.menuBar();
        for (const char* menu : {"&File", "Struttura", "Calcolo", "Verifiche", "Stampa", "Opzioni", "?"}) {
            QMenu* v = barra->addMenu(QString::fromUtf8(menu));
            v->addAction(QStringLiteral("Voce di ") + QString::fromUtf8(menu).remove(QLatin1Char('&')));
        }
        principale.show();
        modeleditor::TFormMod3D f(&principale);
        f.ShowModal("esempio.mvq", m, barra);
        return 0;
    }
    if (modo == QLatin1String("quote") || modo == QLatin1String("rifiuto")) {
        const int n = m.InserisciSolaio(m.SolaiPlatee, {1, 2, 5, 4}, 0, 0);
        auto sl = m.SolaiPlatee.getMaglia(n, 0);
        sl.Spessore = 50;
        sl.NumMateriale = 1;
        m.SolaiPlatee.Sostituisci(0, n, sl, 0, true);
        m.SvuotaStoria();
    }
    if (modo == QLatin1String("quote")) {
        modeleditor::TDatiAllineaQuote d;
        d.numeriFili = {1, 2};
        modeleditor::AssegnaQuote(m, d, {-30, -30});
        d.pianoCor = 1;
        d.numeriFili = {1, 2, 6};
        modeleditor::AssegnaQuote(m, d, modeleditor::CalcolaQuote(m, d, 300, 400));
        m.SvuotaStoria();
    }
    if (modo == QLatin1String("colonna3d")) {
        m.AggiungiFiloFisso(1500, 450);
        const int colonna = m.GestioneAste.getAsta1(1, 5).Sezione, trave = m.GestioneAste.getAsta1(1, 10).Sezione;
        const auto nodo = [](int piano, int num) {
            return modeleditor::TInfoElemMod3d{0, num, piano, modeleditor::TTipoElemMod3d::EM_Nodo};
        };
        std::string errore;
        modeleditor::IntroduciAsteDaPunti(m, {{}, nodo(0, 10), nodo(1, 10)}, colonna, errore);
        modeleditor::IntroduciAsteDaPunti(m, {{}, nodo(1, 6), nodo(1, 10)}, trave, errore);
        m.SvuotaStoria();
    }
    const bool proprieta = modo == QLatin1String("proprieta");
    if (modo == QLatin1String("solidaaste") || proprieta) {
        // The columns' type a tee (web 30, height 60, flange 100 x 12), the
        // beams' an I (flanges 30 x 8, web 10, 50 high), the column on line
        // 5 turned by 30 degrees, beam 1-2 under a local-y load of 300 daN/m.
        const int colonna = m.GestioneAste.getAsta1(1, 5).Sezione, trave = m.GestioneAste.getAsta1(1, 10).Sezione;
        auto t = m.EditorTipologie.Tipologia(colonna);
        t.Forma = static_cast<uint8_t>('T');
        t.D[1] = 30, t.D[2] = 60, t.D[3] = 100, t.D[4] = 12;
        m.EditorTipologie.Modifica(colonna, t);
        auto i = m.EditorTipologie.Tipologia(trave);
        i.Forma = static_cast<uint8_t>('I');
        i.D[1] = 30, i.D[2] = 50, i.D[3] = 10, i.D[4] = 8;
        m.EditorTipologie.Modifica(trave, i);
        m.GestioneAste.setRotazione(1, 5, 30);
        nubrel::TCarDist q;
        q.QyLoc = 300;
        m.GestioneAste.setCaricoRipAsta(1, 10, 1, 0, q, q);
        m.SvuotaStoria();
    }
    modeleditor::TFormMod3D f;
    f.Prepara("esempio.mvq", m);
    f.resize(1280, 860);
    f.show();
    if (modo == QLatin1String("solida") || modo == QLatin1String("solidaaste") || proprieta) {
        f.Bottone(modeleditor::TBottoneMod3D::TB_Visione_Solida)->trigger();
        f.Panel3D1->VisualizzaSoloIlLivello(1);
    }
    if (proprieta)
        QTimer::singleShot(400, &f, [&f] {
            const auto l = f.FrameOpzioni->Elenco->findItems(QStringLiteral("Travi"), Qt::MatchExactly | Qt::MatchRecursive, 0);
            if (!l.isEmpty())
                l.front()->setCheckState(1, Qt::Unchecked);
            f.AzioneOpzioni->menu()->popup(f.mapToGlobal(QPoint(300, 28)));
        });
    if (modo == QLatin1String("solidaaste"))
        f.Bottone(modeleditor::TBottoneMod3D::TB_CarichiRipAste)->trigger();
    if (modo == QLatin1String("aste"))
        f.Bottone(modeleditor::TBottoneMod3D::TB_Aste)->trigger();
    else if (modo == QLatin1String("carichi"))
        f.Bottone(modeleditor::TBottoneMod3D::TB_CarichiRipAste)->trigger();
    else if (modo == QLatin1String("carichimuratura")) {
        m.ModificaDatiGenerali(
            [](nubrel::TStrutturaDatiGenerali& d) { d.Codici.TipoStruttura = nubrel::TTipoInputMovra::Muratura; });
        m.SvuotaStoria();
        f.Bottone(modeleditor::TBottoneMod3D::TB_CarichiRipAste)->trigger();
    }
    else if (modo == QLatin1String("area")) {
        f.Bottone(modeleditor::TBottoneMod3D::TB_CarichiRipAste)->trigger();
        f.Bottone(modeleditor::TBottoneMod3D::TB_CaricoDaArea)->trigger();
    } else if (modo == QLatin1String("mensola")) {
        f.Bottone(modeleditor::TBottoneMod3D::TB_Mensole)->trigger();
        QTimer::singleShot(400, &f, [&f] {
            auto* p = f.Panel3D1;
            const auto s = f.ScenaSelezione();
            for (const corlin::TPunto3 q : {corlin::TPunto3{0, 450, 960}, corlin::TPunto3{500, 450, 960}}) {
                const auto c = p->Camera.Proietta(q, s.Minimo, s.Massimo, p->width(), p->height());
                f.CliccatoPannello(c[0], c[1]);
            }
        });
    } else if (modo == QLatin1String("arcarecci")) {
        m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
            auto& l = e.Generico(vantor2::TTipoMateriale::Legno, 1);
            l.Nome = "GL24h", l.fk = 240, l.E = 115000, l.PesoSpecifico = 420;
        });
        f.Bottone(modeleditor::TBottoneMod3D::TB_Arcarecci)->trigger();
        f.FrameArcarecci->CBMateriale->setCurrentIndex(1);
        f.FrameArcarecci->EditB->setValue(12);
        f.FrameArcarecci->EditH->setValue(20);
        QTimer::singleShot(400, &f, [&f] {
            auto* p = f.Panel3D1;
            const auto s = f.ScenaSelezione();
            for (const corlin::TPunto3 q : {corlin::TPunto3{250, 0, 320}, corlin::TPunto3{250, 450, 320}}) {
                const auto c = p->Camera.Proietta(q, s.Minimo, s.Massimo, p->width(), p->height());
                f.CliccatoPannello(c[0], c[1]);
            }
            f.DestroPannello();
        });
    } else if (modo == QLatin1String("caricoasta")) {
        // Beam 1-2 of storey 1 with a trapezoid, 300 to 600 daN/m down,
        // shown by a "Modifica" pick.
        nubrel::TCarDist qi, qf;
        qi.QzGlob = -300;
        qf.QzGlob = -600;
        m.GestioneAste.setCaricoRipAsta(1, 10, 1, 0, qi, qf);
        m.SvuotaStoria();
        f.Bottone(modeleditor::TBottoneMod3D::TB_CarichiRipAste)->trigger();
        f.Bottone(modeleditor::TBottoneMod3D::TB_Modifica)->trigger();
        QTimer::singleShot(400, &f, [&f] {
            auto* p = f.Panel3D1;
            const auto s = f.ScenaSelezione();
            const auto c = p->Camera.Proietta(corlin::TPunto3{250, 0, 320}, s.Minimo, s.Massimo, p->width(), p->height());
            f.CliccatoPannello(c[0], c[1]);
        });
    } else if (modo == QLatin1String("nodo")) {
        // A node inserted on beam 1-2 of storey 1: the node frame shows it.
        f.Bottone(modeleditor::TBottoneMod3D::TB_Nodi)->trigger();
        QTimer::singleShot(400, &f, [&f] {
            auto* p = f.Panel3D1;
            const auto s = f.ScenaSelezione();
            const auto c = p->Camera.Proietta(corlin::TPunto3{200, 0, 320}, s.Minimo, s.Massimo, p->width(), p->height());
            f.CliccatoPannello(c[0], c[1]);
        });
    } else if (modo == QLatin1String("copia")) {
        f.Bottone(modeleditor::TBottoneMod3D::TB_Aste)->trigger();
        f.Bottone(modeleditor::TBottoneMod3D::TB_CopiaProprieta)->trigger();
    } else if (modo == QLatin1String("vincoli")) {
        f.Bottone(modeleditor::TBottoneMod3D::TB_VincEst)->trigger();
    } else if (modo == QLatin1String("cedimenti") || modo == QLatin1String("svincoli") ||
               modo == QLatin1String("svincolivalore") || modo == QLatin1String("svincolinovecifre")) {
        const bool cedimenti = modo == QLatin1String("cedimenti");
        if (cedimenti) {
            m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
                const int n = d.Azioni.NumAzioniUtente;
                d.Azioni.NumAzioniUtente = n + 2;
                d.Azioni.Nomi[n + 1] = "Cedimenti A";
                d.Azioni.Tipi[n + 1] = 6;
                d.Azioni.Nomi[n + 2] = "Cedimenti B";
                d.Azioni.Tipi[n + 2] = 6;
            });
            const int b = m.DatiGenModello.StrutturaDatiGenerali.Azioni.NumAzioniUtente;
            modeleditor::AssegnaVincoliNodo(m, 0, 1, 63, false, b, {0, 0, -0.5f, 0, 0, 0});
            f.Stato.FrameCarichi.CondizioneCedimenti = b;
        } else {
            nubrel::TVincoliInterniParziali p;
            p.Fin[4] = p.Fin[5] = 0.5f;
            modeleditor::AssegnaVincoliInterniAsta(m, 1, 10, 0, 48, p);
        }
        m.SvuotaStoria();
        f.Bottone(cedimenti ? modeleditor::TBottoneMod3D::TB_VincEst : modeleditor::TBottoneMod3D::TB_VincInt)->trigger();
        f.Bottone(modeleditor::TBottoneMod3D::TB_Modifica)->trigger();
        const bool nove = modo == QLatin1String("svincolinovecifre");
        const bool valore = nove || modo == QLatin1String("svincolivalore");
        QTimer::singleShot(400, &f, [&f, cedimenti, valore, nove] {
            auto* p = f.Panel3D1;
            const auto s = f.ScenaSelezione();
            const corlin::TPunto3 q = cedimenti ? corlin::TPunto3{0, 0, 0} : corlin::TPunto3{250, 0, 320};
            const auto c = p->Camera.Proietta(q, s.Minimo, s.Massimo, p->width(), p->height());
            f.CliccatoPannello(c[0], c[1]);
            if (valore)
                f.FrameCarichi->RGTipoValore->setChecked(true);
            if (nove)
                f.FrameCarichi->EditSvincoliFin[4]->setValue(123456789);
        });
    } else if (modo == QLatin1String("piastre")) {
        f.Bottone(modeleditor::TBottoneMod3D::TB_CarichiRipPiastre)->trigger();
        f.Bottone(modeleditor::TBottoneMod3D::TB_Introduci_Mul)->trigger();
    } else if (modo == QLatin1String("rifiuto")) {
        f.Bottone(modeleditor::TBottoneMod3D::TB_AllineaQuote)->trigger();
        QTimer::singleShot(400, &f, [&f] {
            auto* p = f.Panel3D1;
            const auto s = f.ScenaSelezione();
            for (const corlin::TPunto3 q : {corlin::TPunto3{500, 0, 0}, corlin::TPunto3{1000, 0, 0}}) {
                const auto c = p->Camera.Proietta(q, s.Minimo, s.Massimo, p->width(), p->height());
                f.CliccatoPannello(c[0], c[1]);
            }
            f.DestroPannello();
            auto* fr = f.FrameAllineaQuote;
            if (fr->StringGrid1->rowCount() == 2) {
                fr->StringGrid1->item(0, 1)->setText("-5");
                fr->StringGrid1->item(1, 1)->setText("0");
                fr->Button2Click();
            }
        });
    } else if (modo == QLatin1String("filtro")) {
        f.Bottone(modeleditor::TBottoneMod3D::TB_Filtro)->trigger();
        f.FrameFiltro->CBCriterio->setCurrentIndex(3);
        f.FrameFiltro->CBValore->setCurrentIndex(1);
    }
    f.SpeedButton1->trigger();
    return app.exec();
}
