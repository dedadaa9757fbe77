/*
 * Writes the annex on the first-phase deflections of PREM beams: heading, legend and one table.
 * Rows come from joining two sources, the span records and the first-phase solver results, matched
 * through the model member number. Preconditions are tested first, then the rows are collected in
 * memory, and the table is opened last. When a source is absent or unreadable, or a section names
 * an undefined PREM type, one Italian line replaces the table and the annex is recorded as
 * skipped. Table rows pass through the shared TestiCelle buffer, which is cleared before it is
 * filled.
 */
#include "report/annexes/URelazione_AllegatoPREM.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "calcrun/linear/URisultatiCalcolo.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Formato.h"
#include "platform/vantor/Rtfdoc.h"
#include "platform/vantor2/Tipologie.h"
#include "report/engine/UStatoRelazione.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/results/URelazione_Risultati.h"
#include "report/results/URelazione_Risultati_Interno.h"

namespace fs = std::filesystem;

namespace report {

namespace {

namespace v = vantor;
using v::Format;

// Paragraph id under which the annex is recorded when it is skipped.
constexpr int IdAllegato = 1784;

void Riga(const std::string& t) { StampaRigaFormattata(t, false, 3); }

// One Italian line in place of the table, and the paragraph among the
// skipped ones.
void NonDisponibile(const std::string& motivo)
{
    StampaRigaFormattata(motivo, true, 3);
    RigaVuota(2);
    SaltatoRis(IdAllegato, motivo);
}

// Height of a lattice-beam section (cm): the slab alone (sub-kind 0), the
// slab over a web of two parts (1), or over the taller of two webs (2).
float AltezzaSezionePREM(const vantor2::TSezione& s)
{
    const auto& E = s.E;
    // With E[1]=5, E[2]=20, E[3]=5, E[4]=25, E[5]=6, sub-kind 0 gives 5, sub-kind 1 gives 30 and
    // sub-kind 2 gives 5 + max(25, 31) = 36. Any other value is treated like 2.
    switch (s.SottoTipoZ) {
    case 0: return E[1];
    case 1: return E[1] + E[2] + E[3];
    default: return E[1] + std::max(E[2] + E[3], E[4] + E[5]);
    }
}

const char* TipologiaPREM(uint8_t categoria)
{
    // Any category besides 0 and 1 prints as IBRIDA, so a new one needs its own case here.
    switch (categoria) {
    case 0: return "COMPOSTA";
    case 1: return "C.A.";
    default: return "IBRIDA";
    }
}

// Printed before the data are tested, so the legend stands even when a line replaces the table.
// Entries holding RTF control words go through StampaRigaRtfTabulata, the plain ones through Riga.
void Legenda()
{
    StampaRigaFormattata("DETERMINAZIONE DELLA FRECCIA DI PRIMA FASE CON FATTORE CORRETTIVO", false, 2);
    RigaVuota();
    Riga("Camp\t\t: campata alla quale appartengono le aste riportate;");
    Riga("Asta\t\t: numerazione interna dell\u2019asta;");
    Riga("Imp.\t\t: impalcato al quale appartiene l\u2019asta considerata;");
    Riga("Fili\t\t: fili fissi ai quali appartiene l\u2019asta considerata;");
    Riga("Tipo Sez.\t: tipo di sezione dell\u2019asta considerata;");
    StampaRigaRtfTabulata("L" + v::Rtf_P1 + "Tr" + v::Rtf_P0 + "\t\t: lunghezza della campata;");
    Riga("AUTOP.\t\t: trave autoportante;");
    Riga("TIPOL.\t\t: tipologia di appartenenza della trave composta;");
    Riga("H\t\t: altezza della sezione trasversale della trave;");
    Riga("Tratto Asta\t: Tratto interno all\u2019asta;");
    Riga("J\t\t: momento d\u2019inerzia di prima fase calcolato con il metodo ASSOPREM;");
    StampaRigaRtfTabulata("X\t\t\t: fattore correttivo (" + v::Rtf_Fs + "\u00b3" + v::Rtf_Ft +
                          "1) che esprime l\u2019amplificazine della freccia teorica;");
    StampaRigaRtfTabulata("u" + v::Rtf_P1 + "z" + v::Rtf_P0 + "\t\t\t: freccia di calcolo relativa;");
    RigaVuota();
}

void Intestazione()
{
    ImpostaCarattereTabelle();
    // The thirteen widths must stay in step with the heading texts below and with the thirteen
    // cells of each row built in StampaAllegatoFrecceTraviPrefabbricate.
    ApriTabellaRis({800, 800, 1000, 800, 1000, 1000, 1000, 1300, 1000, 1000, 1000, 800, 1000});
    PulisciCelleRis();
    const char* const testi[] = {"Camp", "Asta", "Imp.", "Fili", "Tipo Sez.", nullptr, "AUTOP.", "TIPOL.",
                                 "H [mm]", "Tratto Asta", nullptr, "X", nullptr};
    // Null entries mark columns 5, 10 and 12, whose headings need subscripts or superscripts and
    // are assembled after the loop.
    for (std::size_t c = 0; c < 13; ++c)
        if (testi[c])
            TestiCelle[c] = testi[c];
    TestiCelle[5] = "L" + v::Rtf_P1 + "TR" + v::Rtf_P0 + " [mm]";
    TestiCelle[10] = "J [cm" + v::Rtf_A1 + "4" + v::Rtf_A0 + "]";
    TestiCelle[12] = "u" + v::Rtf_P1 + "z" + v::Rtf_P0 + " [mm]";
    RigaTabellaBuffer(true, false, true);
}

// Why the first-phase calculation cannot be read, empty when it can.
std::string MotivoCalcoloFase1(const fs::path& nome)
{
    // The error_code overload makes a failed file query count as an absent file instead of
    // throwing. An empty base name is refused too, since the path would then be the suffix alone.
    std::error_code ec;
    if (NomeFileTmpRel.empty() || !fs::exists(nome, ec))
        return "Calcolo di prima fase delle travi PREM non eseguito: eseguire di nuovo il calcolo prima di creare "
               "la relazione.";
    if (!corlin::FileCalcoloValido(nome))
        return "Il file del calcolo di prima fase delle travi PREM è danneggiato o incompleto: eseguire di nuovo il "
               "calcolo.";
    return {};
}

} // namespace

// X grows above 1 only when the net height H - A - B exceeds L/40. With L = 8000, H = 300 and A =
// B = 0, X is 40 * 300 / 8000 = 1.5; H = 150 would give 0.75, raised to 1. uz scales the algebraic
// minimum and keeps its sign: from -2, -6 and -3 it becomes -9. L and H must share one unit. A
// length of 1 or less skips the division and leaves X at 1.
void FattoreCorrettivoFreccia(float& X, float& uz, float a, float b, float c, float L, float H, float A, float B)
{
    X = 1.0f;
    if (L > 1.0f)
        X = std::max(40.0f * (H - A - B) / L, 1.0f);
    uz = X * std::min({a, b, c});
}

void StampaAllegatoFrecceTraviPrefabbricate(const nubrel::TInputMovra& m)
{
    v::IncrementaParagrafo(2);
    const std::string idx = v::GeneraIndiceParagrafo();
    // The annex letter is taken before any test, so a skipped annex still uses one.
    ++ContatoreAllegati;
    StampaTitoloParagrafo(idx + " ALLEGATO " + LetteraNumerazione(ContatoreAllegati, false) +
                          " - (Frecce Travi PREM)");
    v::StampaBold = false;
    Legenda();

    const fs::path nomeFase1 = NomeFileTmpRel + calcrun::SuffissoCalcolo + calcrun::SuffissoPREM + "1";
    const std::string motivo = MotivoCalcoloFase1(nomeFase1);
    if (!motivo.empty()) {
        NonDisponibile(motivo);
        return;
    }
    std::error_code ec;
    if (!fs::exists(NomeFileTmpRel + ".Campate", ec)) {
        NonDisponibile("Campate delle travi non generate: eseguire le verifiche prima di creare la relazione.");
        return;
    }

    // Everything is read before the table opens: a damaged file then gives
    // its line instead of a table cut half way.
    corlin::TSefInput sef;
    std::vector<std::vector<std::string>> righe;
    // Set inside the loop and printed after the try block, once the span file is closed.
    std::string motivoTipo;
    try {
        corlin::TDatiCalcoloSEF fase1;
        fase1.setNomeFileCalcolo(nomeFase1.string());
        fase1.GetSefInput(sef);
        const corlin::TTipoVerifica tipo = sef.TipiVerifica.empty() ? 0 : sef.TipiVerifica.front();
        // The solver members of each model member, in solver order.
        std::vector<std::vector<int>> pezzi;
        // Solver members count from 1; those without a positive model member number are left out.
        // The list grows on demand, so a model member numbered beyond its end has no solver
        // member.
        for (int k = 1; k <= sef.NumAste && k < static_cast<int>(sef.Aste.size()); ++k) {
            const int glob = sef.Aste[static_cast<std::size_t>(k)].AstaModello;
            if (glob <= 0)
                continue;
            if (static_cast<std::size_t>(glob) >= pezzi.size())
                pezzi.resize(static_cast<std::size_t>(glob) + 1);
            pezzi[static_cast<std::size_t>(glob)].push_back(k);
        }
        checkdata::TCampata::FileApri(false);
        // Closes the span file on normal end, on break and on an exception. It is declared after
        // the open, so a failed open triggers no close.
        struct TChiudi {
            ~TChiudi() { checkdata::TCampata::FileChiudi(); }
        } chiudi;
        auto c = std::make_unique<checkdata::TCampata>();
        const int64_t n = checkdata::TCampata::FileSize();
        for (int64_t i = 0; i < n; ++i) {
            c->FileRead(i);
            // Skipped records still count in the file position, so the printed span numbers can
            // have gaps: if record 0 is skipped, the first row is number 2.
            if (c->Mater != checkdata::MatCA || c->eSer())
                continue;
            const int tipologia = c->Tipologia;
            if (tipologia < 1 || tipologia > m.EditorTipologie.numTipologie())
                continue;
            const vantor2::TSezione& s = m.EditorTipologie.Tipologia(tipologia);
            if (vantor2::FormaTipologia(s.Forma) != vantor2::TFormaTipologia::Prem)
                continue;
            const nubrel::TTipoPREM* t = m.DatiGenModello.getTipoPREM(s.NumTipologiaPREM);
            // One undefined type drops the whole table, including the rows already collected.
            if (t == nullptr) {
                motivoTipo = Format("La sezione %d della trave PREM ha il tipo di trave PREM %d, fuori "
                                       "dall'intervallo 1-%d dei tipi definiti",
                                       {tipologia, static_cast<int>(s.NumTipologiaPREM),
                                        static_cast<int>(m.DatiGenModello.StrutturaDatiGenerali.TipiPREM.size())}) +
                             ": correggere la sezione prima di creare la relazione.";
                break;
            }
            const float luce = c->Luce * 10.0f;
            // Dashes remain in the height and deflection columns of a beam that is not
            // self-supporting, which gets a single row.
            std::vector<std::string> r(13, "-");
            r[0] = std::to_string(i + 1);
            r[1].clear();
            ElencoNumeriAste(c->Aste, m, r[1]);
            r[2] = NomePianoRis(m, c->Piano);
            r[3] = Format("%d-%d", {c->Ni, c->Nf});
            r[4] = std::to_string(tipologia);
            r[5] = Format("%1.0f", {luce});
            const bool autoportante = t->NonAutoportante == 0;
            r[6] = autoportante ? "SI" : "NO";
            r[7] = TipologiaPREM(t->Categoria);
            if (!autoportante) {
                righe.push_back(r);
                continue;
            }
            const float H = AltezzaSezionePREM(s) * 10.0f;
            r[8] = Format("%1.0f", {H});
            for (int j = 1; j <= c->Aste.Conta(); ++j) {
                const int glob = c->Aste.Id[static_cast<std::size_t>(j)].Glob;
                int piano = 0, num = 0;
                nubrel::TAstaMovra am;
                if (glob > 0)
                    m.GestioneAste.getAstaGlob(glob, piano, num, am);
                // num still at 0 after the lookup means the member was not found.
                if (glob <= 0 || num == 0 || static_cast<std::size_t>(glob) >= pezzi.size())
                    continue;
                // A model member split into several solver members gives one row for each, with
                // its own inertia and deflection.
                for (const int k : pezzi[static_cast<std::size_t>(glob)]) {
                    const auto d1 = fase1.GetDefoAsta(k, 1, tipo);
                    const auto d2 = fase1.GetDefoAsta(k, 2, tipo);
                    // Adds component 5 of results 1 and 2 at the same station; stations 0, 4 and 8
                    // feed the minimum.
                    const auto rel = [&](std::size_t st) { return static_cast<float>(d1[st][5] + d2[st][5]); };
                    // The lattice beam's depth is not reduced by the model's
                    // lattice types (they keep no top and bottom deductions):
                    // the full height gives the largest factor.
                    float X = 1, uz = 0;
                    FattoreCorrettivoFreccia(X, uz, rel(0), rel(4), rel(8), luce, H, 0.0f, 0.0f);
                    r[9] = Format("%d - %d", {am.Filo1, am.Filo2});
                    r[10] = Format("%1.2f", {sef.Aste[static_cast<std::size_t>(k)].J1});
                    r[11] = Format("%1.2f", {X});
                    r[12] = Format("%1.3f", {uz});
                    righe.push_back(r);
                    // Blanks the span's own columns after its first row, so the following rows
                    // show only member data.
                    for (std::size_t q = 0; q < 9; ++q)
                        r[q].clear();
                }
            }
        }
    } catch (const std::exception& e) {
        NonDisponibile(std::string("File del calcolo di prima fase o delle campate non leggibile: ") + e.what());
        return;
    }
    if (!motivoTipo.empty()) {
        NonDisponibile(motivoTipo);
        return;
    }

    // With no rows collected, the table holds its heading alone.
    Intestazione();
    for (const auto& r : righe) {
        PulisciCelleRis();
        for (std::size_t q = 0; q < r.size(); ++q)
            TestiCelle[q] = r[q];
        RigaTabellaBuffer(false);
    }
    ChiudiTabellaBuffer();
    RigaVuota(2);
}

} // namespace report
