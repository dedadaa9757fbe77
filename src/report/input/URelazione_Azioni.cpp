/*
 * Writes the report parts on wind, thermal loads, infill struts and the prescription on beam-bar
 * diameters. Tables go through shared buffers: Tabella sets the columns and opens the table, Celle
 * fills the cell texts and emits a row, and the chapter closes the table, so these calls must keep
 * that order. Wind figures come from the model's wind record. The thermal and strut tables walk
 * the solver input in SefInputRel, and without it they get headings but no rows. The diameter text
 * depends on check results read from the node records on disk.
 */
#include "report/input/URelazione_Azioni.h"

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "modules/neve/Calcoloazvento.h"
#include "platform/corlin/Sef_variabili.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Formato.h"
#include "platform/vantor/Rtfdoc.h"
#include "report/engine/URelazioneProcedureComuni.h"

namespace report {

namespace v = vantor;
using nubrel::TInputMovra;
using v::Format;

namespace {

void Riga(const std::string& t) { StampaRigaFormattata(t, false, 3); }

// Sets the shared table buffers: widths, alignment 1, first column bold.
void Tabella(const std::vector<int>& larghezze)
{
    // Only the first larghezze.size() entries are written. Whatever an earlier table left beyond
    // them stays in the buffers, which is harmless because the table is opened with exactly this
    // number of columns.
    for (std::size_t c = 0; c < larghezze.size(); ++c) {
        LarghezzeColonne[c] = larghezze[c];
        AllineamentiColonne[c] = 1;
        FlagColonne[c] = c == 0;
    }
    ApriTabellaBuffer(static_cast<int>(larghezze.size()));
}

// Overwrites as many cell texts as the list holds and then emits the row. A list shorter than the
// table would let the previous row's text show in the remaining columns, so callers pass one text
// per column. Callers set gen for a row whose texts carry the markup built by Pedice.
void Celle(const std::vector<std::string>& t, bool intestazione, bool gen = false)
{
    for (std::size_t c = 0; c < t.size(); ++c)
        TestiCelle[c] = t[c];
    RigaTabellaBuffer(intestazione, false, gen);
}

// Puts p between the two subscript marks and leaves the base outside, so text appended after the
// call returns to normal height.
std::string Pedice(const std::string& base, const std::string& p) { return base + v::Rtf_P1 + p + v::Rtf_P0; }

} // namespace

// Follows the chain of the calculation: vb = vb0 · ca, vr = vb · cr, qr from vr, ce from the
// exposure parameters, height and topography, then p = qr · ce · cp · cd for each coefficient. The
// values are computed before the first line of the calculation is written, so the printed inputs
// and the final table share the same numbers.
void RelDiCalcVento(const nubrel::TVento& w)
{
    neve::TParametriZonaVento z;
    neve::TParametriEsposizione e;
    // Both lookups must succeed, since z and e are used unconditionally below. The message
    // replaces the whole calculation, and the heading written by StampaAzioneVento stays above it.
    if (!neve::ParametriZonaVento(w.Zona, z) || !neve::ParametriEsposizioneVento(w.CategoriaEsposizione, e)) {
        // Without a zone and an exposure category there is no pressure to state.
        Riga("Zona del vento o categoria di esposizione non definite: l’azione del vento non è stata calcolata.");
        return;
    }
    const double ca = neve::CoeffAltitudineVento(z, w.Altitudine);
    const double vb = z.vb0 * ca;
    const double cr = neve::CoeffRitornoVento(w.PeriodoRitorno);
    const double vr = vb * cr;
    const double qr = neve::PressioneCineticaRiferimento(vr);
    // Zero or negative means not set and becomes the neutral factor 1. The topography factor
    // enters through ce, which is why the printed formula for p has no ct of its own.
    const double ct = w.ct > 0 ? w.ct : 1.0;
    const double cd = w.cd > 0 ? w.cd : 1.0;
    const double ce = neve::CoeffEsposizioneVento(e, w.AltezzaRiferimento, ct);
    static const char* const categorie[] = {"I", "II", "III", "IV", "V"};
    static const char* const rugosita[] = {"A", "B", "C", "D"};
    Riga("L’azione del vento è valutata come pressione statica equivalente (D.M. 17/01/2018, §3.3):");
    // The alignment is shared print state: it is changed for the formula alone and put back to 3
    // before the list of values, which would otherwise inherit it.
    v::StampaAlign = 2;
    StampaRigaRtfTabulata("p = " + Pedice("q", "r") + " · " + Pedice("c", "e") + " · " + Pedice("c", "p") + " · " +
                          Pedice("c", "d") + "          " + Pedice("q", "r") + " = ½ " + v::Rtf_Fs + "r" + v::Rtf_Ft +
                          " " + Pedice("v", "r") + "²");
    v::StampaAlign = 3;
    RigaVuota();
    Riga(Format("Zona\t\t\t\t\t: %d", {w.Zona}));
    Riga(Format("Velocità base al livello del mare vb0\t: %1.0f m/s", {z.vb0}));
    Riga(Format("Parametri a0 - ks\t\t\t\t: %1.0f m - %f", {z.a0, z.ks}));
    Riga(Format("Altitudine del sito as\t\t\t: %1.0f m", {w.Altitudine}));
    Riga(Format("Coefficiente di altitudine ca\t\t: %f", {ca}));
    Riga(Format("Velocità base di riferimento vb\t\t: %f m/s", {vb}));
    Riga(Format("Periodo di ritorno TR\t\t\t: %d anni", {w.PeriodoRitorno}));
    Riga(Format("Coefficiente di ritorno cr\t\t\t: %1.3f", {cr}));
    Riga(Format("Velocità di riferimento vr\t\t\t: %f m/s", {vr}));
    Riga(Format("Pressione cinetica di riferimento qr\t: %f N/m²", {qr}));
    // A roughness class outside 1 to 4 drops the line instead of indexing past the four letters;
    // class 1 reads entry 0, "A".
    if (w.ClasseRugosita >= 1 && w.ClasseRugosita <= 4)
        Riga(std::string("Classe di rugosità del terreno\t\t: ") + rugosita[w.ClasseRugosita - 1]);
    // The index has no range test here. It relies on ParametriEsposizioneVento having accepted the
    // category, so the categories that function accepts and the five names must stay in step.
    Riga(std::string("Categoria di esposizione\t\t\t: ") + categorie[w.CategoriaEsposizione - 1]);
    Riga(Format("Parametri kr - z0 - zmin\t\t\t: %f - %f m - %1.0f m", {e.kr, e.z0, e.zmin}));
    Riga(Format("Altezza di riferimento z\t\t\t: %f m", {w.AltezzaRiferimento}));
    Riga(Format("Coefficiente di topografia ct\t\t: %f", {ct}));
    Riga(Format("Coefficiente di esposizione ce(z)\t\t: %1.3f", {ce}));
    Riga(Format("Coefficiente dinamico cd\t\t\t: %f", {cd}));
    RigaVuota();
    // The coefficients are stored from index 1, and the count is capped at the array's maximum.
    // With none, the chapter ends after the list of values and no empty table is opened.
    const int n = std::min<int>(w.NumPressioni, nubrel::TVento::MaxPressioni);
    if (n <= 0)
        return;
    Tabella({1000, 1500, 1500});
    Celle({"N.", Pedice("c", "p"), "p [daN/m²]"}, true, true);
    // With qr = 400 N/m², ce = 2, cp = 0.8 and cd = 1 the product is 640 N/m², printed as 64
    // daN/m².
    for (int i = 1; i <= n; ++i)
        // N/m² to daN/m².
        Celle({Format("%d", {i}), Format("%f", {w.cp[i]}), Format("%f", {qr * ce * w.cp[i] * cd / 10.0})}, false);
    ChiudiTabellaBuffer();
}

void StampaAzioneVento(const TInputMovra& m)
{
    StampaIntestazione(3, " Azione del Vento.");
    RelDiCalcVento(m.Vento);
    RigaVuota(3);
}

// ---------------------------------------------------------------------------

void StampaCarichiTermiciAste(const TInputMovra& m)
{
    // Two spellings of the same marked D: this one goes into table cells, which Celle writes
    // without its gen flag, and DL goes into the legend lines written by StampaRigaRtfTabulata.
    const std::string D = "\x9E" "D" "\x9E";
    const std::string DL = v::Rtf_Fs + "D" + v::Rtf_Ft;
    StampaIntestazione(3, " Carichi termici sugli elementi.");
    v::StampaGenCr3(v::Rtf_B1 + "Aste" + v::Rtf_B0);
    RigaVuota();
    StampaRigaRtfTabulata("Asta\t: numero dell’asta come da 3.5.2");
    StampaRigaRtfTabulata("Imp.\t: impalcato al quale appartiene l’asta");
    StampaRigaRtfTabulata("Fili\t: fili fissi ai quali appartiene l’asta");
    StampaRigaRtfTabulata(DL + "t\t\t: delta termico costante applicato all’elemento.");
    StampaRigaRtfTabulata(DL + "t XY\t: delta termico a farfalla nel piano XY applicato all’elemento.");
    StampaRigaRtfTabulata("h XY\t: altezza di riferimento del delta termico nel piano XY applicato all’elemento.");
    StampaRigaRtfTabulata(DL + "t XZ\t: delta termico a farfalla nel piano XZ applicato all’elemento.");
    StampaRigaRtfTabulata("h XZ\t: altezza di riferimento del delta termico nel piano XZ applicato all’elemento.");
    RigaVuota();
    Tabella({1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000});
    Celle({"Asta", "Imp.", "Fili", D + "t [°C]", D + "t XY [°C]", "h XY [cm]", D + "t XZ [°C]", "h XZ [cm]"}, true);
    const corlin::TSefInput* sef = SefInputRel.get();
    const int nGlob = m.GestioneAste.getNumElemsGlob();
    if (sef)
        for (std::size_t i = 1; i < sef->Aste.size(); ++i) {
            const auto& a = sef->Aste[i];
            // Members without a model member, such as the infill struts with AstaModello 0, and
            // numbers beyond the model's members have nothing to look up in getAstaGlob.
            if (a.AstaModello < 1 || a.AstaModello > nGlob)
                continue;
            const auto& t = a.Attributi; // Δt, Δt XY, Δt XZ, material, b, h
            if (t[0] == 0 && t[1] == 0 && t[2] == 0)
                continue;
            int piano = 0, num = 0;
            nubrel::TAstaMovra am;
            m.GestioneAste.getAstaGlob(a.AstaModello, piano, num, am);
            // A horizontal member spans two fixed lines and shows both; the others show Filo1
            // alone.
            const std::string fili = nubrel::AstaOrizzontale(am.TipoAsta) ? Format("%d, %d", {am.Filo1, am.Filo2})
                                                                           : Format("%d", {am.Filo1});
            const std::string np = m.DatiGenModello.getNomePiano(piano);
            // The butterfly in the local XY plane acts across the section's
            // side along the local y axis (b), the XZ one across h.
            Celle({Format("%d", {static_cast<int>(i)}), np.empty() ? "Piano " + std::to_string(piano) : np, fili,
                   Format("%1.1f", {t[0]}), Format("%1.1f", {t[1]}), Format("%1.1f", {t[4]}), Format("%1.1f", {t[2]}),
                   Format("%1.1f", {t[5]})},
                  false);
        }
    ChiudiTabellaBuffer();
    RigaVuota(2);
    // Walls: the solver input keeps one plate per model wall.
    bool pareti = false;
    // Looks for any wall in the solver input, whether or not it carries a thermal load. A model
    // with walls but no thermal jump therefore still gets the wall table with its headings. A true
    // result also proves that sef is not null, which the loop over the plates below relies on.
    if (sef)
        for (std::size_t i = 1; i < sef->Piastre.size(); ++i)
            pareti = pareti || sef->Piastre[i].Tipo == 1;
    if (!pareti)
        return;
    v::StampaGenCr3(v::Rtf_B1 + "Pareti" + v::Rtf_B0);
    RigaVuota();
    StampaRigaRtfTabulata("Parete\t: numero della parete");
    StampaRigaRtfTabulata("Imp.\t: impalcato al quale appartiene la parete");
    StampaRigaRtfTabulata("Fili\t: fili fissi ai quali appartiene la parete");
    StampaRigaRtfTabulata(DL + "t\t\t: salto termico applicato all’elemento.");
    RigaVuota();
    Tabella({1000, 1000, 1000, 1000});
    Celle({"Parete", "Imp.", "Fili", D + "t [°C]"}, true);
    const int nMuri = m.Muri.getNumElemsGlob();
    for (std::size_t i = 1; i < sef->Piastre.size(); ++i) {
        const auto& p = sef->Piastre[i];
        // NumeroGlobale links the plate to its model wall and is checked against the wall count
        // before getMuroGlob uses it. The number printed in the row is the plate's index i.
        if (p.Tipo != 1 || p.NumeroGlobale < 1 || p.NumeroGlobale > nMuri)
            continue;
        int piano = 0, num = 0;
        const nubrel::TMur w = m.Muri.getMuroGlob(p.NumeroGlobale, piano, num);
        if (w.Termico == 0)
            continue;
        const std::string np = m.DatiGenModello.getNomePiano(piano);
        Celle({Format("%d", {static_cast<int>(i)}), np.empty() ? "Piano " + std::to_string(piano) : np,
               Format("%d-%d", {w.Filo1, w.Filo2}), Format("%1.1f", {static_cast<double>(w.Termico)})},
              false);
    }
    v::Rtf_ChiudiTabella();
    RigaVuota(2);
}

// ---------------------------------------------------------------------------

void StampaBielleTamponamenti()
{
    StampaTitoloParagrafo("Caratteristiche delle bielle per la modellazione dei tamponamenti.");
    // The pieces end with a space because they are written one after another as running text; the
    // closing sentence on the 60% limit is written as a full line.
    for (const char* t :
         {"I tamponamenti sono modellati con il metodo di Al-Chaar (\"Evaluating Strength and Stiffness of Unreinforced "
          "Masonry Infill Structures\", US Army Corps of Engineers, 2002), integrato dalle linee guida NEHRP per la "
          "riabilitazione sismica degli edifici (FEMA 273). ",
          "Lo scopo è valutare la resistenza e la rigidezza nel piano dei pannelli di tamponamento in muratura non "
          "armata soggetti ad azioni orizzontali, anche in presenza di aperture. ",
          "Il sistema telaio-tamponamento è modellato come un telaio che contiene bielle equivalenti eccentriche che "
          "rappresentano la muratura. ",
          "Ogni pannello è rappresentato da un’unica biella diagonale reagente a compressione, di larghezza a, "
          "lunghezza D e spessore t pari allo spessore netto della muratura. ",
          "La sezione della biella dipende dalla rigidezza flessionale relativa tra telaio e pannello, secondo le "
          "formule di Stafford Smith e Carter (1969) ",
          "e di Mainstone (1971). "})
        StampaTestoFormattato(t, false, 3);
    StampaRigaFormattata("Se l’area delle aperture è maggiore del 60% di quella del pannello, l’effetto della "
                         "tamponatura viene trascurato.",
                         false, 3);
    RigaVuota();
    Riga("La tabella seguente riporta tutte le caratteristiche relative alle aste della struttura ed in modo "
         "particolare la colonna:");
    RigaVuota();
    for (const char* l : {"Asta\t\t: numerazione di calcolo dell’asta", "Nodo In.\t\t: nodo iniziale dell’asta",
                          "Nodo Fin.\t: nodo finale dell’asta",
                          "Area\t\t: area della sezione trasversale associata all’asta", "L\t\t: lunghezza dell’asta",
                          "E\t\t: modulo elastico normale dell’area", "G\t\t: modulo elastico tangenziale dell’area"})
        Riga(l);
    RigaVuota();
    Tabella({500, 500, 500, 1000, 1000, 1000, 1000});
    Celle({"Asta", "Nodo In.", "Nodo Fin.", "Area", "L", "E [daN/cm²]", "G [daN/cm²]"}, true);
    if (const corlin::TSefInput* sef = SefInputRel.get()) {
        const auto nNodi = sef->Nodi.size();
        for (std::size_t i = 1; i < sef->Aste.size(); ++i) {
            const auto& a = sef->Aste[i];
            // Keeps the members that come from no model member. Entry 0 of the nodes is not used,
            // so a valid node number runs from 1 to nNodi - 1, and both ends must pass before the
            // coordinates are read.
            if (a.AstaModello != 0 || a.NodoI < 1 || a.NodoJ < 1 || static_cast<std::size_t>(a.NodoI) >= nNodi ||
                static_cast<std::size_t>(a.NodoJ) >= nNodi)
                continue;
            const auto& p = sef->Nodi[static_cast<std::size_t>(a.NodoI)];
            const auto& q = sef->Nodi[static_cast<std::size_t>(a.NodoJ)];
            // Straight distance between the end nodes: a strut from (0, 0, 0) to (400, 0, 300)
            // gives 500, in the unit of the coordinates.
            const double L = std::sqrt((q.X - p.X) * (q.X - p.X) + (q.Y - p.Y) * (q.Y - p.Y) + (q.Z - p.Z) * (q.Z - p.Z));
            // A section number out of range still gives a row, filled from a default-constructed
            // section, so the strut stays visible in the table.
            const bool sezOk = a.Sezione >= 1 && static_cast<std::size_t>(a.Sezione) < sef->Sezioni.size();
            const corlin::TSefSezione s = sezOk ? sef->Sezioni[static_cast<std::size_t>(a.Sezione)] : corlin::TSefSezione{};
            Celle({Format("%d", {static_cast<int>(i)}), Format("%d", {a.NodoI}), Format("%d", {a.NodoJ}),
                   Format("%f", {s.Geo[0]}), Format("%f", {L}), Format("%f", {s.E}), Format("%f", {s.G})},
                  false);
        }
    }
    ChiudiTabellaBuffer();
    RigaVuota();
}

void StampaPrescrizioneDiametroTravi()
{
    if (!checkdata::PreferenzeVerifiche().VerDiamTravi)
        return;
    // The error-code overload makes a file system error count as "no file" instead of throwing out
    // of the report.
    std::error_code ec;
    if (NomeFileTmpRel.empty() || !std::filesystem::is_regular_file(NomeFileTmpRel + ".NodiStru", ec))
        return;
    // The record functions of checkdata work on their own current file name, so it is aligned with
    // the report's before FileNodiStru and FileSize are called.
    if (checkdata::NomeFileTmp() != std::filesystem::path(NomeFileTmpRel))
        checkdata::ImpostaNomeFileTmp(NomeFileTmpRel);
    // tutti starts true and would stay so with no checked node; qualcuno records that at least one
    // node was checked, and both are required below.
    bool qualcuno = false, tutti = true;
    {
        // The inner block limits the life of the opening object to the reading loop, so it is gone
        // before the text is written.
        checkdata::TAperturaAutomatica a(checkdata::FileNodiStru());
        const int64_t n = checkdata::TNodoStru::FileSize();
        auto r = std::make_unique<checkdata::TNodoStru>();
        for (int64_t i = 0; i < n; ++i) {
            r->Clear();
            r->FileRead(i);
            const checkdata::TNodoVerDiamTravi d = r->VerDiamTravi;
            // Nodes on which the check was not run neither count as checked nor spoil the result.
            // For the others the inclined outcome must hold too, besides X and Y.
            if (!d.Eseguita)
                continue;
            qualcuno = true;
            tutti = tutti && d.EsitoX && d.EsitoY && d.EsitoIncl;
        }
    }
    if (!qualcuno || !tutti)
        return;
    v::StampaGenCr3("");
    v::StampaGenCr3(v::Rtf_B1 + "- Particolari prescrizioni sul diametro delle travi" + v::Rtf_B0);
    v::StampaGenCr3("");
    v::StampaGenCr3("I diametri utilizzati per le armature longitudinali delle travi sono conformi alla formula 7.4.27 "
                    "del D.M. 17/01/2018 arricchita dalle indicazione dell'Eurocodice 8 Parte 1 §5.6.2.2.");
    v::StampaGenCr3("");
}

} // namespace report
