/*
 * Writes four lettered annexes into the open RTF document: structural pounding, structural
 * regularity, the NTC summary sheet and the reinforcement tables. Its input is the model passed
 * in, the working files that the checks leave beside NomeFileTmpRel, and the report's shared
 * settings and calculation objects. An annex takes its letter from the shared ContatoreAllegati,
 * and a working file that cannot be used is replaced by a printed reason that also joins the
 * skipped paragraphs. Tables go through shared buffers in a fixed order: open the table, clear the
 * cells, fill texts and merge flags, emit the row, close the table. Font, bold and alignment are
 * shared state too, so a routine that changes them must leave them as the next text expects. The
 * reinforcement title and its four tables are separate entry points because the driver ticks them
 * one by one.
 */
#include "report/annexes/URelazione_Allegati.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "calcrun/linear/URisultatiCalcolo.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/preparation/UFunzioniVerifiche.h"
#include "checkdata/import/UImportaFerri.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checkdata/preparation/UPreparaVerificheAste.h"
#include "checkdata/records/UTimbroVerifiche.h"
#include "checks/global/UCheck_Struttura.h"
#include "checks/global/UVerificaSLD.h"
#include "platform/corlin/Pga_calcolo.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Tsef_IeT.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/nubrel/SpettriSito.h"
#include "platform/vantor2/Materiali.h"
#include "platform/vantor/Versione.h"
#include "platform/vantor/Formato.h"
#include "platform/vantor/Matematica.h"
#include "platform/vantor/Rtfdoc.h"
#include "report/engine/UStatoRelazione.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/results/URelazione_Calcolo.h"
#include "report/input/URelazione_Input.h"
#include "report/input/URelazione_Materiali.h"
#include "report/results/URelazione_Risultati.h"
#include "report/results/URelazione_Risultati_Interno.h"
#include "report/members/URelazione_Verifiche.h"
#include "report/members/URelazione_Verifiche_Interno.h"

namespace fs = std::filesystem;

