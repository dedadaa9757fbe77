// Calculates the framed example into a temporary folder, runs its checks and
// opens one check-result window on it, as a click on an element does in the
// program: a look at the windows for developers.
//
//     movra_finestre_risultati_esempio [trave|trave-esercizio|pilastro-torsione|dominio-trave|pilastro|dominio|nm|pilastro-debole|riverifica|parete-ca|parete-ca-esercizio|
//                                       parete-ca-semplice|dominio-parete|dock|muratura|platea|solaio|solaio-sbalzi|nodo|
//                                       plinto|balcone|tamponamento|trave-acciaio|pilastro-acciaio|
//                                       trave-legno|pilastro-legno|isolatore|pilastro-composto|
//                                       muratura-armata|muratura-ec|sezioni-trave|sezioni-pilastro|
//                                       dominio-circolare|pilastro-t|nodo-t|nodo-tubo|nodo-tubo-profilo|dominio-slc|
//                                       dominio-sld-res] [numero]
//
// "ferri" a column's bars edited in its window (the picture follows, the
// figures wait for "Verifica"), "ferri-verifica" the same with "Verifica"
// pressed; "ferri-campata" the bottom bars of a span's middle section
// edited;
// "riverifica" a column whose bars were edited to 12 mm corners, its
// window showing the old figures, and "Verifica" pressed on it (the
// question whether to save comes up over the new figures);
// "dominio-trave" opens a span's window and the domain of its middle
// section, "dominio-trave-rinforzata" the same with the span's section type
// strengthened below (the strengthened curve beside the plain one);
// "dominio-trave-frp" the same with a carbon strip bonded below under the
// middle section's quasi-permanent moment (the Mx-My slice and the N-M
// curve with the strip); "pilastro-piede" a column with the deformation
// capacity of head and foot and the foot's own rows (hand-made figures);
// "trave-nastri-zone" a span with steel straps laid by zones (hand-made
// results, the end block failing: each block's zone share in sight);
// "trave-sld" a span with a damage-limit chord rotation written as the
// assessment writes it (hand-made figures, one end failing); "dominio" opens the interaction domain of the column's foot
// section in slices (the combination's first) with the section drawn; "nm" the axial
// force and bending domain of the same section; "pilastro-debole" a column
// given too few bars (failed rows, demand outside its domain); "parete-ca"
// a wall with openings of the example of walls on a raft (a tab per pier
// and lintel; with a number, that wall), "parete-ca-semplice" its first
// wall without openings ("parete-ca-duttilita" the same with its sections
// closed: the deformation capacity and ductility groups of its ultimate
// group in sight), "dominio-parete" the domain of the bottom section
// of that wall's first pier; "dock" a beam, a column and a wall of the
// framed and the walls example docked side by side in the results frame;
// "muratura" a wall of
// the masonry example; "platea" the raft of the example of walls on a
// raft; "solaio" a floor strip ("solaio-sbalzi" the storey 1 strip of
// bays 1-2, 4-5, 7-8 given a 150 cm cantilever at each end before the
// calculation) and "nodo" a beam-column joint of the
// framed example; "plinto" a direct plinth under a single column (the
// examples have none); "balcone" a balcony on a beam of the framed example;
// "tamponamento" an infill record of two pieces, one failed (the run does
// not write infill records yet); "trave-acciaio", "pilastro-acciaio",
// "trave-legno", "pilastro-legno" the members of the framed example's top
// storey made of steel and timber (a third argument "esistente": their
// materials from tests, FC and strengths in the window's "Dati"); "isolatore" the first column of the
// framed example turned into an elastomeric bearing with hand-made results
// (the run has no isolator checker yet); "pilastro-composto" an HEB 200
// encased in 40 x 40 concrete checked by the composite checker under two
// actions, one buckling, its 4 Ø16 at 4 cm to their centres short of the
// cover they need (3 cm + Ø8 + half a bar: 4.6), as a run's input keeps
// them (the examples have no composite column); a third
// argument "K:NAME:D1:D2[:D3]" (underscores for spaces) takes another
// composite section type instead, e.g. "K:CHS_219.1x8:21.91:0",
// "K:RHS_300x200x10:20:30", "K:HE_200_B:40:0:1.0" (an I in a filled tube),
// and a fourth "barre:COP:N:FI[:NC[:CLASSE:CDUR]]" its bars (e.g.
// "barre:3.155:6:25"; NC 1 leaves them out of the resistance, CLASSE the
// model's exposure class number with its cmin,dur in mm);
// "parete-generica" a wall of the walls example checked as an existing wall
// of generic shape on the code's least bars (number 2: failing; number 3:
// its found bars unreadable, refused);
// "muratura-armata" the masonry example with its walls made of reinforced
// masonry before the calculation (a wall of it, as the run checked it);
// "muratura-ec" the first wall checked again to the Eurocode (the record
// shown by itself, without the model, whose walls follow its own code);
// "sezioni-trave" and "sezioni-pilastro" the window of a span or a column
// with its "Sezioni" pressed on the middle tab (the check-section viewer);
// "dominio-circolare" the domain of the foot section of a column of the
// framed example made circular (D 50), "pilastro-t" the window of one made
// a tee.
// "dominio-slc" and "dominio-sld-res" the existing example's column
// (record `numero`) checked again as its assessment checks it at the
// collapse state (envelope 8) or the residual damage state (envelope 1),
// and the domain of that state's button at its foot, with every load case
// of that state's envelope; "pilastro-esistente" the window of that column
// checked at all three states, its "Slc" and "Sld res" groups open.
// "nodo-t" the framed example checked to the Eurocodes in high ductility
// with that tee (as "pilastro-t"): the joint at the tee's head, its
// column's intermediate bars through the joint read on the tee.
// "nodo-tubo" the same column a CHS 406.4x10 filled with concrete: the joint
// at its head, confined by the tube, without ties; "nodo-tubo-profilo" an
// HE 200 B in that tube (D1 40.64, wall D3 1.0).
// "pilastro-torsione" a column of the framed example checked with the
// torsion of its tie blocks (its "Torsione" and "TaglioTorsione" groups).
// "trave-esercizio" a span checked with the service checks asked (its "Sle"
// group); "parete-ca-esercizio" the wall with openings so checked, on its
// last tab (a lintel: its "Sle" groups at each end and its "Sld");
// "parete-ca-gabbie" that wall on its first coupling beam's tab, its
// ultimate group open (the diagonals and the hoops of their cages).
// "parete-blocchi" the walls example cast in formwork blocks (module 450,
// width 300, course 250, two bars a position) before the calculation: its
// first wall with openings on its first lintel's tab (the section drawn
// as its check laid it, in the block's courses); "parete-blocchi-record"
// the same wall record shown by itself, without the model;
// "parete-blocchi-sezioni" that wall's "Sezioni" pressed on its first pier
// (its rows in plan at the blocks' cores), "parete-blocchi-sezioni-trave"
// on its first lintel.
// A third word "verifica" after the number presses "Verifica" on the window
// opened.
#include <QApplication>
#include <QSplitter>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

#include "calcrun/linear/UCalcolo.h"
#include "calcrun/linear/UCalcoloLineare.h"
#include "calcrun/pga/UPassoPGA.h"
#include "calcrun/linear/URisultatiCalcolo.h"
#include "checkdata/records/UPareteGenericaBlocco.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/USolaiVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/sections/UArmInSezTrasv.h"
#include "checks/strengthening/UCapacitaDeformativaPilastro.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/sections/UFerriFacceCampata.h"
#include "checks/results/URisultatiElementi.h"
#include "checks/run/UVerifiche.h"
#include "checks/frames/UVerificatoriCA.h"
#include "checks/existing/URotazioniCorda.h"
#include "platform/vantor2/Consolidamento.h"
#include "checks/members/UVerificaColonnaComposta.h"
#include "checks/walls/UVerificaPareteGenerica.h"
#include "checks/walls/UVerificaPareteMuratura.h"
#include "checks/floors/UVerificaSolai.h"
#include "checks/infills/UVerificaTamponamenti.h"
#include "checks/results/URisultatiElementi_Pareti.h"
#include "checks/ui/UFormDock.h"
#include "checks/ui/UVisDominiCA.h"
#include "checks/ui/UFormDominioSezione.h"
#include "checks/ui/UFormRisultati.h"
#include "checks/ui/UFormRisultatiPareti.h"
#include "checks/ui/UMostraRisultati.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/EsempioEsistente.h"
#include "platform/nubrel/EsempioMuratura.h"
#include "platform/nubrel/EsempioPareti.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/ui/DialoghiQt.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor2/Materiali.h"
#include "platform/vantor2/Strati.h"
#include "platform/vantor2/Tipologie.h"
#include "prefs/UCampiPiano.h"

