// The envelopes of the results part of the report of a linear design: the
// nodal displacements of each limit state, the restraint reactions of the
// structure and of the foundation, the member forces and the wall and plate
// forces, each with its legend, as the envelope object of the run keeps
// them. The per-condition results, the combination tables and the order
// of the chapters are URelazione_Risultati.cpp's.
#include "report/results/URelazione_Risultati.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <utility>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Formato.h"
#include "platform/vantor/Rtfdoc.h"
#include "platform/vantor2/Tipologie.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/engine/UTabellaRelazione.h"
#include "report/results/URelazione_Calcolo.h"
#include "report/results/URelazione_Risultati_Interno.h"

using vantor2::FormaTipologia;
using vantor2::TFormaTipologia;

namespace fs = std::filesystem;

namespace report {

namespace v = vantor;
using nubrel::TInputMovra;
using v::Format;

namespace {

// ---------------------------------------------------------------------------
// Envelopes of the nodes

const char* TitoloStatoLimiteRis(const TInputMovra& m, int tipo)
{
    // Codes 2, 3 and 4 are the three service sets, and a code outside this list gives an empty
    // title. Only sets 0 and 2 look at the design code, and set 2 takes the shorter wording under
    // both Eurocodici and DM2008. Each branch returns a string literal, so the pointer never
    // expires.
    switch (tipo) {
    case 0: return CodiceNormaRis(m) == vantor::TNormativa::DM2008 ? "STATO LIMITE DI SALVAGUARDIA DELLA VITA" : "STATO LIMITE ULTIMO";
    case 8: return "STATO LIMITE DI COLLASSO";
    case 1: return "STATO LIMITE DI DANNO";
    case 9: return "STATO LIMITE DI OPERATIVITA’";
    case 2: return CodiceNormaRis(m) == vantor::TNormativa::Eurocodici || CodiceNormaRis(m) == vantor::TNormativa::DM2008 ? "Stato Limite d’Esercizio - Caratteristiche"
                                                                      : "STATO LIMITE D’ESERCIZIO - Rare";
    case 3: return "Stato Limite d’Esercizio - Frequenti";
    case 4: return "Stato Limite d’Esercizio - Quasi Permanenti";
    default: return "";
    }
}

const char* IntestazioneInviluppoRis(const TInputMovra& m, int tipo)
{
    // The three service sets have no case of their own and share the default heading, so a caller
    // that passes 2 gets the one for the whole service family.
    switch (tipo) {
    case 0: return CodiceNormaRis(m) == vantor::TNormativa::DM2008 ? " Inviluppi SLV." : " Inviluppi SLU.";
    case 8: return " Inviluppi SLC.";
    case 1: return " Inviluppi SLD.";
    case 9: return " Inviluppi SLO.";
    default: return " Inviluppi SLE";
    }
}

} // namespace

// The 13-column table of a nodal displacement envelope; `larghezza` of
// every column but the first (the drift chapters use 700 for all).
void TabellaInviluppoCinematismiRis(const std::string& titolo, int tipo, int primaColonna, int larghezza)
{
    // The envelope of the whole set is fetched once, before any row is written, and then read by
    // node number. Entry 0 is never read, because nodes count from 1.
    const auto inv = DatiInviluppoRel->getCinNodi(static_cast<corlin::TTipoVerifica>(tipo), corlin::IE_FondazioneA1);
    std::vector<int> w(13, larghezza);
    w[0] = primaColonna;
    TTabellaRigaRel tb(ColonneRel(w), StileRis);
    tb.Apri();
    RigaTitoloRis(tb, titolo, 13);
    tb[1] = "Spostamenti";
    tb[7] = "Rotazioni";
    // A true flag joins a cell to the one on its right, so a group of six columns needs five
    // flags. Columns 1 to 5 and 7 to 11 are flagged, while 6 and 12 stay unflagged and close the
    // two groups.
    for (std::size_t c = 1; c < 6; ++c)
        tb.Unione(c) = tb.Unione(c + 6) = true;
    tb.Scrivi(true, true);
    tb.Svuota();
    const char* comp[6] = {"Vx [cm]", "Vy [cm]", "Vz [cm]", "Rx [rad]", "Ry [rad]", "Rz [rad]"};
    for (std::size_t k = 0; k < 6; ++k) {
        // Component k owns columns 1 + 2k and 2 + 2k, in this row as in those below. Rx, with k =
        // 3, has its maximum in column 7 and its minimum in column 8.
        tb[1 + 2 * k] = comp[k];
        tb.Unione(1 + 2 * k) = true;
    }
    tb.Scrivi(true, true);
    tb.Svuota();
    tb[0] = "Nodo";
    for (std::size_t k = 0; k < 6; ++k) {
        tb[1 + 2 * k] = "Max";
        tb[2 + 2 * k] = "Min";
    }
    tb.Scrivi(true);
    const int n = SefRis().NumNodi;
    for (int i = 1; i <= n; ++i) {
        // The checked access throws if the envelope holds fewer entries than the node count of the
        // calculation, rather than reading past its end.
        const auto& e = inv.at(static_cast<std::size_t>(i));
        tb[0] = Format("%d", {i});
        for (std::size_t k = 0; k < 6; ++k) {
            // Translations are printed with three decimals. Rotations go through their own
            // formatter, which picks the number format itself, so only the value and its
            // combination are passed.
            if (k < 3) {
                tb[1 + 2 * k] = ValoreCombRis("%1.3f", e.Max[k], e.CombMax[k]);
                tb[2 + 2 * k] = ValoreCombRis("%1.3f", e.Min[k], e.CombMin[k]);
            } else {
                tb[1 + 2 * k] = RotazioneCombRis(e.Max[k], e.CombMax[k]);
                tb[2 + 2 * k] = RotazioneCombRis(e.Min[k], e.CombMin[k]);
            }
        }
        tb.Scrivi(false);
    }
    tb.Chiudi();
}

namespace {

// Which nodes a reaction sub-table lists: 1 the structure, 2 the foundation, 3 all.
void TabellaInviluppoReazioniRis(const std::string& titolo, int tipo, int gruppo, int quali, bool masterConM)
{
    const auto& s = SefRis();
    const TFamiglieNodiRis fam = FamiglieNodiRis(s);
    // Bit 2 of the family byte marks the foundation and wins over the structure bit. A byte of 1
    // is listed with the structure, 3 with the foundation only, and 0 only when all nodes are
    // asked for. A node therefore never appears in both partial tables.
    auto preso = [&](uint8_t f) {
        if (quali == 3)
            return true;
        if (quali == 2)
            return (f & 2) != 0;
        return f != 0 && (f & 2) == 0;
    };
    TTabellaRigaRel tb(ColonneRel({500, 500, 1200, 1200, 1200, 1200, 1200, 1200}), StileRis);
    tb.Apri();
    RigaTitoloRis(tb, titolo, 8);
    // The first two columns, node name and Max/Min tag, share one blank cell above the header, so
    // the six reactions start at column 2.
    tb.Unione(0) = true;
    tb[2] = "Reazioni Vincolari";
    for (std::size_t c = 2; c < 7; ++c)
        tb.Unione(c) = true;
    tb.Scrivi(true, true);
    tb.Svuota();
    tb.Celle({"Nodi Vinc.", "", "Rx [daN]", "Ry [daN]", "Rz [daN]", "Rfx [daNm]", "Rfy [daNm]", "Rfz [daNm]"});
    tb.Scrivi(true);
    // Each node takes two rows, maxima first, and its name is written on the first row only. The
    // combination array is chosen together with the value array, so that the number beside a value
    // is that of its own extreme.
    auto righe = [&](const std::string& nome, const corlin::TInviluppoNodo& e) {
        for (int r = 0; r < 2; ++r) {
            const auto& x = r == 0 ? e.Max : e.Min;
            const auto& cb = r == 0 ? e.CombMax : e.CombMin;
            tb[0] = r == 0 ? nome : std::string();
            tb[1] = r == 0 ? "Max" : "Min";
            for (std::size_t k = 0; k < 6; ++k) {
                // Forces pass unchanged. The three couples change sign and are divided by 100 to
                // suit the daNm headings, so a stored 2500 is handed to the formatter as -25.
                const double val = k < 3 ? x[k] : -x[k] / 100.0;
                tb[2 + k] = ValoreCombRis("%f", val, cb[k]);
            }
            tb.Scrivi(false);
        }
    };
    const auto tv = static_cast<corlin::TTipoVerifica>(tipo);
    // The family vectors are indexed by the same one-based numbers as the nodes and the masters. A
    // node must be both restrained and of the requested family to get its rows.
    for (int i = 1; i <= s.NumNodi; ++i)
        if (VincolatoRis(s.Nodi.at(static_cast<std::size_t>(i))) && preso(fam.nodi[static_cast<std::size_t>(i)]))
            righe(Format("%d", {i}), DatiInviluppoRel->getReazNodo(i, tv, gruppo));
    // Masters are numbered from 1 on their own, so master 3 and node 3 can both exist. The M
    // prefix, when requested, tells their rows apart.
    for (int j = 1; j <= s.NumMaster; ++j)
        if (VincolatoRis(s.Master.at(static_cast<std::size_t>(j))) && preso(fam.master[static_cast<std::size_t>(j)]))
            righe(Format(masterConM ? "M%d" : "%d", {j}), DatiInviluppoRel->getReazNodoMaster(j, tv, gruppo));
    tb.Chiudi();
}

// Structure and foundation present among the restrained nodes.
void PresenzeReazioniRis(bool& struttura, bool& fondazione)
{
    const auto& s = SefRis();
    const TFamiglieNodiRis fam = FamiglieNodiRis(s);
    // Both flags are cleared first, so what the caller passed in does not matter. Free nodes are
    // then ignored, which keeps a family without restraints from asking for a table.
    struttura = fondazione = false;
    // The flags only ever go from false to true, so the order of nodes and masters has no effect
    // on the outcome.
    auto esamina = [&](uint8_t f) {
        struttura = struttura || (f & 1) != 0;
        fondazione = fondazione || (f & 2) != 0;
    };
    for (int i = 1; i <= s.NumNodi; ++i)
        if (VincolatoRis(s.Nodi.at(static_cast<std::size_t>(i))))
            esamina(fam.nodi[static_cast<std::size_t>(i)]);
    for (int j = 1; j <= s.NumMaster; ++j)
        if (VincolatoRis(s.Master.at(static_cast<std::size_t>(j))))
            esamina(fam.master[static_cast<std::size_t>(j)]);
}

} // namespace

void StampaIntroduzioneInviluppi()
{
    StampaIntestazione(2, " Inviluppi.");
    // The sentence is split over two calls: this part stops mid-phrase with a trailing space and
    // the next call supplies the rest. Nothing may be printed between them.
    StampaTestoFormattato("Gli effetti relativi alle varie combinazioni sono considerati utilizzando la tecnica dell’inviluppo, "
                          "in modo da considerare i massimi ",
                          false, 3);
    StampaRigaFormattata("effetti relativi allo stato limite in esame.", false, 3);
    StampaRigaFormattata("Tale tecnica è stata utilizzata per:", false, 3);
    RigaVuota();
    for (const char* r : {"\t- Cinematismi nodali;", "\t- Sforzo Normale;", "\t- Momento Torcente;",
                          "\t- Momento Flettente X-Z;", "\t- Taglio X-Z;", "\t- Momento Flettente X-Y;", "\t- Taglio X-Y;"})
        StampaRigaFormattata(r, false, 3);
    RigaVuota(2);
}

void StampaLegendaInviluppiCinematismi(bool tabelle)
{
    // The heading is printed in both modes, so the chapter keeps its place in the report when the
    // tables are left out. The legend and its closing blank lines belong to the tables only.
    StampaIntestazione(3, " Inviluppi dei Cinematismi nodali.");
    if (!tabelle)
        return;
    StampaRigaFormattata("I dati seguenti riportano i valori dei cinematismi nodali dei nodi che definiscono la struttura ed "
                         "in modo particolare:",
                         false, 3);
    RigaVuota();
    for (const char* r : {"Nodo\t\t\t: numerazione interna del nodo.",
                          "X\t\t\t: distanza dal nodo iniziale misurata lungo l’asse dell’asta.",
                          "Cinematismi nodali\t: valore dello spostamento. Per le azioni sismiche è riferito allo spettro "
                          "elastico:",
                          "\t\tVx\t: traslazione X rispetto al sistema di riferimento globale.",
                          "\t\tVy\t: traslazione Y rispetto al sistema di riferimento globale.",
                          "\t\tVz\t: Traslazione Z rispetto al sistema di riferimento globale.",
                          "\t\tRx\t: rotazione X rispetto al sistema di riferimento globale.",
                          "\t\tRy\t: rotazione Y rispetto al sistema di riferimento globale.",
                          "\t\tRz\t: rotazione Z rispetto al sistema di riferimento globale."})
        StampaRigaFormattata(r, false, 3);
    RigaVuota();
    StampaRigaFormattata("\t\tMax\t: valore massimo (rispetto al sistema di riferimento globale) dell’inviluppo. ", false, 3);
    // The bracketed number beside a value is explained only when the report is set to print
    // combination numbers. The same test guards the line for the minima below.
    if (CombinazioneNumeriRis())
        StampaRigaFormattata("\t\t\t Il valore tra parentesi si riferisce alla combinazione massima di appartenenza del "
                             "valore considerato nell’inviluppo.",
                             false, 3);
    StampaRigaFormattata("\t\tMin\t: valore minimo (rispetto al sistema di riferimento globale) dell’inviluppo. ", false, 3);
    if (CombinazioneNumeriRis())
        StampaRigaFormattata("\t\t\t Il valore tra parentesi si riferisce alla combinazione minima di appartenenza del "
                             "valore considerato nell’inviluppo.",
                             false, 3);
    RigaVuota(2);
}

void StampaLegendaReazioniVincolari(bool tabelle)
{
    StampaIntestazione(3, " Reazioni Vincolari.");
    // Only the legend depends on the tables. The two closing blank lines are printed in both
    // modes, unlike in the displacement legend, which returns right after its heading.
    if (tabelle) {
        StampaRigaFormattata("I dati seguenti riportano i valori delle reazioni vincolari relative ai nodi che definiscono "
                             "la struttura ed in modo particolare:",
                             false, 3);
        RigaVuota();
        for (const char* r : {"Nodo\t: numerazione interna del nodo.",
                              "Reazioni\t: valore delle reazioni vincolari del nodo in ognuna delle sei direzioni:",
                              "\t  Rx\t: forza reagente lungo X rispetto al sistema di riferimento globale.",
                              "\t  Ry\t: forza reagente lungo Y rispetto al sistema di riferimento globale.",
                              "\t  Rz\t: forza reagente lungo Z rispetto al sistema di riferimento globale.",
                              "\t  Rfx\t: coppia reagente attorno all’asse X del sistema di riferimento globale.",
                              "\t  Rfy\t: coppia reagente attorno all’asse Y del sistema di riferimento globale.",
                              "\t  Rfz\t: coppia reagente attorno all’asse Z del sistema di riferimento globale."})
            StampaRigaFormattata(r, false, 3);
        RigaVuota();
        for (const char* r : {"\t  Pos\t: valore positivo (rispetto al sistema di riferimento globale) dell’inviluppo.",
                              "\t  Neg\t: valore negativo (rispetto al sistema di riferimento globale) dell’inviluppo.",
                              "\t  Comb\t: combinazione di appartenenza del valore considerato nell’inviluppo."})
            StampaRigaFormattata(r, false, 3);
    }
    RigaVuota(2);
}

namespace {

// Displacement envelope of set 0, 8, 1 or 9.
void StampaInviluppoCinematismiRis(const TInputMovra& m, int tipo, bool tabelle)
{
    StampaIntestazione(4, IntestazioneInviluppoRis(m, tipo));
    // The shared table counter advances even when the tables are left out, so the numbers that
    // follow are the same in both modes. The value is copied at once because the label needs this
    // table's number.
    const int n = ++NumeroTabella;
    EtichettaTabellaRis(tabelle, n, ".I");
    if (tabelle) {
        // The node column is 700 wide and the twelve value columns 800 each, which makes 700 + 12
        // x 800 = 10300 in all.
        TabellaInviluppoCinematismiRis(TitoloStatoLimiteRis(m, tipo), tipo, 700, 800);
        ImpostaCarattereTesto();
    }
    RigaVuota();
}

} // namespace

void StampaInviluppiCinematismiSLUSLV(const TInputMovra& m, bool tabelle) { StampaInviluppoCinematismiRis(m, 0, tabelle); }

// `tipo`: 8 SLC, 1 SLD, 9 SLO.
void StampaInviluppiCinematismiSLCSLDSLO(int tipo, const TInputMovra& m, bool tabelle)
{
    StampaInviluppoCinematismiRis(m, tipo, tabelle);
}

void StampaInviluppiCinematismiSLE(const TInputMovra& m, bool tabelle)
{
    StampaIntestazione(4, " Inviluppi SLE");
    // The counter moves once for the three service sets, which share this number and differ by
    // their Roman suffix. Sets 2, 3 and 4 become sub-tables 1, 2 and 3.
    const int n = ++NumeroTabella;
    int r = 0;
    for (int tipo : {2, 3, 4}) {
        ++r;
        if (!tabelle) {
            EtichettaTabellaRis(false, n, RomanoRis(r));
            RigaVuota();
            continue;
        }
        // The text style is set again before each label, because from the second round on a table
        // has just been printed. The last call after the loop does the same for the text that
        // follows.
        ImpostaCarattereTesto();
        EtichettaTabellaRis(true, n, RomanoRis(r));
        TabellaInviluppoCinematismiRis(TitoloStatoLimiteRis(m, tipo), tipo, 700, 800);
        RigaVuota();
    }
    ImpostaCarattereTesto();
    RigaVuota();
}

namespace {

bool SoloApproccio2Ris() { return checkdata::PreferenzeVerifiche().Varie.Esegui_Solo_Approccio_2 != 0; }

} // namespace

void StampaInviluppoReazioniRis(const TInputMovra& m, int tipo, bool tabelle)
{
    // The driver gives the family its table number.
    const int n = ++NumeroTabella;
    StampaIntestazione(4, IntestazioneInviluppoRis(m, tipo));
    bool struttura = false, fondazione = false;
    PresenzeReazioniRis(struttura, fondazione);
    const std::string base = TitoloStatoLimiteRis(m, tipo);
    // One candidate sub-table: whether it is to be printed, its title, the foundation combination
    // group its reactions are read from, and the node filter, 1 for the structure and 2 for the
    // foundation.
    struct TSotto {
        bool scritta;
        std::string titolo;
        int gruppo, quali;
    };
    std::vector<TSotto> sotto;
    if (tipo == 0) {
        // The two foundation tables list the same nodes and differ in the group their reactions
        // come from. The second is dropped only when the code is DM2008 and the preference
        // restricts the checks to the second approach; under another code the preference has no
        // effect here.
        sotto = {{struttura, base + " - Struttura", corlin::IE_FondazioneA1, 1},
                 {fondazione, base + " - Fondazione A1", corlin::IE_FondazioneA1, 2},
                 {fondazione && !(CodiceNormaRis(m) == vantor::TNormativa::DM2008 && SoloApproccio2Ris()), base + " - Fondazione A2",
                  corlin::IE_FondazioneA2, 2}};
        // The suffix counts the sub-tables really printed, not their place in the list, so it
        // leaves no gaps. Without restrained structure nodes, the first foundation table takes
        // suffix 1.
        int r = 0;
        for (const auto& x : sotto) {
            if (!x.scritta)
                continue;
            ++r;
            EtichettaTabellaRis(tabelle, n, RomanoRis(r));
            if (tabelle)
                TabellaInviluppoReazioniRis(x.titolo, tipo, x.gruppo, x.quali, true);
            else
                RigaVuota();
            ImpostaCarattereTesto();
            RigaVuota();
        }
        // Set 0 ends here because it labels each sub-table separately. The other seismic sets,
        // below, have a single label.
        return;
    }
    // SLC, SLD, SLO: one label for the family; the foundation only at SLD.
    sotto = {{struttura, base + " - Struttura", corlin::IE_FondazioneA1, 1},
             {tipo == 1 && fondazione, base + " - Fondazione A1", corlin::IE_FondazioneA1, 2},
             {tipo == 1 && fondazione && !SoloApproccio2Ris(), base + " - Fondazione A2", corlin::IE_FondazioneA2, 2}};
    // The label comes before the test on the single sub-tables, so it is printed even if none of
    // them turns out to be needed.
    EtichettaTabellaRis(tabelle, n, ".I");
    if (!tabelle) {
        RigaVuota();
        return;
    }
    for (const auto& x : sotto) {
        if (!x.scritta)
            continue;
        TabellaInviluppoReazioniRis(x.titolo, tipo, x.gruppo, x.quali, true);
        ImpostaCarattereTesto();
        RigaVuota();
    }
}

void StampaInviluppoReazioniSLERis(const TInputMovra& m, bool tabelle)
{
    StampaIntestazione(4, " Inviluppi SLE");
    const int n = ++NumeroTabella;
    int r = 0;
    // This follows the same scheme as the service displacements: one table number, a Roman suffix
    // for each set, and just label and blank line when the tables are left out.
    for (int tipo : {2, 3, 4}) {
        ++r;
        if (!tabelle) {
            EtichettaTabellaRis(false, n, RomanoRis(r));
            RigaVuota();
            continue;
        }
        ImpostaCarattereTesto();
        EtichettaTabellaRis(true, n, RomanoRis(r));
        // Filter 3 puts structure and foundation nodes in one table, so no check on which families
        // are present is needed. The reactions come from the first foundation group, and masters
        // are labelled with their bare number.
        TabellaInviluppoReazioniRis(TitoloStatoLimiteRis(m, tipo), tipo, corlin::IE_FondazioneA1, 3, false);
        RigaVuota();
    }
    ImpostaCarattereTesto();
    RigaVuota();
}

namespace {

// ---------------------------------------------------------------------------
// Envelopes of the member resultants

// The extremes of one member at its three printed stations, for one set.
struct TInviluppoAstaRis {
    // Subdivision index of each filled slot. Slots are filled from 0 in ascending order, and only
    // the first numStazioni of them mean anything.
    std::array<int, 3> stazione{};
    int numStazioni = 0;
    // Indexed by slot, then by resultant, in the order of RisultantiRis. The combination arrays
    // below have the same layout, so the same pair of indices reaches a value and its combination.
    std::array<std::array<double, 6>, 3> min{}, max{};
    std::array<std::array<int16_t, 6>, 3> cmin{}, cmax{};
};

// Members in the envelope tables: all but the foundation beams (steel
// sections always), with at least one subdivision.
bool AstaInInviluppoRis(const TInputMovra& m, const corlin::TSefAsta& e)
{
    // A member without subdivisions has to be dropped here, because the table later divides by
    // that count. A member without a positive model number cannot be looked up in the model at
    // all.
    if (e.Suddivisioni == 0 || e.AstaModello <= 0)
        return false;
    const nubrel::TAstaMovra a = m.GestioneAste.getAstaGlob(e.AstaModello);
    // The section number is checked before it is used as an index. With no valid section there is
    // no foundation flag to read, and the member stays in the tables.
    if (a.Sezione < 1 || a.Sezione > m.EditorTipologie.numTipologie())
        return true;
    const auto& t = m.EditorTipologie.Tipologia(a.Sezione);
    // The foundation flag alone excludes a member, unless its section is a steel profile. A
    // profile flagged as foundation is therefore still listed.
    return !t.Fondazione || FormaTipologia(t.Forma) == TFormaTipologia::Profilato;
}

// Computed once per set in a run, shared by the six resultants.
std::map<int, std::vector<TInviluppoAstaRis>> CacheInviluppiAsteRis;

// The result refers to an entry of a std::map, which stays in place when other sets are added, so
// a caller may hold several sets at once. It is valid until AzzeraInviluppiAsteRis runs. The key
// is the set alone, not the model, so the cache must be emptied before another model or run is
// printed.
const std::vector<TInviluppoAstaRis>& InviluppiAsteRis(const TInputMovra& m, int tipo)
{
    auto it = CacheInviluppiAsteRis.find(tipo);
    if (it != CacheInviluppiAsteRis.end())
        return it->second;
    const auto& s = SefRis();
    // One extra entry lets member numbers, which start at 1, index the vector directly. Entry 0
    // and the members left out of the tables keep their default record, with no stations and zero
    // values.
    std::vector<TInviluppoAstaRis> v(static_cast<std::size_t>(s.NumAste) + 1);
    for (int i = 1; i <= s.NumAste; ++i) {
        const auto& e = s.Aste.at(static_cast<std::size_t>(i));
        if (!AstaInInviluppoRis(m, e))
            continue;
        StatoRis(std::string("Inviluppi ") + NomeStatoLimiteRis(tipo) + " - Asta " + std::to_string(i));
        const auto d = DatiInviluppoRel->GetDiagAsta(i, static_cast<corlin::TTipoVerifica>(tipo),
                                                     corlin::IE_FondazioneA1, nullptr, 1.0);
        auto& x = v[static_cast<std::size_t>(i)];
        // The record holds stations 0..19: a longer subdivision ends at 19.
        const int sud = std::min<int>(e.Suddivisioni, 19);
        // The set sorts the stations and removes duplicates. Ten subdivisions give 0, 5 and 10; a
        // single one gives 0, 0 and 1, so only two stations; thirty are first cut to 19 and give
        // 0, 9 and 19.
        std::set<int> st = {0, sud / 2, sud};
        for (int j : st) {
            const auto k = static_cast<std::size_t>(x.numStazioni);
            x.stazione[k] = j;
            for (std::size_t c = 0; c < 6; ++c) {
                // The six resultants start at position 3 of a station's values, while the
                // combination numbers start at 0. The two offsets differ on purpose in these four
                // lines: resultant 2 is value 5 but combination 2.
                x.min[k][c] = d.Min.Valori[static_cast<std::size_t>(j)][3 + c];
                x.max[k][c] = d.Max.Valori[static_cast<std::size_t>(j)][3 + c];
                x.cmin[k][c] = d.Min.Combinazioni[static_cast<std::size_t>(j)][c];
                x.cmax[k][c] = d.Max.Combinazioni[static_cast<std::size_t>(j)][c];
            }
            ++x.numStazioni;
        }
    }
    // The finished vector is moved into the map, and the reference returned is to the stored copy,
    // not to the local one. An exception earlier in the loop leaves no half-filled entry behind.
    return CacheInviluppiAsteRis.emplace(tipo, std::move(v)).first->second;
}

} // namespace

// Every reference and pointer obtained from InviluppiAsteRis dangles after this call, so it must
// not run while a member table is being written.
void AzzeraInviluppiAsteRis() { CacheInviluppiAsteRis.clear(); }

namespace {

// The wording of one resultant and its kind. The flag momento makes the table divide the values by
// 100, while the symbol is the subscript used in the legend and is empty for the axial force,
// which has none.
struct TRisultanteRis {
    const char* titolo;  // heading
    const char* cella;   // title cell of the table
    const char* nome;    // word of the opening sentence
    const char* simbolo; // subscript symbol line
    bool momento;
};

// The position in this array is the resultant number k used throughout the member part. It also
// selects the component in the cached extremes, the texts of the legend and the legend function,
// so a change of order here must be made in all of them.
const std::array<TRisultanteRis, 6>& RisultantiRis()
{
    static const std::array<TRisultanteRis, 6> r = {{
        {" Inviluppi dei diagrammi delle sollecitazioni: Sforzo Normale.", "Sforzo Normale (N) [daN]",
         "dello Sforzo Normale", "", false},
        {" Inviluppi dei diagrammi delle sollecitazioni: Momento Torcente.", "Momento Torcente (Mt) [daNm]",
         "del Momento Torcente", "T", true},
        {" Inviluppi dei diagrammi delle sollecitazioni: Momento Flettente X-Z.", "Momento Flettente (Mxz) [daNm]",
         "del Momento Flettente X-Z", "XZ", true},
        {" Inviluppi dei diagrammi delle sollecitazioni: Taglio X-Z.", "Taglio (Txz) [daN]", "del Taglio X-Z", "XZ",
         false},
        {" Inviluppi dei diagrammi delle sollecitazioni: Momento Flettente X-Y.", "Momento Flettente (Mxy) [daNm]",
         "del Momento Flettente X-Y", "XY", true},
        {" Inviluppi dei diagrammi delle sollecitazioni: Taglio X-Y.", "Taglio (Txy) [daN]", "del Taglio X-Y", "XY",
         false},
    }};
    return r;
}

void LegendaInviluppoSollecitazioneRis(int k)
{
    const auto& r = RisultantiRis()[static_cast<std::size_t>(k)];
    // Resultants 3 and 5 are the shears. Their label is shorter than those of the others, so their
    // legend lines use one tab less to keep the colons aligned.
    const bool taglio = k == 3 || k == 5;
    StampaRigaFormattata(std::string("I dati seguenti riportano i valori ") + r.nome +
                             " relativamente alle aste che definiscono la struttura ed in modo particolare:",
                         false, 3);
    RigaVuota();
    StampaRigaFormattata(taglio ? "Asta\t\t: numerazione interna dell’asta." : "Asta\t\t\t: numerazione interna dell’asta.",
                         false, 3);
    StampaRigaFormattata(taglio ? "X\t\t: distanza dal nodo iniziale misurata lungo l’asse dell’asta."
                                : "X\t\t\t: distanza dal nodo iniziale misurata lungo l’asse dell’asta.",
                         false, 3);
    // Each name stops after an open bracket and its letter. The subscript and the closing bracket
    // are added when the line is composed, so k = 2 reads as M with subscript XZ inside the
    // brackets. Entry 0 is empty because the axial force takes the plain branch below.
    static const char* nomi[6] = {"", "Momento Torcente (M", "Momento Flettente (M", "Taglio (T", "Momento Flettente (M",
                                  "Taglio (T"};
    static const char* spiegazioni[6] = {"", "del Momento Torcente", "del Momento Flettente X-Z", "del Taglio X-Z",
                                         "del Momento Flettente X-Y", "del Taglio X-Y"};
    if (k == 0)
        StampaRigaFormattata("Sforzo Normale (N)\t: valore dello Sforzo Normale nel punto considerato:", false, 3);
    else
        StampaRigaRtfTabulata(PediceRis(nomi[k], r.simbolo, std::string(")") + "\t" + ": valore " + spiegazioni[k] +
                                                                " nel punto considerato:"));
    const std::string t = taglio ? "\t" : "\t\t";
    StampaRigaFormattata(t + "Max\t: valore massimo (rispetto al sistema di riferimento globale) dell’inviluppo.", false, 3);
    StampaRigaFormattata(t + "Min\t: valore minimo (rispetto al sistema di riferimento globale) dell’inviluppo.", false, 3);
    StampaRigaFormattata(t + "Comb\t: combinazione di appartenenza del valore considerato nell’inviluppo.", false, 3);
}

// The table of resultant k: the SLV layout (SLV, SLC, SLD, SLO and SLE
// columns, under D.M. 2008) or the SLU one (SLU and, with the service
// checks, SLE).
void TabellaInviluppoSollecitazioneRis(const TInputMovra& m, int k, bool slv)
{
    const auto& r = RisultantiRis()[static_cast<std::size_t>(k)];
    // Column pairs: (set, label) in order.
    std::vector<std::pair<int, const char*>> coppie;
    if (slv) {
        // Only the flags for SLC, SLD and SLO decide on columns. The SLV pair always comes first
        // and the three service pairs always close the row in this layout, whatever the other two
        // flags say.
        bool sv = true, sc = false, sd = false, so = false, val = false;
        LeggiStatiLimiteSismiciAttivi(m, checkdata::PreferenzeVerifiche().Sld.EseguiVerifica != 0, sv, sc, sd, so,
                                      val);
        coppie.push_back({0, "SLV"});
        if (sc)
            coppie.push_back({8, "SLC"});
        if (sd)
            coppie.push_back({1, "SLD"});
        if (so)
            coppie.push_back({9, "SLO"});
        // A null label marks a service set. The two header rows below rely on these pairs being
        // consecutive, last, and in the order 2, 3, 4.
        for (int t : {2, 3, 4})
            coppie.push_back({t, nullptr});
    } else {
        coppie.push_back({0, "SLU"});
        if (VerificheEsercizioAttive(m))
            for (int t : {2, 3, 4})
                coppie.push_back({t, nullptr});
    }
    // A set the calculation does not hold keeps its columns, with "-".
    std::vector<const std::vector<TInviluppoAstaRis>*> dati;
    // One entry per column pair, in the same order, with null for a set that was not calculated.
    // The pointers stay good while later sets are computed, because adding to the map does not
    // move the earlier ones.
    for (const auto& c : coppie)
        dati.push_back(TipoCalcolatoRis(c.first) ? &InviluppiAsteRis(m, c.first) : nullptr);
    // Four descriptive columns and two per set. With all seven sets the table has 4 + 14 = 18
    // columns, and with SLU alone it has 6.
    const int nc = 4 + 2 * static_cast<int>(coppie.size());
    std::vector<int> w(static_cast<std::size_t>(nc), 850);
    w[0] = 500;
    w[1] = 750;
    w[2] = 500;
    w[3] = slv ? 500 : 750;
    // The character size must be chosen before the table object is built. The wider layout, with
    // up to 18 columns, uses a fixed 6, the other the usual size for tables.
    if (slv)
        v::StampaCharSize = 6;
    else
        ImpostaCarattereTabelle();
    // The size is kept so that it can be put back before the column headings are written, after
    // the title and the two upper header rows.
    const int dimensione = v::StampaCharSize;
    // At the size just set.
    TTabellaRigaRel tb(ColonneRel(w), TStileTabellaRel{false, true, true, -1});
    tb.Apri();
    RigaTitoloRis(tb, r.cella, nc);
    // Limit-state row and family row.
    tb.Unione(0) = tb.Unione(1) = tb.Unione(2) = true;
    int c = 4;
    bool sle = false;
    for (const auto& cp : coppie) {
        if (cp.second) {
            tb[static_cast<std::size_t>(c)] = cp.second;
            tb.Unione(static_cast<std::size_t>(c)) = true;
        } else if (!sle) {
            // The first service pair writes one heading over all three, six columns joined by five
            // flags. The next two pairs only move the column forward, otherwise they would
            // overwrite the joined cells.
            sle = true;
            tb[static_cast<std::size_t>(c)] = "SLE";
            for (int q = c; q < c + 5; ++q)
                tb.Unione(static_cast<std::size_t>(q)) = true;
        }
        c += 2;
    }
    tb.Scrivi(true, true);
    tb.Svuota();
    tb.Unione(0) = tb.Unione(1) = tb.Unione(2) = true;
    c = 4;
    int famiglia = 0;
    static const char* famiglie[3] = {"Caratteristiche", "Frequenti", "Quasi Permanenti"};
    for (const auto& cp : coppie) {
        // The family names are handed out by counting the unlabelled pairs, so there may be no
        // more than three. Under a labelled set the joined cell stays blank.
        if (!cp.second)
            tb[static_cast<std::size_t>(c)] = famiglie[famiglia++];
        tb.Unione(static_cast<std::size_t>(c)) = true;
        c += 2;
    }
    tb.Scrivi(true, true);
    tb.Svuota();
    v::StampaCharSize = dimensione;
    tb.Celle({"Asta", "Imp.", "Fili", "X [cm]"});
    for (std::size_t q = 0; q < coppie.size(); ++q) {
        tb[4 + 2 * q] = "Max";
        tb[5 + 2 * q] = "Min";
    }
    tb.Scrivi(true);
    const auto& s = SefRis();
    // Moments are scaled to the daNm of the title cell, so a stored 12500 is printed as 125.
    // Forces are printed as stored.
    const double scala = r.momento ? 100.0 : 1.0;
    for (int i = 1; i <= s.NumAste; ++i) {
        const auto& e = s.Aste.at(static_cast<std::size_t>(i));
        // This has to be the same test that filled the cache. A member skipped there but printed
        // here would show the zeros of its default record.
        if (!AstaInInviluppoRis(m, e))
            continue;
        // The callback is optional, hence the test, and it runs once per printed member, so a long
        // table still gives the host program a turn.
        if (ElaboraMessaggiRelazione)
            ElaboraMessaggiRelazione();
        tb.Svuota();
        int piano = 0;
        std::string fili;
        nubrel::TAstaMovra a;
        AstaModelloRis(m, e, piano, fili, a, "-");
        tb[0] = Format("%d", {i});
        tb[1] = NomePianoRis(m, piano);
        tb[2] = fili;
        const float L = LunghezzaAstaRis(s, e);
        // The stations are worked out again with the formula of InviluppiAsteRis, and k3 below
        // counts through them in step with the stored slots. If one formula changes, the other
        // must follow, or distances and values of different stations would share a row.
        const int sud = std::min<int>(e.Suddivisioni, 19);
        std::set<int> st = {0, sud / 2, sud};
        int k3 = 0;
        for (int j : st) {
            // The distance is taken on the real subdivision count, not on the one limited to 19.
            // For a length of 600, station 5 of 10 prints 300, while station 19 of 30 prints 380,
            // short of the far end. The count is not zero here, as AstaInInviluppoRis has excluded
            // that case.
            tb[3] = Format("%1.0f", {static_cast<double>(j) * L / e.Suddivisioni});
            for (std::size_t q = 0; q < coppie.size(); ++q) {
                // A set missing from the calculation fills its two cells with a dash and the row
                // goes on, so the columns after it stay under their headings.
                if (!dati[q]) {
                    tb[4 + 2 * q] = tb[5 + 2 * q] = "-";
                    continue;
                }
                const auto& x = (*dati[q])[static_cast<std::size_t>(i)];
                const auto kk = static_cast<std::size_t>(k3);
                const auto kc = static_cast<std::size_t>(k);
                tb[4 + 2 * q] = ValoreCombRis("%1.0f", x.max[kk][kc] / scala, x.cmax[kk][kc]);
                tb[5 + 2 * q] = ValoreCombRis("%1.0f", x.min[kk][kc] / scala, x.cmin[kk][kc]);
            }
            tb.Scrivi(false);
            // Cells keep their text from one row to the next. The three identifying cells are
            // emptied after each row, so the member is named on its first station only.
            tb[0].clear();
            tb[1].clear();
            tb[2].clear();
            ++k3;
        }
    }
    tb.Chiudi();
    RigaVuota();
}

void StampaTabellaInviluppoSollecitazioneSLV(const TInputMovra& m, int k) { TabellaInviluppoSollecitazioneRis(m, k, true); }
void StampaTabellaInviluppoSollecitazioneSLU(const TInputMovra& m, int k) { TabellaInviluppoSollecitazioneRis(m, k, false); }

// These six wrappers only fix the resultant number, which gives them the parameterless signature
// needed by the function table in StampaInviluppoSollecitazioneRis.
void StampaLegendaInviluppoSforzoNormale() { LegendaInviluppoSollecitazioneRis(0); }
void StampaLegendaInviluppoMomentoTorcente() { LegendaInviluppoSollecitazioneRis(1); }
void StampaLegendaInviluppoMomentoXZ() { LegendaInviluppoSollecitazioneRis(2); }
void StampaLegendaInviluppoTaglioXZ() { LegendaInviluppoSollecitazioneRis(3); }
void StampaLegendaInviluppoMomentoXY() { LegendaInviluppoSollecitazioneRis(4); }
void StampaLegendaInviluppoTaglioXY() { LegendaInviluppoSollecitazioneRis(5); }

} // namespace

// The number k must lie between 0 and 5. It indexes the array of resultants and the table of
// legends without a check.
void StampaInviluppoSollecitazioneRis(const TInputMovra& m, int k, bool tabelle)
{
    StampaIntestazione(3, RisultantiRis()[static_cast<std::size_t>(k)].titolo);
    const int n = ++NumeroTabella;
    if (!tabelle) {
        EtichettaTabellaRis(false, n, ".I");
        RigaVuota(2);
        return;
    }
    // The entries follow the order of RisultantiRis, so that the heading, the legend and the table
    // of one call speak of the same resultant.
    static void (*const legende[6])() = {StampaLegendaInviluppoSforzoNormale, StampaLegendaInviluppoMomentoTorcente,
                                         StampaLegendaInviluppoMomentoXZ,     StampaLegendaInviluppoTaglioXZ,
                                         StampaLegendaInviluppoMomentoXY,     StampaLegendaInviluppoTaglioXY};
    legende[k]();
    RigaVuota(2);
    EtichettaTabellaRis(true, n, ".I");
    // The design code alone picks the layout. DM2008 brings in the seismic sets, and the other
    // codes get the SLU columns with the service ones only when those checks are active.
    if (CodiceNormaRis(m) == vantor::TNormativa::DM2008)
        StampaTabellaInviluppoSollecitazioneSLV(m, k);
    else
        StampaTabellaInviluppoSollecitazioneSLU(m, k);
}

// ---------------------------------------------------------------------------
// Envelopes of walls and plates

void StampaLegendaInviluppi2DRis(bool pareti, bool tabelle)
{
    StampaIntestazione(3, pareti ? " Inviluppi Pareti" : " Inviluppi Piastre");
    // Without tables only the heading is left; the symbols explained below appear nowhere else in
    // that mode, and the closing blank lines go with them.
    if (!tabelle)
        return;
    StampaRigaFormattata(pareti ? "Parete\t\t: numerazione interna della parete intesa come insieme di elementi "
                                  "bidimensionali;"
                                : "Piastra\t\t: numerazione interna della Piastra intesa come insieme di elementi "
                                  "bidimensionali;",
                         false, 3);
    for (const char* r :
         {"Sollecitazioni\t: N1-1\t: valore dello Sforzo Normale sulla faccia di normale parallela all’asse 1 in "
          "direzione 1 nel punto",
          "\t\t\t  considerato;",
          "\t\t: N2-2\t: valore dello Sforzo Normale sulla faccia di normale parallela all’asse 2 in direzione 2 nel "
          "punto",
          "\t\t\t  considerato;",
          "\t\t: N1-2\t: valore dello Sforzo Normale sulla faccia di normale parallela all’asse 1 in direzione 2 nel "
          "punto",
          "\t\t\t  considerato;",
          "\t\t: M1-1\t: valore dello Momento Flettente sulla faccia di normale parallela all’asse 1 nel punto "
          "considerato;",
          "\t\t: M2-2\t: valore dello Momento Flettente sulla faccia di normale parallela all’asse 2 nel punto "
          "considerato;",
          "\t\t: M1-2\t: valore dello Momento Torcente sulle faccie nel punto considerato;",
          "\t\t: T1-3\t: valore del Taglio sulla faccia di normale parallela all’asse 1 in direzione 3 nel punto "
          "considerato;",
          "\t\t: T2-3\t: valore del Taglio sulla faccia di normale parallela all’asse 2 in direzione 3 nel punto "
          "considerato;"})
        StampaRigaFormattata(r, false, 3);
    RigaVuota(2);
}

namespace {

// The extremes of each group's components (minima, then maxima) over the
// kind's combinations, one entry per group of the table in its order.
using TEstremiGruppi2DRis = std::vector<std::array<std::array<double, 8>, 2>>;

// The maxima and the minima tables print the same envelopes: `estremi`
// holds them from the first of the two on, so that each group's
// combinations are summed once (each condition's plate stresses are
// recovered from its displacements, the dearest step of the results).
void TabellaInviluppo2DRis(const TInputMovra& m, bool pareti, int tipo, bool massimi, const std::string& titolo,
                           TEstremiGruppi2DRis& estremi)
{
    // Three descriptive columns and eight force components, all of the same width.
    TTabellaRigaRel tb(ColonneRel(std::vector<int>(11, 1000)), StileRis);
    tb.Apri();
    RigaTitoloRis(tb, titolo, 11);
    const auto& h = IntestazioniPiastreRis(pareti);
    for (std::size_t k = 0; k < h.size(); ++k)
        tb[k] = h[k];
    tb.Scrivi(true);
    const auto& s = SefRis();
    // This counts only the groups of the requested kind. It is at once the index into the stored
    // extremes and, after the increment, the number printed in the row.
    int riga = 0;
    for (int g = 1; g <= s.NumPiastre; ++g) {
        const auto& gr = s.Piastre.at(static_cast<std::size_t>(g));
        // Group type 1 is a wall and 2 a plate; groups of another type are left out of both
        // tables.
        if (gr.Tipo != (pareti ? 1 : 2))
            continue;
        // The extremes are computed only when this group has no entry yet. With three walls, the
        // first table finds sizes 0, 1 and 2 and adds an entry each time; the second finds size 3
        // and computes nothing. The same store must therefore be passed only for the same kind and
        // the same set, or the old values would be printed again.
        if (static_cast<std::size_t>(riga) == estremi.size()) {
            const auto inv = DatiInviluppoRel->GetDiagPiastre(g, static_cast<corlin::TTipoVerifica>(tipo),
                                                              corlin::IE_FondazioneA1);
            std::array<std::array<double, 8>, 2> e{};
            for (int c = 0; c < 8; ++c)
                EstremiComponentePiastra(g, inv, c, e[0][static_cast<std::size_t>(c)], e[1][static_cast<std::size_t>(c)]);
            estremi.push_back(e);
        }
        // These references stay valid for the whole row, since the store can grow again only at
        // the next group.
        const auto& mn = estremi.at(static_cast<std::size_t>(riga))[0];
        const auto& mx = estremi.at(static_cast<std::size_t>(riga))[1];
        std::string piano, fili;
        DescriviGruppo2DRis(m, gr, piano, fili);
        tb.Svuota();
        // The printed number is the position in this table, not the group number of the
        // calculation. If groups 2 and 5 are the only walls, they are printed as 1 and 2.
        tb[0] = Format("%d", {++riga});
        tb[1] = piano;
        tb[2] = fili;
        for (std::size_t c = 0; c < 8; ++c)
            tb[3 + c] = NumeroRis("%f", massimi ? mx[c] : mn[c]);
        tb.Scrivi(false);
    }
    tb.ChiudiSenzaTesto();
}

} // namespace

void StampaInviluppi2DRis(const TInputMovra& m, bool pareti, int tipo, bool tabelle)
{
    std::string intest;
    if (tipo == 0)
        intest = pareti && CodiceNormaRis(m) != vantor::TNormativa::DM2008 ? " Inviluppi SLU." : " Inviluppi SLV.";
    else
        intest = IntestazioneInviluppoRis(m, tipo);
    StampaIntestazione(4, intest);
    const int n = ++NumeroTabella;
    // A request for set 2 stands for all three service sets. They are printed under one table
    // number, whereas any other set has a table number to itself.
    if (tipo == 2) {
        static const char* nomi[3] = {"Combinazione Caratteristica", "Combinazione Frequente",
                                      "Combinazione Quasi Permanente"};
        int r = 0;
        // One store for each service set, declared outside both loops so that the extremes found
        // while printing the maxima are still there for the minima.
        std::array<TEstremiGruppi2DRis, 3> estremi;
        for (int pass = 0; pass < 2; ++pass)
            for (int t = 2; t <= 4; ++t) {
                // The suffix runs on over both passes: 1 to 3 are the maxima of sets 2, 3 and 4,
                // and 4 to 6 their minima. The minima of set 3 are thus sub-table 5.
                ++r;
                EtichettaTabellaRis(tabelle, n, RomanoRis(r));
                if (tabelle) {
                    ImpostaCarattereTabelle();
                    TabellaInviluppo2DRis(m, pareti, t, pass == 0,
                                          std::string(pass == 0 ? "MASSIMI - " : "MINIMI - ") + nomi[t - 2],
                                          estremi[static_cast<std::size_t>(t - 2)]);
                    ImpostaCarattereTesto();
                    RigaVuota();
                } else if (pareti) {
                    RigaVuota();
                }
            }
        if (pareti)
            ImpostaCarattereTesto();
        RigaVuota();
        return;
    }
    // The store must outlive the loop: the first pass fills it while printing the maxima, and the
    // second reads the minima from it.
    TEstremiGruppi2DRis estremi;
    for (int pass = 0; pass < 2; ++pass) {
        EtichettaTabellaRis(tabelle, n, pass == 0 ? ".I" : ".II");
        if (tabelle) {
            ImpostaCarattereTabelle();
            TabellaInviluppo2DRis(m, pareti, tipo, pass == 0, pass == 0 ? "MASSIMI" : "MINIMI", estremi);
            RigaVuota();
        }
    }
    // The text style is restored once, after both tables, so the second label is printed without a
    // return to it. The service branch above does this after every table instead.
    ImpostaCarattereTesto();
    RigaVuota(2);
}

} // namespace report