namespace report {

namespace {

namespace v = vantor;
using v::Format;

// Takes plain text. Lines that embed the Rtf_ codes for subscripts or the Symbol font are sent
// through RigaRtf instead, so a text that gains such a code should move there too.
void Riga(const std::string& t) { StampaRigaFormattata(t, false, 3); }
void RigaRtf(const std::string& t) { StampaRigaRtfTabulata(t); }
void RigaGrassettoSottolineata(const std::string& t) { StampaRigaFormattata(t, true, 3, false, true); }

std::string Pedice(const std::string& s, const std::string& p, const std::string& resto = {})
{
    // Switches the subscript on for `p` only and off again before `resto`. With an empty `s` it
    // hangs a subscript on the text already built: Pedice("S", "Ed_Es", " = (Q") + Pedice("", "i")
    // gives S with subscript Ed_Es, then " = (Q" with subscript i.
    return s + v::Rtf_P1 + p + v::Rtf_P0 + resto;
}

// A capital delta: the letter D in the Symbol font.
std::string Delta(const std::string& resto) { return v::Rtf_Fs + "D" + v::Rtf_Ft + resto; }

// The heading of a lettered annex; `titolo` as it stands after " - ".
void TitoloAllegato(const std::string& titolo)
{
    // The paragraph number must advance before the index is generated, or the heading would carry
    // the previous paragraph's number.
    v::IncrementaParagrafo(2);
    const std::string idx = v::GeneraIndiceParagrafo();
    // Advanced before the letter is taken. The driver shows its progress text before calling the
    // annex and therefore uses ContatoreAllegati + 1: with the counter at 2 both the progress text
    // and this heading use the letter of 3. An annex that then proves unavailable still uses up
    // its letter.
    ++ContatoreAllegati;
    StampaTitoloParagrafo(idx + " ALLEGATO " + LetteraNumerazione(ContatoreAllegati, false) + " - " + titolo);
    // StampaBold is shared by the text that follows, so it is switched off here instead of in each
    // annex.
    v::StampaBold = false;
}

// One Italian line in place of the annex's content, and the paragraph
// among the skipped ones.
void AllegatoNonDisponibile(int id, const std::string& motivo)
{
    // The heading is already in the document when this runs, so the reader finds the title, the
    // reason in bold, and the same reason again in the closing chapter of skipped paragraphs.
    // Callers return straight after it.
    StampaRigaFormattata(motivo, true, 3);
    RigaVuota(2);
    SaltatoRis(id, motivo);
}

// Why a working file of the checks cannot be printed, empty when it can:
// missing, of another calculation or model than the report's (by the check
// run's stamp of its family `f`), or shorter than `minimo` bytes.
std::string MotivoFileVerifiche(const nubrel::TInputMovra& m, checkdata::TFamigliaRecord f, const fs::path& file,
                                std::uintmax_t minimo, const std::string& cosa, const std::string& delFile)
{
    // The tests go from the most general reason to the most specific, and the first that applies
    // is returned. The error_code overloads keep a file system problem from throwing, so it
    // becomes a reason in the report instead of ending the run.
    std::error_code ec;
    // The empty name is tested first: without a project name, `file` would be nothing but the
    // suffix and could match an unrelated file in the current folder.
    if (NomeFileTmpRel.empty() || !fs::exists(file, ec))
        return cosa + " non eseguita: eseguire le verifiche prima di creare la relazione.";
    // The stamp is read before the size, so results older than the last calculation are reported
    // as such even when their file is also short.
    switch (StatoTimbroRecordVerifiche(m, f)) {
    case TStatoRecordVerifiche::Obsoleti:
        return cosa + " è precedente all'ultimo calcolo: eseguire di nuovo le verifiche.";
    case TStatoRecordVerifiche::NonValidi: return checkdata::MessaggioRecordNonValidi(f) + ".";
    default: break;
    }
    // A size that cannot be read counts as a damaged file. The minimum also protects the callers'
    // fixed-offset reads: the pounding annex asks for three records and then copies bytes up to
    // the end of the third.
    const auto dim = fs::file_size(file, ec);
    if (ec || dim < minimo)
        return "Il file " + delFile + " è danneggiato o incompleto: eseguire di nuovo le verifiche.";
    // An empty string is the go-ahead: callers test motivo.empty() and must not open the file
    // otherwise.
    return {};
}

// ---------------------------------------------------------------------------
// Pounding.

const char* const DirezioniElenco[4] = {"X+ ", "X- ", "Y+ ", "Y- "};
// Same order as DirezioniElenco: index 0 to 3 is X+, X-, Y+, Y-. The same index also selects the
// preference entry and the result record of the direction, so the lists cannot be reordered on
// their own.
const char* const DirezioniTabella[4] = {"X +", "X -", "Y +", "Y -"};

} // namespace

// Prints the method and the legend first and looks at the results file afterwards, so the
// explanation stays in the report even when the table has to be replaced by a reason. The numbers
// are read as stored by the checks; nothing is recalculated here.
void StampaAllegatoMartellamento(const nubrel::TInputMovra& m)
{
    const vantor::TNormativa norma = CodiceNormaRis(m);
    TitoloAllegato("(Verifica a Martellamento).");
    Riga("La verifica che segue è relativa al fenomeno del martellamento tra strutture divise dal “giunto tecnico”.");
    Riga("Il calcolo della distanza minima tra due strutture contigue richiede di valutare gli spostamenti di "
         "entrambe le strutture, considerandole in opposizione di fase. La verifica sarà superata se la somma degli "
         "spostamenti relativi sarà minore alla dimensione del giunto, relativamente alla direzione considerata.");
    RigaVuota();

    // The four directions are split into two lists by how the neighbour's displacement is
    // obtained, and each list drives its own paragraph.
    const auto& mart = checkdata::PreferenzeVerifiche().Varie.DatiMartel;
    std::string stimate, note;
    for (int d = 0; d < 4; ++d) {
        // Zero means that the displacement is estimated with the formula printed below, any other
        // value that it was given. For B4 = 0, 0, 1, 1 `stimate` becomes "X+ X- " and `note`
        // becomes "Y+ Y- ".
        const uint8_t noto = mart.E[d].B4;
        (noto == 0 ? stimate : note) += DirezioniElenco[d];
    }
    if (!stimate.empty()) {
        Riga("Per le direzioni " + stimate +
             ", lo spostamento delle strutture adiacenti verrà stimato mediante la relazione:");
        RigaVuota();
        // The code changes only the end of the formula: "S / g" under DM2018, "S / 0.5g" under the
        // others. It is text for the reader, and this annex does not evaluate it.
        RigaRtf(Pedice("S", "Ed_Es", " = (Q") + Pedice("", "i") +
                (norma == vantor::TNormativa::DM2018 ? " / 100) * ag * S / g " : " / 100) * ag * S / 0.5g "));
        RigaVuota();
        Riga("dove:");
        RigaRtf(Pedice("Q", "i", "\t: quota del punto considerato;"));
        Riga("ag\t: accelerazione del sito SLV;");
        Riga("S\t: Coefficiente di suolo dello spettro SLV dato da Ss*St.");
        RigaVuota();
    }
    // Not an alternative to the previous paragraph: with mixed directions both are printed.
    if (!note.empty()) {
        RigaRtf("Per le direzioni " + note + ", lo spostamento delle strutture adiacenti (" + Pedice("S", "Ed_Es") +
                ") è noto in quanto calcolato con metodi di calcolo più accurati (ad es. FEM).");
        RigaVuota();
    }
    // DM2008 is the one code that names the SLV envelope; the others get the SLU wording.
    Riga(norma == vantor::TNormativa::DM2008 ? "Ai fini del calcolo degli spostamenti relativi si utilizzerà l’inviluppo degli SLV."
                    : "Ai fini del calcolo degli spostamenti relativi si utilizzerà l’inviluppo degli SLU.");
    RigaVuota();
    Riga("La verifica si considera superata se per ogni direzione:");
    RigaVuota();
    // In the Symbol font the character £ shows as "less than or equal to", so the printed
    // condition reads |Sst| + |SEd_Es| <= joint width. The font must be switched back before the
    // plain text goes on.
    RigaRtf("|" + Pedice("S", "st") + "| + |" + Pedice("S", "Ed_Es") + "| " + v::Rtf_Fs + "£ " + v::Rtf_Ft +
            " Spes. Giunto");
    RigaVuota();
    Riga("Si riportano i risultati della verifica nella seguente tabella:");
    RigaVuota();
    Riga("Quota Ver\t: quota del punto di calcolo degli spostamenti;");
    RigaRtf(Pedice("S", "st", "\t\t: spostamento della struttura calcolata;"));
    RigaRtf(Pedice("S", "Ed_Es", "\t\t: spostamento della struttura esistente adiacente;"));
    RigaRtf(Pedice("S", "Tot", "\t\t: spostamento totale in opposizione di fase;"));
    Riga("Spes. Giunto\t: spessore del giunto tecnico;");
    Riga("Esito\t\t: V = Verificato; NV = Non Verificato;");
    RigaVuota();

    // The pounding results are the third record of the drift file.
    const fs::path file = NomeFileTmpRel + checks::SuffissoVerificaSLD;
    // The record size is the unit of the file layout: it gives the minimum length asked for below
    // and the offset of the record copied later. A change to the structure changes both, which is
    // why the version has to be compared before the record is used.
    constexpr std::size_t dimRecord = sizeof(checks::TVerificaSLD_Dati);
    const std::string motivo = MotivoFileVerifiche(m, checkdata::TFamigliaRecord::Spostamenti, file, 3 * dimRecord,
                                                   "Verifica a martellamento",
                                                   "della verifica a martellamento");
    if (!motivo.empty()) {
        AllegatoNonDisponibile(338, motivo);
        return;
    }
    // Loaded whole, after the length check, so that the two memcpy calls below stay within the
    // buffer.
    const auto dati = v::CaricaFile(file);
    int32_t versione = 0;
    // The version is taken from the first four bytes of the file, before any record is
    // interpreted. Copying bytes avoids reading an integer through a pointer that may not be
    // aligned.
    std::memcpy(&versione, dati.data(), sizeof versione);
    if (versione != checks::VersioneVerificaSLD) {
        AllegatoNonDisponibile(338, "Il file della verifica a martellamento è di un'altra versione: eseguire di "
                                    "nuovo le verifiche.");
        return;
    }
    checks::TVerificaSLD_Dati rec{};
    // Two records are skipped, so the bytes copied run from 2 * dimRecord up to 3 * dimRecord,
    // exactly the minimum length required above.
    std::memcpy(&rec, dati.data() + 2 * dimRecord, dimRecord);

    ImpostaCarattereTabelle();
    ApriTabellaRis(std::vector<int>(7, 1000));
    // Clears the flag on columns 1 to 6 and leaves column 0 as ApriTabellaRis set it. The tables
    // opened through ApriTabellaReg in the regularity annex do without this step.
    for (std::size_t c = 1; c < 7; ++c)
        FlagColonne[c] = false;
    PulisciCelleRis();
    Celle({"Direzione", "Quota Ver [cm]", Pedice("S", "st", " [cm]"), Pedice("S", "Ed_Es", " [cm]"),
           Pedice("S", "Tot", " [cm]"), "Spes. Giunto [cm]", "Esito"});
    RigaTabellaBuffer(true, false, true);
    // One row per direction, including those without a check, so the table has the same four rows
    // in every report.
    for (int d = 0; d < 4; ++d) {
        const checks::TVerificaSLD_Martellamento e = rec.Martellamento[static_cast<std::size_t>(d)];
        const float quota = e.QuotaVer, sst = e.SSt, sed = e.SEdEs, stot = e.STot, giunto = e.SpesGiunto;
        const uint8_t esito = e.Esito;
        PulisciCelleRis();
        // A check height that does not compare greater than zero marks a direction where no check
        // was needed. Its figures print as dashes and the stored outcome is not consulted, since a
        // zero there would otherwise come out as "NV".
        if (v::Matematica::confrS(quota, 0.0, 2) > 0)
            Celle({DirezioniTabella[d], Format("%1.1f", {quota}), Format("%1.2f", {sst}), Format("%1.2f", {sed}),
                   Format("%1.2f", {stot}), Format("%1.1f", {giunto}), esito != 0 ? "V" : "NV"});
        else
            Celle({DirezioniTabella[d], "-", "-", "-", "-", "-", "Verifica non necessaria"});
        RigaTabellaBuffer(false, false, true);
    }
    ChiudiTabellaBuffer();
}

// ---------------------------------------------------------------------------
// Regularity.

namespace {

// Closes one condition of the regularity list with its answer and a ruled line. The answer comes
// from the stored outcome; the tables printed before it are not re-evaluated.
void EsitoRegolarita(bool esito)
{
    Riga(esito ? "Esito: SI" : "Esito: NO");
    // The ruled line is printed with a different alignment argument, so the shared value is saved
    // first and put back after. Without this the next condition would inherit the alignment of the
    // line.
    const int allineamento = v::StampaAlign;
    StampaRigaFormattata(std::string(84, '_'), false, 2);
    v::StampaAlign = allineamento;
    RigaVuota();
}

const char* SiNo(bool b) { return b ? "SI" : "NO"; }

// "X = V " carries a trailing blank to be as long as "X = NV", which keeps the Y part in line from
// row to row: (true, false) gives "X = V ; Y = NV".
std::string EsitoXY(bool x, bool y) { return std::string(x ? "X = V " : "X = NV") + (y ? "; Y = V" : "; Y = NV"); }

std::string F(double x) { return Format("%f", {x}); }

// A table from the shared buffers: `larghezze` columns, the first bold.
void ApriTabellaReg(const std::vector<int>& larghezze) { ApriTabellaRis(larghezze); }

// Clears the shared cells before filling them, so texts or merge flags of an earlier row cannot
// show up in this heading. Titles are placed from column 0 on.
void IntestazioneReg(std::initializer_list<std::string> testi)
{
    PulisciCelleRis();
    Celle(testi);
    RigaTabellaBuffer(true, false, true);
}

// Counterpart of IntestazioneReg for body rows: it differs in the first argument of
// RigaTabellaBuffer, which marks a heading.
void RigaReg(std::initializer_list<std::string> testi)
{
    PulisciCelleRis();
    Celle(testi);
    RigaTabellaBuffer(false, false, true);
}

// The arrays each table reads row by row hold at least the rows of the
// array that drives it; a record that breaks this is not printed.
bool RecordRegolaritaCoerente(const checks::TdatiStruCA& r)
{
    // Run once after loading and before any table, so the print loops can index the parallel
    // arrays without testing each one. A new column read from another array needs its size added
    // here.
    const auto& p = r.RegPia;
    const auto& a = r.RegAlt;
    const auto& s = r.StruCA;
    const auto& i = r.DatiImp;
    const auto& t = r.DatiTeta;
    // True when the other sizes are at least `n`. Longer arrays are accepted, because the loops
    // stop at the driving array: with DK of 4 elements a DM of 5 passes and a DM of 3 makes the
    // record unusable.
    const auto almeno = [](std::size_t n, std::initializer_list<std::size_t> altri) {
        return std::all_of(altri.begin(), altri.end(), [n](std::size_t k) { return k >= n; });
    };
    // The first argument of each call is the size that bounds one print loop. MassePiano has no
    // companions because its table reads that array alone. SenzaRigX and SenzaRigY are left out on
    // purpose of this test: they may be shorter or empty, and their readers check the index
    // themselves.
    bool ok = almeno(p.DK.size(), {p.DM.size(), p.DK_Esito_X.size(), p.DK_Esito_Y.size(), p.DM_Esito_X.size(),
                                   p.DM_Esito_Y.size()}) &&
              almeno(p.AreeRientranze.size(), {p.AreePiani.size(), p.PercRientranze.size(), p.RI_Esito.size()}) &&
              almeno(a.VarMasse.size(), {a.VarRigX.size(), a.VarRigY.size(), a.EsitoMasse.size(), a.EsitoRigX.size(),
                                         a.EsitoRigY.size()}) &&
              almeno(a.ResEff.size(), {a.ResRichX.size(), a.ResRichY.size(), a.RappConf.size()}) &&
              almeno(a.Rientri.size(), {a.LrifX.size(), a.LrifY.size()}) &&
              almeno(s.MassePiano.size(), {}) &&
              almeno(s.RigXPiano.size(), {s.RigYPiano.size(), s.Jr.size(), s.r.size(), s.Ls.size(), s.Rapp.size(),
                                          s.Esito_Tors.size()}) &&
              almeno(s.ResO_pil.size(), {s.ResV_pil.size(), s.ResO_par.size(), s.ResV_par.size()}) &&
              almeno(i.Hedx.size(), {i.Hedy.size(), i.Qedx.size(), i.Qedy.size(), i.RisImpX.size(), i.RisImpY.size()}) &&
              almeno(t.P.size(), {t.dx.size(), t.dy.size(), t.Vx.size(), t.Vy.size(), t.H.size(), t.TetaX.size(),
                                  t.TetaY.size()});
    // The recess data are lists per floor, so the inner sizes need their own test. It runs while
    // `ok` holds, which matters: the outer sizes have been compared above, and only then can
    // PercRientranze[k] and RI_Esito[k] be indexed.
    for (std::size_t k = 0; ok && k < p.AreeRientranze.size(); ++k)
        ok = p.PercRientranze[k].size() >= p.AreeRientranze[k].size() &&
             p.RI_Esito[k].size() >= p.AreeRientranze[k].size();
    // The setback table reads positions 0 to 3 of each row, for L1 to L4, so a shorter row would
    // be read past its end.
    for (const auto& q : a.Rientri)
        ok = ok && q.size() >= 4;
    return ok;
}

} // namespace

// Prints the regularity conditions in the order and with the letters of the code in use, then up
// to three optional sections chosen by the flags: structural type, imperfections of steel
// structures, second-order coefficient. The flags come from the check preferences through the
// driver. Letters shift between codes while the stored outcomes keep their slots, p.Esito for plan
// and a.Esito for elevation, so an outcome must be picked by its slot and not by the letter
// printed.
void StampaAllegatoRegolaritaStrutturale(bool stimaTipologia, bool effettoImperfezioni, bool calcolaCoeffTeta,
                                         const nubrel::TInputMovra& m)
{
    const vantor::TNormativa norma = CodiceNormaRis(m);
    TitoloAllegato("(Regolarità Strutturale)");
    const fs::path file = NomeFileTmpRel + checks::SuffissoCtrlStru;
    // The minimum of 4 bytes merely rules out an empty or cut-off stub. The arrays have variable
    // length, so the real test of the content comes after reading.
    std::string motivo = MotivoFileVerifiche(m, checkdata::TFamigliaRecord::ControlliStruttura, file, 4,
                                             "Verifica di regolarità strutturale",
                                             "della verifica di regolarità strutturale");
    // Stays default-constructed when the file was already ruled out; Legge is called only if no
    // reason was found.
    checks::TdatiStruCA r;
    if (motivo.empty()) {
        r.Legge(file);
        // The version is compared first, because the sizes of a record with another layout would
        // mean nothing. Both failures lead to the same message, as the remedy for the user is the
        // same: run the checks again.
        if (r.Versione != checks::VersioneCtrlStru || !RecordRegolaritaCoerente(r))
            motivo = "Il file della verifica di regolarità strutturale è danneggiato o incompleto: eseguire di nuovo "
                     "le verifiche.";
    }
    if (!motivo.empty()) {
        AllegatoNonDisponibile(1080, motivo);
        return;
    }
    const auto& p = r.RegPia;
    const auto& a = r.RegAlt;

    RigaGrassettoSottolineata("Regolarità in pianta.");
    RigaVuota();

    // a) Masses and stiffnesses, compact plan.
    if (norma == vantor::TNormativa::DM2018) {
        // DM2018 accepts recesses within 5% of the floor area, so this branch adds the recess
        // table. The other codes have the plain requirement and no table.
        Riga("a) la distribuzione di masse e rigidezze è approssimativamente simmetrica rispetto a due direzioni "
             "ortogonali e la forma in pianta è compatta, ossia il contorno di ogni orizzontamento è convesso; il "
             "requisito può ritenersi soddisfatto, anche in presenza di rientranze in pianta, quando esse non "
             "influenzano significativamente la rigidezza nel piano dell’orizzontamento e, per ogni rientranza, "
             "l’area compresa tra il perimetro dell’orizzontamento e la linea convessa circoscritta "
             "all’orizzontamento non supera il 5% dell’area dell’orizzontamento:");
        // One recess on any floor is enough to print the table; with none, a sentence takes its
        // place, so the reader does not meet an empty table.
        bool rientranze = false;
        for (const auto& q : p.AreeRientranze)
            rientranze = rientranze || !q.empty();
        if (rientranze) {
            RigaVuota();
            Riga("Num.\t\t: numero rientranza;");
            Riga("Piano\t\t: piano dove è presente la rientranza;");
            Riga("Area\t\t: area dell’orizzontamento del piano della rientranza;");
            Riga("Area Rient.\t: area della singola rientranza;");
            Riga("Perc.\t\t: percentuale della singola rientranza rispetto all’orizzontamento di riferimento;");
            Riga("Esito Rient.\t: esito del controllo con il valore limite (5% dell’area dell’orizzontamento)");
            RigaVuota();
            ApriTabellaReg(std::vector<int>(6, 1000));
            IntestazioneReg({"Num.", "Piano", "Area [m²]", "Area Rient. [m²]", "Perc. [%]", "Esito Rient."});
            // Numbers the recesses through the whole building and does not restart per floor. With
            // two recesses on the first floor listed and one on the second, the rows read 1, 2 and
            // 3. Floors are printed as k + 1 because these lists start at index 0.
            int num = 0;
            for (std::size_t k = 0; k < p.AreeRientranze.size(); ++k)
                for (std::size_t j = 0; j < p.AreeRientranze[k].size(); ++j)
                    RigaReg({std::to_string(++num), std::to_string(k + 1), Format("%1.1f", {p.AreePiani[k]}),
                             Format("%1.1f", {p.AreeRientranze[k][j]}), Format("%1.1f", {p.PercRientranze[k][j]}),
                             SiNo(p.RI_Esito[k][j])});
            ChiudiTabellaBuffer();
        } else {
            RigaRtf("Nella struttura non sono presenti rientranze in pianta.");
        }
        // Back to the text font after the table, before the legend that follows. It runs for both
        // outcomes of the recess test.
        ImpostaCarattereTesto();
        RigaVuota();
    } else {
        Riga("a) la configurazione in pianta è compatta e approssimativamente simmetrica rispetto a due direzioni "
             "ortogonali, in relazione alla distribuzione di masse e rigidezze:");
        RigaVuota();
    }
    RigaRtf(Delta("Rig X\t\t: distanza tra centro delle rigidezze e centro geometrico del piano in direzione X;"));
    RigaRtf(Delta("Rig Y\t\t: distanza tra centro delle rigidezze e centro geometrico del piano in direzione Y;"));
    RigaRtf(Delta("Masse X\t: distanza tra centro delle masse e centro geometrico del piano in direzione X;"));
    RigaRtf(Delta("Masse Y\t: distanza tra centro delle masse e centro geometrico del piano in direzione Y;"));
    Riga("Esito Rig\t: esito del controllo con il valore limite (10% dell’ingombro nelle due direzioni) per le "
         "rigidezze");
    Riga("Esito Masse\t: esito del controllo con il valore limite (10% dell’ingombro nelle due direzioni) per le "
         "masse");
    RigaVuota();
    ApriTabellaReg({1000, 1000, 1000, 1000, 1000, 1500, 1500});
    IntestazioneReg({"Piano Reale", Delta("Rig X  [cm]"), Delta("Rig Y  [cm]"), Delta("Masse X [cm]"),
                     Delta("Masse Y [cm]"), "Esito Rig", "Esito Masse"});
    // Element 0 is not listed: rows start from "PR 1", so a DK of 4 elements gives PR 1 to PR 3.
    // The companion arrays use the same index, so they must keep that leading element too.
    for (std::size_t k = 1; k < p.DK.size(); ++k)
        RigaReg({"PR " + std::to_string(k), F(p.DK[k].X), F(p.DK[k].Y), F(p.DM[k].X), F(p.DM[k].Y),
                 EsitoXY(p.DK_Esito_X[k], p.DK_Esito_Y[k]), EsitoXY(p.DM_Esito_X[k], p.DM_Esito_Y[k])});
    ChiudiTabellaBuffer();
    RigaVuota();
    EsitoRegolarita(p.Esito[0]);

    // b) Sides of the enclosing rectangle.
    Riga(norma == vantor::TNormativa::DM2018 ? "b) il rapporto tra i lati del rettangolo circoscritto alla pianta di ogni orizzontamento è "
                      "inferiore a 4:"
                    : "b) il rapporto tra i lati di un rettangolo in cui la costruzione risulta inscritta è inferiore "
                      "a 4:");
    RigaVuota();
    Riga("Il rapporto tra i lati del rettangolo risulta pari a: " + F(p.RappR));
    RigaVuota();
    EsitoRegolarita(p.Esito[1]);

    // c) Projections and recesses (2008 only).
    if (norma == vantor::TNormativa::DM2008) {
        // Printed for DM2008 alone, and the reason why the later conditions carry different
        // letters: the diaphragm requirement is c) under DM2018 and d) in the other wording.
        Riga("c) nessuna dimensione di eventuali rientri o sporgenze supera il 25% della dimensione totale della "
             "costruzione nella corrispondente direzione:");
        RigaVuota();
        RigaRtf(Delta("Lx\t: Sporgenza o rientro massimo in direzione X);"));
        RigaRtf(Delta("Ly\t: Sporgenza o rientro massimo in direzione Y);"));
        RigaVuota();
        ApriTabellaReg(std::vector<int>(3, 1000));
        PulisciCelleRis();
        TestiCelle[0] = "Sporgenze o rientri massimi";
        // A merge flag joins its cell to the next one, so a title across n columns needs n - 1
        // flags. Here cells 0 and 1 are flagged to cover three columns.
        UnioneCelle[0] = UnioneCelle[1] = true;
        RigaTabellaBuffer(true, true, true);
        IntestazioneReg({"Piano", Delta("Lx  [cm]"), Delta("Ly  [cm]")});
        // Starts from index 0, unlike the storey tables above: this list includes the level that
        // NomePianoRis names for 0.
        for (std::size_t k = 0; k < p.Sporg_Rientri.size(); ++k)
            RigaReg({NomePianoRis(m, static_cast<int>(k)), F(p.Sporg_Rientri[k].X), F(p.Sporg_Rientri[k].Y)});
        ChiudiTabellaBuffer();
        RigaVuota();
        Riga("Valori Limite:");
        Riga("Direzione X: " + F(p.LrifX) + " [cm]");
        Riga("Direzione Y: " + F(p.LrifY) + " [cm]");
        RigaVuota();
        // Slot 2 of the plan outcomes belongs to this condition and is therefore not printed under
        // the other codes.
        EsitoRegolarita(p.Esito[2]);
    }

    // The floors as diaphragms.
    Riga(norma == vantor::TNormativa::DM2018 ? "c) ciascun orizzontamento ha una rigidezza nel proprio piano tanto maggiore della corrispondente "
                      "rigidezza degli elementi strutturali verticali da potersi assumere che la sua deformazione in "
                      "pianta influenzi in modo trascurabile la distribuzione delle azioni sismiche tra questi ultimi e "
                      "ha resistenza sufficiente a garantire l’efficacia di tale distribuzione:"
                    : "d) gli orizzontamenti possono essere considerati infinitamente rigidi nel loro piano rispetto "
                      "agli elementi verticali e sufficientemente resistenti:");
    RigaVuota();
    // This requirement has no table: the stored outcome is all there is to show. It stays in slot
    // 3 whichever letter was printed.
    EsitoRegolarita(p.Esito[3]);

    RigaGrassettoSottolineata("Regolarità in altezza.");
    RigaVuota();
    Riga(norma == vantor::TNormativa::DM2018 ? "d) tutti i sistemi resistenti alle azioni orizzontali si estendono per tutta l’altezza della "
                      "costruzione o, se sono presenti parti aventi differenti altezze, fino alla sommità della "
                      "rispettiva parte dell’edificio:"
                    : "e) tutti i sistemi resistenti verticali (quali telai e pareti) si estendono per tutta l’altezza "
                      "della costruzione:");
    RigaVuota();
    EsitoRegolarita(a.Esito[0]);

    // The wording is common to the codes, so only the letter is put in front of it. A change in
    // the text therefore reaches both.
    const std::string masse =
        " massa e rigidezza rimangono costanti o variano gradualmente, senza bruschi cambiamenti, dalla base alla "
        "sommità della costruzione (le variazioni di massa da un orizzontamento all’altro non superano il 25%, la "
        "rigidezza non si riduce da un orizzontamento a quello sovrastante più del 30% e non aumenta più del 10%); "
        "ai fini della rigidezza si possono considerare regolari in altezza strutture dotate di pareti o nuclei in "
        "c.a. o di pareti e nuclei in muratura di sezione costante sull’altezza o di telai controventati in acciaio, "
        "ai quali sia affidato almeno il 50% dell’azione sismica alla base:";
    Riga((norma == vantor::TNormativa::DM2018 ? "e)" : "f)") + masse);
    RigaVuota();
    RigaRtf(Delta("Masse\t\t: variazione massima rispetto al piano inferiore e superiore delle masse"));
    RigaRtf(Delta("Rig X\t\t: variazione massima rispetto al piano inferiore e superiore della rigidezza in direzione X"));
    RigaRtf(Delta("Rig Y\t\t: variazione massima rispetto al piano inferiore e superiore della rigidezza in direzione Y"));
    RigaRtf(Delta("Esito Masse\t: esito sul controllo della variazione delle masse"));
    RigaRtf(Delta("Esito Rig X\t: esito sul controllo della variazione delle rigidezze in direzione X"));
    RigaRtf(Delta("Esito Rig Y\t: esito sul controllo della variazione delle rigidezze in direzione Y"));
    RigaVuota();
    ApriTabellaReg({1000, 1000, 1000, 1000, 1000, 1500, 1500});
    IntestazioneReg({"Piano Reale", Delta("Masse [%]"), Delta("Rig X [%]"), Delta("Rig Y [%]"), "Esito Masse",
                     "Esito Rig X", "Esito Rig Y"});
    // A storey without stiffness (no drift or no shear under the action)
    // leaves its variation, and that of the storey below it, unjudged: "-",
    // never a 0 and a "SI" that read as a passed check. Older records keep
    // no such list and print as before.
    const auto senza = [](const auto& v, std::size_t k) {
        // A row is unjudged when its own storey or the one above has no stiffness. With storey 3
        // alone flagged, rows 2 and 3 show "-" and row 4 shows its figures. Index tests make a
        // missing or short list count as not flagged. Inside the lambda `v` is the list, not the
        // vantor alias.
        return (k < v.size() && v[k]) || (k + 1 < v.size() && v[k + 1]);
    };
    for (std::size_t k = 1; k < a.VarMasse.size(); ++k) {
        // The two directions are judged apart: a storey without stiffness in X still prints its
        // variation and outcome in Y. The mass columns never depend on these flags.
        const bool sx = senza(a.SenzaRigX, k), sy = senza(a.SenzaRigY, k);
        RigaReg({"PR " + std::to_string(k), F(a.VarMasse[k]), sx ? "-" : F(a.VarRigX[k]), sy ? "-" : F(a.VarRigY[k]),
                 SiNo(a.EsitoMasse[k]), sx ? "-" : SiNo(a.EsitoRigX[k]), sy ? "-" : SiNo(a.EsitoRigY[k])});
    }
    ChiudiTabellaBuffer();
    RigaVuota();
    // The storeys whose stiffness could not be taken, by name.
    bool nominati = false;
    // The two lists may differ in length, so the loop runs to the longer one and each access is
    // tested. With both empty the loop does not run and nothing is added to the page.
    for (std::size_t k = 1; k < std::max(a.SenzaRigX.size(), a.SenzaRigY.size()); ++k) {
        const bool x = k < a.SenzaRigX.size() && a.SenzaRigX[k], y = k < a.SenzaRigY.size() && a.SenzaRigY[k];
        if (!x && !y)
            continue;
        // Only a storey flagged itself is named. The storey below it has a dash in the table
        // because of its neighbour, and gets no line of its own.
        Riga("PR " + std::to_string(k) + ": rigidezza di piano non calcolabile " +
             (x && y ? "in X e in Y" : x ? "in X" : "in Y") +
             " (spostamento di interpiano o taglio sismico nullo), variazione di rigidezza non valutata.");
        nominati = true;
    }
    // The blank line is added only after at least one storey was named, so a regular building
    // keeps the normal spacing before the outcome.
    if (nominati)
        RigaVuota();
    EsitoRegolarita(a.Esito[1]);

    // The two texts differ in the limit they state as well as in the letter: a 30% difference
    // between adjacent floors under DM2018, 20% in the other wording. The table below is the same
    // for both, and the outcome comes from the record.
    Riga(norma == vantor::TNormativa::DM2018 ? "f) il rapporto tra la capacità e la domanda allo SLV non è significativamente diverso, in "
                      "termini di resistenza, per orizzontamenti successivi (tale rapporto, calcolato per un generico "
                      "orizzontamento, non deve differire più del 30% dall’analogo rapporto calcolato per "
                      "l’orizzontamento adiacente); può fare eccezione l’ultimo orizzontamento di strutture "
                      "intelaiate di almeno tre orizzontamenti:"
                    : "g) nelle strutture intelaiate progettate in CD “B” il rapporto tra resistenza effettiva e "
                      "resistenza richiesta dal calcolo non è significativamente diverso per orizzontamenti diversi "
                      "(il rapporto fra la resistenza effettiva e quella richiesta, calcolata ad un generico "
                      "orizzontamento, non deve differire più del 20% dall’analogo rapporto determinato per un altro "
                      "orizzontamento); può fare eccezione l’ultimo orizzontamento di strutture intelaiate di almeno "
                      "tre orizzontamenti:");
    RigaVuota();
    Riga("Res. Eff\t\t: resistenza a taglio effettiva del piano");
    Riga("Res. Rich. X\t: resistenza a taglio richiesta in direzione X");
    Riga("Res. Rich. Y\t: resistenza a taglio richiesta in direzione Y");
    Riga("Var. Rapp.\t: variazione  massima del rapporto tra Res. Eff. e Res. Rich. per piano");
    RigaVuota();
    ApriTabellaReg(std::vector<int>(5, 1000));
    IntestazioneReg({"Piano", "Res. Eff [daN]", "Res. Rich. X [daN]", "Res. Rich. Y [daN]", "Var. Rapp. [%]"});
    // Index 0 is skipped again: strengths are listed from level 1. RappConf is the stored
    // variation in percent and is not derived from the three columns beside it.
    for (std::size_t k = 1; k < a.ResEff.size(); ++k)
        RigaReg({NomePianoRis(m, static_cast<int>(k)), F(a.ResEff[k]), F(a.ResRichX[k]), F(a.ResRichY[k]),
                 F(a.RappConf[k])});
    ChiudiTabellaBuffer();
    RigaVuota();
    EsitoRegolarita(a.Esito[2]);

    Riga(norma == vantor::TNormativa::DM2018 ? "g) eventuali restringimenti della sezione orizzontale della costruzione avvengano con continuità "
                      "da un orizzontamento al successivo; oppure avvengano in modo che il rientro di un "
                      "orizzontamento non superi il 10% della dimensione corrispondente all’orizzontamento "
                      "immediatamente sottostante, né il 30% della dimensione corrispondente al primo "
                      "orizzontamento. Fa eccezione l’ultimo orizzontamento di costruzioni di almeno quattro "
                      "orizzontamenti, per il quale non sono previste limitazioni di restringimento:"
                    : "h) eventuali restringimenti della sezione orizzontale della costruzione avvengono in modo "
                      "graduale da un orizzontamento al successivo, rispettando i seguenti limiti: ad ogni "
                      "orizzontamento il rientro non supera il 30% della dimensione corrispondente al primo "
                      "orizzontamento, né il 20% della dimensione corrispondente all’orizzontamento immediatamente "
                      "sottostante. Fa eccezione l’ultimo orizzontamento di costruzioni di almeno quattro piani per il "
                      "quale non sono previste limitazioni di restringimento:");
    RigaVuota();
    // The four legend lines differ only in the name of the side, and match the four values per
    // floor that the consistency test asked for.
    for (const char* l : {"L1", "L2", "L3", "L4"})
        RigaRtf(Delta(std::string(l) + "\t: rientro rispetto al piano di confronto (segno negativo se rientro);"));
    RigaVuota();
    ApriTabellaReg(std::vector<int>(7, 1000));
    PulisciCelleRis();
    TestiCelle[0] = "Rientri rispetto al piano inferiore";
    // Six flags for seven columns: the title covers the whole table, including the two limit
    // columns.
    for (std::size_t c = 0; c < 6; ++c)
        UnioneCelle[c] = true;
    RigaTabellaBuffer(true, true, true);
    IntestazioneReg({"Piano", Delta("L1  [cm]"), Delta("L2  [cm]"), Delta("L3  [cm]"), Delta("L4  [cm]"),
                     "Val Lim. X [cm]", "Val Lim. Y [cm]"});
    // Listed from level 0, each row with its own limits in X and Y, since the limits are kept per
    // floor.
    for (std::size_t k = 0; k < a.Rientri.size(); ++k)
        RigaReg({NomePianoRis(m, static_cast<int>(k)), F(a.Rientri[k][0]), F(a.Rientri[k][1]), F(a.Rientri[k][2]),
                 F(a.Rientri[k][3]), F(a.LrifX[k]), F(a.LrifY[k])});
    ChiudiTabellaBuffer();
    RigaVuota();
    EsitoRegolarita(a.Esito[3]);

    // The structural type, when the global checks estimated one.
    const auto& s = r.StruCA;
    // Selects both the condition quoted and the column title: r/ls > 0.8 under DM2008, r²/ls² >= 1
    // otherwise. The figures come from s.Rapp as stored and are not squared here, so the check
    // that fills the record has to follow the same choice.
    const bool rapportoQuadrato = norma != vantor::TNormativa::DM2008;
    // A structure that the global checks could not classify gets no section, even when the
    // estimate was requested.
    if (stimaTipologia && s.Tipo != static_cast<uint8_t>(checks::TTipoStrutturaCA::NonAnalizzabile)) {
        RigaVuota(2);
        RigaGrassettoSottolineata("Tipologia strutturale.");
        RigaVuota();
        // One case per stored type: 0 inverted pendulum, 1 torsionally flexible, 2 walls, 3 mixed
        // frame and wall. The default prints the frame text, so a new type added to the checks
        // would be described as a frame until it has a case here.
        switch (s.Tipo) {
        case 0:
            StampaTestoFormattato("- ", false, 3);
            StampaTestoFormattato("strutture a pendolo inverso", false, 3, true);
            Riga(", nelle quali almeno il 50% della massa è nel terzo superiore dell’altezza della costruzione o "
                 "nelle quali la dissipazione d’energia avviene alla base di un singolo elemento strutturale.");
            RigaVuota();
            Riga("Masse\t: masse di piano");
            RigaVuota();
            ApriTabellaReg({1000, 1000});
            IntestazioneReg({"Piano Reale", "Masse [kgM]"});
            // Unlike the tables that start from PR 1, the masses are listed from index 0.
            for (std::size_t k = 0; k < s.MassePiano.size(); ++k)
                RigaReg({"PR " + std::to_string(k), F(s.MassePiano[k])});
            ChiudiTabellaBuffer();
            RigaVuota();
            Riga("La massa totale è pari a " + F(s.Mtot) + " daN, la massa posizionata nel terzo superiore è " +
                 F(s.Mup) + " daN, per un rapporto pari al " + F(s.rapp_pend) + ".");
            break;
        case 1:
            Riga(std::string("- strutture deformabili torsionalmente, composte da telai e/o pareti, la cui rigidezza "
                             "torsionale non soddisfa ad ogni ") +
                 (rapportoQuadrato ? "piano la condizione r²/ls² >= 1, nella quale:"
                                   : "piano la condizione r/ls > 0,8, nella quale:"));
            RigaVuota();
            Riga("Rig. X\t: rigidezza di piano in direzione X");
            Riga("Rig. Y\t: rigidezza di piano in direzione Y");
            Riga("Jr\t: rigidezza torsionale di piano");
            Riga("r²\t: rapporto tra rigidezza torsionale e flessionale di piano");
            // The preference decides what the Ls column stands for: the radius of gyration of the
            // floor mass, or the value from the plan sides. For the latter, L = 20 m and B = 10 m
            // give Ls² = (400 + 100) / 12 = 41.7 m². The legend must follow the preference,
            // because the table prints the stored value without saying how it was obtained.
            Riga(checkdata::PreferenzeVerifiche().Varie.ControlloRegolatita_LsAvanzato
                     ? "Ls\t: raggio giratore della massa del piano corrente"
                     : "Ls²\t: (L² + B²)/12 (L e B dimensioni in pianta del piano)");
            RigaVuota();
            ApriTabellaReg({1000, 1000, 1000, 1500, 1000, 1000, 1000, 1000});
            IntestazioneReg({"Piano Reale", "Rig. X [daN/cm]", "Rig. Y [daN/cm]", "Jr [daNcm]", "r", "Ls",
                             rapportoQuadrato ? "r²/Ls²" : "r/Ls", "Esito"});
            // Esito_Tors has the opposite sense of the other outcome flags of this annex: true
            // prints "NV". Passing it through SiNo or swapping the two texts would reverse the
            // table.
            for (std::size_t k = 1; k < s.RigXPiano.size(); ++k)
                RigaReg({"PR " + std::to_string(k), F(s.RigXPiano[k]), F(s.RigYPiano[k]), F(s.Jr[k]), F(s.r[k]),
                         F(s.Ls[k]), F(s.Rapp[k]), s.Esito_Tors[k] ? "NV" : "V"});
            ChiudiTabellaBuffer();
            break;
        case 2:
            StampaTestoFormattato("- ", false, 3);
            StampaTestoFormattato("strutture a pareti", false, 3, true);
            Riga(", nelle quali la resistenza alle azioni sia verticali che orizzontali è affidata principalmente a");
            // The character ³ in the Symbol font shows as "greater than or equal to". The sentence
            // is split over two calls because only RigaRtf is used for text with font codes.
            RigaRtf("pareti, singole o accoppiate, aventi resistenza a taglio alla base " + v::Rtf_Fs + "³" + v::Rtf_Ft +
                    " 65% della resistenza a taglio totale.");
            RigaVuota();
            break;
        case 3:
            // Def tells the two mixed types apart: any value but zero means equivalent to walls.
            Riga(s.Def != 0 ? "Struttura mista equivalente a pareti" : "Struttura mista equivalente a telai");
            RigaVuota();
            StampaTestoFormattato("- ", false, 3);
            StampaTestoFormattato("strutture miste telaio-pareti", false, 3, true);
            Riga(", nelle quali la resistenza alle azioni verticali è affidata prevalentemente ai telai, la "
                 "resistenza alle azioni orizzontali è affidata in parte ai telai ed in parte alle pareti, singole o "
                 "accoppiate; se più del 50% dell’azione orizzontale è assorbita dai telai si parla di strutture "
                 "miste equivalenti a telai, altrimenti si parla di strutture miste equivalenti a pareti.");
            RigaVuota();
            break;
        default:
            StampaTestoFormattato("- ", false, 3);
            StampaTestoFormattato("strutture a telaio", false, 3, true);
            Riga(", nelle quali la resistenza alle azioni sia verticali che orizzontali è affidata");
            RigaRtf("principalmente a telai spaziali, aventi resistenza a taglio alla base " + v::Rtf_Fs + "³" +
                    v::Rtf_Ft + " 65% della resistenza a taglio totale.");
            RigaVuota();
            break;
        }
        // Type 1 has already printed its stiffness table with the torsional outcome. The other
        // types get the shares of columns and walls here, then a shorter stiffness table without
        // outcome.
        if (s.Tipo != 1) {
            RigaVuota();
            Riga("Azione. Vert.\t: sforzo normale agente a carichi verticali (NG1+NG2+NQ)");
            Riga("Res. Or.\t\t: resistenza orizzontale a taglio degli elementi");
            RigaVuota();
            ApriTabellaReg({1000, 1200, 1200, 1200, 1200});
            PulisciCelleRis();
            // Cells 1 and 3 are each merged with the one after them, so "Pilastri" and "Pareti"
            // stand over a pair of columns and "Piano" keeps the first column to itself.
            TestiCelle[1] = "Pilastri";
            UnioneCelle[1] = true;
            TestiCelle[3] = "Pareti";
            UnioneCelle[3] = true;
            RigaTabellaBuffer(true, true, true);
            IntestazioneReg({"Piano", "Res. Or.   [daN]", "Azione Vert. [daN]", "Res. Or.   [daN]",
                             "Azione Vert. [daN]"});
            for (std::size_t k = 1; k < s.ResO_pil.size(); ++k)
                RigaReg({NomePianoRis(m, static_cast<int>(k)), F(s.ResO_pil[k]), F(s.ResV_pil[k]), F(s.ResO_par[k]),
                         F(s.ResV_par[k])});
            ChiudiTabellaBuffer();
            RigaVuota();
            Riga("Rig. X\t: rigidezza di piano in direzione X");
            Riga("Rig. Y\t: rigidezza di piano in direzione Y");
            Riga("Jr\t: rigidezza torsionale di piano");
            Riga("r/Ls\t: rapporto tra i raggi giratori delle rigidezze e delle masse");
            RigaVuota();
            ApriTabellaReg(std::vector<int>(5, 1000));
            IntestazioneReg({"Piano Reale", "Rig. X [daN/cm]", "Rig. Y [daN/cm]", "Jr [daNcm]",
                             rapportoQuadrato ? "r²/Ls²" : "r/Ls"});
            for (std::size_t k = 1; k < s.RigXPiano.size(); ++k)
                RigaReg({"PR " + std::to_string(k), F(s.RigXPiano[k]), F(s.RigYPiano[k]), F(s.Jr[k]), F(s.Rapp[k])});
            ChiudiTabellaBuffer();
        }
    }

    // Independent of the structural type section: either can be printed without the other.
    if (effettoImperfezioni) {
        const auto& i = r.DatiImp;
        RigaVuota(2);
        RigaGrassettoSottolineata("Effetto delle imperfezioni strutture in acciaio (par. 4.2.3.5).");
        RigaVuota();
        // The sentence follows the stored outcome. The table further down lets the reader retrace
        // it: HedX = 300 and QedX = 1500 give 0.2, which meets the limit of 0.15.
        Riga(i.Esito ? "Gli effetti delle imperfezioni sono trascurabili in base alla formula (4.2.3)."
                     : "Gli effetti delle imperfezioni non sono trascurabili in base alla formula (4.2.3).");
        RigaVuota();
        Riga("\tHed >= 0.15 Qed");
        RigaVuota();
        Riga("La verifica verrà effettuata controllando il rapporto Hed/Qed.");
        RigaVuota(2);
        Riga("Hed\t: somma delle reazioni orizzontali alla base delle colonne del piano considerato per effetto dei "
             "carichi orizzontali");
        Riga("Qed\t: carico verticale complessivamente agente alla base delle colonne del piano considerato");
        RigaVuota();
        ApriTabellaReg(std::vector<int>(7, 1000));
        IntestazioneReg({"Piano", "HedX [daN]", "HedY [daN]", "QedX [daN]", "QedY [daN]", "HedX/QedX", "HedY/QedY"});
        // The ratios are printed as stored, not divided again here, so a level with no vertical
        // load causes no division by zero in this loop.
        for (std::size_t k = 1; k < i.Hedx.size(); ++k)
            RigaReg({NomePianoRis(m, static_cast<int>(k)), Format("%2.2f", {i.Hedx[k]}), Format("%2.2f", {i.Hedy[k]}),
                     Format("%2.2f", {i.Qedx[k]}), Format("%2.2f", {i.Qedy[k]}), Format("%2.4f", {i.RisImpX[k]}),
                     Format("%2.4f", {i.RisImpY[k]})});
        ChiudiTabellaBuffer();
    }

    if (calcolaCoeffTeta) {
        const auto& t = r.DatiTeta;
        RigaVuota(2);
        RigaGrassettoSottolineata("Calcolo parametri per non linearità (par. 7.3.1).");
        RigaVuota();
        // The stored Code picks the sentence, not the coefficients in the table: 0 negligible, 1
        // amplified seismic effects, 2 nonlinear analysis, and anything else asks for the design
        // to be revised.
        switch (t.Code) {
        case 0:
            Riga("Le non linearità geometriche possono essere trascurate in base al paragrafo (7.3.1)");
            break;
        case 1: {
            // The largest coefficient over both directions and over the whole arrays, so a single
            // factor is given for the building. Starting from 0 keeps empty arrays at a factor of
            // 1.
            double tetaMax = 0;
            for (double x : t.TetaX)
                tetaMax = std::max(tetaMax, x);
            for (double y : t.TetaY)
                tetaMax = std::max(tetaMax, y);
            // The factor is worked out here as 1 / (1 - coefficient): with a largest value of 0.15
            // it is 1 / 0.85 = 1.176. The division relies on Code 1 going with coefficients below
            // 1.
            Riga("Le non linearità geometriche devono essere considerate incrementando gli effetti dell’azione "
                 "sismica del fattore " +
                 Format("%2.3f", {1.0 / (1.0 - tetaMax)}));
            break;
        }
        case 2:
            Riga("Le non linearità geometriche devono essere considerate attraverso un’analisi non lineare. "
                 "Coefficiente superiore a 0.2");
            break;
        default:
            Riga("Coefficiente di non linearità geometrica superiore a 0.3. Rivedere la progettazione");
            break;
        }
        RigaVuota();
        // The letter q in the Symbol font shows as theta; the same trick is used for the legend
        // and the column titles below.
        RigaRtf("\t" + v::Rtf_Fs + "q" + v::Rtf_Ft + " = P d" + v::Rtf_P1 + "r" + v::Rtf_P0 + " / V h <= 0.1");
        RigaVuota();
        Riga("I risultati per i vari piani sono i seguenti:");
        RigaVuota(2);
        Riga("P\t: carico verticale totale della parte di struttura sovrastante l’orizzontamento in esame");
        Riga("dx\t: spostamento orizzontale medio d’interpiano in direzione x");
        Riga("dy\t: spostamento orizzontale medio d’interpiano in direzione y");
        Riga("Vx\t: forza orizzontale totale in corrispondenza dell’orizzontamento in esame in direzione x");
        Riga("Vy\t: forza orizzontale totale in corrispondenza dell’orizzontamento in esame in direzione y");
        Riga("h\t: distanza tra l’orizzontamento in esame e quello immediatamente sottostante");
        RigaRtf(v::Rtf_Fs + "q" + v::Rtf_Ft + "x\t: coefficiente non linearità in direzione x");
        RigaRtf(v::Rtf_Fs + "q" + v::Rtf_Ft + "y\t: coefficiente non linearità in direzione y");
        RigaVuota();
        ApriTabellaReg(std::vector<int>(9, 1000));
        IntestazioneReg({"Piano Reale", "P [daN]", "dx [cm]", "dy [cm]", "Vx [daN]", "Vy [daN]", "h [cm]",
                         v::Rtf_Fs + "q" + v::Rtf_Ft + "x", v::Rtf_Fs + "q" + v::Rtf_Ft + "y"});
        for (std::size_t k = 0; k < t.P.size(); ++k) {
            // Level 0 has no storey beneath it, so drift, height and coefficient have no meaning
            // there and print as "---". The vertical load and the shears are still given.
            const bool base = k == 0;
            RigaReg({"PR " + std::to_string(k), Format("%1.2f", {t.P[k]}), base ? "---" : Format("%1.4f", {t.dx[k]}),
                     base ? "---" : Format("%1.4f", {t.dy[k]}), Format("%1.2f", {t.Vx[k]}), Format("%1.2f", {t.Vy[k]}),
                     base ? "---" : Format("%1.1f", {t.H[k]}), base ? "---" : Format("%1.4f", {t.TetaX[k]}),
                     base ? "---" : Format("%1.4f", {t.TetaY[k]})});
        }
        ChiudiTabellaBuffer();
    }
}

} // namespace report