namespace fs = std::filesystem;

// Every group open and the first failed row with a message chosen, so that
// a picture shows the rows and the message strip.
static void ApriTuttoRisultati(QWidget* w)
{
    auto* f = qobject_cast<TFormRisultatiElemento*>(w);
    if (!f)
        return;
    f->resize(900, 700);
    f->NextInspector1->expandAll();
    const auto& righe = f->Righe().Righe;
    for (std::size_t i = 0; i < righe.size(); ++i)
        if (righe[i].Esito == checks::EsitoRigaFallita && !righe[i].Messaggio.empty()) {
            f->NextInspector1->setCurrentItem(f->Voce(static_cast<int>(i)));
            break;
        }
}



// The record number of the first element of a family whose material is `mat`.
template <class R>
static int PrimoConMateriale(const std::string& base, uint8_t mat)
{
    checkdata::ImpostaNomeFileTmp(base);
    R::FileApri(false);
    int trovato = 0;
    for (int64_t k = 0; k < R::FileSize() && trovato == 0; ++k) {
        auto r = std::make_unique<R>();
        r->FileRead(k);
        if (r->Mater == mat)
            trovato = static_cast<int>(k) + 1;
    }
    R::FileChiudi();
    return trovato;
}

// The record number of the first concrete wall with (or without) openings.
static int PrimaPareteCA(const std::string& base, bool conAperture)
{
    checkdata::ImpostaNomeFileTmp(base);
    checkdata::TParete::FileApri(false);
    int trovato = 0;
    for (int64_t k = 0; k < checkdata::TParete::FileSize() && trovato == 0; ++k) {
        auto p = std::make_unique<checkdata::TParete>();
        p->FileRead(k);
        if (p->Mater == checkdata::MatCA && p->EsitoVerifica != checkdata::EV_None &&
            (checks::PezziPareteCA(*p).size() > 1) == conAperture)
            trovato = static_cast<int>(k) + 1;
    }
    checkdata::TParete::FileChiudi();
    return trovato;
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const std::string tipo = argc > 1 ? argv[1] : "trave";
    const int numero = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1;
    vantor::InstallaDialoghi(std::make_unique<vantor::TDialoghiQt>());
    const fs::path dir = fs::temp_directory_path() / ("movra-risultati-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string base = (dir / "Archivio").string();
    nubrel::TInputMovra m;
    const bool membratura = tipo == "trave-acciaio" || tipo == "pilastro-acciaio" || tipo == "trave-legno" ||
                            tipo == "pilastro-legno";
    const bool pareti = tipo == "parete-ca" || tipo == "parete-ca-semplice" || tipo == "dominio-parete" ||
                        tipo == "parete-ca-esercizio" || tipo == "parete-ca-duttilita" ||
                        tipo == "parete-ca-gabbie" || tipo == "parete-generica" || tipo == "parete-blocchi" ||
                        tipo == "parete-blocchi-record" || tipo == "parete-blocchi-sezioni" ||
                        tipo == "parete-blocchi-sezioni-trave";
    if (pareti || tipo == "platea")
        nubrel::CreaEdificioPareti(m);
    else if (tipo == "muratura" || tipo == "muratura-armata" || tipo == "muratura-ec")
        nubrel::CreaEdificioMuratura(m);
    else if (tipo == "plinto")
        nubrel::CreaPlintoIsolatoEsempio(m);
    else if (tipo == "dominio-slc" || tipo == "dominio-sld-res" || tipo == "pilastro-esistente") {
        nubrel::CreaEdificioEsistente(m);
        m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
            d.Codici.TipoAnalisi = 1;
            d.Stati.StatoCalcolo = 0;
        });
    } else
        nubrel::CreaEdificioEsempio(m);
    if (membratura)
        nubrel::AcciaioLegnoUltimoPianoEsempio(m);
    if (tipo.rfind("parete-blocchi", 0) == 0) {
        // Every concrete wall cast in formwork blocks, 30 thick.
        vantor2::TTipoMuraturaArmata t;
        t.Nome = "Blocco cassero 30";
        t.Tipo = vantor2::TTipoMuraturaArmata::TipoBloccoCassero;
        auto& b = t.Cassero;
        b.Versione = vantor2::TBloccoCassero::VersioneCorrente;
        b.L = 450, b.T = 300, b.I = 50, b.S = 250, b.IsoLung = 150, b.a = 60, b.b = 80;
        b.Barre = 2;
        b.FiVertMin = 12, b.FiVertMax = 16, b.FiOrizMin = 8, b.FiOrizMax = 10;
        b.D = 60, b.F = 40;
        const int nt = m.TipiMuraturaArmata.Aggiungi(t);
        for (int s = 0; s <= nubrel::MaxPiani; ++s)
            for (int n = 1; n <= m.Muri.numElementi(s); ++n) {
                auto& w = m.Muri.MutElem(s, n);
                if (w.TipoMateriale == 0) {
                    w.TipoMuraturaArmata = nt;
                    w.Spessore = 30;
                }
            }
    }
    if (tipo == "muratura-armata") {
        // Every wall of reinforced masonry (the type the editor makes for it)
        // before the calculation; the storeys' bars and the blocks of the
        // check preferences.
        vantor2::TTipoMuraturaArmata t;
        t.Nome = "Muratura armata";
        const int nt = m.TipiMuraturaArmata.Aggiungi(t);
        for (int s = 0; s <= m.DatiGenModello.StrutturaDatiGenerali.NumPiani; ++s)
            for (int n = 1; n <= m.Muri.numElementi(s); ++n) {
                auto w = m.Muri.getMuro(n, s);
                w.TipoMuraturaArmata = static_cast<decltype(w.TipoMuraturaArmata)>(nt);
                m.Muri.Sostituisci(s, n, w,
                                   nubrel::GetEventoModifica_Info(nubrel::CodiceElemento::Muri,
                                                                  nubrel::CodiceOperazione::ModificatoUno),
                                   false);
            }
        auto& pref = checkdata::PreferenzeVerifiche();
        pref.Slu.PareteMurArm.BloccoLung = 25;
        pref.Slu.PareteMurArm.BloccoAlt = 20;
        for (auto& piano : pref.Piano) {
            piano.b[prefs::piano::Par_MA_Oriz_Fi_Min] = 6, piano.b[prefs::piano::Par_MA_Oriz_Fi_Max] = 8;
            piano.b[prefs::piano::Par_MA_Vert_Fi_Min] = 12, piano.b[prefs::piano::Par_MA_Vert_Fi_Max] = 16;
            piano.b[prefs::piano::Par_MA_Vert_Mat] = piano.b[prefs::piano::Par_MA_Oriz_Mat] = 1;
        }
    }
    // "dominio-circolare" and "pilastro-t": the first column of the first
    // section type made circular (D 50) or a tee (web 30 x 60, flange 80 x 20).
    int tipologiaNuova = 0;
    const bool nodoTubo = tipo == "nodo-tubo" || tipo == "nodo-tubo-profilo";
    if (tipo == "dominio-circolare" || tipo == "pilastro-t" || tipo == "nodo-t" || nodoTubo) {
        vantor2::TSezione c = m.EditorTipologie.Tipologia(1);
        if (nodoTubo) {
            m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& x) {
                auto& s = x.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, 1);
                s.Nome = "S275", s.fk = 2750, s.fk2 = 4300, s.E = 2100000, s.G = 810000, s.Gamma = 1.05f;
                s.PesoSpecifico = 7850;
            });
            c.Forma = 'K', c.Nome = "CHS 406.4x10";
            c.D[1] = 40.64f, c.D[2] = 0;
            if (tipo == "nodo-tubo-profilo")
                c.Nome = "HE 200 B", c.D[3] = 1.0f;
            c.NumMateriale2 = 1;
        } else if (tipo == "pilastro-t" || tipo == "nodo-t") {
            c.Forma = 'T', c.Nome = "Pilastro T 30x60 ala 80x20";
            c.D[1] = 30, c.D[2] = 60, c.D[3] = 80, c.D[4] = 20;
        } else {
            c.Forma = 'C', c.Nome = "Pilastro D50";
            c.D[1] = 50, c.D[2] = 0;
        }
        tipologiaNuova = m.AggiungiTipologia(c);
        bool fatto = false;
        for (int p = 0; p <= m.GestioneAste.numPiani() && !fatto; ++p)
            for (int n = 1; n <= m.GestioneAste.numElementi(p) && !fatto; ++n)
                if (m.GestioneAste.getAsta1(p, n).Sezione == 1) {
                    m.GestioneAste.setTipSezione(p, n, tipologiaNuova);
                    fatto = true;
                }
    }
    if (tipo == "balcone") {
        // A 150 cm balcony on the outer side of the perimeter beam 1-4 of
        // the first storey (1 -> 4 runs along +y: its "Dx" side is -x),
        // slab of the first floor type, 150 + 200 daN/m2 and 400 daN/m2.
        nubrel::TCarico c;
        c.Filo1 = 1, c.Filo2 = 4;
        c.Tipo = 3;
        c.LatoDx.Sporto1 = c.LatoDx.Sporto2 = 150;
        c.LatoDx.TipoSolaio = 1;
        c.LatoDx.G1 = 150, c.LatoDx.G2 = 200, c.LatoDx.Q = 400;
        m.InserisciCarico(c, 1);
    }
    if (tipo == "solaio-sbalzi") {
        // The storey 1 strip across the bays 1-2, 4-5, 7-8 with a 150 cm
        // cantilever at each end: the outer side of its end loads.
        for (int n = 1; n <= m.Carichi.numElementi(1); ++n) {
            auto c = m.Carichi.getCarico(n, 1);
            const bool inizio = c.Filo1 == 1 && c.Filo2 == 2, fine = c.Filo1 == 7 && c.Filo2 == 8;
            if (!inizio && !fine)
                continue;
            auto& l = inizio ? c.LatoSx : c.LatoDx;
            l.Sporto1 = l.Sporto2 = 150;
            l.TipoSolaio = 1;
            l.G1 = 250, l.G2 = 150, l.Q = 400;
            m.Carichi.Sostituisci(1, n, c, 0, true);
        }
    }
    // Every model keeps its own behaviour factor: the windows show the
    // figures the program gives that model, never those of another q.
    if (tipo == "nodo-t")
        m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
            d.Codici.Normativa = vantor::TNormativa::Eurocodici;
            d.Codici.ClasseDuttilita = 1;
        });
    corlin::TDatiCalcoloSEF lin;
    lin.setNomeFileCalcolo(base + calcrun::SuffissoCalcolo);
    if (!calcrun::CalcolaLineareSenzaFinestra(m, lin, base)) {
        std::cerr << "Calcolo non riuscito\n";
        return 1;
    }
    if (tipo == "plinto") {
        // The bearing capacity from the plinth's strata.
        auto& v = checkdata::PreferenzeVerifiche().Varie;
        v.Calc_Port_Da_Strat = true;
        v.Metodo_verifica_capacita_portante = 3;
        v.Esegui_Solo_Approccio_2 = true;
        // The damage-limit checks of the footing too.
        checkdata::PreferenzeVerifiche().Sld.EseguiResistenza = true;
    }
    if (tipo == "parete-ca-esercizio") {
        // The walls' service and damage-state checks asked: stresses of the
        // characteristic and quasi-permanent combinations, the cracks of
        // the frequent and quasi-permanent ones.
        auto& s = checkdata::PreferenzeVerifiche().Sle.PareteCA;
        s.Rara.TensioniEse = true;
        s.Freq.Fessurazione = true;
        s.Perm.TensioniEse = true, s.Perm.Fessurazione = true;
        checkdata::PreferenzeVerifiche().Sld.EseguiResistenza = true;
    }
    if (tipo == "pilastro-torsione") {
        // The columns' torsion and shear-torsion checked with their shear.
        auto& pc = checkdata::PreferenzeVerifiche().Slu.PilasCA;
        pc.EseguiVerificaTorsione = true;
        pc.EseguiVerificaTaglioTorsione = true;
    }
    if (tipo == "trave-esercizio") {
        // Service checks of the spans asked: stresses of the characteristic
        // and quasi-permanent combinations, the characteristic deflection
        // (l/500), the cracks of the frequent and quasi-permanent ones.
        auto& t = checkdata::PreferenzeVerifiche().Sle.TraveCA;
        t.Rara.TensioniEse = true, t.Rara.Deformabilita = true;
        t.Freq.Fessurazione = true;
        t.Perm.TensioniEse = true, t.Perm.Fessurazione = true;
        t.Rara.FrecciaMax = 0.002f;
    }
    checkdata::ImpostaNomeFileTmp(base);
    checks::GeneraElementiVerifiche(m, *lin.GetPSefInput(), lin, nullptr, 0);
    {
        checks::TMotoreVerifiche mv(m, base, lin.getNomeFileCalcolo());
        mv.Esegui(false);
        std::cout << mv.MessaggioFinale << "\n";
    }

    int r = 0;
    using F = checks::TFamigliaVerifica;
    int elemento = numero;
    // A wall record checked here apart from the model's run stands in a
    // folder of its own and is shown without the model, as a stored input.
    const auto mostraParete = [&](checkdata::TParete& p, const char* cartella, const auto& prepara) {
        const std::string base2 = (dir / cartella).string();
        checkdata::ImpostaNomeFileTmp(base2);
        checkdata::TParete::FileApri(true);
        p.FileWrite(0);
        checkdata::TParete::FileChiudi();
        const nubrel::TInputMovra senzaModello;
        if (QWidget* w = MostraRisultatiElemento(F::Pareti, 0, base2, senzaModello)) {
            ApriTuttoRisultati(w);
            prepara(w);
            r = app.exec();
        }
        std::error_code ec;
        fs::remove_all(dir, ec);
        return r;
    };
    if (tipo == "nodo-t" || nodoTubo) {
        // The joint at the head of the tee (the tube): the node whose column below is it.
        int glob = 0;
        for (int g = 1; g <= m.GestioneAste.getNumElemsGlob() && glob == 0; ++g)
            if (m.GestioneAste.getAstaGlob(g).Sezione == tipologiaNuova)
                glob = g;
        checkdata::ImpostaNomeFileTmp(base);
        checkdata::TNodoStru::FileApri(false);
        auto nd = std::make_unique<checkdata::TNodoStru>();
        for (int64_t k = 0; k < checkdata::TNodoStru::FileSize(); ++k) {
            nd->FileRead(k);
            if (glob > 0 && nd->NumPilInf == glob) {
                elemento = static_cast<int>(k) + 1;
                break;
            }
        }
        checkdata::TNodoStru::FileChiudi();
        std::cout << "nodo " << elemento << " in testa al pilastro " << glob << "\n";
    }
    if (tipo == "balcone") {
        // The balcony of the load put on beam 1-4 before the calculation,
        // made and checked by the run itself.
        elemento = 1;
    } else if (tipo == "solaio-sbalzi") {
        // The strip of storey 1 that took both cantilevers.
        checkdata::ImpostaNomeFileTmp(base);
        for (int k = 0; k < 60; ++k) {
            try {
                const auto st = checks::LeggiStrisciaRisultati(base, k);
                if (st.Record->Piano == 1 && st.Record->sbalzi[1].Esiste && st.Record->sbalzi[2].Esiste) {
                    elemento = k + 1;
                    break;
                }
            } catch (const std::exception&) {
                break;
            }
        }
        std::cout << "striscia " << elemento << " con due sbalzi\n";
    } else if (tipo == "pilastro-composto") {
        // The check input a run would write for the section type (its
        // picture and its "Verifica" read it), two actions at the head:
        // 1800 kN with 120 kN·m, 4200 kN with 40 kN·m.
        vantor2::TSezione k;
        k.Forma = 'K';
        k.Nome = "HE 200 B";
        k.D[1] = k.D[2] = 40;
        float cop = 4, nb = 4, fi = 16;
        bool nonConsiderate = false;
        int classe = -1, cdur = 0;
        if (argc > 3 && std::string(argv[3]).rfind("K:", 0) == 0) {
            std::vector<std::string> p;
            std::stringstream ss(std::string(argv[3]).substr(2));
            for (std::string t; std::getline(ss, t, ':');)
                p.push_back(t);
            std::replace(p[0].begin(), p[0].end(), '_', ' ');
            k.Nome = p[0];
            for (std::size_t i = 1; i < p.size() && i <= 3; ++i)
                k.D[static_cast<int>(i)] = std::stof(p[i]);
            cop = 4, nb = 6, fi = 16;
        }
        // "barre:COP:N:FI" after the type: its bars (cover to their centres
        // in cm, count, diameter in mm), e.g. 6 Ø25 filling a CHS beyond 6 %.
        if (argc > 4 && std::string(argv[4]).rfind("barre:", 0) == 0) {
            std::stringstream ss(std::string(argv[4]).substr(6));
            std::string t;
            if (std::getline(ss, t, ':'))
                cop = std::stof(t);
            if (std::getline(ss, t, ':'))
                nb = std::stof(t);
            if (std::getline(ss, t, ':'))
                fi = std::stof(t);
            if (std::getline(ss, t, ':'))
                nonConsiderate = std::stoi(t) == 1;
            if (std::getline(ss, t, ':'))
                classe = std::stoi(t);
            if (std::getline(ss, t, ':'))
                cdur = std::stoi(t);
        }
        const auto tk = checks::SezioneTipologiaComposta(k);
        checkdata::TDatiColonnaMista d;
        d.Nome = "1 - Piano 1";
        d.SezioneComposta = true;
        d.Acciaio.fy = 275, d.Acciaio.fu = 430, d.Acciaio.GammaM0 = 1.05f;
        d.Barre = checkdata::Def_BarraM(1.15f, 450, 540);
        d.Cls.fck = 25, d.Cls.fcd = 0.85f * 25 / 1.5f, d.Cls.GammaC = 1.5f;
        d.Cls.Ecm = static_cast<float>(22000 * std::pow(3.3, 0.3));
        d.Profilo = tk.Profilo;
        d.NomeAcciaio = tk.NomeTubo.empty() ? tk.Profilo : tk.NomeTubo;
        d.TipoComposta = static_cast<uint8_t>(tk.Tipo);
        d.Tubo = tk.Tubo;
        d.LuceCm = 400;
        d.ValoriSezione = {k.D[1], k.D[2], cop, nb, fi};
        // The column's cover and the joint's least hoop a run keeps beside
        // the bars (the example's 3 cm, Ø8): bars 4 cm to their centres in
        // concrete round a profile fall short of 4.6.
        d.CopriferroColonna = 3, d.StaffaCopriferro = 8;
        d.BarreNonConsiderate = nonConsiderate;
        if (classe >= 0 && classe <= 10 && cdur > 0 && cdur < 256)
            d.ClasseEsposizione = static_cast<int8_t>(classe), d.CopriferroDurabilita = static_cast<uint8_t>(cdur);
        auto testa = std::make_unique<checkdata::TSezVerAste>(), piede = std::make_unique<checkdata::TSezVerAste>();
        testa->DiagSlu.Min.Valori[0][3] = -180000.0f, testa->DiagSlu.Min.Valori[0][5] = 1.2e6f;
        testa->DiagSlu.Max.Valori[0][3] = -420000.0f, testa->DiagSlu.Max.Valori[0][5] = 4.0e5f;
        auto g = std::make_unique<quarnet::TGRUFO>();
        checkdata::PreparaVerificaColonnaMista(d, *testa, 1, *piede, 1, nullptr, nullptr, *g);
        // Checked as the run checks a stored input.
        const auto o = checks::VerificaColonnaMista(*g);
        auto c = checks::LeggiColonnaRisultati(base, 0);
        auto cc = std::make_unique<checkdata::TColonna>();
        cc->Filo = c->Filo, cc->Piano = c->Piano, cc->Luce = c->Luce;
        cc->Nt = c->Nt, cc->PNt = c->PNt, cc->Np = c->Np, cc->PNp = c->PNp, cc->Tipologia = c->Tipologia;
        cc->Mater = checkdata::MatCA;
        cc->Mat_CA.SezComp = true;
        std::memcpy(cc->Mat_CA.Dati.data() + checkdata::TColonna_Mat_CA::DatInp, g->data(),
                    quarnet::TGRUFO::Dimensione);
        checks::SalvaRisultatiColonnaComposta(o, *cc);
        // Its own folder: a composite record is laid out apart.
        const std::string base2 = (dir / "Composta").string();
        checkdata::ImpostaNomeFileTmp(base2);
        checkdata::TColonna::FileApri(true);
        cc->FileWrite(0);
        checkdata::TColonna::FileChiudi();
        // The record stands by itself (no run of this model wrote it): shown
        // without the model, as a stored input.
        const nubrel::TInputMovra senzaModello;
        if (QWidget* w = MostraRisultatiElemento(F::Colonne, 0, base2, senzaModello)) {
            ApriTuttoRisultati(w);
            auto* fr = qobject_cast<TFormRisultatiElemento*>(w);
            if (fr && argc > 3 && std::string(argv[3]) == "verifica")
                QTimer::singleShot(800, fr, [fr] { fr->Bt_Verifica->click(); });
            r = app.exec();
        }
        std::error_code ec;
        fs::remove_all(dir, ec);
        return r;
    } else if (tipo == "muratura-ec") {
        auto p = checks::LeggiPareteRisultati(base, numero - 1);
        p->Normativa = vantor::TNormativa::Eurocodici;
        checkdata::ImpostaNomeFileTmp(base);
        checks::TRisorseVerifica ris(m, lin.getNomeFileCalcolo(), 0, checks::TTipoFaseVerifica::FaseVerPareti);
        checks::VerificatoreParetiMuratura(*p, ris);
        // Its own folder: the model's walls are checked to the model's
        // code, so the record checked otherwise stands by itself,
        // shown without the model (as the composite column above).
        return mostraParete(*p, "Muratura", [](QWidget*) {});
    } else if (tipo == "parete-generica") {
        // The first wall without openings taken as an existing wall of
        // generic shape found without bars, under an assessment: checked on
        // the code's least bars under a vertical tension at its plates'
        // vertices, 150 daN/cm (passes) or, with number 2, 300 daN/cm
        // (fails). The record stands by itself, shown without the model.
        struct TStatiFissiEsempio : checks::IStatiPiastreParete {
            checks::TArrayCarichi_LasPia Stati;
            checks::TArrayCarichi_LasPia StatiPiastra(int, corlin::TTipoVerifica) override { return Stati; }
        } stati;
        stati.Stati.resize(1);
        stati.Stati[0].fyy = numero == 2 ? 300.0f : 150.0f;
        auto p = checks::LeggiPareteRisultati(base, std::max(1, PrimaPareteCA(base, false)) - 1);
        p->NewVer = false;
        p->FormaGenerica = true;
        p->AzzeraRisultatiVerifiche();
        m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
            d.Codici.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Vulnerabilita;
        });
        checks::TContestoPareti c;
        c.Modello = &m;
        c.Preferenze = &checkdata::PreferenzeVerifiche();
        c.Piastre = &stati;
        std::vector<std::string> msg;
        checks::VerificaPareteCAGenerica(c, *p, corlin::TV_SLV, &msg);
        for (const auto& t : msg)
            std::cout << t << "\n";
        // Number 3: its bars found on site could not be read (the check's
        // code 54, its block cleared), refused before any stress.
        if (numero == 3) {
            using G = checkdata::TPareteGen;
            p->Ge_slu = G{};
            p->Ge_slu.SetBoolean(G::Eseguita, true);
            p->Ge_slu.Set<uint8_t>(G::Codici + G::byte_Ris_Prog_Vert, 54);
            p->Ge_slu.Set<uint8_t>(checkdata::ParGen::OrigineBarre, checkdata::ParGen::BarreRilevate);
        }
        return mostraParete(*p, "Generica", [](QWidget* w) {
            // The row of the grids checked, its note in the strip.
            if (auto* f = qobject_cast<TFormRisultatiElemento*>(w))
                for (std::size_t i = 0; i < f->Righe().Righe.size(); ++i)
                    if (f->Righe().Righe[i].Didascalia == "Armature")
                        f->NextInspector1->setCurrentItem(f->Voce(static_cast<int>(i)));
        });
    } else if (tipo == "tamponamento") {
        checks::TRecordTamponamento t;
        t.Filo1 = 3, t.Filo2 = 4, t.NumCarico = 2, t.Piano = 1, t.Tipologia = 1;
        t.Cordolo = true;
        t.QuotaCordolo = 150;
        checks::TRifPanCalcXMovra a;
        // Figures of the arching mechanism of a 30 cm wall of fk 20 over
        // its 480 cm section: Mu = N (t - N/(0.85 fk/2 Lc))/2, Fu = 4 (2
        // Mu,mid + Mu,foot)/H.
        a.L = 480, a.H = 145, a.s = 30, a.Lc = 480, a.CoeffPres = 1, a.fk = 20, a.W = 1566, a.Ta = 0.042f;
        a.Rig_Mu_M = 11670.4f, a.Rig_Mu_P = 23189.3f, a.Rig_Fu = 1283.5f, a.Fa = 532.6f, a.Cs = 2.41f;
        a.Hk = 480, a.Rig_Mu_M_Hk = 10180.2f, a.Rig_Mu_P_Hk = 23144.0f, a.Rig_Fu_Hk = 1680.0f, a.Cs_Hk = 3.5f;
        checks::TRifPanCalcXMovra b2 = a;
        b2.H = 140, b2.W = 1512, b2.Fa = 620.25f, b2.Cs = 0.83f, b2.Cod = checks::CodTampSismica;
        t.Risultati = {a, b2};
        t.Esito = checkdata::EV_KO;
        std::vector<uint8_t> rec(checks::DimRecordTamponamento);
        checks::ScriviRecordTamponamento(t, rec);
        vantor::SalvaFileSicuro(base + ".Tamponamenti", rec.data(), rec.size());
        elemento = 1;
    } else if (tipo == "isolatore") {
        // The run has no isolator checker yet: column 1 of the example made
        // an elastomeric bearing with the figures its check would leave.
        auto c = checks::LeggiColonnaRisultati(base, 0);
        c->Mater = checkdata::MatAcciaio;
        c->Mat_ME.Isolatore = true;
        c->EsitoVerifica = checkdata::EV_KO;
        auto& in = c->Mat_ME.InIso;
        auto& o = c->Mat_ME.OutIso;
        in.h = 20.4f, in.S1 = 12.5f, in.S2x = in.S2y = 3.1f, in.NdmaxSLU = 85000, in.SoMaxSLU = 25;
        in.fyk = 2750, in.gamStar = 2.5f, in.NdmaxSLE = 60000, in.CarVMaxSLE = 120000, in.SoMaxSLE = 30;
        o.CarVMaxSLU = 150000, o.CoeffSicCarVSLU = 1.76f, o.SoDmaxAmplSLU = 18.1234f, o.CoeffSicSoSLU = 1.38f;
        o.sigS = 1800, o.CoeffSicSigM = 1.53f, o.gamT = 4.2f, o.gamS = 1.9f, o.CodeDefT2 = 7;
        o.CarVcrit = 400000, o.CoeffSicInst = 4.7f, o.SoDmaxAmplSLE = 12.5f, o.CoeffSicCarVSLE = 2.0f;
        o.CoeffSicSoSLE = 2.4f;
        checkdata::PreferenzeVerifiche().Slu.IsolatoreSismico.EseguiVerifica3274 = true;
        checkdata::ImpostaNomeFileTmp(base);
        c->FileWrite(0);
        elemento = 1;
    } else if (membratura) {
        const uint8_t mat = tipo.find("acciaio") != std::string::npos ? checkdata::MatAcciaio : checkdata::MatLegno;
        elemento = tipo.rfind("trave", 0) == 0 ? PrimoConMateriale<checkdata::TCampata>(base, mat)
                                               : PrimoConMateriale<checkdata::TColonna>(base, mat);
        // "esistente": the window of the same member with its steel (fym
        // 3000 daN/cm², FC 1.35) and timber (fm 300, FC 1.20) from tests
        // of a building under assessment (the figures stay the run's).
        if (argc > 3 && std::string(argv[3]) == "esistente") {
            m.DatiGenModello.StrutturaDatiGenerali.Codici.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Vulnerabilita;
            m.EditorMateriali.setMaterialeEsistente(vantor2::TTipoMateriale::AcciaioCarpenteria, 1, {true, 1.35f, 3000.0f});
            m.EditorMateriali.setMaterialeEsistente(vantor2::TTipoMateriale::Legno, 1, {true, 1.2f, 300.0f});
        }
    }
    if (tipo == "trave-sld") {
        // The damage-limit chord rotation at yield as the assessment's
        // drift step writes it (hand-made figures: the framed example is a
        // new building), the end failing.
        auto c = checks::LeggiCampataRisultati(base, elemento - 1);
        checks::TVerCapCorda v;
        v.Voci[0][0] = {1, 3, -1200, -4.5e5, 0.0042, 0.00612, 0.00612 / 0.0042, 250, 25, 5.7e-5, 0, 0.00612, 0};
        v.Voci[1][0] = {9, 5, -1300, 6.1e5, 0.0071, 0.00598, 0.00598 / 0.0071, 250, 25, 5.6e-5, 0, 0.00598, 0};
        v.Verificata = false;
        calcrun::ScriviRotazioniSLDCampataPGA(*c, false, v);
        checks::SalvaCampataRisultati(base, elemento - 1, *c);
    }
    if (tipo == "trave-nastri-zone") {
        // Steel straps laid by zones (start 20 %, end 25 % of the span,
        // the whole-member straps in every block) as the strengthening
        // check writes their results (hand-made figures: the framed
        // example is a new building), the end block failing.
        nubrel::TRecordFrp rec;
        rec.Byte.Set<uint8_t>(1454, 2);
        rec.Byte.Set<uint8_t>(6, 5);
        rec.Byte.Set<uint8_t>(12, 1);
        const auto zona = [&](std::size_t z, float estensione, int32_t n, float larghezza, uint8_t strati,
                              float spessore) {
            rec.Byte.Set<uint8_t>(z, 1);
            rec.Byte.Set<float>(z + 1, estensione);
            rec.Byte.Set<int32_t>(z + 5, n);
            rec.Byte.Set<float>(z + 9, larghezza);
            rec.Byte.Set<uint8_t>(z + 13, strati);
            rec.Byte.Set<float>(z + 14, spessore);
        };
        zona(17, 20, 5, 4, 2, 1);
        zona(365, 25, 4, 4, 2, 1);
        zona(713, 100, 12, 4, 1, 1.5f);
        m.GestioneFrp.Dati().push_back(rec);
        const int32_t id = m.GestioneFrp.Conta();
        auto c = checks::LeggiCampataRisultati(base, elemento - 1);
        using T = checkdata::TCampataTaglioSLU;
        using C = checkdata::TAstaTaglio_Cam;
        auto tg = c->Mat_CA.Taglio(0);
        tg.Set<int32_t>(T::Cam_Id, id);
        const float cs[3] = {1.85f, 2.40f, 0.92f};
        const int32_t rif[3] = {0, 255, 1};
        const std::size_t off[3] = {T::Cam_Ei, T::Cam_EMez, T::Cam_Ef};
        for (std::size_t k = 0; k < 3; ++k) {
            tg.Set<uint8_t>(off[k] + C::Eseguita, 1);
            tg.Set<int32_t>(off[k] + checkdata::TAstaTaglio_Frp::EstremoRif, rif[k]);
            tg.Set<float>(off[k] + C::VrdSw_Y, 9800.0f * cs[k]);
            tg.Set<float>(off[k] + C::VrY, 21000.0f * cs[k]);
            tg.Set<float>(off[k] + C::cotQ_Y, 2.5f);
            tg.Set<float>(off[k] + C::CS_Y, cs[k]);
            tg.Set<uint8_t>(off[k] + C::codeY, cs[k] < 1 ? 1 : 0);
        }
        checks::SalvaCampataRisultati(base, elemento - 1, *c);
    }
    if (tipo == "pilastro-piede") {
        // The deformation capacity of an existing column as the assessment
        // writes it, head and foot with the foot's own rows (hand-made
        // figures: the framed example is a new building), the foot failing.
        auto c = checks::LeggiColonnaRisultati(base, elemento - 1);
        checks::TEsitoCapDefPilastro e;
        e.Eseguita = true;
        auto voce = [](int sez, int comb, double N, double M, double dom, double cap) {
            checks::TVoceCapacitaCorda v;
            v.Sezione = sez, v.Combinazione = comb, v.N = N, v.M = M, v.Domanda = dom, v.Capacita = cap;
            v.Rapporto = cap / dom;
            return v;
        };
        e.Capacita.Voci[0] = {voce(1, 2, -15000, 2.5e5, 0.0120, 0.0300), voce(1, 7, -15000, 1.0e5, 0.0080, 0.0300)};
        e.Capacita.Voci[1] = {voce(3, 4, -16200, 2.8e5, 0.0250, 0.0200), voce(3, 6, -16200, 0.9e5, 0.0040, 0.0200)};
        e.Capacita.Verificata = false;
        checks::ScriviCapacitaDeformativaPilastro(*c, 0, e, true, true);
        checks::SalvaColonnaRisultati(base, elemento - 1, *c);
    }
    if (pareti && argc <= 2)
        elemento = std::max(1, PrimaPareteCA(base, tipo == "parete-ca" || tipo == "parete-ca-esercizio" ||
                                                       tipo == "parete-ca-gabbie" || tipo == "parete-blocchi" ||
                                                       tipo.rfind("parete-blocchi", 0) == 0));
    // A wall's first lintel's tab.
    const auto primaTrave = [](QWidget* w) {
        if (auto* fr = qobject_cast<TFormVisualizzaRisultatiPareteRegolareCA*>(w); fr && fr->TC_Maschio)
            for (int k = 0; k < fr->TC_Maschio->count(); ++k)
                if (fr->TC_Maschio->tabText(k).contains("Trave")) {
                    fr->TC_Maschio->setCurrentIndex(k);
                    ApriTuttoRisultati(w);
                    break;
                }
    };
    if (tipo == "parete-blocchi-record") {
        auto p = checks::LeggiPareteRisultati(base, elemento - 1);
        return mostraParete(*p, "blocchi", primaTrave);
    }
    if (tipo == "sezioni-trave" || tipo == "sezioni-pilastro") {
        auto* w = qobject_cast<TFormRisultatiElemento*>(MostraRisultatiElemento(
            tipo == "sezioni-trave" ? F::Campate : F::Colonne, numero - 1, base, m));
        if (w) {
            ApriTuttoRisultati(w);
            w->TabSet1->setCurrentIndex(1);
            QTimer::singleShot(500, w, [w] { w->BtSezioni->click(); });
        }
        r = app.exec();
    } else if (tipo == "dominio-trave" || tipo == "dominio-trave-rinforzata" || tipo == "dominio-trave-frp") {
        // The span window beside the domain of its middle section, as its
        // button opens it.
        QWidget* w = MostraRisultatiElemento(F::Campate, numero - 1, base, m);
        if (w)
            ApriTuttoRisultati(w);
        auto c = checks::LeggiCampataRisultati(base, numero - 1);
        if (tipo == "dominio-trave-frp") {
            // A carbon strip (one ply of 1.2 mm, 10 cm wide) along the
            // bottom face of the span's first member, bonded under the
            // middle section's quasi-permanent moment (hand-made: 60 % of
            // the governing one when the run checked no service stresses).
            auto& fm = m.EditorMateriali.Frp(1);
            fm.Nome = "Carbonio";
            fm.Efd = 165, fm.EpsFk = 17, fm.EtaA = 0.85f, fm.GammaFd = 1.2f;
            nubrel::TRecordFrp rf;
            rf.Imposta(1, 1, 4, 0, 0);
            rf.Byte.Set<float>(694, 10);
            rf.Byte.Set<uint8_t>(698, 1);
            rf.Byte.Set<float>(699, 100);
            rf.Byte.Set<uint8_t>(703, 1);
            rf.Byte.Set<float>(704, 1.2f);
            const int id = m.AggiungiFrp(rf);
            const auto pn = m.GestioneAste.getPianoNum(c->Aste.Id[1].Glob);
            m.GestioneAste.MutElem(pn.Piano, pn.Num).Asta.IdFrp = id;
            const auto qp = c->Mat_CA.SleB().Comb(2);
            if (!qp.Bool(checkdata::TCampataSLErfq::Tens_Eseguita)) {
                const float mu = c->Mat_CA.PreFle(0).Get<float>(checkdata::TCampataPreFleSLU::ValResSezTrave + 140 + 4);
                qp.SetBool(checkdata::TCampataSLErfq::Tens_Eseguita, true);
                qp.Set<float>(checkdata::TCampataSLErfq::Tensioni + 40 + 4, 0.6f * mu);
            }
        }
        if (tipo == "dominio-trave-rinforzata") {
            // Its section type strengthened below by 10 cm with two φ16
            // corner bars: the strengthened curve beside the plain one.
            vantor2::Consolidamento_Record j;
            j.Nome = "Rinforzo inferiore 10 cm";
            j.Tipo = 16;
            j.R[3] = 10;
            j.B[1] = 16, j.B[2] = 14, j.B[8] = 8;
            vantor2::TSezione t = m.EditorTipologie.Tipologia(c->Tipologia);
            t.NumConsolidamenti = 1;
            t.Consolidamenti[1] = static_cast<uint8_t>(m.EditorConsolidamenti.Aggiungi(j) + 1);
            m.ModificaTipologia(c->Tipologia, t);
        }
        TFormDominioSezione d;
        try {
            auto f = checks::FetteDominioCampataCA(m, *c, 1);
            checks::CasiDominioCampataCA(f, m, *c, 1, checks::FileCalcoloRisultati(base));
            d.ImpostaFette(f);
            d.move(200, 300);
            d.show();
        } catch (const std::exception& e) {
            std::cerr << e.what() << "\n";
        }
        r = app.exec();
    } else if (tipo == "dominio-parete") {
        auto p = checks::LeggiPareteRisultati(base, elemento - 1);
        TFormDominioSezione w;
        auto f = checks::FetteDominioPareteCA(m, *p, 0, 0);
        checks::CasiDominioPareteCA(f, m, *p, 0, 0, checks::FileCalcoloRisultati(base));
        w.ImpostaFette(f);
        w.show();
        r = app.exec();
    } else if (tipo == "dock") {
        // A beam and a column of the framed example beside a wall of the
        // walls example, in the frame the check window opens them in.
        nubrel::TInputMovra mp;
        nubrel::CreaEdificioPareti(mp);
        const fs::path dirp = dir / "pareti";
        fs::create_directories(dirp);
        const std::string basep = (dirp / "Archivio").string();
        corlin::TDatiCalcoloSEF linp;
        linp.setNomeFileCalcolo(basep + calcrun::SuffissoCalcolo);
        {
            calcrun::TContestoCalcolo c(mp, linp);
            calcrun::TVistaCalcolo v;
            calcrun::TSalvaguardiaRisultati guardia(basep);
            calcrun::TMotoreCalcolo motore(calcrun::PassiCalcoloLineare(c), v);
            motore.Timer1Timer();
            if (motore.faseCalcolo == calcrun::TFaseCalcolo::FC_PreparazioneDati && motore.continuaAbilitato)
                motore.BtnContinuaClick();
            guardia.Conferma();
        }
        checkdata::ImpostaNomeFileTmp(basep);
        checks::GeneraElementiVerifiche(mp, *linp.GetPSefInput(), linp, nullptr, 0);
        {
            checks::TMotoreVerifiche mv(mp, basep, linp.getNomeFileCalcolo());
            mv.Esegui(false);
        }
        TFormDock dock;
        dock.resize(1380, 640);
        MostraRisultatiElemento(F::Campate, 0, base, m, dock.PanelDock);
        MostraRisultatiElemento(F::Colonne, 0, base, m, dock.PanelDock);
        MostraRisultatiElemento(F::Pareti, std::max(1, PrimaPareteCA(basep, true)) - 1, basep, mp, dock.PanelDock);
        dock.show();
        r = app.exec();
    } else if (tipo == "ferri" || tipo == "ferri-verifica") {
        // The column's bars edited in its window as the user would: one bar
        // fewer on the faces parallel to x, 12 mm corners; "ferri-verifica"
        // then presses "Verifica" (the question comes up over the new figures).
        auto* w = qobject_cast<TFormRisultatiElemento*>(MostraRisultatiElemento(F::Colonne, numero - 1, base, m));
        if (w) {
            ApriTuttoRisultati(w);
            w->resize(900, 640);
            auto* ed = w->EditorFerri;
            ed->NumLato1->setValue(std::max(0, ed->NumLato1->value() - 1));
            ed->DiamSpigoli->setValue(12);
            if (tipo == "ferri-verifica")
                QTimer::singleShot(800, w, [w] { w->Bt_Verifica->click(); });
        }
        r = app.exec();
    } else if (tipo == "ferri-campata") {
        // The bottom bars of a span's middle section edited to 2Ø12.
        auto* w = qobject_cast<TFormRisultatiElemento*>(MostraRisultatiElemento(F::Campate, numero - 1, base, m));
        if (w) {
            ApriTuttoRisultati(w);
            w->resize(900, 640);
            w->TabSet1->setCurrentIndex(1);
            w->EditorFerriCampata->NumInf->setValue(2);
            w->EditorFerriCampata->DiamInf->setValue(12);
        }
        r = app.exec();
    } else if (tipo == "dominio-circolare" || tipo == "pilastro-t") {
        // The column of the new section type: its window, and for the circle
        // the domain of its foot section in slices.
        int indice = -1;
        checkdata::TColonna::FileApri(false);
        for (int64_t k = 0; k < checkdata::TColonna::FileSize() && indice < 0; ++k) {
            auto c = std::make_unique<checkdata::TColonna>();
            c->FileRead(k);
            if (c->Tipologia == tipologiaNuova)
                indice = static_cast<int>(k);
        }
        checkdata::TColonna::FileChiudi();
        if (indice < 0) {
            std::cerr << "Colonna della nuova sezione non trovata\n";
            return 1;
        }
        auto c = checks::LeggiColonnaRisultati(base, indice);
        if (tipo == "pilastro-t") {
            ApriTuttoRisultati(MostraRisultatiElemento(F::Colonne, indice, base, m));
            r = app.exec();
        } else {
            TFormDominioSezione w;
            auto f = checks::FetteDominioColonnaCA(m, *c, 0);
            checks::CasiDominioColonnaCA(f, m, *c, 0, lin.getNomeFileCalcolo());
            w.ImpostaFette(f);
            w.resize(1100, 680);
            w.show();
            r = app.exec();
        }
    } else if (tipo == "dominio-slc" || tipo == "dominio-sld-res") {
        const bool slc = tipo == "dominio-slc";
        auto c = checks::LeggiColonnaRisultati(base, numero - 1);
        checks::TRisorseVerifica ris(m, lin.getNomeFileCalcolo(), slc ? 8 : 1, checks::TTipoFaseVerifica::FaseVerColonne);
        checks::VerificaColonnaCAModello(*c, ris);
        TFormDominioSezione w;
        auto f = checks::FetteDominioColonnaCA(m, *c, 0, slc ? 1 : 2);
        checks::CasiDominioColonnaCA(f, m, *c, 0, lin.getNomeFileCalcolo(), slc ? 1 : 2);
        w.ImpostaFette(f);
        w.show();
        r = app.exec();
    } else if (tipo == "pilastro-esistente") {
        // The column checked at every state its assessment checks (life
        // safety, collapse, damage limitation) and written back: its window
        // with the "Slc" and "Sld res" groups and their domain buttons.
        auto c = checks::LeggiColonnaRisultati(base, numero - 1);
        for (uint8_t inviluppo : {uint8_t{0}, uint8_t{8}, uint8_t{1}}) {
            checks::TRisorseVerifica ris(m, lin.getNomeFileCalcolo(), inviluppo,
                                         checks::TTipoFaseVerifica::FaseVerColonne);
            checks::VerificaColonnaCAModello(*c, ris);
        }
        // Saved as the window's "Verifica" saves a record: the run's stamp
        // follows it.
        checks::SalvaColonnaRisultati(base, numero - 1, *c);
        QWidget* w = MostraRisultatiElemento(F::Colonne, numero - 1, base, m);
        ApriTuttoRisultati(w);
        // The data and the life-safety group closed: the other states in sight.
        if (auto* f = qobject_cast<TFormRisultatiElemento*>(w)) {
            const auto& righe = f->Righe().Righe;
            for (std::size_t i = 0; i < righe.size(); ++i)
                if (righe[i].Padre < 0 && (righe[i].Didascalia == "Slv" || righe[i].Didascalia == "Dati"))
                    f->Voce(static_cast<int>(i))->setExpanded(false);
            f->NextInspector1->scrollToTop();
        }
        r = app.exec();
    } else if (tipo == "dominio" || tipo == "nm" || tipo == "pilastro-debole" || tipo == "riverifica") {
        auto c = checks::LeggiColonnaRisultati(base, numero - 1);
        if (tipo == "riverifica") {
            // Bars edited (12 mm corners) but not checked: the window shows
            // the old figures, then "Verifica" is pressed as the user would.
            auto pf = c->Mat_CA.PreFle(0);
            for (std::size_t s = 0; s < 3; ++s) {
                auto a = checks::TArmInSezTrasv::Leggi(pf.data() + checkdata::TColonnaPreFleSLU::SezioniEx + 96 * s);
                a.DiamA1 = 12;
                a.NumFerriContInf = a.NumFerriContSup = a.NumFerriCD = 0;
                std::memcpy(pf.data() + checkdata::TColonnaPreFleSLU::SezioniEx + 96 * s, &a, 96);
            }
            checkdata::ImpostaNomeFileTmp(base);
            c->FileWrite(numero - 1);
            checkdata::TColonna::FileChiudi();
            auto* w = qobject_cast<TFormRisultatiElemento*>(MostraRisultatiElemento(F::Colonne, numero - 1, base, m));
            if (w) {
                ApriTuttoRisultati(w);
                QTimer::singleShot(800, w, [w] { w->Bt_Verifica->click(); });
            }
            r = app.exec();
        } else if (tipo == "pilastro-debole") {
            // Corner bars of 12 mm only: the column fails.
            auto pf = c->Mat_CA.PreFle(0);
            for (std::size_t s = 0; s < 3; ++s) {
                auto a = checks::TArmInSezTrasv::Leggi(pf.data() + checkdata::TColonnaPreFleSLU::SezioniEx + 96 * s);
                a.DiamA1 = 12;
                a.NumFerriContInf = a.NumFerriContSup = a.NumFerriCD = 0;
                std::memcpy(pf.data() + checkdata::TColonnaPreFleSLU::SezioniEx + 96 * s, &a, 96);
            }
            checks::TRisorseVerifica ris(m, lin.getNomeFileCalcolo(), 0, checks::TTipoFaseVerifica::FaseVerColonne);
            checks::VerificaColonnaCAModello(*c, ris);
            checkdata::ImpostaNomeFileTmp(base);
            c->FileWrite(numero - 1);
            ApriTuttoRisultati(MostraRisultatiElemento(F::Colonne, numero - 1, base, m));
            r = app.exec();
        } else {
            checks::TDominioCA d = checks::DominioColonnaCA(m, *c, 0);
            if (tipo == "nm") {
                const auto s = checks::SezioneColonnaCAVerificata(m, *c, 0);
                const auto e = c->Mat_CA.PreFle(0);
                const float N = -e.Get<float>(checkdata::TColonnaPreFleSLU::ValResSezTrave);
                const float Mx = -e.Get<float>(checkdata::TColonnaPreFleSLU::ValResSezTrave + 4);
                d = s.DominioNM();
                d.Domanda = {N, Mx / 100.0, 0};
                d.CoeffSic = e.Get<float>(checkdata::TColonnaPreFleSLU::ValResSezTrave + 24);
                d.Titolo = "Dominio N-M, sezione di piede";
            }
            if (tipo == "dominio") {
                TFormDominioSezione w;
                auto f = checks::FetteDominioColonnaCA(m, *c, 0);
                checks::CasiDominioColonnaCA(f, m, *c, 0, lin.getNomeFileCalcolo());
                w.ImpostaFette(f);
                w.show();
                r = app.exec();
            } else {
                TFormVisDominiCA w;
                w.Imposta(d);
                w.show();
                r = app.exec();
            }
        }
    } else {
        const F f = tipo == "pilastro" || tipo == "pilastro-torsione" || tipo == "pilastro-acciaio" ||
                            tipo == "pilastro-legno" || tipo == "isolatore" || tipo == "pilastro-piede"
                        ? F::Colonne
                    : pareti || tipo == "muratura" || tipo == "muratura-armata"               ? F::Pareti
                    : tipo == "platea"                                                        ? F::Platee
                    : tipo == "solaio" || tipo == "solaio-sbalzi"                             ? F::Solai
                    : tipo == "nodo" || tipo == "nodo-t" || nodoTubo                          ? F::NodiStru
                    : tipo == "plinto"                                                        ? F::Plinti
                    : tipo == "balcone"                                                       ? F::Balconi
                    : tipo == "tamponamento"                                                  ? F::Tamponamenti
                                                                                              : F::Campate;
        QWidget* w = MostraRisultatiElemento(f, elemento - 1, base, m);
        if (w) {
            ApriTuttoRisultati(w);
            // The service group in sight: the ultimate one closed.
            if (auto* fr = qobject_cast<TFormRisultatiElemento*>(w); fr && (tipo == "trave-esercizio" || tipo == "trave-sld")) {
                const int slv = fr->Righe().Cerca(-1, "Slv");
                if (slv >= 0 && fr->Voce(slv))
                    fr->Voce(slv)->setExpanded(false);
            }
            // A strip's service groups in sight: its ultimate groups closed.
            if (auto* fr = qobject_cast<TFormRisultatiElemento*>(w); fr && tipo == "solaio") {
                const auto& rr = fr->Righe();
                for (int g = 0; g < static_cast<int>(rr.Righe.size()); ++g) {
                    const auto& c = rr.Righe[static_cast<std::size_t>(g)].Didascalia;
                    if ((c == "Slv" || c == "Slu" || c == "Armatura" || c == "Dati") && fr->Voce(g))
                        fr->Voce(g)->setExpanded(false);
                }
            }
            // The deformation-capacity groups in sight: the others of the
            // ultimate group closed.
            if (auto* fr = qobject_cast<TFormRisultatiElemento*>(w); fr && tipo == "pilastro-piede") {
                const auto& rr = fr->Righe();
                const int slv = rr.Cerca(-1, "Slv");
                for (int g : rr.Figli(slv))
                    if (rr.Righe[static_cast<std::size_t>(g)].Didascalia != "Capacità deformazione" && fr->Voce(g))
                        fr->Voce(g)->setExpanded(false);
                for (int g = 0; g < static_cast<int>(rr.Righe.size()); ++g)
                    if (rr.Righe[static_cast<std::size_t>(g)].Padre == -1 && g != slv && fr->Voce(g))
                        fr->Voce(g)->setExpanded(false);
                fr->resize(900, 900);
            }
            // A designed wall's ductility groups in sight: the sections of
            // the ultimate group and the other top groups closed.
            if (auto* fr = qobject_cast<TFormVisualizzaRisultatiPareteRegolareCA*>(w);
                fr && tipo == "parete-ca-duttilita") {
                const auto& rr = fr->Righe();
                const int slv = rr.Cerca(-1, "Slv");
                for (int g : rr.Figli(slv))
                    if (rr.Righe[static_cast<std::size_t>(g)].Didascalia.rfind("Sezione", 0) == 0 && fr->Voce(g))
                        fr->Voce(g)->setExpanded(false);
                for (int g = 0; g < static_cast<int>(rr.Righe.size()); ++g)
                    if (rr.Righe[static_cast<std::size_t>(g)].Padre == -1 && g != slv && fr->Voce(g))
                        fr->Voce(g)->setExpanded(false);
            }
            // A wall with openings in service: its last tab (a lintel) with
            // the ultimate group closed.
            if (auto* fr = qobject_cast<TFormVisualizzaRisultatiPareteRegolareCA*>(w);
                fr && tipo == "parete-ca-esercizio") {
                if (fr->TC_Maschio && fr->TC_Maschio->count() > 0)
                    fr->TC_Maschio->setCurrentIndex(fr->TC_Maschio->count() - 1);
                ApriTuttoRisultati(w);
                const int slv = fr->Righe().Cerca(-1, "Slv");
                if (slv >= 0 && fr->Voce(slv))
                    fr->Voce(slv)->setExpanded(false);
            }
            if (tipo == "parete-blocchi" || tipo == "parete-blocchi-sezioni-trave")
                primaTrave(w);
            if (auto* fr = qobject_cast<TFormRisultatiElemento*>(w);
                fr && tipo.rfind("parete-blocchi-sezioni", 0) == 0)
                QTimer::singleShot(500, fr, [fr] { fr->BtSezioni->click(); });
            // A coupling beam's tab: the first whose rows hold the cages.
            if (auto* fr = qobject_cast<TFormVisualizzaRisultatiPareteRegolareCA*>(w);
                fr && tipo == "parete-ca-gabbie" && fr->TC_Maschio) {
                for (int k = 0; k < fr->TC_Maschio->count(); ++k) {
                    fr->TC_Maschio->setCurrentIndex(k);
                    if (fr->Righe().Percorso("Slv/Estremo sinistro/Taglio/Staffe gabbie diagonali") >= 0)
                        break;
                }
                ApriTuttoRisultati(w);
            }
            // A third word "verifica": the button pressed as the user would
            // (the question whether to save comes up over the new figures).
            auto* fr = qobject_cast<TFormRisultatiElemento*>(w);
            if (fr && argc > 3 && std::string(argv[3]) == "verifica")
                QTimer::singleShot(800, fr, [fr] {
                    if (fr->Bt_Verifica->isVisible())
                        fr->Bt_Verifica->click();
                });
            r = app.exec();
        }
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
    return r;
}
