// The seismic isolator chapter of the report: the isolators are steel
// column pieces flagged as isolators, whose data and check results the
// column record keeps in its steel block. Up to eight tables, one number
// for all of them: shape factors, vertical load and displacement at SLC,
// stress in the steel inserts, shear strains, instability, vertical load
// and displacement at SLE. Only stored values are printed.
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Rtfdoc.h"
#include "report/engine/UStatoRelazione.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/input/URelazione_Input.h"
#include "report/members/URelazione_Verifiche.h"
#include "report/members/URelazione_VerificheNodi.h"
#include "report/engine/UTabellaRelazione.h"

namespace report {

namespace {

using vantor::Rtf_Fs;
using vantor::Rtf_Ft;
using vantor::Rtf_P0;
using vantor::Rtf_P1;

// The isolator flag counts only on a steel record. The material test comes first, so a column of
// another material is rejected without its steel block being looked at.
bool IsolatoreIso(const checkdata::TColonna& c) { return c.Mater == checkdata::MatAcciaio && c.Mat_ME.Isolatore; }

// Code 0 is the sole pass; any other value, 1 or 7 alike, prints as NV. The parameter is 8 bits
// wide, so a wider code of 256 would arrive as 0 and print as V.
std::string EsitoCodiceIso(uint8_t codice) { return codice == 0 ? "V" : "NV"; }

// One of the eight tables.
struct TTabellaIso {
    std::string Titolo;
    // Whether an isolator of this kind enters the table.
    std::function<bool(uint8_t tipo)> Tipo;
    // The fixed-line caption: "Fili" in the first table, "Filo" after.
    bool Fili = false;
    // Printed after the five lines on the leading columns, in the order given here.
    std::vector<std::string> Legenda;       // lines between the leading and closing ones
    bool LegendaLarga = false;              // the shear-strain table's wider tabs
    // False suits a table with neither an S nor an Esito column, since the closing lines explain
    // just those two.
    bool Chiusura = true;                   // the closing lines (S and outcome)
    bool RigaVuotaInPiu = false;            // one more empty line before the legend
    // Heading and width. The leading five take 500 + 500 + 500 + 500 + 1000 = 3000, and the widest
    // tables add 4500, for 7500 in all.
    std::vector<std::pair<std::string, int>> Colonne; // after the five leading ones
    // Must yield one string per entry of Colonne, in the same order: the row is built by appending
    // them to the five leading cells. Assigning the whole vector lets the caller reuse one buffer
    // from row to row.
    std::function<void(const checkdata::TDatiIso&, const checkdata::TOutIso&, std::vector<std::string>&)> Valori;
    // The outcome the report's filter is asked about; none for the first table.
    std::function<bool(const checkdata::TOutIso&)> Esito;
};

// Type 3 is also the one kind that the displacement tables leave out.
std::string TipoAppoggioIso(uint8_t tipo) { return tipo == 3 ? "Scivolatore" : "Isolatore"; }
std::string FIso(float v) { return FormatoRel("%f", v); }

// Builds the table descriptions afresh on each call. Position in the vector matters to the caller:
// it gives the number in the table's label, and index 0 is treated apart for spacing and heading
// style.
std::vector<TTabellaIso> TabelleIso(bool fp)
{
    // Captures fp by value because the predicate is stored in the returned tables and outlives
    // this call. With fp true no type passes, so the shape factor, insert stress, shear strain and
    // instability tables drop out for the whole model.
    const auto elastomerico = [fp](uint8_t t) { return (t == 1 || t == 2) && !fp; };
    // A type of 0 or above 5 satisfies none of the three predicates, so such an isolator appears
    // in no table.
    const auto tutti = [](uint8_t t) { return t >= 1 && t <= 5; };
    const auto spostamento = [](uint8_t t) { return t == 1 || t == 2 || t == 4 || t == 5; };
    // Rtf_P0 ends what Rtf_P1 starts, so text appended later, such as the unit in a column
    // heading, stays outside the subscript.
    const std::string ndMax = "Nd" + Rtf_P1 + "max" + Rtf_P0;
    const std::string ndLim = "Nd" + Rtf_P1 + "lim" + Rtf_P0;
    const std::string soMax = "So" + Rtf_P1 + "max" + Rtf_P0;
    const std::string soLim = "So" + Rtf_P1 + "lim" + Rtf_P0;
    // All eight entries exist from the start and are filled by index. A ninth table needs a larger
    // count here; the printing loop follows the vector's size.
    std::vector<TTabellaIso> t(8);
    t[0].Titolo = "Fattori di Forma.";
    t[0].Tipo = elastomerico;
    t[0].Fili = true;
    t[0].Chiusura = false;
    t[0].Legenda = {"\tS1\t\t: Fattore di forma primario.", "\tS2x\t\t: Fattore di forma secondario in direzione X.",
                    "\tS2y\t\t: Fattore di forma secondario in direzione Y."};
    t[0].Colonne = {{"S1", 1000}, {"S2x", 1000}, {"S2y", 1000}};
    t[0].Valori = [](const auto& in, const auto&, auto& v) { v = {FIso(in.S1), FIso(in.S2x), FIso(in.S2y)}; };

    t[1].Titolo = "Carico Verticale (Combinazioni SLC).";
    t[1].Tipo = tutti;
    t[1].Legenda = {"\tTipo Iso\t: Tipo di appoggio.", "\t" + ndMax + "\t\t: Sforzo Normale massimo agente agli SLU.",
                    "\t" + ndLim + "\t\t: Sforzo Normale massimo limite."};
    t[1].Colonne = {{"Tipo Iso.", 1000}, {ndMax + " [daN]", 1000}, {ndLim + " [daN]", 1000}, {"S", 1000},
                    {"Esito", 500}};
    t[1].Valori = [](const auto& in, const auto& o, auto& v) {
        // Here the limit load is a result, read from the output block; the SLE table takes its
        // limit from the input block instead.
        v = {TipoAppoggioIso(in.Tipo), FIso(in.NdmaxSLU), FIso(o.CarVMaxSLU), FIso(o.CoeffSicCarVSLU),
             EsitoCodiceIso(o.CodeCarVSLU)};
    };
    // The predicate returns true for a passed check, and that truth value is what the report's
    // filter receives.
    t[1].Esito = [](const auto& o) { return o.CodeCarVSLU == 0; };

    t[2].Titolo = "Spostamento Massimo (Combinazioni SLC).";
    t[2].Tipo = spostamento;
    t[2].RigaVuotaInPiu = true;
    t[2].Legenda = {"\t" + soMax + "\t\t: Spostamento massimo orizzontale di calcolo agli SLU.",
                    "\t" + soLim + "\t\t: Spostamento limite orizzontale di progetto."};
    t[2].Colonne = {{soMax + " [cm]", 1000}, {soLim + " [cm]", 1000}, {"S", 1000}, {"Esito", 500}};
    t[2].Valori = [](const auto& in, const auto& o, auto& v) {
        // The roles are split the other way from the vertical load: the computed displacement
        // comes from the output block and the limit from the input block.
        v = {FIso(o.SoDmaxAmplSLU), FIso(in.SoMaxSLU), FIso(o.CoeffSicSoSLU), EsitoCodiceIso(o.CodeSoSLU)};
    };
    t[2].Esito = [](const auto& o) { return o.CodeSoSLU == 0; };

    const std::string sigma = Rtf_Fs + "s" + Rtf_Ft + "s" + Rtf_P1 + "max" + Rtf_P0;
    t[3].Titolo = "Tensione Inserti di Acciaio (Combinazioni SLC).";
    t[3].Tipo = elastomerico;
    t[3].RigaVuotaInPiu = true;
    t[3].Legenda = {"\t" + ndMax + "\t\t: Sforzo Normale massimo agente.",
                    "\t" + sigma + "\t\t: Tensione massima agente negli inserti d’acciaio.",
                    "\tfyk\t\t: Resistenza caratteristica a snervamento dell’acciaio."};
    t[3].Colonne = {{ndMax + " [daN]", 1000}, {sigma + " [daN/cm²]", 1000}, {"fyk [daN/cm²]", 1000}, {"S", 1000},
                    {"Esito", 500}};
    t[3].Valori = [](const auto& in, const auto& o, auto& v) {
        v = {FIso(in.NdmaxSLU), FIso(o.sigS), FIso(in.fyk), FIso(o.CoeffSicSigM), EsitoCodiceIso(o.CodeSigM)};
    };
    t[3].Esito = [](const auto& o) { return o.CodeSigM == 0; };

    const std::string gStar = Rtf_Fs + "g" + Rtf_Ft + "*";
    // The bounds named in these two headings (5, then the starred value over 1.5, and 2) are text
    // only. Nothing here compares against them; the outcomes come from the stored codes.
    const std::string gT = Rtf_Fs + "g" + Rtf_Ft + "t " + Rtf_Fs + "£" + Rtf_Ft + " 5";
    const std::string gS = Rtf_Fs + "g" + Rtf_Ft + "s " + Rtf_Fs + "£ g" + Rtf_Ft + "* / 1.5 " + Rtf_Fs + "£" + Rtf_Ft +
                           " 2";
    t[4].Titolo = "Deformazione di taglio massima (Combinazioni SLC).";
    t[4].Tipo = elastomerico;
    t[4].LegendaLarga = true;
    t[4].RigaVuotaInPiu = true;
    t[4].Legenda = {"\t" + gStar + "\t\t\t: Deformazione di taglio massimo raggiunto nelle prove.",
                    "\t" + gT + "\t\t: Deformazione di taglio totale agente.",
                    "\t" + gS + "\t: Deformazione di taglio dell’elastomero."};
    // Two Esito columns: the first judges the total strain, the second the elastomer strain to its
    // left. There is no S column, hence the wide legend's closing without a line for S.
    t[4].Colonne = {{gStar, 1000}, {gT, 1000}, {"Esito", 500}, {gS, 1500}, {"Esito", 500}};
    t[4].Valori = [](const auto& in, const auto& o, auto& v) {
        v = {FIso(in.gamStar), FIso(o.gamT), EsitoCodiceIso(o.CodeDefT1), FIso(o.gamS),
             o.CodeDefT2 + o.CodeDefT3 + o.CodeDefT4 == 0 ? "V" : "NV"};
    };
    // The filter sees one outcome for the row although two are printed. With CodeDefT1 at 0 and
    // CodeDefT3 at 1 the row reads V and NV and counts as failed.
    t[4].Esito = [](const auto& o) { return o.CodeDefT1 + o.CodeDefT2 + o.CodeDefT3 + o.CodeDefT4 == 0; };

    t[5].Titolo = "Instabilità (Combinazioni SLC).";
    t[5].Tipo = elastomerico;
    t[5].RigaVuotaInPiu = true;
    t[5].Legenda = {"\t" + ndMax + "\t\t: Sforzo Normale massimo agente.", "\tVcr\t\t: Carico critico dell’isolatore."};
    t[5].Colonne = {{ndMax + " [daN]", 1000}, {"Vcr", 1000}, {"S", 1000}, {"Esito", 500}};
    t[5].Valori = [](const auto& in, const auto& o, auto& v) {
        v = {FIso(in.NdmaxSLU), FIso(o.CarVcrit), FIso(o.CoeffSicInst), EsitoCodiceIso(o.CodeInst)};
    };
    t[5].Esito = [](const auto& o) { return o.CodeInst == 0; };

    t[6].Titolo = "Carico Verticale (Combinazioni SLE).";
    t[6].Tipo = tutti;
    t[6].Legenda = {"\tTipo Iso\t: Tipo di appoggio.", "\t" + ndMax + "\t\t: Sforzo Normale massimo agente agli SLE.",
                    "\t" + ndLim + "\t\t: Sforzo Normale massimo limite."};
    // A copy, so the SLC entry must already be filled at this point. Changing the columns there
    // changes them here too, and both Valori must keep matching.
    t[6].Colonne = t[1].Colonne;
    t[6].Valori = [](const auto& in, const auto& o, auto& v) {
        v = {TipoAppoggioIso(in.Tipo), FIso(in.NdmaxSLE), FIso(in.CarVMaxSLE), FIso(o.CoeffSicCarVSLE),
             EsitoCodiceIso(o.CodeCarVSLE)};
    };
    t[6].Esito = [](const auto& o) { return o.CodeCarVSLE == 0; };

    t[7].Titolo = "Spostamento Massimo (Combinazioni SLE).";
    t[7].Tipo = spostamento;
    t[7].RigaVuotaInPiu = true;
    t[7].Legenda = {"\t" + soMax + "\t\t: Spostamento massimo orizzontale di calcolo agli SLE.",
                    "\t" + soLim + "\t\t: Spostamento limite orizzontale di progetto."};
    // Copied from the SLC displacement table under the same condition: that entry has to be
    // complete before this line.
    t[7].Colonne = t[2].Colonne;
    t[7].Valori = [](const auto& in, const auto& o, auto& v) {
        v = {FIso(o.SoDmaxAmplSLE), FIso(in.SoMaxSLE), FIso(o.CoeffSicSoSLE), EsitoCodiceIso(o.CodeSoSLE)};
    };
    t[7].Esito = [](const auto& o) { return o.CodeSoSLE == 0; };
    return t;
}

// Prints the legend in the order of the columns: the five leading ones, the table's own lines,
// then the closing ones. The tab counts align the colons, so a longer symbol in a table's own
// lines means adjusting the common lines as well.
void LegendaTabellaIso(const TTabellaIso& t)
{
    const std::string s = t.LegendaLarga ? "\t\t" : "\t";
    // The std::string wrapper is needed: two character literals cannot be joined with +.
    StampaRigaRtfTabulata("\tPilastro\t" + std::string(t.LegendaLarga ? "\t" : "") + ": Numerazione del pilastro.");
    StampaRigaRtfTabulata("\tAsta\t" + s + ": numerazione interna dell’asta.");
    StampaRigaRtfTabulata("\tImp.\t" + s + ": Impalcato d’appartenenza del pilastro.");
    StampaRigaRtfTabulata(t.Fili ? "\tFili\t\t: fili fissi al quale appartiene l’asta considerata;"
                                 : "\tFilo\t" + s + ": filo fisso al quale appartiene l’asta considerata;");
    StampaRigaRtfTabulata("\tTipo Sez.\t" + std::string(t.LegendaLarga ? "\t" : "") +
                          ": Tipo di sezione dell’asta considerata.");
    for (const auto& r : t.Legenda)
        StampaRigaRtfTabulata(r);
    if (!t.Chiusura)
        return;
    if (t.LegendaLarga) {
        StampaRigaRtfTabulata("\tEsito\t\t\t: Esito della verifica : V\t= VERIFICATO;");
        StampaRigaRtfTabulata("\t\t\t\t\t\t     : NV\t= NON VERIFICATO;");
    } else {
        StampaRigaRtfTabulata("\tS\t\t: Coefficiente di sicurezza.");
        StampaRigaRtfTabulata("\tEsito\t\t: Esito della verifica : V\t= VERIFICATO;");
        StampaRigaRtfTabulata("\t\t\t\t\t     : NV\t= NON VERIFICATO;");
    }
}

} // namespace

// Runs in two passes over the column records. The first sorts the isolators into checked and
// unchecked by index; the second rereads the checked ones for each table. Every early return
// leaves one explanatory line under the heading.
void StampaVerificheIsolatoriSismici(const nubrel::TInputMovra& m, bool conTabelle)
{
    vantor::IncrementaParagrafo(3);
    StampaTitoloParagrafo(vantor::GeneraIndiceParagrafo() + " Verifica Isolatori sismici.");
    // The number is taken before any check, so the shared counter advances even when the chapter
    // ends without a table.
    const int n = ++NumeroTabella;
    // Records missing, damaged or older than the model: one line.
    const auto stato = StatoRecordVerifiche(m, ".Colonne");
    if (stato == TStatoRecordVerifiche::Obsoleti || stato == TStatoRecordVerifiche::Danneggiati ||
        stato == TStatoRecordVerifiche::NonValidi) {
        ParagrafoNonVerificato(251, MessaggioRecordVerifiche(stato, "degli isolatori"));
        return;
    }
    // Which isolators the records hold, and which of them hold an outcome:
    // an isolator without one was never checked, and its zeros are no
    // figures to print.
    std::vector<int64_t> verificati;
    std::string senza;
    bool presenti = false;
    int64_t nRec = 0;
    try {
        // In a state that is neither valid nor one of the three rejected above, nothing is read;
        // both lists stay empty and the chapter ends at the not-performed message.
        if (stato == TStatoRecordVerifiche::Validi) {
            CartellaRecordRelazione();
            // Lives only in this block, so it is destroyed before the second pass constructs its
            // own on the same file.
            checkdata::TAperturaAutomatica apertura(checkdata::FileColonne());
            nRec = checkdata::TColonna::FileSize();
            auto c = std::make_unique<checkdata::TColonna>();
            for (int64_t i = 0; i < nRec; ++i) {
                // One record object serves the whole loop, so it is cleared before each read to
                // keep nothing of the previous column.
                c->Clear();
                c->FileRead(i);
                if (!IsolatoreIso(*c))
                    continue;
                presenti = true;
                if (c->EsitoVerifica != checkdata::EV_None)
                    verificati.push_back(i);
                else if (PianoStampato(c->Piano))
                    senza += (senza.empty() ? "" : ", ") + std::to_string(i + 1);
            }
        }
    } catch (const std::exception&) {
        // An exception at any record abandons the whole chapter, including what the pass had
        // already collected.
        ParagrafoNonVerificato(251, MessaggioRecordVerifiche(TStatoRecordVerifiche::Danneggiati, "degli isolatori"));
        return;
    }
    // The validity test matters: without it, records that were never read would be reported as a
    // model with no isolators.
    if (!presenti && stato == TStatoRecordVerifiche::Validi) {
        ParagrafoNonVerificato(251, "Nessun isolatore sismico nelle verifiche dei pilastri.");
        return;
    }
    if (verificati.empty()) {
        // No checker of this program writes the isolators' outcomes: the
        // chapter says the check was not performed.
        ParagrafoNonVerificato(251, "Verifica degli isolatori sismici non eseguita: il programma non dispone di "
                                    "questa verifica.");
        return;
    }

    const bool fp = presenzaIsolatoriFP(m);
    const auto tabelle = TabelleIso(fp);
    CartellaRecordRelazione();
    checkdata::TAperturaAutomatica apertura(checkdata::FileColonne());
    auto c = std::make_unique<checkdata::TColonna>();
    std::vector<std::string> val;
    for (std::size_t k = 0; k < tabelle.size(); ++k) {
        const auto& t = tabelle[k];
        // The label follows the position in the list, not the count of tables printed. If the
        // first table has no isolator of its kind, the numbering starts from the second.
        const std::string etichetta = std::to_string(n) + "." + NumeroRomano(static_cast<int>(k) + 1);
        bool aperta = false;
        // Stays empty until an isolator of a fitting kind turns up, so a table with none prints
        // nothing at all, not even its title.
        std::optional<TTabellaRel> tab;
        for (int64_t i : verificati) {
            c->Clear();
            c->FileRead(i);
            const auto& in = c->Mat_ME.InIso;
            const auto& o = c->Mat_ME.OutIso;
            if (!t.Tipo(in.Tipo))
                continue;
            // The table opens on the isolator's kind alone, ahead of the storey and outcome
            // filters below.
            if (!aperta) {
                aperta = true;
                if (k > 0)
                    RigaVuota(2);
                StampaRigaFormattata(t.Titolo, true, 3);
                vantor::StampaBold = false;
                RigaVuota();
                // Without tables a single cross-reference is enough. Leaving the loop here keeps
                // tab empty, so nothing is closed afterwards.
                if (!conTabelle) {
                    vantor::StampaCr3("Vedi tabella " + etichetta);
                    RigaVuota();
                    break;
                }
                if (t.RigaVuotaInPiu)
                    vantor::StampaCr3("");
                LegendaTabellaIso(t);
                RigaVuota();
                vantor::StampaCr3("Tabella " + etichetta);
                std::vector<TColonnaRel> colonne = {{"Pilastro", "", 500}, {"Asta", "", 500}, {"Imp.", "", 500},
                                                    {t.Fili ? "Fili" : "Filo", "", 500}, {"Tipo Sez.", "", 1000}};
                for (const auto& [testo, w] : t.Colonne)
                    colonne.push_back({testo, "", w});
                // The first table's titles are plain text, the others'
                // hold subscripts.
                tab.emplace(std::move(colonne), TStileTabellaRel{true, true, k > 0});
                tab->Apri();
            }
            // The test on t.Esito guards the call: the first table has no predicate, and calling
            // an empty std::function throws. Its rows pass on the storey alone.
            if (!PianoStampato(c->Piano) || (t.Esito && !FiltroEsitoElemento(t.Esito(o))))
                continue;
            std::string aste;
            ElencoNumeriAste(c->Aste, m, aste);
            t.Valori(in, o, val);
            // These five cells must keep the order of the leading columns declared when the table
            // is opened.
            std::vector<TCellaRel> r = {TCellaRel::Intero(i + 1), aste, m.DatiGenModello.getNomePiano(c->Piano),
                                        TCellaRel::Intero(c->Filo), TCellaRel::Intero(c->Tipologia)};
            r.insert(r.end(), val.begin(), val.end());
            tab->Riga(r);
        }
        if (tab)
            tab->Chiudi();
    }
    RigaVuota(2);
    // Reached only when at least one isolator was checked, and printed with or without tables, so
    // that isolators absent from the rows are accounted for.
    if (!senza.empty()) {
        StampaRigaFormattata("Isolatori senza risultati di verifica: " + senza + ".", true, 3);
        RigaVuota();
    }
}

} // namespace report