// ---------------------------------------------------------------------------
// NTC summary sheet.

namespace report {

namespace {

void Grassetto(const std::string& t) { StampaRigaFormattata(t, true, 3); }

// Material numbers start from 1 and index the list directly. A number beyond the list counts as
// not used, and so does a negative one, which becomes a very large index after the cast; an empty
// list therefore yields no material.
bool UsatoScheda(const std::vector<bool>& usati, int n)
{
    return static_cast<std::size_t>(n) < usati.size() && usati[static_cast<std::size_t>(n)];
}

std::string LetteraSuoloScheda(int c)
{
    // The empty first entry lets the category index the table directly: 1 gives A, 6 gives
    // "S1-S2". Values outside 1 to 6 leave the cell blank instead of reading past the table.
    static const char* const s[] = {"", "A", "B", "C", "D", "E", "S1-S2"};
    return c >= 1 && c <= 6 ? s[c] : "";
}

// The parameters the behaviour factor of one direction was worked out from,
// as the model keeps them. A factor given as a number (no basic value q0
// kept) has no parameters to show, and zeros would read as if it had.
void StampaParametriFattoreStruttura(const nubrel::TInputMovra& m, const nubrel::TDatiCalcoloQ& q)
{
    // Written as a negated comparison so that a value that is not a number is turned away along
    // with zero and negatives.
    if (!(q.q0 > 0))
        return;
    const vantor::TNormativa norma = CodiceNormaRis(m);
    RigaVuota();
    Riga("\tCalcolato considerando i seguenti parametri:");
    Riga(std::string("\tRegolarità in elevazione\t\t\t: ") + (q.Regolare != 0 ? "SI" : "NO"));
    // Types above 3 have no description, so the line is left out instead of being printed with
    // nothing after the colon.
    if (q.Tipologia <= 3)
        Riga(std::string("\tTipologia Strutturale\t\t\t: ") + TipologiaStrutturaleFattoreQ(norma, q.Tipologia));
    // The Kr line is left out under the Eurocodes; the rows around it are common to the codes.
    if (norma != vantor::TNormativa::Eurocodici)
        Riga(Format("\tKr\t\t\t\t\t: %f", {q.KR}));
    // The letter a in the Symbol font shows as alpha, so the label reads alpha u / alpha 1.
    RigaRtf("\t\t" + v::Rtf_Fs + "a" + v::Rtf_Ft + "u / " + v::Rtf_Fs + "a" + v::Rtf_Ft + "1\t\t\t\t\t" +
            Format(": %1.2f", {q.AlfaUSuAlfa1}));
    Riga(Format("\tKw\t\t\t\t\t: %f", {q.KW}));
    RigaVuota();
}

} // namespace

// Rebuilds the subject of the work for the width of this sheet: the eight stored lines are joined
// into one text and cut again into pieces of at most 66 characters. The break points of the stored
// lines are not kept.
void StampaOggettoScheda(const nubrel::TInputMovra& m)
{
    const auto& in = m.DatiGenModello.StrutturaDatiGenerali.Intestazione;
    std::string sorgente;
    for (int i = 1; i <= 8; ++i)
        sorgente += in.Oggetto[i];
    // SpezzaRigaTesto moves the next piece out of `sorgente`, so successive calls walk through the
    // text. The first line is printed even when empty, because it carries the label; later empty
    // pieces are dropped. At most eight lines come out.
    for (int i = 0; i < 8; ++i) {
        std::string pezzo;
        SpezzaRigaTesto(66, sorgente, pezzo);
        if (i == 0)
            Riga("Oggetto\t\t\t: " + pezzo);
        else if (!pezzo.empty())
            Riga("\t\t\t  " + pezzo);
    }
}

// Lists the specific weights by material family, naming the materials the model uses. Reinforcing
// steel has no family here; it appears in the materials table further on in the sheet.
void StampaPesiMaterialiScheda(const nubrel::TInputMovra& m, const vantor2::TEditorMaterialiDialog& ed)
{
    using vantor2::TTipoMateriale;
    // Must run first: it refills the shared lists of used materials that the calls below read.
    // Without it they would reflect whatever was detected last.
    RilevaMaterialiUsatiPerCategoria(m, ed);
    int contatore = 0;
    // `peso` and `nome` are passed as functions because concrete has its own record while the
    // other families share the generic one. The loop itself is the same for all of them.
    const auto categoria = [&](const std::vector<bool>& usati, const char* titolo, auto peso, auto nome) {
        bool prima = true;
        for (int n = 1; n <= vantor2::NumMaterialiPerTipo; ++n) {
            if (!UsatoScheda(usati, n))
                continue;
            // The family heading waits for the first material in use, and the letter advances with
            // it. A model with concrete and timber only gets the first two letters, with no gap
            // for the steel in between.
            if (prima) {
                prima = false;
                ++contatore;
                RigaVuota();
                StampaRigaIntestazione(LetteraNumerazione(contatore, true) + titolo, true, 3);
                v::StampaBold = false;
            }
            // A named, modifiable string, since SpezzaRigaTesto takes its piece out of it. What is
            // left over after the cut is not printed, so a long name appears shortened.
            std::string testa = "\t" + nome(n);
            // The tab and the name together, at most 13 characters.
            std::string riga;
            SpezzaRigaTesto(13, testa, riga);
            Riga(riga + Format(" - Peso Specifico %f daN/m³", {peso(n)}));
        }
    };
    categoria(CalcestruzziUsati, " - Calcestruzzo", [&](int n) { return static_cast<double>(ed.Cls(n).GetPesoSP()); },
              [&](int n) { return ed.Cls(n).Nome; });
    const auto generico = [&](TTipoMateriale t) {
        // `t` is captured by value because it is a parameter of `generico` and is gone once that
        // returns, while the two functions are called later. `ed` can stay a reference: it belongs
        // to the caller and outlives them.
        return std::make_pair([&ed, t](int n) { return static_cast<double>(ed.Generico(t, n).PesoSpecifico); },
                              [&ed, t](int n) { return ed.Generico(t, n).Nome; });
    };
    auto [pa, na] = generico(TTipoMateriale::AcciaioCarpenteria);
    categoria(AcciaiCarpenteriaUsati, " - Acciaio per carpenteria.", pa, na);
    auto [pl, nl] = generico(TTipoMateriale::Legno);
    categoria(LegniUsati, " - Legno.", pl, nl);
    auto [pm, nm] = generico(TTipoMateriale::Muratura);
    categoria(MuratureUsate, " - Muratura", pm, nm);
}

// One table over the five material families, in a fixed order and with the same four columns. It
// detects the materials in use by itself, so it does not depend on the weights having been printed
// before.
void StampaTabellaMaterialiScheda(const nubrel::TInputMovra& m, const vantor2::TEditorMaterialiDialog& ed)
{
    using vantor2::TTipoMateriale;
    const vantor::TNormativa norma = CodiceNormaRis(m);
    RilevaMaterialiUsatiPerCategoria(m, ed);
    ImpostaCarattereTabelle();
    for (int c = 0; c < 4; ++c)
        Colonna(c, 2500, 1, false);
    ApriTabellaBuffer(4);
    PulisciCelleRis();
    Celle({"Materiale", "Tipo", "Classe", "Normativa"});
    RigaTabellaBuffer(true);
    // The clearing is part of the helper, so the loops below just supply the texts of their four
    // cells.
    const auto riga = [](std::initializer_list<std::string> t) {
        PulisciCelleRis();
        Celle(t);
        RigaTabellaBuffer(false);
    };
    for (int n = 1; n <= vantor2::NumMaterialiPerTipo; ++n)
        if (UsatoScheda(CalcestruzziUsati, n))
            riga({ed.Cls(n).Nome, "Calcestruzzo", ed.Cls(n).TipoDaNorm(norma), "-"});
    for (int n = 1; n <= vantor2::NumMaterialiPerTipo; ++n)
        if (UsatoScheda(AcciaiArmatureUsati, n)) {
            // A user-defined steel has no standard grade, so it is tested first and the grade is
            // used as an index only for the others.
            const auto& a = ed.AcciaioArm(n);
            riga({a.Nome, "Acciaio per C.A.",
                  vantor2::AcciaioArmatureUtente(a)
                      ? std::string("Utente")
                      : std::string(vantor2::DescrTipoAcciaioArmatureNTC[static_cast<std::size_t>(
                            vantor2::GradoAcciaioArmatureNTC(a))]),
                  "-"});
        }
    for (int n = 1; n <= vantor2::NumMaterialiPerTipo; ++n)
        if (UsatoScheda(AcciaiCarpenteriaUsati, n)) {
            const auto& s = ed.Generico(TTipoMateriale::AcciaioCarpenteria, n);
            // A grade marked as user-defined prints dashes for both class and standard. Otherwise
            // the two parts of the description fill the last two columns: element 0 the class,
            // element 1 the standard.
            const int grado = checkdata::GradoAcciaioCarpenteria(s);
            const bool utente = grado == vantor2::GradoAcciaioCarpenteriaUtente;
            const auto ec = vantor2::DescrTipoAcciaioCarpenterieEC(grado);
            riga({s.Nome, "Acciaio per carpenteria", utente ? std::string("-") : ec[0],
                  utente ? std::string("-") : ec[1]});
        }
    for (int n = 1; n <= vantor2::NumMaterialiPerTipo; ++n)
        if (UsatoScheda(LegniUsati, n)) {
            const auto& l = ed.Generico(TTipoMateriale::Legno, n);
            // The class is derived from the material together with the classification kept by the
            // editor under the same number. Type 4 has no strength class to look up and shows "-".
            const auto classe = checkdata::ClasseLegnoDaMateriale(l, ed.ClassificazioneLegno(n));
            const std::string testo = checkdata::DescrTipoLegno(classe.Tipo);
            // Only the part of the description before its first hyphen goes in the last column.
            // With no hyphen find returns npos and substr keeps the whole text.
            riga({l.Nome, "Legno - (Regles CB 71)",
                  classe.Tipo == 4 ? std::string("-") : checkdata::descrClasseLegno_SL(classe.Tipo, classe.Classe),
                  testo.substr(0, testo.find('-'))});
        }
    // The masonry record holds no masonry or mortar type: those cells say so.
    for (int n = 1; n <= vantor2::NumMaterialiPerTipo; ++n)
        if (UsatoScheda(MuratureUsate, n))
            riga({ed.Generico(TTipoMateriale::Muratura, n).Nome, "Muratura", "-", "-"});
    ChiudiTabellaBuffer();
}

// Condenses the whole project into one sheet: subject, codes, loads, seismic action, behaviour
// factors, modes, limit states, materials and type of analysis. Much of it reuses the writers of
// the main chapters, so a change in those shows up here as well. Parts that do not apply to the
// model are left out or marked as not carried out.
void StampaAllegatoSchedaSinteticaNTC(const nubrel::TInputMovra& m, const vantor2::TEditorMaterialiDialog& ed)
{
    const auto& d = m.DatiGenModello.StrutturaDatiGenerali;
    const auto& sito = d.Sito;
    const vantor::TNormativa norma = CodiceNormaRis(m);
    // The flags set here steer the rest of the sheet: new design or existing building, nonlinear
    // static analysis, seismic action present.
    const bool nuova = d.Codici.TipoIntervento == nubrel::TTipoCalcoloIndicatore::Progetto;
    const int interv = static_cast<int>(d.Codici.TipoIntervento);
    const bool nls = d.Codici.TipoAnalisi == 2;
    // Both conditions are needed: a seismic zone on the site, and the seismic action not excluded
    // in the options. It governs the spectrum graphs, the modes and the wording of the analysis
    // type.
    const bool sismica = sito.ZonaSismica != 0 && d.Opzioni.EscludiSismico == 0;
    const auto& pref = checkdata::PreferenzeVerifiche();

    TitoloAllegato("(Scheda Sintetica NTC).");
    RigaVuota();
    Grassetto("DESCRIZIONE GENERALE DELL’OPERA");
    RigaVuota();
    v::StampaBold = false;
    StampaOggettoScheda(m);
    RigaVuota();

    Grassetto("CRITERI GENERALI DI VERIFICA E RIFERIMENTI NORMATIVI");
    RigaVuota();
    // Stays empty for a code that is none of the three listed, and the label is then printed
    // without a value.
    std::string norme;
    if (norma == vantor::TNormativa::Eurocodici)
        norme = "Eurocodici";
    else if (norma == vantor::TNormativa::DM2008)
        norme = "D.M. 14/01/2008 \"Norme Tecniche per le Costruzioni\"";
    else if (norma == vantor::TNormativa::DM2018)
        norme = "D.M. 17/01/2018 \"Norme Tecniche per le Costruzioni\"";
    Riga("Normativa\t\t: " + norme);
    Riga(std::string("Struttura\t\t\t: ") + (nuova ? "Nuova" : "Esistente"));
    Riga(Format("Vita nominale\t\t: %d", {static_cast<int>(sito.VitaNominale)}));
    static const char* const opere[] = {"", "Opere provvisorie", "Opere ordinarie", "Grandi opere"};
    // The upper bound guards the table lookup; the entry for 0 is blank, so an unset type prints
    // an empty value. The class of use below works the same way.
    Riga(std::string("Tipo di opera\t\t: ") + (sito.TipoCostruzione <= 3 ? opere[sito.TipoCostruzione] : ""));
    static const char* const classi[] = {"", "I", "II", "III", "IV"};
    Riga(std::string("Classe d’uso\t\t: ") + (sito.ClasseUso <= 4 ? classi[sito.ClasseUso] : ""));
    Riga(Format("Vita di riferimento\t: %d", {CalcolaVitaRiferimento(sito.VitaNominale, sito.ClasseUso)}));
    // The answer comes from the check preferences together with the code, so it shows the approach
    // the foundation checks are set to and not a fixed property of the code.
    Riga(checkdata::SoloApproccio2Fondazioni(pref, norma) ? "Approccio Verifiche GEO\t: Approccio 2"
                                            : "Approccio Verifiche GEO\t: Approccio 1");
    RigaVuota();

    Grassetto("Analisi dei Carichi");
    RigaVuota();
    StampaRigaFormattata("Peso dei materiali strutturali:", false, 3, false, true);
    StampaPesiMaterialiScheda(m, ed);
    RigaVuota();
    StampaPesiPropriG1(m, true);
    StampaCarichiPermanentiG2(m, true);
    StampaCarichiVariabiliQ(m, true);
    RigaVuota();
    if (nuova)
        Grassetto("CLASSE DI DUTTILITA’: " + m.DatiGenModello.getDescrDuttilita());
    RigaVuota();

    Grassetto("Azione Sismica");
    RigaVuota();
    // The label counts towards the 111 characters, and one piece is printed: the remainder of a
    // longer text is dropped to keep the entry on its line.
    std::string comune = "Comune\t\t\t: " + sito.Comune, rigaComune;
    SpezzaRigaTesto(111, comune, rigaComune);
    Riga(rigaComune);
    Riga(Format("Latitudine\t\t: %2.4f°", {sito.Latitudine}));
    Riga(Format("Longitudine\t\t: %2.4f°", {sito.Longitudine}));
    Riga("Suolo di fondazione\t: " + LetteraSuoloScheda(sito.CategoriaSuolo));
    // Categories 1 to 4 become T1 to T4; any other value leaves the entry blank.
    Riga("Categoria topografica\t: " + (sito.CategoriaTopografica >= 1 && sito.CategoriaTopografica <= 4
                                            ? "T" + std::to_string(sito.CategoriaTopografica)
                                            : std::string()));
    Riga(Format("Coeff. smorz. viscoso\t: %f", {sito.Smorzamento}));
    RigaVuota();
    std::array<nubrel::TSpettroSito, 4> spettri{};
    nubrel::TSpettroDM dm;
    // Fills the four spectra in one call; they are then passed to the parameter table in index
    // order. `dm` is required by the call but is not used in this sheet.
    m.DatiGenModello.getValoriSpettro(false, true, nubrel::grav, spettri, dm);
    // The table font is set for the parameter table alone and the text font restored right after,
    // since the headings that follow are ordinary text.
    ImpostaCarattereTabelle();
    StampaParametriSpettri(spettri[0], spettri[1], spettri[2], spettri[3], m);
    ImpostaCarattereTesto();
    RigaVuota();
    // The parameters above are printed in any case, the graphs only with seismic action. A
    // nonlinear analysis stops at graph 1; the others add graph 2, and graph 3 when the vertical
    // component is active.
    if (sismica) {
        StampaGraficoSpettri(m, 1);
        if (!nls) {
            RigaVuota();
            StampaGraficoSpettri(m, 2);
            if (sito.ComponenteVerticale != 0) {
                RigaVuota();
                StampaGraficoSpettri(m, 3);
            }
        }
    }
    RigaVuota(2);

    // A nonlinear static analysis has no behaviour factor to report, so the whole section is
    // skipped.
    if (!nls) {
        Grassetto("FATTORI DI STRUTTURA");
        RigaVuota();
        // DM2018 speaks of "fattore di comportamento", the other codes of "fattore di struttura";
        // the flag changes the label and leaves the numbers alone.
        const bool comp = norma == vantor::TNormativa::DM2018;
        // For these two kinds of intervention the factors come in a pair, for brittle and for
        // ductile elements, and not per direction. If no assessment data are loaded, the default
        // preferences supply the values, so the null pointer is never followed.
        if (interv == 1 || interv == 2) {
            const auto pga =
                DatiCalcoloPGARel ? DatiCalcoloPGARel->getPreferenze() : corlin::TPGA_PreferenzeCalcolo{};
            Riga(Format(comp ? "Fattore di comportamento elementi fragili\t\t: %f"
                             : "Fattore di struttura elementi fragili\t\t: %f",
                        {pga.FattoreStrutturaFragili}));
            Riga(Format(comp ? "Fattore di comportamento elementi duttili\t\t: %f"
                             : "Fattore di struttura elementi duttili\t\t: %f",
                        {pga.FattoreStrutturaDuttili}));
        } else if (nuova) {
            Riga(Format(comp ? "Fattore di comportamento direzione x (qx)\t\t: %f"
                             : "Fattore di struttura in direzione x (qx)\t\t: %f",
                        {sito.qX}));
            // The parameters follow only a factor above 1. StampaParametriFattoreStruttura applies
            // a second filter and prints nothing when the factor was typed in as a number.
            if (v::Matematica::confrS(sito.qX, 1.0, 2) > 0)
                StampaParametriFattoreStruttura(m, sito.DatiQX);
            Riga(Format(comp ? "Fattore di comportamento direzione y (qy)\t\t: %f"
                             : "Fattore di struttura in direzione y (qy)\t\t: %f",
                        {sito.qY}));
            if (v::Matematica::confrS(sito.qY, 1.0, 2) > 0)
                StampaParametriFattoreStruttura(m, sito.DatiQY);
            // The vertical factor passes through FattoreComportamentoVerticale instead of being
            // printed as stored, and has no parameter block.
            Riga(Format(comp ? "Fattore di comportamento direzione z (qz)\t\t: %f"
                             : "Fattore di struttura in direzione z (qz)\t\t: %f",
                        {nubrel::FattoreComportamentoVerticale(sito.qZ)}));
        }
        RigaVuota();
    }

    // The modes of each set of seismic results of the calculation.
    const corlin::TSefInput* sef = DatiSefRelazione();
    // Either object may be missing, for instance when there is no linear calculation; the summary
    // of the modes is then left out without a note.
    corlin::Tsef_IeT* calc = CalcoloLineareRelazione();
    if (sef && calc && sismica) {
        // The groups are collected before anything is printed, so the heading appears only if at
        // least one set of modes could be read.
        std::vector<std::pair<std::string, corlin::TSefDatiModi>> gruppi;
        for (const auto& [tipo, titolo] :
             {std::pair{corlin::TTipoVerifica(0), "SLV - SLC"}, std::pair{corlin::TTipoVerifica(1), "SLD - SLO"}}) {
            // A set that the calculation did not include is passed over silently: it is not an
            // error, so nothing goes to the skipped paragraphs.
            if (std::find(sef->TipiVerifica.begin(), sef->TipiVerifica.end(), tipo) == sef->TipiVerifica.end())
                continue;
            try {
                auto modi = calc->GetDatiModi(tipo);
                // Element 0 is not a mode, so a list of one element holds nothing to print. The
                // row loop below starts from 1 for the same reason.
                if (modi.Modi.size() > 1)
                    gruppi.emplace_back(titolo, std::move(modi));
            } catch (const std::exception& e) {
                // Unreadable results cost the sheet just this summary, not the whole report. The
                // reason is recorded under the paragraph of this annex, and since the try block is
                // inside the loop the other set is still attempted.
                SaltatoRis(1079, std::string("riepilogo dei modi di vibrare omesso: risultati del calcolo non "
                                             "leggibili (") +
                                     e.what() + ")");
            }
        }
        if (!gruppi.empty()) {
            Grassetto("RIEPILOGO MODI DI VIBRARE");
            RigaVuota();
            for (const auto& [titolo, modi] : gruppi) {
                Riga(titolo);
                RigaVuota();
                ApriTabellaRis(std::vector<int>(8, 1000));
                for (std::size_t c = 1; c < 8; ++c)
                    FlagColonne[c] = false;
                PulisciCelleRis();
                Celle({"Periodo [s]", "Gamma", Pedice("Coeff.", "MasseX"), Pedice("Coeff.", "MasseY"),
                       Pedice("Coeff.", "MasseZ"), Pedice("Coeff.", "MasseRX"), Pedice("Coeff.", "MasseRY"),
                       Pedice("Coeff.", "MasseRZ")});
                RigaTabellaBuffer(true, false, true);
                for (std::size_t i = 1; i < modi.Modi.size(); ++i) {
                    const auto& mo = modi.Modi[i];
                    // The participation factor of the direction that moves
                    // the most mass in this mode.
                    std::size_t dir = 0;
                    // Searches all six components, three translations and three rotations. With
                    // mass shares 0.62, 0.05, 0, 0, 0, 0.10 the result is 0 and Gamma[0] is
                    // printed. The strict comparison keeps the lowest index on a tie.
                    for (std::size_t k = 1; k < 6; ++k)
                        if (mo.MassaPerc[k] > mo.MassaPerc[dir])
                            dir = k;
                    PulisciCelleRis();
                    Celle({Format("%1.3f", {mo.Periodo}), F(mo.Gamma[dir]), F(mo.MassaPerc[0]), F(mo.MassaPerc[1]),
                           F(mo.MassaPerc[2]), F(mo.MassaPerc[3]), F(mo.MassaPerc[4]), F(mo.MassaPerc[5])});
                    RigaTabellaBuffer(false, false, true);
                }
                ChiudiTabellaBuffer();
                RigaVuota();
            }
        }
    }

    // Damage and operational limit states.
    const float drp = checkdata::LimiteSpostamentoInterpiano(norma, pref);
    const std::string tab4 = "\t\t\t\t";
    // For an existing building the damage check is reported as carried out, and the preference
    // only tells whether it worked by elements or by floor. The drift limit is printed for the
    // check by floor alone.
    if (!nuova) {
        Grassetto("VERIFICHE SLD" + tab4 + ": ESEGUITA");
        if (pref.Sld.TipoVerifica != 0) {
            Riga("\tTipo verifica\t\t\t: Per elementi");
        } else {
            Riga("\tTipo verifica\t\t\t: Per impalcato");
            Riga(Format("\tValore limite drp\t\t\t\t: %1.4f", {drp}));
        }
        // The pointer is tested before the preferences are read: without assessment data the
        // operational check counts as not carried out.
        const bool slo = DatiCalcoloPGARel && DatiCalcoloPGARel->getPreferenze().VerificaSLOPGA != 0;
        Grassetto("VERIFICHE SLO" + tab4 + (slo ? ": ESEGUITE" : ": NON ESEGUITE"));
    } else {
        // With a nonlinear analysis the damage check counts as done whatever the preference says;
        // otherwise the preference decides.
        const bool sld = nls || pref.Sld.EseguiVerifica;
        if (sld) {
            Grassetto("VERIFICHE SLD" + tab4 + ": ESEGUITE");
            Riga("\tVerifica spostamenti\t\t\t: ESEGUITA");
            Riga(Format("\tValore limite drp\t\t\t\t: %1.4f", {drp}));
            Riga(pref.Sld.EseguiResistenza ? "\tVerifica resistenza\t\t\t: ESEGUITA"
                                           : "\tVerifica resistenza\t\t\t: NON ESEGUITA");
        } else {
            Grassetto("VERIFICHE SLD" + tab4 + ": NON ESEGUITE");
        }
        RigaVuota();
        // In a new design the operational check is reported only for classes of use III and IV,
        // and only together with the damage check, because it uses the same drift limit reduced to
        // a part.
        if ((sito.ClasseUso == 3 || sito.ClasseUso == 4) && sld) {
            Grassetto("VERIFICHE SLO" + tab4 + ": ESEGUITE");
            Riga("\tVerifica spostamenti\t\t\t: ESEGUITA");
            // The limit is 0.66 of the damage one: 0.0050 becomes 0.0033 in the sheet.
            Riga(Format("\tValore limite drp\t\t\t\t: %1.4f", {0.66 * drp}));
        } else {
            Grassetto("VERIFICHE SLO" + tab4 + ": NON ESEGUITE");
        }
    }
    RigaVuota(2);

    Grassetto("MATERIALI");
    RigaVuota();
    StampaTabellaMaterialiScheda(m, ed);
    RigaVuota(2);

    std::string orizz, vert;
    // The seismic flag is tested first, so without seismic action the text is the linear static
    // one whatever analysis type is stored. `vert` is filled only in the linear seismic case and
    // is otherwise an empty addition.
    if (!sismica) {
        orizz = "ANALISI STATICA LINEARE";
    } else if (nls) {
        orizz = "ANALISI STATICA NON LINEARE";
    } else {
        orizz = d.Codici.TipoAnalisiOriz == nubrel::TTipoAnalisi::Statica ? "ANALISI ORIZZONTALE STATICA LINEARE"
                                                                          : "ANALISI ORIZZONTALE DINAMICA LINEARE";
        if (sito.ComponenteVerticale != 0)
            vert = d.Codici.TipoAnalisiVert == nubrel::TTipoAnalisi::Statica ? " - ANALISI VERTICALE STATICA LINEARE"
                                                                             : " - ANALISI VERTICALE DINAMICA LINEARE";
    }
    Grassetto("TIPO DI ANALISI SVOLTA: ");
    RigaVuota();
    Riga(orizz + vert);
    RigaVuota(2);

    Grassetto("ORIGINE E CARATTERISTICHE DEI CODICI DI CALCOLO");
    RigaVuota();
    // Title, author and producer are filled from the same program name constant, so they change
    // together with it; the version comes from its own constant.
    Riga(std::string("Titolo\t\t\t: ") + v::NomeProgramma);
    Riga(std::string("Autore\t\t\t: ") + v::NomeProgramma);
    Riga(std::string("Produttore\t\t: ") + v::NomeProgramma);
    Riga(std::string("Versione\t\t: ") + v::VersioneProgramma);
    RigaVuota();
}

} // namespace report

