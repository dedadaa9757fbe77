// The buckling results chapter of the calculation report: one table of the
// members' critical axial forces, free lengths and buckling coefficients.
#include "report/results/URelazione_RisultatiNL.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "platform/corlin/Nl_tabelle.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Formato.h"
#include "platform/vantor/Rtfdoc.h"
#include "report/engine/UStatoRelazione.h"
#include "report/engine/USchemaParagrafi.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/engine/UTabellaRelazione.h"
#include "report/results/URelazione_Calcolo.h"

namespace v = vantor;

namespace report {

namespace {

// The reason is part of the duplicate test, so paragraph 535 can be listed more than once, but
// each time with a different reason.
void SaltatoBucklingNL(const std::string& motivo)
{
    for (const auto& s : ParagrafiSaltati)
        if (s.id == 535 && s.motivo == motivo)
            return;
    ParagrafiSaltati.push_back({535, DidascaliaParagrafo(535), motivo});
}

// The subscript is opened and closed inside the returned string, so pieces can be joined freely:
// base "L" with "0y" gives an L followed by a lowered 0y, and text appended afterwards is back on
// the base line.
std::string PediceBucklingNL(const std::string& base, const std::string& pedice)
{
    return base + v::Rtf_P1 + pedice + v::Rtf_P0;
}

// The table's arrays (widths in twips, wide enough for a critical load of
// millions of daN): the writer reads them at every row, so they outlive the
// call.
std::array<int32_t, 6> LarghezzeBucklingNL{800, 1400, 1100, 1100, 900, 900};
std::array<int32_t, 6> AllineamentiBucklingNL{1, 1, 1, 1, 1, 1};
// One flag per column: just the member number, in the first column, is bold.
std::array<bool, 6> GrassettoBucklingNL{true, false, false, false, false, false};

} // namespace

// Derives the member data of a higher buckling mode from the stored ones, which are taken as those
// of mode 1. The critical force grows with the load multiplier, while by Euler's formula the free
// length goes with the inverse square root of that force. The result is a copy, so `r` stays as
// read. An empty vector means the mode cannot be given.
std::vector<corlin::TSefAstaBuckling> DatiBucklingAsteModo(const corlin::TSefRisultatiBuckling& r, int modo)
{
    // Modes are numbered from 1. The lower bound is tested first, so the cast to an unsigned type
    // never sees a negative number. With no multipliers at all even mode 1 is refused.
    if (modo < 1 || static_cast<std::size_t>(modo) > r.Moltiplicatori.size())
        return {};
    std::vector<corlin::TSefAstaBuckling> aste = r.Aste;
    // Mode 1 needs no scaling, so it is returned before the multipliers are tested for sign.
    if (modo == 1)
        return aste;
    const double l1 = r.Moltiplicatori.front();
    const double lk = r.Moltiplicatori[static_cast<std::size_t>(modo - 1)];
    // Written as negated comparisons so that a multiplier that is not a number is refused too,
    // along with zero and negative ones; the division and the square root below rely on this.
    if (!(l1 > 0) || !(lk > 0))
        return {};
    const double rapporto = lk / l1;
    // With multipliers 2 for mode 1 and 8 for mode 3, the ratio is 4: the critical force becomes
    // four times larger, and the free lengths and coefficients are multiplied by 1 / sqrt(4) =
    // 0.5.
    const double accorcia = 1.0 / std::sqrt(rapporto);
    for (auto& a : aste) {
        // Members without valid data keep their place in the vector unscaled, because the caller
        // uses the position as the member number.
        if (!a.Valida)
            continue;
        a.Ncr *= rapporto;
        a.L0y *= accorcia;
        a.L0z *= accorcia;
        a.betay *= accorcia;
        a.betaz *= accorcia;
    }
    return aste;
}

// Writes the heading first, then collects in `motivo` the reason why the results cannot be shown.
// An empty `motivo` is the sole condition for going on to the legend and the table; otherwise the
// reason goes both into the text and into the list of skipped paragraphs.
void StampaRisultatiBuckling()
{
    // The counter must advance before the index is generated, or the heading would carry the
    // number of the previous paragraph.
    v::IncrementaParagrafo(2);
    StampaTitoloParagrafo(v::GeneraIndiceParagrafo() + " Risultati Buckling.");
    v::StampaBold = false;
    ImpostaCarattereTesto();

    corlin::TSefRisultatiBuckling ris;
    std::string motivo;
    if (!DatiCalcoloBucklingRel) {
        // The file check may find nothing to object to; the default text then guarantees a
        // non-empty reason, without which the code below would print a table from the empty `ris`.
        motivo = MotivoFileCalcolo(false, true);
        if (motivo.empty())
            motivo = "il calcolo non ha risultati di buckling";
    } else {
        // A failed read is turned into a reason, so it costs this chapter alone and the rest of
        // the report can still be written.
        try {
            ris = DatiCalcoloBucklingRel->Leggi();
        } catch (const std::exception& e) {
            motivo = std::string("risultati del calcolo di buckling non leggibili (") + e.what() + ")";
        }
    }
    if (!motivo.empty()) {
        // The heading stays, so the reader sees what is missing and why.
        v::StampaCr3("Risultati di buckling non disponibili: " + motivo + "; ripetere il calcolo della struttura.");
        SaltatoBucklingNL(motivo);
        return;
    }

    v::StampaGenCr3("Asta\t: numero dell’asta considerata;");
    v::StampaGenCr3(PediceBucklingNL("N", "cr") + "\t: sforzo normale critico;");
    v::StampaGenCr3(PediceBucklingNL("L", "0y") + "\t: lunghezza libera di inflessione lungo y locale;");
    v::StampaGenCr3(PediceBucklingNL("L", "0z") + "\t: lunghezza libera di inflessione lungo z locale;");
    v::StampaCr3("");

    // A copy: the preferences are a packed record.
    int modo = std::max(1, static_cast<int>(checkdata::PreferenzeVerifiche().Varie.NumModoBuckling));
    // The value from the preferences is raised to at least 1, so 0 or a negative setting selects
    // the first mode.
    std::vector<corlin::TSefAstaBuckling> aste = DatiBucklingAsteModo(ris, modo);
    // An empty result for mode 1, or a calculation without multipliers, does not come here: in
    // those cases the table is written with its heading row alone.
    if (aste.empty() && modo != 1 && !ris.Moltiplicatori.empty()) {
        // A mode beyond those calculated: the first, which governs, said so.
        v::StampaCr3(v::Format("Il modo di buckling n. %d scelto nelle preferenze non è tra i %d modi calcolati: la "
                               "tabella riporta il modo 1.",
                               {modo, static_cast<int>(ris.Moltiplicatori.size())}));
        v::StampaCr3("");
        modo = 1;
        aste = DatiBucklingAsteModo(ris, 1);
    }

    v::Rtf_ApriTabella(true, 1, 6, LarghezzeBucklingNL, AllineamentiBucklingNL, GrassettoBucklingNL,
                       "Times New Roman");
    const std::string beta = v::Rtf_Fs + "b" + v::Rtf_Ft;
    const std::array<std::string, 6> intestazione = {"Asta",
                                                      PediceBucklingNL("N", "cr"),
                                                      PediceBucklingNL("L", "0y"),
                                                      PediceBucklingNL("L", "0z"),
                                                      PediceBucklingNL(beta, "Y"),
                                                      PediceBucklingNL(beta, "Z")};
    // The heading cells contain subscript and font codes and go through the Gen writer; the data
    // rows below are plain numbers and use the ordinary one.
    v::Rtf_RigaTabellaGen(intestazione, true);
    // Starts at 1 because the position is printed as the member number; entry 0 is never shown.
    // Skipped members leave gaps in the numbering instead of shifting the ones after them.
    for (std::size_t i = 1; i < aste.size(); ++i) {
        const auto& a = aste[i];
        if (!a.Valida)
            continue;
        const std::array<std::string, 6> riga = {std::to_string(i),          v::Format("%f", {a.Ncr}),
                                                 v::Format("%f", {a.L0y}),   v::Format("%f", {a.L0z}),
                                                 v::Format("%f", {a.betay}), v::Format("%f", {a.betaz})};
        v::Rtf_RigaTabella(riga, false);
    }
    v::Rtf_ChiudiTabella();
}

} // namespace report