// ---------------------------------------------------------------------------
// Rebar annex.

namespace report {

namespace {

// The bars of one section of a member, as the model keeps them.
std::vector<uint8_t> DiametriSezione(const nubrel::TFerriAsta& f)
{
    // The order is by group and then by position within the group. BarreInSequenza depends on it,
    // since it merges neighbours only.
    std::vector<uint8_t> d;
    for (int g = 1; g <= nubrel::TFerriAsta::NumGruppi; ++g) {
        const auto& gr = f.Gruppi[g];
        // The stored count is limited to the capacity of the array, so a count that is too high
        // cannot lead the loop past the last bar. Groups and bars are numbered from 1.
        const int n = std::min<int>(gr.NumBarre, nubrel::TFerriAsta::MaxBarre);
        for (int i = 1; i <= n; ++i)
            d.push_back(gr.Barre[i].Diametro);
    }
    return d;
}

// The model keeps bars at their positions, not their role along the
// member: every bar reads as a straight bar.
const char* const EtichettaDiritti = "(L)";

// Runs of consecutive bars of one diameter, in stored order.
std::string BarreInSequenza(const std::vector<uint8_t>& d)
{
    // Keeps the order of the bars, so one diameter can appear more than once: 16, 16, 14, 16 gives
    // "2 Ø 16 (L)", "1 Ø 14 (L)" and "1 Ø 16 (L)". Used for columns; beams use the count by
    // diameter.
    std::string t;
    for (std::size_t i = 0; i < d.size();) {
        std::size_t j = i;
        // Starts at the bar itself, so at least one is always counted and `i` moves forward on
        // each pass. The length test must come before the comparison.
        while (j < d.size() && d[j] == d[i])
            ++j;
        if (!t.empty())
            t += std::string(9, ' ');
        t += std::to_string(j - i) + " Ø " + std::to_string(d[i]) + " " + EtichettaDiritti;
        i = j;
    }
    return t;
}

// The bars counted by diameter, from the smallest.
std::string BarrePerDiametro(const std::vector<uint8_t>& d)
{
    // The map is ordered by key, which is what sorts the result by diameter. The bars 16, 16, 14,
    // 16 give "1 Ø 14 (L)" followed by "3 Ø 16 (L)".
    std::map<int, int> conta;
    for (uint8_t x : d)
        ++conta[x];
    std::string t;
    for (const auto& [diametro, n] : conta) {
        if (!t.empty())
            t += std::string(8, ' ');
        t += std::to_string(n) + " Ø " + std::to_string(diametro) + " " + EtichettaDiritti;
    }
    return t;
}

// The member's stirrups: one block in the model, blocks 2 and 3 "-".
void CelleStaffe(const nubrel::TFerriAsta& f, std::size_t primo)
{
    // Fills the six cells from `primo` on, two directions for each of three blocks, with dashes
    // first. A member without stirrups keeps them all, and blocks 2 and 3 keep theirs in any case.
    for (std::size_t k = 0; k < 6; ++k)
        TestiCelle[primo + k] = "-";
    if (f.DiametroStaffe == 0)
        return;
    // Diameter and spacing are common to the two directions; only the number of legs differs,
    // NumBracciY under "Dir X" and NumBracciZ under "Dir Y". Diameter 8, spacing 20 and 2 legs
    // print as "Ø 8 / 20  (Nb = 2)".
    TestiCelle[primo] = Format("Ø %d / %1.0f  (Nb = %d)", {static_cast<int>(f.DiametroStaffe), f.PassoStaffe,
                                                            static_cast<int>(f.NumBracciY)});
    TestiCelle[primo + 1] = Format("Ø %d / %1.0f  (Nb = %d)", {static_cast<int>(f.DiametroStaffe), f.PassoStaffe,
                                                                static_cast<int>(f.NumBracciZ)});
}

// Builds the three heading rows shared by the column and beam tables. `trasversali` is the index
// of the first stirrup column, and the six stirrup columns must be the last of the table: 7 of 13
// for columns, 8 of 14 for beams. The last title in `prima` has to fall on that index.
void IntestazioneArmature(const std::vector<int>& larghezze, std::initializer_list<std::string> prima,
                          std::size_t trasversali)
{
    ApriTabellaReg(larghezze);
    const std::size_t n = larghezze.size();
    PulisciCelleRis();
    std::size_t c = 0;
    for (const auto& t : prima)
        TestiCelle[c++] = t;
    // Flags every column from the first stirrup one up to the last but one, so the title spans all
    // six: for columns, flags 7 to 11 cover cells 7 to 12.
    for (std::size_t k = trasversali; k + 1 < n; ++k)
        UnioneCelle[k] = true;
    RigaTabellaBuffer(true, true, true);
    PulisciCelleRis();
    // Each block title takes two columns, the flagged cell and the next. For columns the blocks
    // start at 7, 9 and 11, the same layout that CelleStaffe fills.
    for (std::size_t k = 0; k < 3; ++k) {
        TestiCelle[trasversali + 2 * k] = "Blocco " + std::to_string(k + 1);
        UnioneCelle[trasversali + 2 * k] = true;
    }
    RigaTabellaBuffer(true, true, true);
    PulisciCelleRis();
    for (std::size_t k = 0; k < 3; ++k) {
        TestiCelle[trasversali + 2 * k] = "Dir X";
        TestiCelle[trasversali + 2 * k + 1] = "Dir Y";
    }
    RigaTabellaBuffer(true);
}

std::string NomeAcciaio(const nubrel::TInputMovra& m, int n)
{
    // Material numbers run from 1; zero or anything beyond the table means that no steel is named,
    // and is shown as "-" without asking the editor.
    if (n < 1 || n > vantor2::NumMaterialiPerTipo)
        return "-";
    return m.EditorMateriali.getNomeMateriale(vantor2::TTipoMateriale::AcciaioArmature, n);
}

} // namespace

// Takes the annex letter for the group of tables. The tables themselves use level 3 headings and
// leave ContatoreAllegati alone, so any selection of them shares this one letter.
void StampaAllegatoArmatureTitolo() { TitoloAllegato("(Armature)"); }

// Lists the reinforcement stored in the model for the members that are not horizontal, one row per
// section. If no member qualifies, the headings are still printed, with no rows under them.
void StampaAllegatoArmaturePilastri(const nubrel::TInputMovra& m)
{
    StampaIntestazione(3, " Armature Pilastri");
    v::StampaBold = false;
    IntestazioneArmature({500, 500, 1000, 500, 800, 1500, 1500, 1000, 1000, 1000, 1000, 1000, 1000},
                         {"Pilastro", "Asta", "Imp.", "Filo", "Tipo Sez.", "Acciaio", "Arm. Long.", "Arm. Trasv."}, 7);
    const auto& aste = m.GestioneAste;
    // The smaller of the two storey counts is used, so neither the levels in use nor the member
    // store is exceeded. Columns start from level 1, beams from level 0.
    for (int p = 1; p <= std::min(NumPianiUsatiRel, aste.numPiani()); ++p)
        for (int n = 1; n <= aste.numElementi(p); ++n) {
            const auto a = aste.getAsta1(p, n);
            if (nubrel::AstaOrizzontale(a.TipoAsta) || !aste.presenzaFerri(p, n))
                continue;
            nubrel::TFerriAsta f;
            // getFerri ends the loop by returning false after the last section, so the number of
            // sections need not be known. `f` is overwritten on each pass.
            for (int s = 1; aste.getFerri(p, n, s, f); ++s) {
                PulisciCelleRis();
                // Name, level, section type and steel are written on the first row of a member;
                // the following rows leave them blank, which shows that they belong to the same
                // member.
                if (s == 1) {
                    TestiCelle[0] = std::to_string(a.Filo1);
                    TestiCelle[1] = std::to_string(n);
                    TestiCelle[2] = NomePianoRis(m, p);
                    TestiCelle[3] = std::to_string(a.Filo1);
                    TestiCelle[4] = std::to_string(a.Sezione);
                    TestiCelle[5] = NomeAcciaio(m, f.NumMateriale);
                }
                TestiCelle[6] = BarreInSequenza(DiametriSezione(f));
                // Repeated on each section row, whereas the beam table gives the stirrups on the
                // first row only.
                CelleStaffe(f, 7);
                RigaTabellaBuffer(false);
            }
        }
    ChiudiTabellaBuffer();
    RigaVuota(2);
}

// Works like the column table, with three differences: only horizontal members are taken, each row
// carries its section number, and bars are counted by diameter instead of listed in sequence.
void StampaAllegatoArmatureTravi(const nubrel::TInputMovra& m)
{
    StampaIntestazione(3, " Armature Travi");
    v::StampaBold = false;
    IntestazioneArmature({500, 500, 1000, 500, 800, 800, 1500, 1500, 900, 900, 900, 900, 900, 900},
                         {"Trave", "Asta", "Imp.", "Fili", "Tipo Sez.", "Sezione N°", "Acciaio", "Arm. Long.",
                          "Arm. Trasv."},
                         8);
    const auto& aste = m.GestioneAste;
    // Level 0 is included, so horizontal members at the base are listed as well.
    for (int p = 0; p <= std::min(NumPianiUsatiRel, aste.numPiani()); ++p)
        for (int n = 1; n <= aste.numElementi(p); ++n) {
            const auto a = aste.getAsta1(p, n);
            if (!nubrel::AstaOrizzontale(a.TipoAsta) || !aste.presenzaFerri(p, n))
                continue;
            nubrel::TFerriAsta f;
            for (int s = 1; aste.getFerri(p, n, s, f); ++s) {
                PulisciCelleRis();
                if (s == 1) {
                    TestiCelle[0] = std::to_string(n);
                    TestiCelle[1] = std::to_string(n);
                    TestiCelle[2] = NomePianoRis(m, p);
                    TestiCelle[3] = Format("%d-%d", {a.Filo1, a.Filo2});
                    TestiCelle[4] = std::to_string(a.Sezione);
                    TestiCelle[6] = NomeAcciaio(m, f.NumMateriale);
                    // Placed within the first-section block: the stirrups belong to the first row
                    // of the beam, and on the later rows these six cells stay empty.
                    CelleStaffe(f, 8);
                }
                TestiCelle[5] = std::to_string(s);
                TestiCelle[7] = BarrePerDiametro(DiametriSezione(f));
                RigaTabellaBuffer(false);
            }
        }
    ChiudiTabellaBuffer();
    RigaVuota(2);
}

// First sorts the walls into those with bars and those without, then prints. Two passes are needed
// because the choice between a table and a single explanatory line depends on all the walls.
void StampaAllegatoArmaturePareti(const nubrel::TInputMovra& m)
{
    StampaIntestazione(3, " Armature Pareti");
    v::StampaBold = false;
    using Z = nubrel::TFerriMuro;
    // Anything other than a new design counts as an assessment. Only then are the walls without
    // bars collected, since the note about minimum reinforcement concerns existing walls.
    const bool valutazione =
        m.DatiGenModello.StrutturaDatiGenerali.Codici.TipoIntervento != nubrel::TTipoCalcoloIndicatore::Progetto;
    const int piani = std::min(NumPianiUsatiRel, nubrel::MaxPiani);
    // The concrete walls whose bars were found on site, which the checks
    // of an existing wall read (a record naming no steel is checked in the
    // storey's wall steel: listed too, its steel "-"); under an assessment
    // the existing walls found without bars, checked on the code's least.
    std::vector<std::pair<int, int>> conFerri;
    std::string senzaFerri;
    for (int p = 1; p <= piani; ++p)
        for (int n = 1; n <= m.Muri.numElementi(p); ++n) {
            const nubrel::TMur w = m.Muri.getMuro(n, p);
            if (w.TipoMateriale != 0)
                continue;
            Z f;
            // Pairs are stored as (level, wall), but the wall store is called with the wall number
            // first, the reverse of the member store used above. Swapping them would compile
            // without complaint, both being integers.
            if (m.Muri.getFerri(n, p, f))
                conFerri.emplace_back(p, n);
            else if (valutazione)
                senzaFerri += (senzaFerri.empty() ? "" : ", ") +
                              Format("parete %d (%s, fili %d-%d)", {n, NomePianoRis(m, p), w.Filo1, w.Filo2});
        }
    const std::string notaMinime =
        "Pareti esistenti senza armature rilevate, verificate sull'armatura minima di norma riportata nei "
        "capitoli delle verifiche delle pareti: " + senzaFerri + ".";
    // Without any wall to list, the reason depends on what was found: the note with the names of
    // the walls under an assessment, or the pointer to the chapters of the designed reinforcement.
    if (conFerri.empty()) {
        AllegatoNonDisponibile(1782, !senzaFerri.empty()
                                         ? notaMinime
                                         : "Il modello non contiene armature inserite per le pareti: le armature "
                                           "delle pareti sono quelle progettate riportate nei capitoli delle "
                                           "verifiche delle pareti.");
        return;
    }
    ApriTabellaReg({1000, 1000, 1000, 2000, 2000, 1000, 1000, 1000, 1000});
    PulisciCelleRis();
    Celle({"Parete", "Imp.", "Fili", "Acciaio", "Zone", "Ferri orizzontali"});
    // Cells 5 and 7 are each merged with the next one, so the two titles stand over a pair of
    // diameter and spacing columns; the second heading row names those columns.
    UnioneCelle[5] = true;
    TestiCelle[7] = "Ferri verticali";
    UnioneCelle[7] = true;
    RigaTabellaBuffer(true, true, true);
    PulisciCelleRis();
    Celle({"", "", "", "", "", "Diam. [mm]", "Passo [cm]", "Diam. [mm]", "Passo [cm]"});
    RigaTabellaBuffer(true);
    for (const auto& [p, n] : conFerri) {
        const nubrel::TMur w = m.Muri.getMuro(n, p);
        Z f;
        // The result is not tested again: only walls for which this same call succeeded in the
        // first pass are in the list.
        m.Muri.getFerri(n, p, f);
        const auto& centro = f.Zone[Z::ZonaCentrale];
        // Three rows per wall, always in the same order. A confined zone exists if its length is
        // greater than zero; the middle zone is always taken as present.
        const struct {
            const char* nome;
            int zona;
            bool presente;
        } righe[] = {{"Confinata Iniziale", Z::ZonaIniziale, f.LungZonaIni > 0},
                     {"Non Confinata", Z::ZonaCentrale, true},
                     {"Confinata Finale", Z::ZonaFinale, f.LungZonaFin > 0}};
        for (const auto& r : righe) {
            PulisciCelleRis();
            // The identifying cells go on the first of the three rows. That row is printed even
            // when the initial zone is missing, so the wall never loses its name.
            if (r.zona == Z::ZonaIniziale)
                Celle({std::to_string(n), NomePianoRis(m, p), Format("%d-%d", {w.Filo1, w.Filo2}),
                       NomeAcciaio(m, f.NumMateriale)});
            TestiCelle[4] = r.nome;
            // A confined zone without a grid of its own has the middle
            // zone's, as the checks read it.
            auto z = f.Zone[static_cast<std::size_t>(r.zona)];
            // Diameter and spacing are replaced as a pair when either is missing, so a grid is
            // never mixed from two zones: 8 mm with no spacing, beside a middle zone of 10 mm at
            // 20 cm, prints 10 and 20. Horizontal and vertical bars are handled separately. `z` is
            // a copy, so the model data stay untouched.
            if (z.FiOrizz == 0 || !(z.PassoOrizz > 0))
                z.FiOrizz = centro.FiOrizz, z.PassoOrizz = centro.PassoOrizz;
            if (z.FiVert == 0 || !(z.PassoVert > 0))
                z.FiVert = centro.FiVert, z.PassoVert = centro.PassoVert;
            // Alternates diameter and spacing to match the columns: even positions print as whole
            // millimetres, odd ones with one decimal. A zone that is not present gets four dashes,
            // although values were copied into it above.
            const double valori[] = {double(z.FiOrizz), z.PassoOrizz, double(z.FiVert), z.PassoVert};
            for (std::size_t k = 0; k < 4; ++k)
                TestiCelle[5 + k] = !r.presente ? std::string("-")
                                    : k % 2 == 0 ? Format("%d", {static_cast<int>(valori[k])})
                                                 : Format("%1.1f", {valori[k]});
            RigaTabellaBuffer(false);
        }
    }
    ChiudiTabellaBuffer();
    // With a mixed building the note follows the table, so the walls without bars are named there
    // too and do not seem forgotten.
    if (!senzaFerri.empty()) {
        RigaVuota(1);
        Riga(notaMinime);
    }
    RigaVuota(2);
}

// The bars come from the plate results file written by the checks, not from the model as for the
// other members. Plates in the file that were not designed are collected and named under the
// table.
void StampaAllegatoArmaturePlatee(const nubrel::TInputMovra& m)
{
    StampaIntestazione(3, " Armature Platee");
    v::StampaBold = false;
    const fs::path file = NomeFileTmpRel + ".Platee";
    std::error_code ec;
    if (NomeFileTmpRel.empty() || !fs::exists(file, ec)) {
        AllegatoNonDisponibile(1783, "Verifica delle piastre non eseguita: eseguire le verifiche prima di creare la "
                                     "relazione.");
        return;
    }
    std::vector<TPiastraRel> piastre;
    // A file that cannot be read becomes a reason in the document, so the rest of the report is
    // still written. The vector is declared outside the block because the table needs it
    // afterwards.
    try {
        piastre = LeggiPiastreRel(m, checkdata::TPLatea::Slu, true);
    } catch (const std::exception& e) {
        AllegatoNonDisponibile(1783, std::string("File delle verifiche delle piastre non leggibile: ") + e.what());
        return;
    }
    ApriTabellaReg({1000, 1000, 1000, 2000, 1000, 1000, 1000, 1000});
    PulisciCelleRis();
    Celle({"Platea", "Imp.", "Fili", "Acciaio", "Ferri dir 1"});
    UnioneCelle[4] = true;
    TestiCelle[6] = "Ferri dir 2";
    UnioneCelle[6] = true;
    RigaTabellaBuffer(true, true, true);
    PulisciCelleRis();
    Celle({"", "", "", "", "Diam. [mm]", "Passo [cm]", "Diam. [mm]", "Passo [cm]"});
    RigaTabellaBuffer(true);
    std::vector<int> nonVerificate;
    for (const auto& p : piastre) {
        // A plate whose bars were never designed has none to list.
        if (!p.Letta) {
            // Kept aside instead of getting a row of dashes, which could be taken for a plate that
            // needs no bars.
            nonVerificate.push_back(p.Numero);
            continue;
        }
        // The designed bars are stored as a raw block of bytes. OffBarreLungo gives the position
        // of the data for one direction, true for x and false for y, and Leggi builds the record
        // from there.
        const uint8_t* b = p.Out.DatiArmPia.Arm_Prog_BloccoP.data();
        // Direction 1 is x, as on the sheets: the bars along x.
        const auto x = checkdata::T_Arm_Prog::Leggi(b + checkdata::T_Arm_Prog::OffBarreLungo(true));
        const auto y = checkdata::T_Arm_Prog::Leggi(b + checkdata::T_Arm_Prog::OffBarreLungo(false));
        // The model's plates keep no rebar steel of their own.
        PulisciCelleRis();
        Celle({std::to_string(p.Numero), p.NomePiano, p.Fili, "-", Format("%d", {static_cast<int>(x.FiTond)}),
               Format("%1.1f", {x.Interax_AP}), Format("%d", {static_cast<int>(y.FiTond)}),
               Format("%1.1f", {y.Interax_AP})});
        RigaTabellaBuffer(false);
    }
    ChiudiTabellaBuffer();
    // Names the plates left out, so the reader can tell a plate that was not checked from one that
    // is missing in the model.
    if (!nonVerificate.empty()) {
        std::string elenco;
        for (int n : nonVerificate)
            elenco += (elenco.empty() ? "" : ", ") + std::to_string(n);
        Riga("Piastre senza armature progettate (verifica non eseguita): " + elenco + ".");
    }
    RigaVuota(2);
}

// Gives the wording for types 0 to 3, in the Eurocode terms or in those used for every other code.
// Both lists follow the same order, so the index means the same structure in each. Outside the
// range the result is an empty string.
std::string TipologiaStrutturaleFattoreQ(vantor::TNormativa norma, int tipologia)
{
    static const char* const tipiIT[] = {"Strutture a telaio, a pareti accoppiate, miste",
                                         "Strutture a pareti non accoppiate", "Strutture deformabili torsionalmente",
                                         "Sistema a pendolo inverso"};
    static const char* const tipiEC[] = {"Sistema a telaio, sistema doppio, sistema a pareti accoppiate",
                                         "Sistema a pareti disaccoppiate", "Sistema flessibile torsionalmente",
                                         "Sistema a pendolo capovolto"};
    if (tipologia < 0 || tipologia > 3)
        return {};
    return (norma == vantor::TNormativa::Eurocodici ? tipiEC : tipiIT)[tipologia];
}

} // namespace report