// ---------------------------------------------------------------------------
// Pushover results

namespace report {

namespace {

namespace fsnl = std::filesystem;

// Cell texts of the row being built, shared by the pushover tables below, the widest of which has
// 15 columns. Text from the previous row stays until overwritten, so each row clears the array or
// assigns it whole. Just one such table can be under construction at a time.
std::array<std::string, 15> CelleNL;
// Widths, alignments and bold flags live at file scope for the same reason as the buckling ones:
// they are consulted while rows are written, after the function that opened the table has
// returned.
std::array<int32_t, 15> LarghezzeNL{};
std::array<int32_t, 15> AllineamentiNL{};
std::array<bool, 15> GrassettoNL{};

// Opens a table with as many columns as widths are given. The list must hold between 1 and 15
// entries, since the copy into the array does not check the bound. The caller closes the table
// with `Rtf_ChiudiTabella` before opening another.
void ApriTabellaNL(std::initializer_list<int32_t> larghezze)
{
    LarghezzeNL.fill(0);
    std::size_t k = 0;
    for (int32_t w : larghezze)
        LarghezzeNL[k++] = w;
    AllineamentiNL.fill(1);
    GrassettoNL.fill(false);
    GrassettoNL[0] = true;
    v::Rtf_ApriTabella(true, 1, static_cast<int>(k), LarghezzeNL, AllineamentiNL, GrassettoNL, "Times New Roman");
}

// Writes the first `n` shared cells as a row. `n` must equal the number of widths passed to
// `ApriTabellaNL`, and cannot exceed 15.
void RigaNL(std::size_t n, bool intestazione)
{
    v::Rtf_RigaTabellaGen(std::span<const std::string>(CelleNL.data(), n), intestazione);
}

std::string PedNL(const std::string& base, const std::string& pedice) { return base + v::Rtf_P1 + pedice + v::Rtf_P0; }
// Switches to the symbol font for one letter and back again, so that a Latin letter prints as its
// Greek counterpart: "a" gives alpha, "G" capital gamma.
std::string SimNL(const std::string& lettera) { return v::Rtf_Fs + lettera + v::Rtf_Ft; }

// The titles passed in begin with a space, because they are joined directly to the generated
// index.
void TitoloNL(int livello, const std::string& titolo)
{
    v::IncrementaParagrafo(livello);
    StampaTitoloParagrafo(v::GeneraIndiceParagrafo() + titolo);
}

// The stored analyses: their directions, or the reason they cannot be read.
std::string ElencoAnalisiNL(const fsnl::path& nome, std::vector<corlin::TDirAnalisiNL>& elenco)
{
    elenco.clear();
    try {
        corlin::TFeCalcolo_Nl_Dati::LeggeElencoCalcoli(nome, elenco);
    } catch (const std::exception& e) {
        // The reader may have added entries before it failed; clearing them keeps a partial list
        // from being taken for a complete one.
        elenco.clear();
        return std::string("risultati dell'analisi non lineare non leggibili (") + e.what() + ")";
    }
    return {};
}

// Loads analysis `i`, counted from 1 in the order of the stored list, into `d`. An empty string
// means success; a missing analysis and a failed read each give their own reason. After a failure
// the contents of `d` are not to be used.
std::string CaricaAnalisiNL(const fsnl::path& nome, int i, corlin::TFeCalcolo_Nl_Dati& d)
{
    corlin::TDirAnalisiNL dir{};
    try {
        if (d.LeggeDaFile(nome, i, dir))
            return {};
    } catch (const std::exception& e) {
        return std::string("risultati dell'analisi non lineare non leggibili (") + e.what() + ")";
    }
    return "analisi non lineare n. " + std::to_string(i) + " non trovata nel file dei risultati";
}

void NonLeggibileNL(const std::string& motivo)
{
    v::StampaCr3("Risultati dell'analisi non lineare non disponibili: " + motivo + "; ripetere il calcolo della struttura.");
}

// The direction is checked before it is used as an index into the description table; one outside
// the valid range gives an empty text.
std::string DescrizioneAnalisiNL(corlin::TDirAnalisiNL dir)
{
    return corlin::DirAnalisiNLValida(dir) ? corlin::FeCalcolo_Nl_DirAnalisiNL_Info[dir].Descr : std::string();
}

// The key to the row labels of the summary tables, then an empty line.
void ChiaveAnalisiNL(const std::vector<corlin::TDirAnalisiNL>& elenco)
{
    for (auto d : elenco)
        v::StampaGenCr3(DescrizioneRidottaAnalisiNL(d) + "\t: " + DescrizioneAnalisiNL(d));
    v::StampaCr3("");
}

} // namespace

// Short label of an analysis. The summary tables use it in their first column and the key printed
// above them explains it, so both must come from here to match.
std::string DescrizioneRidottaAnalisiNL(corlin::TDirAnalisiNL dir)
{
    return corlin::DirAnalisiNLValida(dir) ? corlin::FeCalcolo_Nl_DirAnalisiNL_Info[dir].DescrRid : std::string();
}

void StampaTitoloCalcoloNonLineare() { TitoloNL(2, " Risultati del calcolo non lineare."); }

void StampaTitoloVerificheNonLineare()
{
    TitoloNL(3, " Verifiche");
    v::StampaBold = false;
}

// Writes one table per stored analysis, listing the changes of state of the members along the
// curve. Returns an empty string on success and also when just the reference line is wanted, since
// the results file is not opened then; otherwise returns the reason already printed in the text.
std::string StampaCurvaCapacita(const fsnl::path& nomeCalcolo, bool tabulati)
{
    TitoloNL(3, " Calcolo della curva di capacità della struttura.");
    v::StampaBold = false;
    // The number is taken whether or not the tables are written, so the "Vedi tabella" line cites
    // the same number the full table would bear. All the analyses of this paragraph share it.
    const int n = ++NumeroTabella;
    if (!tabulati) {
        v::StampaCr3("Vedi tabella " + std::to_string(n) + ".I");
        v::StampaCr3("");
        return {};
    }
    for (const char* r :
         {"Forza\t: valore della forza orizzontale applicata sulla struttura (Taglio alla base della struttura)",
          "Spost\t: spostamento corrispondente alla forza applicata;", "Asta\t: numero dell’asta di calcolo;",
          "Lpi\t: lunghezza della cerniera plastica all’estremo iniziale;",
          "Lpf\t: lunghezza della cerniera plastica all’estremo finale;", "Estremo\t: estremo analizzato;",
          "Stato\t: tipo di plasticizzazione corrente;", "\tElastico\t\t: sezione in campo elastico, non fessurata;",
          "\tStadio 1 Flessione\t: sezione fessurata;",
          "\tStadio 2 Flessione\t: calcestruzzo compresso oltre la deformazione di picco;",
          "\tStadio 3 Flessione\t: armatura snervata, sezione in campo plastico;",
          "\tStadio 4 Flessione\t: deformazione oltre i tre quarti di quella ultima;",
          "\tRottura Flessione\t\t: rottura della sezione a flessione;",
          "\tRottura Compressione\t: rottura della sezione per schiacciamento;",
          "\tRottura Taglio\t\t: rottura della sezione per taglio;", "Sn\t: sforzo normale;",
          "My\t: momento flettente attorno all’asse y locale;", "Mz\t: momento flettente attorno all’asse z locale;",
          "Ty\t: taglio lungo all’asse y locale;", "Tz\t: taglio lungo all’asse z locale;"})
        v::StampaCr3(r);
    v::StampaCr3("");
    std::vector<corlin::TDirAnalisiNL> elenco;
    std::string motivo = ElencoAnalisiNL(nomeCalcolo, elenco);
    if (!motivo.empty()) {
        NonLeggibileNL(motivo);
        return motivo;
    }
    corlin::TFeCalcolo_Nl_Dati d;
    for (int i = 1; i <= static_cast<int>(elenco.size()); ++i) {
        // Loading comes before the table is opened, so returning on a failure cannot leave an
        // unfinished table in the document. Tables of earlier analyses remain.
        motivo = CaricaAnalisiNL(nomeCalcolo, i, d);
        if (!motivo.empty()) {
            NonLeggibileNL(motivo);
            return motivo;
        }
        // The control point is printed once, with the coordinates read from the first analysis.
        if (i == 1) {
            StampaRigaRtfTabulata("N.B: Il punto di controllo ha le seguenti coordinate globali:");
            StampaRigaRtfTabulata("");
            StampaRigaRtfTabulata(v::Format("x= %1.1f cm", {d.XControllo}));
            StampaRigaRtfTabulata(v::Format("y= %1.1f cm", {d.YControllo}));
            StampaRigaRtfTabulata(v::Format("z= %1.1f cm", {d.ZControllo}));
            StampaRigaRtfTabulata("");
        }
        v::StampaGenCr3(v::Rtf_B1 + DescrizioneAnalisiNL(elenco[static_cast<std::size_t>(i - 1)]) + v::Rtf_B0);
        v::StampaCr3("Tabella " + std::to_string(n) + ".I");
        ImpostaCarattereTabelle();
        ApriTabellaNL({800, 800, 800, 800, 800, 800, 800, 800, 1000, 1500, 1000, 1000, 1000, 1000, 1000});
        CelleNL = {"Progr",    "Passo",     "Forza [daN]", "Spost [cm]", "Num elem",   "Tipo elem",  "Lpi [cm]", "Lpf [cm]",
                   "Estremo",  "Stato",     "Sn [daN]",    "My [daNcm]", "Mz [daNcm]", "Ty [daN]",   "Tz [daN]"};
        RigaNL(15, true);
        // The progressive number restarts at 1 for each analysis.
        int progr = 0;
        for (const auto& e : d.Stadi) {
            // Clearing here also matters for the check further down, which recognises missing
            // forces by their empty cells.
            CelleNL.fill({});
            CelleNL[0] = std::to_string(++progr);
            CelleNL[1] = v::Format("%d", {e.Passo});
            CelleNL[2] = v::Format("%1.0f", {e.Forza});
            CelleNL[3] = v::Format("%1.1f", {e.Spostamento});
            CelleNL[4] = std::to_string(e.Elemento);
            // For a non-negative code the remainder keeps the index between 0 and 3; a code of 5,
            // for instance, would show the text of 1.
            CelleNL[5] = corlin::TTipoElem_NL_Descr[e.TipoElemento % 4];
            const auto el = static_cast<std::size_t>(e.Elemento);
            // The hinge lengths are looked up by member number. A member without an entry leaves
            // the two length cells blank, unlike the forces, which get a dash.
            if (e.Elemento >= 0 && el < d.LunghezzeCernieraNL.size()) {
                CelleNL[6] = v::Format("%1.1f", {d.LunghezzeCernieraNL[el][0]});
                CelleNL[7] = v::Format("%1.1f", {d.LunghezzeCernieraNL[el][1]});
            }
            CelleNL[8] = e.Estremo ? "Iniziale" : "Finale";
            CelleNL[9] = corlin::FeCalcolo_Nl_Stadi_Dati[e.Stadio % corlin::NumStadiNl].Descr;
            // The end forces of the step data in force when the state changed.
            const int estremo = e.Estremo ? 1 : 2;
            // Two lookups, both bounds-checked: first the step record the event points to, then
            // the member within that step. If either is missing, the five force cells stay empty.
            if (e.IndiceDatiPasso >= 0 && static_cast<std::size_t>(e.IndiceDatiPasso) < d.DatiPassi.size()) {
                const auto& passo = d.DatiPassi[static_cast<std::size_t>(e.IndiceDatiPasso)];
                if (e.Elemento >= 0 && el < passo.size())
                    for (int k = 0; k < 5; ++k)
                        CelleNL[static_cast<std::size_t>(10 + k)] = v::Format(
                            "%1.0f", {passo[el][static_cast<std::size_t>(corlin::TFeCalcolo_Nl_Dati::PosForza(estremo, k))]});
            }
            // Cells 10 to 14 hold Sn, My, Mz, Ty and Tz. A dash tells an unavailable force from a
            // computed zero, which prints as 0.
            for (std::size_t k = 10; k < 15; ++k)
                if (CelleNL[k].empty())
                    CelleNL[k] = "-";
            RigaNL(15, false);
        }
        v::Rtf_ChiudiTabella();
        ImpostaCarattereTesto();
        v::StampaCr3("");
    }
    v::StampaCr3("");
    return {};
}

// Unlike the capacity curve, this is a single table with one row per analysis, so it stays open
// while the analyses are loaded one after another. The return value follows the same convention:
// empty, or the reason already printed.
std::string StampaSistemaBilineareEquivalente(const fsnl::path& nomeCalcolo, bool tabulati)
{
    TitoloNL(3, " Sistema bi-lineare equivalente.");
    v::StampaBold = false;
    const int n = ++NumeroTabella;
    std::string motivo;
    if (!tabulati) {
        v::StampaCr3("Vedi tabella " + std::to_string(n) + ".I");
    } else {
        v::StampaGenCr3("T*\t\t\t: periodo elastico del sistema bi-lineare equivalente");
        v::StampaGenCr3("k*\t\t\t: rigidezza secante del sistema bi-lineare equivalente");
        v::StampaGenCr3("m*\t\t\t: massa partecipante del sistema bi-lineare equivalente");
        v::StampaGenCr3("% m1\t\t\t: percentuale massa partecipante della prima forma modale.");
        v::StampaGenCr3(PedNL("F*", "y") + "\t\t\t: forza di snervamento del sistema bi-lineare equivalente");
        v::StampaGenCr3(PedNL("S", "e") + "(T*)\t\t\t: spettro di risposta elastico corrispondente al periodo T*");
        v::StampaGenCr3(PedNL("d*", "y") + "\t\t\t: spostamento elastico del sistema bi-lineare equivalente");
        v::StampaGenCr3(PedNL("d*", "u") + "\t\t\t: spostamento ultimo del sistema bi-lineare equivalente");
        std::vector<corlin::TDirAnalisiNL> elenco;
        motivo = ElencoAnalisiNL(nomeCalcolo, elenco);
        if (!motivo.empty()) {
            NonLeggibileNL(motivo);
        } else {
            ChiaveAnalisiNL(elenco);
            v::StampaCr3("Tabella " + std::to_string(n) + ".I");
            ImpostaCarattereTabelle();
            ApriTabellaNL({2000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000});
            // The first heading cell stays blank: its column holds the short labels explained by
            // the key above.
            CelleNL.fill({});
            CelleNL[1] = "T* [sec]";
            CelleNL[2] = "k* [daN/cm]";
            CelleNL[3] = "m* [KgM]";
            CelleNL[4] = "% m1";
            CelleNL[5] = PedNL("F*", "y") + " [daN]";
            CelleNL[6] = PedNL("S", "e") + "(T*) [cm/s²]";
            CelleNL[7] = PedNL("d*", "y") + " [cm]";
            CelleNL[8] = PedNL("d*", "u") + " [cm]";
            RigaNL(9, true);
            corlin::TFeCalcolo_Nl_Dati d;
            for (int i = 1; i <= static_cast<int>(elenco.size()) && motivo.empty(); ++i) {
                motivo = CaricaAnalisiNL(nomeCalcolo, i, d);
                // Leaves the loop without returning, so that the table is closed and the text font
                // restored before the reason is printed below it. The rows already written stay.
                if (!motivo.empty())
                    break;
                const auto& r = d.Risultato;
                CelleNL.fill({});
                CelleNL[0] = DescrizioneRidottaAnalisiNL(elenco[static_cast<std::size_t>(i - 1)]);
                CelleNL[1] = v::Format("%1.3f", {r.TStar});
                CelleNL[2] = v::Format("%1.1f", {r.kStar});
                CelleNL[3] = v::Format("%1.1f", {r.mStar});
                CelleNL[4] = v::Format("%1.1f", {r.PercM1});
                CelleNL[5] = v::Format("%1.1f", {r.FyStar});
                CelleNL[6] = v::Format("%1.1f", {r.SeTStar});
                // The bilinear curve: origin, yield point, ultimate point.
                const bool curva = d.CurvaBilineare.size() >= 3;
                // Point 1 supplies the yield displacement and point 2 the ultimate one; a curve
                // with fewer than three points gives a dash in both columns.
                CelleNL[7] = curva ? v::Format("%f", {d.CurvaBilineare[1].X}) : "-";
                CelleNL[8] = curva ? v::Format("%f", {d.CurvaBilineare[2].X}) : "-";
                RigaNL(9, false);
            }
            v::Rtf_ChiudiTabella();
            ImpostaCarattereTesto();
            if (!motivo.empty())
                NonLeggibileNL(motivo);
        }
    }
    v::StampaCr3("");
    v::StampaCr3("");
    return motivo;
}

// Writes the global checks for one limit state: code 8 selects SLC, 1 SLD, 9 SLO, and any other
// code falls back to SLV. The same choice drives both the heading and the block of results read
// from each analysis, so the two variables must change together.
std::string StampaVerificheGlobaliPushover(int codice, const fsnl::path& nomeCalcolo, vantor::TNormativa normativa, bool tabulati)
{
    corlin::TStatoLimiteNL stato = corlin::TStatoLimiteNL::SLV;
    const char* sigla = "SLV";
    if (codice == 8) {
        stato = corlin::TStatoLimiteNL::SLC;
        sigla = "SLC";
    } else if (codice == 1) {
        stato = corlin::TStatoLimiteNL::SLD;
        sigla = "SLD";
    } else if (codice == 9) {
        stato = corlin::TStatoLimiteNL::SLO;
        sigla = "SLO";
    }
    TitoloNL(4, std::string(" Verifiche calcolo globale della struttura agli ") + sigla + ".");
    v::StampaBold = false;
    const int n = ++NumeroTabella;
    std::string motivo;
    if (!tabulati) {
        v::StampaCr3("Vedi tabella " + std::to_string(n) + ".I");
    } else {
        const std::string G = SimNL("G"), a = SimNL("a");
        StampaRigaRtfTabulata(PedNL("F", "max") +
                              "\t\t: valore massimo della forza orizzontale applicata sulla struttura (Taglio alla "
                              "base della struttura);");
        StampaRigaRtfTabulata(G + "\t\t\t: coefficiente di partecipazione;");
        StampaRigaRtfTabulata(PedNL("F*", "max") + "\t\t: " + PedNL("F", "max") + " / " + G + ";");
        StampaRigaRtfTabulata(PedNL(a, "u") + " / " + PedNL(a, "1") +
                              "\t\t: rapporto tra il valore dell’azione sismica per il quale si verifica la formazione "
                              "di un numero di cerniere plastiche tali da rendere la struttura labile e quello per il "
                              "quale il primo elemento strutturale raggiunge la plasticizzazione;");
        // Just the name of q* depends on the design code: behaviour factor under DM2018, structure
        // factor otherwise. The formula and the printed value are the same.
        StampaRigaRtfTabulata(std::string("q*\t\t\t") +
                              (normativa == vantor::TNormativa::DM2018 ? ": fattore di comportamento " : ": fattore di struttura ") +
                              "(q* = m* " + PedNL("S", "e") + "(T*) / F*y);");
        StampaRigaRtfTabulata(PedNL("u", "cs") + "\t\t\t: capacità di spostamento della struttura;");
        StampaRigaRtfTabulata(PedNL("d", "max") + "\t\t: spostamento richiesto del punto di controllo della struttura;");
        StampaRigaRtfTabulata("S\t\t\t: Coefficiente di sicurezza;");
        StampaRigaRtfTabulata(PedNL(SimNL("z"), "E") + "\t\t\tIndice di sicurezza PGA");
        StampaRigaRtfTabulata("Esito\t\t: V\t: Verificato");
        StampaRigaRtfTabulata("\t\t\t: NV\t: Non Verificato;");
        v::StampaCr3("");
        std::vector<corlin::TDirAnalisiNL> elenco;
        motivo = ElencoAnalisiNL(nomeCalcolo, elenco);
        if (!motivo.empty()) {
            NonLeggibileNL(motivo);
        } else {
            ChiaveAnalisiNL(elenco);
            ImpostaCarattereTabelle();
            v::StampaCr3("Tabella " + std::to_string(n) + ".I");
            ApriTabellaNL({2000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000});
            CelleNL.fill({});
            CelleNL[1] = PedNL("F", "max") + " [daN]";
            CelleNL[2] = G;
            CelleNL[3] = PedNL("F*", "max") + " [daN]";
            CelleNL[4] = PedNL(a, "u") + " / " + PedNL(a, "1");
            CelleNL[5] = "q*";
            CelleNL[6] = PedNL("u", "cs") + " [cm]";
            CelleNL[7] = PedNL("d", "max") + " [cm]";
            CelleNL[8] = "S";
            CelleNL[9] = PedNL(SimNL("z"), "E");
            CelleNL[10] = "Esito";
            RigaNL(11, true);
            corlin::TFeCalcolo_Nl_Dati d;
            // As in the bilinear table, a failed load ends the rows, and the reason follows once
            // the table is closed.
            for (int i = 1; i <= static_cast<int>(elenco.size()); ++i) {
                motivo = CaricaAnalisiNL(nomeCalcolo, i, d);
                if (!motivo.empty())
                    break;
                const auto& r = d.Risultato;
                // The first columns come from `Risultato`, which does not depend on the limit
                // state; the displacements, the coefficients and the outcome come from this block.
                const auto& b = d.StatoLimite(stato);
                CelleNL.fill({});
                CelleNL[0] = DescrizioneRidottaAnalisiNL(elenco[static_cast<std::size_t>(i - 1)]);
                // The peak of the equivalent curve and the base shear it
                // stands for, as the legend defines them (not the yield
                // force of the bilinear system, which is lower).
                CelleNL[1] = v::Format("%f", {r.FmaxStar * r.Gamma});
                CelleNL[2] = v::Format("%f", {r.Gamma});
                CelleNL[3] = v::Format("%1.1f", {r.FmaxStar});
                CelleNL[4] = v::Format("%f", {r.RapportoPicco});
                CelleNL[5] = v::Format("%f", {r.qStar});
                // This flag says that the check was carried out, not that it was passed; the
                // outcome is worked out from the ratio in the last column.
                if (b.Verificato) {
                    CelleNL[6] = v::Format("%1.5f", {b.DCap});
                    CelleNL[7] = v::Format("%1.5f", {b.DMax});
                    CelleNL[8] = v::Format("%f", {b.Rapporto});
                    CelleNL[9] = v::Format("%f", {b.RapportoPGA});
                    CelleNL[10] = TestoEsitoRel(EsitoCoefficienteRel(b.Rapporto));
                } else {
                    // A limit state the analysis did not check has no outcome.
                    for (std::size_t k = 6; k <= 10; ++k)
                        CelleNL[k] = "-";
                }
                RigaNL(11, false);
            }
            v::Rtf_ChiudiTabella();
            ImpostaCarattereTesto();
            if (!motivo.empty())
                NonLeggibileNL(motivo);
        }
    }
    v::StampaCr3("");
    v::StampaCr3("");
    return motivo;
}

} // namespace report
