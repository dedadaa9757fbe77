// The foundation annex of the report after a real check run: a direct
// footing under one column and a cap on four bored piles under another.
// The heading, the plinth chapter and the pile chapter print the figures of
// the plinth records as the run wrote them (the bearing ratio and its
// outcome, the load of the most loaded pile, its capacity factor); records
// missing, never checked or older than the calculation give one Italian
// line and no table.
//
// The record values themselves are the check run's, tested against hand
// calculations in tests/checks (test_plinti_pali.cpp, riferimenti/
// plinti_pali.py: the most loaded pile of this very cap carries
// 87 025.069 daN with Sq 2.578461 under approach 2).
#include <optional>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "EsempioRelazione.h"
#include "RelazioneParagrafi.h"
#include "calcrun/linear/URisultatiCalcolo.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/foundations/Pali_ProcedureComuni.h"
#include "checks/foundations/Plinti_CalcoloVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/foundations/UVerificaFondazioni.h"
#include "checks/foundations/URecordPlinto.h"
#include "checks/foundations/UCampiDisegnoPlinto.h"
#include "checks/run/UVerifiche.h"
#include "checks/esempio_calcolato.h"
#include "support/plinti_su_pali.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor2/Strati.h"
#include "platform/vantor2/Tipologie.h"
#include "prefs/UCampiPiano.h"
#include "report/UScriviRelazione.h"
#include "report/results/URelazione_Risultati.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/annexes/URelazione_AllegatiFondazioni.h"
#include "report/results/URelazione_Calcolo.h"
#include "report/members/URelazione_Verifiche_Interno.h"

namespace fs = std::filesystem;

namespace {

void CreaPlintiPaliAFR(nubrel::TInputMovra& m) { esempio_test::CreaPlintiSuPali(m, false); }
void CreaPlintiMicropaliAFR(nubrel::TInputMovra& m) { esempio_test::CreaPlintiSuPali(m, true); }
// Two piles D 60 under a 150 x 300 cap (longer along y) and a 300 x 150 one.
void CreaDuePaliLungoYAFR(nubrel::TInputMovra& m) { esempio_test::CreaPlintiSuPali(m, false, 2, 150, 300); }
void CreaDuePaliLungoXAFR(nubrel::TInputMovra& m) { esempio_test::CreaPlintiSuPali(m, false, 2, 300, 150); }

struct TEsempioAFR {
    std::unique_ptr<esempio_test::TEsempioCalcolato> e;
    std::vector<std::vector<uint8_t>> record;   // the plinth records after the run
};

checkdata::TPreferenzeVerifiche PreferenzePrimaAFR;

// Approach 2 only (as the checks' tests of this cap), Brinch Hansen for
// the footings.
void PreferenzeAFR()
{
    auto& v = checkdata::PreferenzeVerifiche().Varie;
    v.Esegui_Solo_Approccio_2 = true;
    v.Metodo_verifica_capacita_portante = 3;
}

std::vector<std::vector<uint8_t>> LeggiRecordAFR(const std::string& base)
{
    std::vector<std::vector<uint8_t>> v;
    const auto b = vantor::CaricaFile(base + ".Plinti");
    const std::size_t n = checkdata::plinto::Dimensione;
    for (std::size_t i = 0; i + n <= b.size(); i += n)
        v.emplace_back(b.begin() + static_cast<std::ptrdiff_t>(i), b.begin() + static_cast<std::ptrdiff_t>(i + n));
    return v;
}

// The example calculated into `nome`, its records generated and (with
// `verifica`) checked.
std::unique_ptr<TEsempioAFR> PreparaAFR(const std::string& nome, bool verifica,
                                        void (*crea)(nubrel::TInputMovra&) = CreaPlintiPaliAFR)
{
    auto r = std::make_unique<TEsempioAFR>();
    r->e = std::make_unique<esempio_test::TEsempioCalcolato>();
    esempio_test::CalcolaModello(*r->e, nome, crea);
    if (!r->e->Riuscito)
        return r;
    PreferenzePrimaAFR = checkdata::PreferenzeVerifiche();
    PreferenzeAFR();
    checkdata::ImpostaNomeFileTmp(r->e->Base);
    checks::GeneraElementiVerifiche(r->e->Modello, *r->e->Calcolo.GetPSefInput(), r->e->Calcolo, nullptr, 0);
    if (verifica) {
        checks::TMotoreVerifiche mv(r->e->Modello, r->e->Base, r->e->Base + calcrun::SuffissoCalcolo);
        mv.NumThread = 1;
        mv.Esegui(false);
    }
    r->e->Modello.DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche = 2;
    r->record = LeggiRecordAFR(r->e->Base);
    checkdata::PreferenzeVerifiche() = PreferenzePrimaAFR;
    return r;
}

TEsempioAFR& VerificatoAFR()
{
    static std::unique_ptr<TEsempioAFR> r;
    if (!r)
        r = PreparaAFR("report_plinti_pali", true);
    return *r;
}

// The report with only the foundation annex ticked (its heading, the
// chapter of every load condition, the piles).
report::TEsitoRelazione ScriviAFR(TEsempioAFR& r, const fs::path& rtf, std::string& testo,
                                  std::vector<int> paragrafi = {150, 156, 146, 148, 198})
{
    // The records the test wrote, stamped as a check run leaves them.
    esempio_test::TimbraRecordProva(r.e->Base, r.e->Modello);
    PreferenzePrimaAFR = checkdata::PreferenzeVerifiche();
    PreferenzeAFR();
    report::ImpostaContestoRelazione(r.e->Modello, r.e->Calcolo.GetPSefInput(), r.e->Base, "esempio");
    report::ImpostazioniRelazione = {};
    report::ImpostazioniDefault(report::ImpostazioniRelazione);
    report::RipristinaAlberoParagrafi();
    report::StopRelazione = false;
    report::CombinazioniStampate.clear();
    for (const auto& v : report::AlberoParagrafi.Voci())
        report::AlberoParagrafi.ImpostaSelezionato(report::NodiAlberoParagrafi[static_cast<std::size_t>(v.id)], false);
    for (int id : paragrafi) {
        const int h = report::NodiAlberoParagrafi[static_cast<std::size_t>(id)];
        if (h > 0)
            report::AlberoParagrafi.ImpostaSelezionato(h, true);
    }
    const auto esito = report::CreaRelazioneSuFile(rtf);
    checkdata::PreferenzeVerifiche() = PreferenzePrimaAFR;
    report::ChiudiCalcoliRelazione();
    report::InputMovraRel = nullptr;
    report::SefInputRel.reset();
    if (esito.scritto)
        testo = TestoDocumentoRtf(rtf);
    return esito;
}

// The rows (cells split on '|') of the first table after `titolo`.
std::vector<std::vector<std::string>> RigheDopoAFR(const std::string& t, const std::string& titolo,
                                                   std::size_t da = 0)
{
    std::vector<std::vector<std::string>> out;
    const std::size_t p = t.find(titolo, da);
    if (p == std::string::npos)
        return out;
    std::istringstream s(t.substr(p));
    std::string riga;
    bool dentro = false;
    while (std::getline(s, riga)) {
        if (riga.find('|') == std::string::npos) {
            if (dentro)
                break;
            continue;
        }
        dentro = true;
        std::vector<std::string> celle;
        std::size_t a = 0;
        for (std::size_t b; (b = riga.find('|', a)) != std::string::npos; a = b + 1)
            celle.push_back(riga.substr(a, b - a));
        out.push_back(celle);
    }
    return out;
}

// A field of the base envelope's results of a record.
template <class T>
T CampoAFR(const std::vector<uint8_t>& rec, std::size_t off)
{
    T v;
    std::memcpy(&v, rec.data() + checkdata::plinto::Blocchi[0] + checks::ris_plinto::Inizio + off, sizeof v);
    return v;
}

int32_t TipoAFR(const std::vector<uint8_t>& rec) { return CampoAFR<int32_t>(rec, checks::ris_plinto::Tipo); }

std::string F2AFR(double v) { return report::FormatoRel("%.2f", v); }

// The record position of the first plinth of a kind.
std::size_t PrimoDiTipoAFR(const TEsempioAFR& r, bool suPali)
{
    for (std::size_t i = 0; i < r.record.size(); ++i) {
        const int32_t t = TipoAFR(r.record[i]);
        if (suPali ? (t >= 1 && t <= 10) : (t == 11 || t == 12))
            return i;
    }
    return r.record.size();
}

} // namespace

// The run checks both plinths: a direct footing and a cap on piles.
TEST(AllegatiFondazioniRelazione, IlGiroVerificaIDuePlinti)
{
    auto& r = VerificatoAFR();
    ASSERT_TRUE(r.e->Riuscito);
    ASSERT_EQ(r.record.size(), 2u);
    EXPECT_LT(PrimoDiTipoAFR(r, false), 2u);
    EXPECT_LT(PrimoDiTipoAFR(r, true), 2u);
    for (const auto& rec : r.record)
        EXPECT_EQ(rec[checkdata::plinto::Blocchi[0]], 1);
}

// The heading is the first annex, the footing's bearing ratio and outcome
// and its largest soil pressure are those of its record.
TEST(AllegatiFondazioniRelazione, PlintoDirettoStampaIlSuoRecord)
{
    auto& r = VerificatoAFR();
    ASSERT_TRUE(r.e->Riuscito);
    const std::size_t i = PrimoDiTipoAFR(r, false);
    ASSERT_LT(i, r.record.size());
    const auto& rec = r.record[i];
    std::string t;
    // The annex number and letter of the run: cleared by the driver (a
    // previous run's 4 does not carry over), raised by the one annex.
    report::NumeroAllegato = 4;
    const auto esito = ScriviAFR(r, fs::path(r.e->Base).parent_path() / "plinti.rtf", t);
    ASSERT_TRUE(esito.scritto);
    EXPECT_NE(t.find(" ALLEGATO A - (Verifiche Plinti e Pali di fondazione)"), std::string::npos) << t;
    EXPECT_EQ(report::NumeroAllegato, 1);
    EXPECT_EQ(report::LetteraAllegato(), "A");
    report::NumeroAllegato = 0;
    EXPECT_EQ(report::LetteraAllegato(), "");
    const std::size_t cap = t.find(" Verifica Plinti.");
    ASSERT_NE(cap, std::string::npos) << t;
    EXPECT_NE(t.find("PLINTI DIRETTI", cap), std::string::npos);
    EXPECT_NE(t.find("PLINTI SU PALI", cap), std::string::npos);

    // Bearing capacity, long term: Nd, Rd lim, the ratio and its outcome.
    namespace O = checks::ris_plinto;
    const float nd = CampoAFR<float>(rec, O::QlimLt), rd = CampoAFR<float>(rec, O::QlimLt + 4),
                cs = CampoAFR<float>(rec, O::QlimLt + 12);
    ASSERT_EQ(CampoAFR<uint8_t>(rec, O::QlimLt + 16), 1);
    const bool ok = CampoAFR<uint8_t>(rec, O::QlimLt + 18) == 0 && cs >= 1;
    // The run's own bearing code of the block agrees with the ratio.
    EXPECT_EQ(ok, rec[checkdata::plinto::Blocchi[0] + 4] == 0);
    const auto righe = RigheDopoAFR(t, "Verifica a Carico Limite", cap);
    ASSERT_GE(righe.size(), 3u) << t;
    ASSERT_FALSE(righe[0].empty());
    EXPECT_NE(std::find(righe[0].begin(), righe[0].end(), "combinazione Lt"), righe[0].end());
    // A term stopped by its code before any limit load has no load and no
    // ratio to print: "-" for both, failed.
    const bool senzaCarico = CampoAFR<uint8_t>(rec, O::QlimLt + 18) != 0 && !(rd > 0);
    // The set of factors and γR of the term, from its record.
    const uint8_t insieme = CampoAFR<uint8_t>(rec, O::QlimLt + 19 + checks::TRisPortanzaCompatta::OffInsiemeFattori);
    const float gR = CampoAFR<float>(rec, O::QlimLt + 19 + checks::TRisPortanzaCompatta::OffGammaR);
    const std::vector<std::string> attesa = {std::to_string(i + 1), "1", F2AFR(nd),
                                             senzaCarico ? "-" : F2AFR(rd), checks::TestoInsiemeFattoriGeo(insieme),
                                             gR > 0 ? F2AFR(gR) : "-", senzaCarico ? "-" : F2AFR(cs),
                                             ok ? "V" : "NV"};
    ASSERT_GE(righe[2].size(), 8u);
    EXPECT_EQ(std::vector<std::string>(righe[2].begin(), righe[2].begin() + 8), attesa)
        << t.substr(t.find("Verifica a Carico Limite", cap), 1500);
    // The theory of the preferences' method is named.
    EXPECT_NE(t.find("Il calcolo è stato effettuato seguendo la teoria di Brinch Hansen", cap), std::string::npos);

    // Bending of the two directions: the record's ratios.
    const auto fl = RigheDopoAFR(t, "Verifiche Plinti Diretti", cap);
    ASSERT_GE(fl.size(), 3u);
    EXPECT_EQ(fl[1][2], "X");
    EXPECT_EQ(fl[1][3], F2AFR(CampoAFR<float>(rec, O::MomsollX) / 100.0));
    EXPECT_EQ(fl[1][9], F2AFR(CampoAFR<float>(rec, O::Coeff_sicSezX)));
    EXPECT_EQ(fl[2][2], "Y");
    EXPECT_EQ(fl[2][9], F2AFR(CampoAFR<float>(rec, O::Coeff_sicSezY)));

    // The largest soil pressure of the footing, over the two sets.
    EXPECT_NE(t.find(report::FormatoRel("La pressione massima per la combinazione SLV sul terreno è pari a %.2f "
                                        "daN/cm²",
                                        static_cast<double>(std::max(CampoAFR<float>(rec, O::KtMax),
                                                                     CampoAFR<float>(rec, O::Ktmax_A2))))),
              std::string::npos);
}

// The bending legends of the plinths say which moment Mrd is: with
// "Progetto plinto in campo elastico" (the preferences' default) the moment
// at first yield of the bars, under the footings' table and the caps';
// without it only the resisting moment.
TEST(AllegatiFondazioniRelazione, LegendaDelMomentoDelPlintoElastico)
{
    auto& r = VerificatoAFR();
    ASSERT_TRUE(r.e->Riuscito);
    auto& b = checkdata::PreferenzeVerifiche().Plinti.b[prefs::plinti::Prog_Camp_El];
    const uint8_t prima = b;
    const std::string riga = "per i plinti progettati in campo elastico, momento al primo snervamento delle armature";
    std::string elastica, ultima;
    b = 1;
    ASSERT_TRUE(ScriviAFR(r, fs::path(r.e->Base).parent_path() / "plinti_elastici.rtf", elastica).scritto);
    b = 0;
    ASSERT_TRUE(ScriviAFR(r, fs::path(r.e->Base).parent_path() / "plinti_ultimi.rtf", ultima).scritto);
    b = prima;
    for (const char* capitolo : {"Verifiche Plinti Diretti", "Verifiche Plinti a più pali"}) {
        const std::size_t i = elastica.find(capitolo);
        ASSERT_NE(i, std::string::npos) << capitolo;
        const std::size_t mrd = elastica.find("Mrd", i);
        ASSERT_NE(mrd, std::string::npos) << capitolo;
        const std::size_t l = elastica.find(riga, mrd);
        ASSERT_NE(l, std::string::npos) << capitolo;
        // Within the legend, before its outcome lines.
        EXPECT_LT(l, elastica.find("Esito:", mrd)) << capitolo;
    }
    EXPECT_NE(ultima.find("Momento Flettente resistenze di calcolo"), std::string::npos);
    EXPECT_EQ(ultima.find(riga), std::string::npos);
}

// The cap on piles: the most loaded pile's load in the plinth chapter and
// in the pile chapter, its capacity factor and outcome, as recorded (and
// as the hand calculation of the checks' tests gives them).
TEST(AllegatiFondazioniRelazione, PlintoSuPaliStampaICarichiDeiPali)
{
    auto& r = VerificatoAFR();
    ASSERT_TRUE(r.e->Riuscito);
    const std::size_t i = PrimoDiTipoAFR(r, true);
    ASSERT_LT(i, r.record.size());
    const auto& rec = r.record[i];
    namespace P = checks::ris_plinto::palo;
    const float nmax = CampoAFR<float>(rec, P::NmaxCalcolo), sq = CampoAFR<float>(rec, P::CoeffSicCaricoLimite);
    EXPECT_NEAR(nmax, 87025.069, 1.0);
    EXPECT_NEAR(sq, 2.578461, 2.578461 * 1e-4);
    std::string t;
    const auto esito = ScriviAFR(r, fs::path(r.e->Base).parent_path() / "pali.rtf", t);
    ASSERT_TRUE(esito.scritto);
    const std::string num = std::to_string(i + 1);

    // Plinth chapter: the geometry (D = 2 · 30 cm) and the largest pile load.
    const auto geo = RigheDopoAFR(t, "PLINTI SU PALI");
    ASSERT_GE(geo.size(), 2u) << t;
    EXPECT_EQ(geo[1][0], num);
    EXPECT_EQ(geo[1][1], "2");
    EXPECT_EQ(geo[1][2], "60.00");
    EXPECT_EQ(geo[1][6], "1200");
    // The model's eccentricity of the cap (the record keeps its opposite, the
    // plan offset of the cap's centre from the node).
    EXPECT_EQ(geo[1][7], "20.00");
    const auto reaz = RigheDopoAFR(t, "- Reazioni massime sui pali -");
    ASSERT_GE(reaz.size(), 2u) << t;
    EXPECT_EQ(reaz[1][0], num);
    EXPECT_EQ(reaz[1][2], "Plinto a 4 pali");
    EXPECT_EQ(reaz[1][3], F2AFR(nmax));
    EXPECT_EQ(reaz[1][4], F2AFR(CampoAFR<float>(rec, P::TagliomaxH)));

    // Pile chapter: Qsd in t, Sq, outcome.
    const std::size_t pali = t.find(" Verifica Pali di Fondazione.");
    ASSERT_NE(pali, std::string::npos) << t;
    const auto car = RigheDopoAFR(t, "Verifica a Carico Limite", pali);
    ASSERT_GE(car.size(), 2u) << t.substr(pali);
    const auto& riga = car[1];
    ASSERT_EQ(riga.size(), 13u);
    EXPECT_EQ(riga[0], num);
    EXPECT_EQ(riga[1], "2");
    EXPECT_EQ(riga[3], F2AFR(nmax / 1000.0));
    EXPECT_EQ(riga[3], "87.03");
    EXPECT_EQ(riga[4], F2AFR(CampoAFR<float>(rec, P::CapacitaPortanteBase) / 1000.0));
    EXPECT_EQ(riga[8], F2AFR(sq));
    const bool ok = rec[checkdata::plinto::Blocchi[0] + checkdata::plinto::CodiciSluPali[0]] == 0 &&
                    rec[checkdata::plinto::Blocchi[0] + checkdata::plinto::CodiciSluPali[1]] == 0;
    EXPECT_EQ(riga[12], ok ? "V" : "NV");
    // The plain-concrete compression of the pile, as the record holds it.
    if (CampoAFR<uint8_t>(rec, P::VerNsd + 16)) {
        const auto cmp = RigheDopoAFR(t, "Verifica di resistenza a compressione", pali);
        ASSERT_GE(cmp.size(), 2u);
        EXPECT_EQ(cmp[1][4], F2AFR(CampoAFR<float>(rec, P::VerNsd + 4)));
        EXPECT_EQ(cmp[1][5], F2AFR(CampoAFR<float>(rec, P::VerNsd + 8)));
    }
    // No stale line and nothing skipped.
    EXPECT_EQ(t.find("Verifiche dei plinti non eseguite"), std::string::npos);
    for (const auto& s : esito.saltati)
        EXPECT_TRUE(s.id != 148 && s.id != 198) << s.id << " " << s.motivo;
}

// Records that cannot be printed give one Italian line, never a table: the
// file missing, records generated but never checked, records older than the
// calculation. The tree offers the chapters from the model's plinths when
// the records hold none; each chapter writes the line and the paragraphs
// are listed among the skipped ones.
TEST(AllegatiFondazioniRelazione, RecordNonUtilizzabiliUnaRigaItaliana)
{
    auto& v = VerificatoAFR();
    ASSERT_TRUE(v.e->Riuscito);
    auto g = PreparaAFR("report_plinti_non_verificati", false);
    ASSERT_TRUE(g->e->Riuscito);
    struct TCaso {
        const char* nome;
        TEsempioAFR* r;
        std::function<void(const std::string&)> prepara;
        std::string riga;
    };
    const fs::path copia = fs::path(v.e->Base + ".Plinti.copia");
    std::optional<esempio_test::TCalcoloRipetuto> ripetuto;
    const TCaso casi[] = {
        {"mancanti", &v, [&](const std::string& b) { fs::rename(b + ".Plinti", copia); },
         "Verifiche dei plinti non eseguite: eseguire le verifiche prima di creare la relazione."},
        {"non verificati", g.get(), [](const std::string&) {},
         "Verifiche dei plinti non eseguite: nessun plinto ne riporta i risultati."},
        {"obsoleti", &v,
         [&](const std::string& b) {
             // Back, and the calculation repeated after the checks.
             fs::rename(copia, b + ".Plinti");
             ripetuto.emplace(b, v.e->Modello);
         },
         "Le verifiche dei plinti sono precedenti alle ultime modifiche del modello o del calcolo: eseguire di nuovo "
         "le verifiche."},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        c.prepara(c.r->e->Base);
        report::ImpostaContestoRelazione(c.r->e->Modello, c.r->e->Calcolo.GetPSefInput(), c.r->e->Base, "esempio");
        EXPECT_EQ(report::StatoRecordPlintiRel(c.r->e->Modello), c.riga);
        std::string t;
        const auto esito = ScriviAFR(*c.r, fs::path(c.r->e->Base).parent_path() / "stale.rtf", t);
        ASSERT_TRUE(esito.scritto);
        // No table of the annex at all.
        EXPECT_EQ(t.find("PLINTI SU PALI"), std::string::npos);
        EXPECT_EQ(t.find("Plinto n°|"), std::string::npos);
        EXPECT_EQ(t.find("Plinto/Palo|"), std::string::npos);
        const std::size_t cap = t.find(" Verifica Plinti.");
        const std::size_t pali = t.find(" Verifica Pali di Fondazione.");
        int saltati = 0;
        for (const auto& s : esito.saltati)
            if ((s.id == 148 || s.id == 198) && s.motivo == c.riga)
                ++saltati;
        ASSERT_NE(cap, std::string::npos) << t;
        ASSERT_NE(pali, std::string::npos) << t;
        EXPECT_NE(t.find(c.riga, cap), std::string::npos) << t.substr(cap);
        EXPECT_NE(t.find(c.riga, pali), std::string::npos) << t.substr(pali);
        EXPECT_EQ(saltati, 2);
    }
    // The records back as the run left them, for the other tests.
    ripetuto.reset();
}

// The damage-limit rows of a cap, from a block the plinth calculator wrote
// with its damage-limit pass (the case of tests/checks RisultatiDiDanno-
// NelRecord: 200 000 daN, Mx 15 000, My 30 000 daN·m on the cap, SLD
// 1 500 000 daN, whose cap fails at SLD with S 0.206797 and code 140): the
// plinth chapter prints the SLD bending row as the record holds it, failed,
// and the pile chapter its SLD compression.
TEST(AllegatiFondazioniRelazione, DannoDelCapoComeNelRecord)
{
    auto& v = VerificatoAFR();
    ASSERT_TRUE(v.e->Riuscito);
    const std::size_t i = PrimoDiTipoAFR(v, true);
    ASSERT_LT(i, v.record.size());
    checks::TDatiCalcoloPlinto d;
    d.normativa = vantor::TNormativa::DM2018;
    d.metodo = 0;
    d.geometria.tipo = 5;
    d.geometria.Ra = 100 * std::sqrt(2.0);
    d.geometria.Rp = 30;
    d.geometria.R = 20;
    d.geometria.Hc = d.geometria.H = 100;
    d.geometria.pesoProprio = true;
    d.famiglie[checks::FamSluA1] = {{200000, 15000, 30000, 2000, 0}};
    d.famiglie[checks::FamSldA1] = {{1500000, 0, 0, 0, 0}};
    d.verificaPali = true;
    d.EseguiSld = true;
    auto& p = d.pali.palo;
    p.profFondazione = 100;
    p.D = 60;
    p.LunghPalo = 1200;
    p.NumeroStrati = 2;
    const float sp[] = {500, 1000}, fi[] = {28, 34}, g[] = {0.0018f, 0.0019f}, gs[] = {0.0009f, 0.00095f};
    for (int k = 1; k <= 2; ++k) {
        auto& st = p.CaratteristicaTerreni[k];
        st[1] = 100000;
        st[2] = sp[k - 1];
        st[4] = fi[k - 1];
        st[5] = g[k - 1];
        st[6] = 1;
        st[8] = gs[k - 1];
    }
    d.pali.fattori.Approccio = 2;
    d.pali.fattori.GammaR3 = {1.35f, 1.15f, 1.30f, 1.25f};
    d.pali.approccio2 = true;
    d.pali.profili = 1;
    d.pali.CsCaricoLimiteVertPali = 1;
    d.pali.Gterreno = 100;
    d.pali.CoeffPoissonT = 0.3;
    d.pali.Ecls = 300000;
    d.pali.My = 2.0e6;
    d.pali.progettaSezione = true;
    d.pali.Kh = 2;
    d.fcd = 0.85 * 250 / 1.5;
    d.fyd = 4500 / 1.15;
    d.fyk = 4500;
    d.fctm = 25.6;
    d.cop = 5;
    d.taglio.fck = 250;
    const double kk = std::min(1 + std::sqrt(200 / 950.0), 2.0);
    d.taglio.P2 = 0.035 * std::pow(kk, 1.5) * std::sqrt(0.0980665 * 250);
    d.taglio.P5 = 1;
    d.taglio.P6 = 0.5;
    checks::TCalcoloPlintoRun run;
    run.Dati = d;
    run.Ris = checks::CalcoloPlinto(d);
    ASSERT_TRUE(run.Ris.pali.sld.eseguita);
    auto rec = v.record[i];
    uint8_t* b = rec.data() + checkdata::plinto::Blocchi[0];
    std::fill(b + 1, b + checkdata::plinto::DimBlocco, uint8_t{0});
    b[0] = 1;
    checks::ScriviRisultatiPlintoSuPali(b, run);
    checks::ScriviRisultatiPlintoAggiunti(b, run);
    namespace O = checks::ris_plinto;
    ASSERT_NEAR(CampoAFR<float>(rec, O::Coeff_sicSez_Sld), 0.206797, 1e-6);
    // The shaft's damage-limit bending rows as the pile check writes them
    // (plinth tests: PlintiPali.PressoFlessionePaloDiDannoNelRecord); this
    // set bends no shaft, so they are laid in by hand.
    {
        namespace P = checks::ris_plinto::palo;
        const std::size_t r0 = checkdata::plinto::Blocchi[0] + O::Inizio;
        auto metti = [&](std::size_t off, float v) { std::memcpy(rec.data() + r0 + off, &v, sizeof v); };
        metti(P::Sez_SLD, 240);
        metti(P::Nsd_Sld, 59321.46f);
        metti(P::MsdY_Sld, 2548956.74f);
        metti(P::Nrd_Sld, 59321.46f);
        metti(P::MrdX_Sld, 0);
        metti(P::MrdY_Sld, 3322996.17f);
        metti(P::CoeffSic_Sld, 1.303669f);
    }

    // The project's file with this record in place of the cap's (newer than
    // the calculation), the damage-limit checks asked.
    const std::string file = v.e->Base + ".Plinti";
    const auto prima = vantor::CaricaFile(file);
    {
        auto dopo = prima;
        std::copy(rec.begin(), rec.end(), dopo.begin() + static_cast<std::ptrdiff_t>(i * checkdata::plinto::Dimensione));
        std::ofstream f(file, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(dopo.data()), static_cast<std::streamsize>(dopo.size()));
    }
    const bool sldPrima = checkdata::PreferenzeVerifiche().Sld.EseguiResistenza;
    checkdata::PreferenzeVerifiche().Sld.EseguiResistenza = true;
    std::string t;
    const auto esito = ScriviAFR(v, fs::path(v.e->Base).parent_path() / "danno.rtf", t);
    checkdata::PreferenzeVerifiche().Sld.EseguiResistenza = sldPrima;
    {
        std::ofstream f(file, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(prima.data()), static_cast<std::streamsize>(prima.size()));
    }
    ASSERT_TRUE(esito.scritto);
    const std::string num = std::to_string(i + 1);
    const std::size_t sld = t.find("Verifiche Stati Limite di Danno");
    ASSERT_NE(sld, std::string::npos) << t;
    const auto fl = RigheDopoAFR(t, "Verifica a Pressoflessione", sld);
    ASSERT_GE(fl.size(), 2u);
    EXPECT_EQ(fl[1][0], num);
    EXPECT_EQ(fl[1][2], F2AFR(CampoAFR<float>(rec, O::Momsoll_Sld) / 100.0));
    EXPECT_EQ(fl[1][7], F2AFR(CampoAFR<float>(rec, O::Mom_res_Sld) / 100.0));
    EXPECT_EQ(fl[1][8], "0.21");
    EXPECT_EQ(fl[1][9], "NV");
    // The largest SLD pile load beside the SLV one.
    const auto reaz = RigheDopoAFR(t, "- Reazioni massime sui pali -");
    ASSERT_GE(reaz.size(), 2u);
    ASSERT_EQ(reaz[1].size(), 6u);
    EXPECT_EQ(reaz[1][5], F2AFR(CampoAFR<float>(rec, O::KtMaxSld_A1)));
    // The pile chapter's damage-limit compression, as recorded.
    const std::size_t pali = t.find(" Verifica Pali di Fondazione.");
    ASSERT_NE(pali, std::string::npos);
    const std::size_t sldPali = t.find("- Verifiche Stati Limite di Danno -", pali);
    ASSERT_NE(sldPali, std::string::npos) << t.substr(pali);
    namespace P = checks::ris_plinto::palo;
    ASSERT_EQ(CampoAFR<uint8_t>(rec, P::VerNsdSld + 16), 1);
    const auto cmp = RigheDopoAFR(t, "Verifica di resistenza a compressione", sldPali);
    ASSERT_GE(cmp.size(), 2u) << t.substr(sldPali);
    EXPECT_EQ(cmp[1][4], F2AFR(CampoAFR<float>(rec, P::VerNsdSld + 4)));
    EXPECT_EQ(cmp[1][6], F2AFR(CampoAFR<float>(rec, P::VerNsdSld + 12)));
    EXPECT_EQ(cmp[1][7], CampoAFR<uint8_t>(rec, P::VerNsdSld + 17) ? "V" : "NV");
    // The shaft's damage-limit bending: the resisting axial force and both
    // components of the resisting moment as the record keeps them (before,
    // the table printed "-" for two of them).
    const auto pf = RigheDopoAFR(t, "Verifica a Pressoflessione", sldPali);
    ASSERT_GE(pf.size(), 3u) << t.substr(sldPali);
    // The groups' row, the column heads, then the pile with its cover.
    EXPECT_EQ(pf[0][1], "Azioni Sollecitanti");
    EXPECT_EQ(pf[0][2], "Azioni Resistenti");
    EXPECT_EQ(pf[1][7], "Cop [cm]");
    ASSERT_EQ(pf[2].size(), 16u);
    EXPECT_EQ(pf[2][7], report::InteroVer(CampoAFR<float>(rec, P::cop)));
    EXPECT_EQ(pf[2][11], "59321.46");
    EXPECT_EQ(pf[2][12], "0.00");
    EXPECT_EQ(pf[2][13], "33229.96");
    EXPECT_EQ(pf[2][14], "1.30");
}

// A cap on micropiles: the pile chapter names it as such and prints the
// casing, the grout body's capacity factor and the tube's bending and shear
// as its record holds them (the record's figures are the run's, checked by
// hand in tests/checks: riferimenti/plinti_micropali_corsa.py).
TEST(AllegatiFondazioniRelazione, PlintoSuMicropaliStampaIlTubo)
{
    auto r = PreparaAFR("report_plinti_micropali", true, CreaPlintiMicropaliAFR);
    ASSERT_TRUE(r->e->Riuscito);
    const std::size_t i = PrimoDiTipoAFR(*r, true);
    ASSERT_LT(i, r->record.size());
    const auto& rec = r->record[i];
    namespace P = checks::ris_plinto::palo;
    namespace M = checks::ris_plinto::palo::microp;
    ASSERT_EQ(CampoAFR<uint8_t>(rec, M::Eseguita), 1);
    ASSERT_NE(CampoAFR<uint8_t>(rec, P::TipologiaPali), 1);
    std::string t;
    const auto esito = ScriviAFR(*r, fs::path(r->e->Base).parent_path() / "micropali.rtf", t);
    ASSERT_TRUE(esito.scritto);
    const std::size_t pali = t.find(" Verifica Pali di Fondazione.");
    ASSERT_NE(pali, std::string::npos) << t;
    const std::string num = std::to_string(i + 1);
    const auto car = RigheDopoAFR(t, "- Caratteristiche Pali -", pali);
    ASSERT_GE(car.size(), 2u);
    EXPECT_EQ(car[1][0], num);
    EXPECT_EQ(car[1][2], "Plinto a 4 micropali (2)");
    EXPECT_EQ(car[1][6], "20");
    EXPECT_EQ(car[1][8], "89");   // the casing, 88.9 mm
    EXPECT_EQ(car[1][9], report::InteroVer(CampoAFR<float>(rec, M::RisultSLU + M::R_Spes_Cam)));
    ASSERT_EQ(car[1].size(), 19u);
    EXPECT_EQ(car[1][16], "-");   // no rebar steel
    EXPECT_EQ(car[1][17], "S355");
    const auto pf = RigheDopoAFR(t, "Verifica a Pressoflessione", pali);
    ASSERT_GE(pf.size(), 3u) << t.substr(pali);
    EXPECT_EQ(pf[2][0], num);
    EXPECT_EQ(pf[2][7], "-");   // no bars: no cover of their own
    EXPECT_EQ(pf[2][8], F2AFR(CampoAFR<float>(rec, M::RisultSLU + M::R_Nsd)));
    EXPECT_EQ(pf[2][11], F2AFR(CampoAFR<float>(rec, M::RisultSLU + M::R_NRd)));
    const float cs = CampoAFR<float>(rec, M::RisultSLU + M::R_CoeffSicPreFle);
    EXPECT_EQ(pf[2][14], cs >= 9999 ? "-" : F2AFR(cs));
    // Under the row, the tube's domain: the letters, then M and N of the
    // points A to E as the record keeps them (fractions of Mpl,Rd, Npl,Rd).
    namespace D = checks::ris_plinto::palo::dominio;
    ASSERT_EQ(CampoAFR<uint8_t>(rec, D::Tenuto), 1);
    ASSERT_GE(pf.size(), 6u) << t.substr(pali);
    // The quantity's cell, then the five points (the row's last cell is empty).
    const auto fine = [](const std::vector<std::string>& r, std::size_t k) {
        return r.size() >= 7 ? r[r.size() - 7 + k] : std::string("?");
    };
    EXPECT_EQ(fine(pf[3], 0), "M");
    EXPECT_EQ(fine(pf[3], 1), "A");
    EXPECT_EQ(fine(pf[3], 5), "E");
    EXPECT_EQ(pf[4][0], "DOMINIO SEZIONE");
    EXPECT_EQ(fine(pf[4], 0), "M");
    EXPECT_EQ(fine(pf[5], 0), "N");
    const std::size_t mOff[5] = {D::MA, D::MB, D::MC, D::MD, D::ME}, nOff[5] = {D::NA, D::NB, D::NC, D::ND, D::NE};
    for (std::size_t k = 0; k < 5; ++k) {
        EXPECT_EQ(fine(pf[4], k + 1), F2AFR(CampoAFR<float>(rec, D::Slu + mOff[k]))) << k;
        EXPECT_EQ(fine(pf[5], k + 1), F2AFR(CampoAFR<float>(rec, D::Slu + nOff[k]))) << k;
    }
    EXPECT_EQ(fine(pf[4], 1), "0.00");
    EXPECT_EQ(fine(pf[5], 1), "1.00");
    EXPECT_EQ(fine(pf[4], 2), "1.00");
    EXPECT_GT(CampoAFR<float>(rec, D::Slu + D::MD), 1.0f);
    // Buckling: the tube's critical load and factor, never the empty rows
    // of a bored pile.
    const auto ins = RigheDopoAFR(t, "Verifica ad Instabilità", pali);
    ASSERT_GE(ins.size(), 2u);
    EXPECT_EQ(ins[1][3], F2AFR(CampoAFR<float>(rec, M::RisultSLU + M::R_Nsd) / 1000.0));
    // A tube with no free length (the embedded micropile) has no critical
    // load: the cell reads "-".
    const float ncr = CampoAFR<float>(rec, M::RisultSLU + M::R_Ncr);
    EXPECT_EQ(ins[1][4], ncr > 0 ? F2AFR(ncr / 1000.0) : "-");
    const float csi = CampoAFR<float>(rec, M::RisultSLU + M::R_CoeffSicInstabilita);
    EXPECT_GT(csi, 1.0f);
    EXPECT_EQ(ins[1][6], CampoAFR<uint8_t>(rec, M::RisultSLU + M::R_CodiceInstabilita) == 0 ? "V" : "NV");
    const auto tg = RigheDopoAFR(t, "Verifica a Taglio Micropali", pali);
    ASSERT_GE(tg.size(), 2u) << t.substr(pali);
    EXPECT_EQ(tg[1][5], F2AFR(CampoAFR<float>(rec, M::RisultSLU + M::R_Vsd)));
    EXPECT_EQ(tg[1][6], F2AFR(CampoAFR<float>(rec, M::RisultSLU + M::R_VRd)));
    // The plinth chapter (offered for the direct footing) lists the cap too.
    const auto geo = RigheDopoAFR(t, "PLINTI SU PALI");
    ASSERT_GE(geo.size(), 2u);
    EXPECT_EQ(geo[1][0], num);
    EXPECT_EQ(geo[1][2], "20.00");
    // No head push for a micropile (its record's state 0): the kinematic
    // head table, asked by the preferences, prints no zeros for it but
    // "(-)" and the reason.
    uint8_t* pl = checkdata::PreferenzeVerifiche().Plinti.b;
    const uint8_t cinPrima = pl[prefs::plinti::Slu_ComputaForzeCinematiche];
    pl[prefs::plinti::Slu_ComputaForzeCinematiche] = 1;
    std::string tk;
    const bool scritto = ScriviAFR(*r, fs::path(r->e->Base).parent_path() / "micropali_cinematiche.rtf", tk).scritto;
    pl[prefs::plinti::Slu_ComputaForzeCinematiche] = cinPrima;
    ASSERT_TRUE(scritto);
    {
        const std::string& t = tk;
        ASSERT_NE(t.find("- Azioni cinematiche agenti in testa al palo -"), std::string::npos);
        ASSERT_EQ(CampoAFR<uint8_t>(rec, P::testa_cinematica::Stato), P::testa_cinematica::NonCalcolata);
        const auto kt = RigheDopoAFR(t, "- Azioni cinematiche agenti in testa al palo -");
        ASSERT_GE(kt.size(), 2u);
        EXPECT_EQ(kt[1][3], "(-)");
        EXPECT_EQ(kt[1][6], "(-)");
        EXPECT_NE(t.find("(-) Plinto/Palo " + num + ": micropali, spinta cinematica in testa non applicabile"),
                  std::string::npos);
    }
}

// The actions along the most loaded micropile of the cap, group by group:
// with no shear at the head only the axial force, which grows with the
// pile's weight from the rigid cap's load. Hand reference:
// riferimenti/azioni_lungo_micropalo.py (head 15 065.6 daN in set A1,
// 11 588.9 daN characteristic, 0.785398 daN per cm of pile).
TEST(AllegatiFondazioniRelazione, AzioniLungoIlMicropalo)
{
    auto r = PreparaAFR("report_micropali_lungo", true, CreaPlintiMicropaliAFR);
    ASSERT_TRUE(r->e->Riuscito);
    const std::size_t i = PrimoDiTipoAFR(*r, true);
    ASSERT_LT(i, r->record.size());
    std::string t;
    ASSERT_TRUE(ScriviAFR(*r, fs::path(r->e->Base).parent_path() / "micropali_lungo.rtf", t).scritto);
    const std::size_t cap = t.find("- Azioni sul palo e spostamenti del palo -");
    ASSERT_NE(cap, std::string::npos) << t;
    const double peso = 0.785398;
    struct TGruppo {
        const char* titolo;
        double testa;
    };
    for (const TGruppo g : {TGruppo{"Stato Limite Salvaguardia della Vita - A1", 15065.625},
                            TGruppo{"Stato Limite di Esercizio - Combinazione Caratteristica", 11588.942}}) {
        SCOPED_TRACE(g.titolo);
        std::vector<std::vector<std::string>> sez;
        for (const auto& row : RigheDopoAFR(t, g.titolo, cap))
            if (row.size() == 13 && !row[3].empty() && std::isdigit(static_cast<unsigned char>(row[3][0])))
                sez.push_back(row);
        ASSERT_GE(sez.size(), 2u) << t.substr(cap);
        EXPECT_EQ(sez[0][0], std::to_string(i + 1));
        EXPECT_EQ(sez[0][3], "0");
        for (const auto& row : sez) {
            SCOPED_TRACE(row[3]);
            const double z = std::stod(row[3]);
            EXPECT_NEAR(std::stod(row[4]), g.testa + peso * z, 0.51) << row[4];
            for (std::size_t c = 5; c <= 8; ++c)
                EXPECT_LE(std::fabs(std::stod(row[c])), 0.5) << c << ": " << row[c];
            for (std::size_t c = 9; c <= 12; ++c)
                EXPECT_EQ(std::stod(row[c]), 0.0) << c << ": " << row[c];
        }
        // The last section is the tip.
        EXPECT_NEAR(std::stod(sez.back()[3]), 1400, 1400.0 / 17 + 1);
    }
}

// The same cap with 1000 daN along x at the column's head and a constant
// horizontal subgrade modulus of 5 daN/cm3: the rigid floor gives half of
// it to this column, each micropile takes a quarter of the cap's shear at
// its held head and bends on the springs of its grouted borehole (the
// cap's C25/30). The force along the model's x is the plinth's x (Mxy, Tx,
// Spost. X). Hand reference: riferimenti/azioni_lungo_micropalo.py
// (fixed-head long pile, lambda = 99.720 cm; set A1: H = 162.5 daN, M0 =
// 81.023 daN m, y0 = 0.016296 cm).
TEST(AllegatiFondazioniRelazione, AzioniLungoIlMicropaloConTaglio)
{
    struct TRipristinaPreferenze {
        checkdata::TPreferenzeVerifiche prima = checkdata::PreferenzeVerifiche();
        ~TRipristinaPreferenze() { checkdata::PreferenzeVerifiche() = prima; }
    } ripristina;
    uint8_t* pl = checkdata::PreferenzeVerifiche().Plinti.b;
    pl[prefs::plinti::Strati_KwCost] = 1;
    const float kh = 5.0f;
    std::memcpy(pl + prefs::plinti::Strati_Kw, &kh, sizeof kh);
    auto r = PreparaAFR("report_micropali_taglio", true, [](nubrel::TInputMovra& m) {
        CreaPlintiMicropaliAFR(m);
        m.GestioneNodi.setCarichi(1, 2, 1, 1000, 0, -20000);
    });
    ASSERT_TRUE(r->e->Riuscito);
    std::string t;
    ASSERT_TRUE(ScriviAFR(*r, fs::path(r->e->Base).parent_path() / "micropali_taglio.rtf", t).scritto);
    const std::size_t cap = t.find("- Azioni sul palo e spostamenti del palo -");
    ASSERT_NE(cap, std::string::npos) << t;
    const double lambda = 99.7200, k = 5.0 * 20;
    for (const auto& [titolo, gamma] : {std::pair{"Stato Limite Salvaguardia della Vita - A1", 1.3},
                                       std::pair{"Stato Limite di Esercizio - Combinazione Caratteristica", 1.0}}) {
        SCOPED_TRACE(titolo);
        const double H = gamma * 1000 / 2 / 4;
        std::vector<std::vector<std::string>> sez;
        for (const auto& row : RigheDopoAFR(t, titolo, cap))
            if (row.size() == 13 && !row[3].empty() && std::isdigit(static_cast<unsigned char>(row[3][0])))
                sez.push_back(row);
        ASSERT_GE(sez.size(), 3u) << t.substr(cap);
        for (const auto& row : sez) {
            SCOPED_TRACE(row[3]);
            const double b = std::stod(row[3]) / lambda, e = std::exp(-b);
            const double M = H * lambda / 2 * e * (std::sin(b) - std::cos(b)) / 100;   // daN m
            const double T = H * e * std::cos(b);
            const double y = H / (k * lambda) * e * (std::cos(b) + std::sin(b));
            EXPECT_NEAR(std::fabs(std::stod(row[6])), std::fabs(M), 0.51) << row[6];   // Mxy
            EXPECT_NEAR(std::fabs(std::stod(row[7])), std::fabs(T), 0.51) << row[7];   // Tx
            EXPECT_NEAR(std::fabs(std::stod(row[9])), std::fabs(y), 0.00006) << row[9];
            // Nothing acts across: no moment, shear nor displacement in the
            // other plane.
            EXPECT_LE(std::fabs(std::stod(row[5])), 0.5) << row[5];
            EXPECT_LE(std::fabs(std::stod(row[8])), 0.5) << row[8];
            EXPECT_EQ(std::fabs(std::stod(row[10])), 0.0) << row[10];
        }
        EXPECT_NEAR(std::fabs(std::stod(sez[0][6])), H * lambda / 2 / 100, 0.51);
    }
}

// The display names of the plinth kinds; a kind outside 1..13 leaves the
// text as it was.
TEST(AllegatiFondazioniRelazione, NomiDeiTipiDiPlinto)
{
    struct {
        int32_t tipo;
        uint8_t pali;
        std::string prima, dopo;
    } casi[] = {{1, 1, "", "Plinto ad 1 palo"},  {2, 2, "", "Plinto a 2 micropali"}, {4, 1, "", "Plinto a 3 pali+1"},
                {5, 1, "", "Plinto a 4 pali"},   {10, 2, "", "Plinto a 6 micropali+1"}, {11, 2, "", "Plinto a trapezio"},
                {12, 1, "", "Plinto massiccio"}, {13, 1, "", "Palo"},                   {13, 0, "", "Micropalo"},
                {0, 1, "", ""},                  {0, 1, "Palo", "Palo"},                 {14, 1, "x", "x"}};
    for (const auto& c : casi) {
        std::string t = c.prima;
        report::DescriviTipoPlinto(c.tipo, c.pali, t);
        EXPECT_EQ(t, c.dopo) << c.tipo << " " << int(c.pali);
    }
}

// The example's run keeps the actions of every combination in each
// plinth's record, and the chapter's tables print them cell by cell: the
// column's actions on both plinths, each pile's load and head moments on
// the cap, the base resultant of the footing. The calculator's own figures
// against a hand calculation: test_allegati_plinti_azioni.cpp.
TEST(AllegatiFondazioniRelazione, AzioniPerCombinazioneComeNelRecord)
{
    auto& r = VerificatoAFR();
    ASSERT_TRUE(r.e->Riuscito);
    const std::size_t ip = PrimoDiTipoAFR(r, true), id = PrimoDiTipoAFR(r, false);
    ASSERT_LT(ip, r.record.size());
    ASSERT_LT(id, r.record.size());
    const uint8_t* bp = r.record[ip].data() + checkdata::plinto::Blocchi[0];
    const uint8_t* bd = r.record[id].data() + checkdata::plinto::Blocchi[0];
    const auto ap = checks::LeggiAzioniCombinazioniPlinto(bp, checks::FamSluA1);
    const auto ad = checks::LeggiAzioniCombinazioniPlinto(bd, checks::FamSluA1);
    ASSERT_GT(ap.conteggio, 0u);
    ASSERT_GT(ad.conteggio, 0u);
    // The cap stands on four piles whose loads balance the base resultant.
    for (const auto& q : ap.combinazioni) {
        double s = 0;
        for (std::size_t j = 0; j < 4; ++j)
            s += q.Ktp[j];
        EXPECT_NEAR(s, q.base[0], 1e-3 * std::fabs(q.base[0]) + 1);
        EXPECT_EQ(q.Ktp[4], 0.0f);
    }
    std::string t;
    ASSERT_TRUE(ScriviAFR(r, fs::path(r.e->Base).parent_path() / "azioni.rtf", t).scritto);
    // The data rows of the table after `titolo` that follow its heading row.
    auto dati = [&](const std::string& titolo, const std::string& colonna) {
        const std::size_t p = t.find(titolo);
        EXPECT_NE(p, std::string::npos) << titolo;
        std::vector<std::vector<std::string>> out;
        bool dopo = false;
        for (const auto& c : RigheDopoAFR(t, titolo)) {
            if (dopo)
                out.push_back(c);
            dopo = dopo || (c.size() > 2 && c[2] == colonna);
        }
        return out;
    };
    const std::string np = std::to_string(ip + 1), nd = std::to_string(id + 1);
    // The column's actions, ultimate set A1: the footing's rows, then the cap's.
    const auto az = dati("- Sollecitazioni trasmesse dalla struttura al plinto -", "C. Car. n°");
    ASSERT_EQ(az.size(), ap.conteggio + ad.conteggio) << t;
    const std::size_t offP = ip < id ? 0 : ad.conteggio, offD = ip < id ? ap.conteggio : 0;
    for (const auto& [a, off, num] : {std::tuple{&ap, offP, np}, std::tuple{&ad, offD, nd}})
        for (std::size_t k = 0; k < a->conteggio; ++k) {
            const auto& row = az[off + k];
            const auto& q = a->combinazioni[k];
            ASSERT_EQ(row.size(), 8u);
            EXPECT_EQ(row[0], k == 0 ? num : "");
            EXPECT_EQ(row[2], std::to_string(k + 1));
            EXPECT_EQ(row[3], F2AFR(q.N + 0.0));
            EXPECT_EQ(row[4], F2AFR(q.Mx + 0.0));
            EXPECT_EQ(row[5], F2AFR(q.My + 0.0));
            EXPECT_EQ(row[6], F2AFR(q.Tx + 0.0));
            EXPECT_EQ(row[7], F2AFR(q.Ty + 0.0));
        }
    // The piles, pile by pile and combination by combination, then the
    // design moment of the tie.
    const auto pl = dati("- Reazioni massime sui pali per tutte le condizioni -", "Palo");
    ASSERT_EQ(pl.size(), 4 * ap.conteggio + 1) << t;
    float rmax = 0;
    for (std::size_t j = 0; j < 4; ++j)
        for (std::size_t k = 0; k < ap.conteggio; ++k) {
            const auto& row = pl[j * ap.conteggio + k];
            const auto& q = ap.combinazioni[k];
            ASSERT_EQ(row.size(), 11u);
            EXPECT_EQ(row[2], k == 0 ? std::to_string(j + 1) : "");
            // Four piles at the corners of a square: x = ±Ra/√2.
            const double x = CampoAFR<int32_t>(r.record[ip], checks::ris_plinto::Bx_Ra) * std::sqrt(0.5);
            EXPECT_EQ(row[3], report::FormatoRel("%1.0f", j == 0 || j == 3 ? -x : x));
            EXPECT_EQ(row[5], std::to_string(k + 1));
            EXPECT_EQ(row[6], F2AFR(q.Ktp[j] + 0.0));
            EXPECT_EQ(row[7], F2AFR(q.MomPli[j][1] + 0.0));
            EXPECT_EQ(row[8], F2AFR(q.MomPli[j][0] + 0.0));
            EXPECT_EQ(row[9], F2AFR(q.Tx / 4.0));
            EXPECT_EQ(row[10], F2AFR(q.Ty / 4.0));
            if (std::fabs(q.Ktp[j]) >= std::fabs(rmax))
                rmax = q.Ktp[j];
        }
    // The printed reactions of combination 1 by hand from the record's base
    // resultant, the cap rigid on four piles at the printed X, Y (cm):
    // N/4 + My x / Σx² − Mx y / Σy² (riferimenti/allegati_plinti_azioni.py).
    {
        const auto& v = ap.combinazioni[0].base;
        double sx2 = 0, sy2 = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            sx2 += std::pow(std::stod(pl[j * ap.conteggio][3]), 2);
            sy2 += std::pow(std::stod(pl[j * ap.conteggio][4]), 2);
        }
        ASSERT_GT(sx2, 0);
        ASSERT_GT(sy2, 0);
        for (std::size_t j = 0; j < 4; ++j) {
            SCOPED_TRACE("palo " + std::to_string(j + 1));
            const auto& row = pl[j * ap.conteggio];
            const double x = std::stod(row[3]), y = std::stod(row[4]);
            const double aMano = v[0] / 4.0 + v[5] * x / sx2 - v[4] * y / sy2;
            EXPECT_NEAR(std::stod(row[6]), aMano, 0.01 + 1e-6 * std::fabs(v[0]));
        }
    }
    const int32_t ra = CampoAFR<int32_t>(r.record[ip], checks::ris_plinto::Bx_Ra);
    EXPECT_EQ(pl.back()[0], report::FormatoRel("Max reazione pali = %.2f daN; Luce = %d cm; Momento di calcolo = "
                                               "%.2f daNm",
                                               rmax + 0.0, ra, ra * static_cast<double>(rmax) / 100));
    // The footing's base resultant: N, the moments in daN·m, the shears,
    // the eccentricities.
    const auto ba = dati("- Sollecitazioni sulla base del plinto per ogni condizione di carico -", "C.Car. n°");
    ASSERT_EQ(ba.size(), ad.conteggio) << t;
    for (std::size_t k = 0; k < ad.conteggio; ++k) {
        const auto& v = ad.combinazioni[k].base;
        ASSERT_EQ(ba[k].size(), 10u);
        EXPECT_EQ(ba[k][3], F2AFR(v[0] + 0.0));
        EXPECT_EQ(ba[k][4], F2AFR(v[4] / 100.0));
        EXPECT_EQ(ba[k][5], F2AFR(v[5] / 100.0));
        EXPECT_EQ(ba[k][8], report::FormatoRel("%1.0f", v[2] + 0.0));
        EXPECT_EQ(ba[k][9], report::FormatoRel("%1.0f", v[3] + 0.0));
    }
}

// A two-pile cap's piles in the pile tables where the check laid them,
// along the cap's longer side: half the length less a diameter from the
// centre, 150 - 60 = 90 (riferimenti/allegati_plinti_due_pali.py); along
// y for a 150 x 300 cap, along x for a 300 x 150 one. The reactions are
// the check's own, so the printed places must be its own too: two piles in
// a line along y take N/2 - Mx·y/Σy².
TEST(AllegatiFondazioniRelazione, DuePaliLungoIlLatoMaggiore)
{
    struct Caso {
        const char* nome;
        void (*crea)(nubrel::TInputMovra&);
        bool lungoY;
    };
    for (const Caso& c : {Caso{"report_due_pali_y", CreaDuePaliLungoYAFR, true},
                          Caso{"report_due_pali_x", CreaDuePaliLungoXAFR, false}}) {
        SCOPED_TRACE(c.nome);
        auto r = PreparaAFR(c.nome, true, c.crea);
        ASSERT_TRUE(r->e->Riuscito);
        const std::size_t ip = PrimoDiTipoAFR(*r, true);
        ASSERT_LT(ip, r->record.size());
        EXPECT_EQ(CampoAFR<int32_t>(r->record[ip], checks::ris_plinto::Bx_Ra), 90);
        const auto ap = checks::LeggiAzioniCombinazioniPlinto(r->record[ip].data() + checkdata::plinto::Blocchi[0],
                                                               checks::FamSluA1);
        ASSERT_GT(ap.conteggio, 0u);
        std::string t;
        ASSERT_TRUE(ScriviAFR(*r, fs::path(r->e->Base).parent_path() / "due_pali.rtf", t).scritto);
        std::vector<std::vector<std::string>> pl;
        bool dopo = false;
        for (const auto& row : RigheDopoAFR(t, "- Reazioni massime sui pali per tutte le condizioni -")) {
            if (dopo && row.size() == 11u)
                pl.push_back(row);
            dopo = dopo || (row.size() > 2 && row[2] == "Palo");
        }
        ASSERT_EQ(pl.size(), 2 * ap.conteggio) << t;
        const char* attesi[2][2] = {{"0", "90"}, {"0", "-90"}};
        for (std::size_t j = 0; j < 2; ++j) {
            const auto& row = pl[j * ap.conteggio];
            EXPECT_EQ(row[2], std::to_string(j + 1));
            EXPECT_EQ(row[3], c.lungoY ? attesi[j][0] : attesi[j][1]);
            EXPECT_EQ(row[4], c.lungoY ? attesi[j][1] : attesi[j][0]);
        }
        if (c.lungoY) {
            const auto& v = ap.combinazioni[0].base;
            for (std::size_t j = 0; j < 2; ++j) {
                const double y = std::stod(pl[j * ap.conteggio][4]);
                EXPECT_NEAR(std::stod(pl[j * ap.conteggio][6]), v[0] / 2.0 - v[4] * y / (2 * 90.0 * 90.0),
                            0.01 + 1e-6 * std::fabs(v[0]))
                    << j;
            }
        }
    }
}

// Only "Condizione di carico più sollecitata" ticked: the largest action of
// each component on each plinth and of each pile, with the combination
// that gives it, in place of the tables of every combination; and the
// actions along the most stressed pile, section by section, as the record
// keeps them. The report converts with LibreOffice.
TEST(AllegatiFondazioniRelazione, AzioniMassimeEAzioniLungoIlPalo)
{
    auto& r = VerificatoAFR();
    ASSERT_TRUE(r.e->Riuscito);
    const std::size_t ip = PrimoDiTipoAFR(r, true), id = PrimoDiTipoAFR(r, false);
    ASSERT_LT(ip, r.record.size());
    ASSERT_LT(id, r.record.size());
    const uint8_t* bp = r.record[ip].data() + checkdata::plinto::Blocchi[0];
    const auto ap = checks::LeggiAzioniCombinazioniPlinto(bp, checks::FamSluA1);
    ASSERT_GT(ap.conteggio, 0u);
    const fs::path rtf = fs::path(r.e->Base).parent_path() / "massime.rtf";
    std::string t;
    ASSERT_TRUE(ScriviAFR(r, rtf, t, {150, 156, 146, 147, 198}).scritto);
    EXPECT_EQ(t.find("- Sollecitazioni trasmesse dalla struttura al plinto -"), std::string::npos);
    EXPECT_EQ(t.find("- Reazioni massime sui pali per tutte le condizioni -"), std::string::npos);
    // The largest magnitude with its sign, the last of equals.
    auto massimo = [&](auto f) {
        float v = 0;
        int c = 0;
        for (std::size_t k = 0; k < ap.conteggio; ++k)
            if (c == 0 || std::fabs(f(ap.combinazioni[k])) >= std::fabs(v)) {
                v = f(ap.combinazioni[k]);
                c = static_cast<int>(k + 1);
            }
        return std::pair{F2AFR(v + 0.0), std::to_string(c)};
    };
    using Q = checks::TAzioniCombinazioniPlinto::TCombinazione;
    const std::string np = std::to_string(ip + 1);
    bool trovato = false;
    for (const auto& row : RigheDopoAFR(t, "- Sollecitazioni massime trasmesse dalla struttura al plinto -")) {
        if (row.size() != 12 || row[0] != np)
            continue;
        trovato = true;
        const auto n = massimo([](const Q& q) { return q.N; });
        const auto my = massimo([](const Q& q) { return q.My; });
        const auto tx = massimo([](const Q& q) { return q.Tx; });
        EXPECT_EQ(row[2], n.first);
        EXPECT_EQ(row[3], n.second);
        EXPECT_EQ(row[6], my.first);
        EXPECT_EQ(row[7], my.second);
        EXPECT_EQ(row[8], tx.first);
        EXPECT_EQ(row[9], tx.second);
    }
    EXPECT_TRUE(trovato) << t;
    // Each pile's largest load; the cap's shears shared by its four piles.
    std::vector<std::vector<std::string>> pali;
    for (const auto& row : RigheDopoAFR(t, "- Reazioni massime sui pali per la condizione di carico massima -"))
        if (row.size() == 15 && row[2] != "Palo")
            pali.push_back(row);
    ASSERT_GE(pali.size(), 4u) << t;
    for (std::size_t j = 0; j < 4; ++j) {
        SCOPED_TRACE(j);
        const auto nj = massimo([j](const Q& q) { return q.Ktp[j]; });
        EXPECT_EQ(pali[j][2], std::to_string(j + 1));
        EXPECT_EQ(pali[j][5], nj.first);
        EXPECT_EQ(pali[j][6], nj.second);
        const auto tx = massimo([](const Q& q) { return q.Tx / 4; });
        EXPECT_EQ(pali[j][11], tx.first);
    }

    // The actions along the pile: every section of the record's ultimate
    // group, the action of larger magnitude with its combination.
    const auto lungo = checks::LeggiAzioniLungoPalo(bp, 1);
    ASSERT_TRUE(lungo.tenuto);
    std::vector<std::vector<std::string>> sez;
    for (const auto& row : RigheDopoAFR(t, "- Azioni sul palo e spostamenti del palo -"))
        if (row.size() == 13 && row[3] != "Sez.")
            sez.push_back(row);
    ASSERT_GE(sez.size(), lungo.sezioni.size()) << t;
    for (std::size_t k = 0; k < lungo.sezioni.size(); ++k) {
        SCOPED_TRACE(k);
        const auto& s = lungo.sezioni[k];
        EXPECT_EQ(sez[k][0], k == 0 ? np : "");
        EXPECT_EQ(sez[k][3], report::FormatoRel("%1.0f", s.z + 0.0));
        auto gov = [](const checks::TAzioniLungoPaloGruppo::TEstremo& e) {
            return std::fabs(e.min) > std::fabs(e.max) ? std::pair{e.min, e.combMin} : std::pair{e.max, e.combMax};
        };
        const auto n = gov(s.v[0]);
        const auto my = gov(s.v[2]);
        EXPECT_EQ(sez[k][4], report::FormatoRel("%1.0f(%d)", n.first + 0.0, n.second));
        EXPECT_EQ(sez[k][6], report::FormatoRel("%1.0f(%d)", my.first / 100.0, my.second));
        EXPECT_EQ(sez[k][9], report::FormatoRel("%1.4f", gov(s.v[5]).first + 0.0));
    }
    // A held head: the largest moment at the head, no smaller one below.
    const auto& t0 = lungo.sezioni.front().v[2];
    const double testa = std::max(std::fabs(t0.max), std::fabs(t0.min));
    for (const auto& s : lungo.sezioni)
        EXPECT_LE(std::max(std::fabs(s.v[2].max), std::fabs(s.v[2].min)), testa * (1 + 1e-6));

    if (std::system("command -v libreoffice >/dev/null 2>&1") == 0) {
        const fs::path dir = rtf.parent_path();
        const std::string cmd = "cd '" + dir.string() + "' && HOME='" + dir.string() +
                                "' timeout 120 libreoffice --headless --convert-to pdf massime.rtf >/dev/null 2>&1";
        EXPECT_EQ(std::system(cmd.c_str()), 0);
        EXPECT_TRUE(fs::exists(dir / "massime.pdf"));
    }
}

// The least and largest safety factors kept for the foundation summary are
// those the bearing-capacity tables printed: the footing's (long and short
// term), the piles' vertical Sq and horizontal S, read back from the RTF;
// the extremes an earlier run left (set here to 0.01 and 99) are gone. In
// the example the footing's limit load is not determined and the piles
// carry no horizontal load: those print "-" and keep none.
TEST(AllegatiFondazioniRelazione, EstremiDellaPortanzaQuelliStampati)
{
    auto& r = VerificatoAFR();
    ASSERT_TRUE(r.e->Riuscito);
    auto& kept = report::RiepilogoSicurezzaFondazioni();
    const report::TEstremiFattoriFnd vecchio{true, 0.01f, 99.0f};
    kept = {};
    kept.Plinti = kept.PlintiSld = kept.Pali = kept.PaliOrizz = kept.PaliSld = vecchio;
    const fs::path rtf = fs::path(r.e->Base).parent_path() / "estremi.rtf";
    std::string t;
    ASSERT_TRUE(ScriviAFR(r, rtf, t).scritto);
    const auto estremi = kept;
    // The factors printed as numbers in columns `colonne` of the rows of
    // `n` cells of the capacity table of `capitolo`.
    auto stampati = [&](const std::string& capitolo, std::size_t n, std::initializer_list<std::size_t> colonne) {
        std::vector<double> v;
        const std::size_t cap = t.find(capitolo);
        EXPECT_NE(cap, std::string::npos) << capitolo;
        for (const auto& row : RigheDopoAFR(t, "Verifica a Carico Limite", cap)) {
            if (row.size() != n)
                continue;
            for (std::size_t c : colonne) {
                char* fine = nullptr;
                const double x = std::strtod(row[c].c_str(), &fine);
                if (!row[c].empty() && fine && *fine == '\0')
                    v.push_back(x);
            }
        }
        return v;
    };
    auto confronta = [&](const char* nome, const report::TEstremiFattoriFnd& e, const std::vector<double>& v) {
        SCOPED_TRACE(nome);
        // A table whose factors all print "-" (no limit load, no demand)
        // keeps none.
        ASSERT_EQ(e.Stampati, !v.empty());
        if (v.empty())
            return;
        EXPECT_EQ(F2AFR(e.Min), F2AFR(*std::min_element(v.begin(), v.end())));
        EXPECT_EQ(F2AFR(e.Max), F2AFR(*std::max_element(v.begin(), v.end())));
    };
    // The footing's table: Lt (S in column 4) and, when the short term ran,
    // Bt (column 8).
    auto plinti = stampati(" Verifica Plinti.", 10, {4, 8});
    if (plinti.empty())
        plinti = stampati(" Verifica Plinti.", 6, {4});
    confronta("plinti", estremi.Plinti, plinti);
    const auto sq = stampati(" Verifica Pali di Fondazione.", 13, {8});
    EXPECT_FALSE(sq.empty());
    confronta("pali Sq", estremi.Pali, sq);
    confronta("pali S", estremi.PaliOrizz, stampati(" Verifica Pali di Fondazione.", 13, {11}));
    // The damage-limit groups: never the earlier run's.
    for (const auto* e : {&estremi.PlintiSld, &estremi.PaliSld})
        EXPECT_FALSE(e->Stampati && e->Min == vecchio.Min && e->Max == vecchio.Max);
}

// The cap's plinth type turned into injected resin piles with three in-situ
// readings: the pile chapter writes the injected piles' theory once and the
// readings of the type under the plinth's number (depth, reading, αi, soil
// and injection kind), and leaves the plinth out of the capacity table of
// the bored piles; with the limit load given by the user, the theory alone.
TEST(AllegatiFondazioniRelazione, PaliIniettatiLeProveDelTipo)
{
    auto& r = VerificatoAFR();
    ASSERT_TRUE(r.e->Riuscito);
    const std::size_t ip = PrimoDiTipoAFR(r, true);
    ASSERT_LT(ip, r.record.size());
    // The plinth type of the record's head (at byte 11).
    int32_t numTipo = 0;
    std::memcpy(&numTipo, r.record[ip].data() + 11, sizeof numTipo);
    auto& tipi = r.e->Modello.EditorTipologiePlinti.Tipi();
    ASSERT_GE(numTipo, 1);
    ASSERT_LE(numTipo, static_cast<int32_t>(tipi.size()));
    auto& tipo = tipi[static_cast<std::size_t>(numTipo - 1)];
    struct TRipristina {
        vantor2::TTipologiaPlinti& t;
        const vantor2::TTipologiaPlinti prima;
        ~TRipristina() { t = prima; }
    } ripristina{tipo, tipo};
    tipo.CategoriaPalo = vantor2::TTipologiaPlinti::PaloResina;
    tipo.ProveInSito = {{0, 300, 12, 1.1f}, {2, 600, 25.5f, 1.2f}, {7, 900, 40, 1.5f}};
    const std::string np = std::to_string(ip + 1);
    for (const bool imposto : {false, true}) {
        SCOPED_TRACE(imposto ? "carico limite imposto" : "dalle prove");
        tipo.CaricoLimiteImposto = imposto ? 1 : 0;
        std::string t;
        ASSERT_TRUE(ScriviAFR(r, fs::path(r.e->Base).parent_path() / "iniettati.rtf", t, {150, 156, 198}).scritto);
        const std::size_t pali = t.find(" Verifica Pali di Fondazione.");
        ASSERT_NE(pali, std::string::npos) << t;
        const std::size_t teoria = t.find("Pali di piccolo diametro iniettati", pali);
        ASSERT_NE(teoria, std::string::npos) << t.substr(pali, 4000);
        EXPECT_EQ(t.find("Pali di piccolo diametro iniettati", teoria + 1), std::string::npos);
        EXPECT_NE(t.find("teoria di Bustamante e Doix (1985)", teoria), std::string::npos);
        const std::size_t tab = t.find("- Caratteristiche Pali iniettati -", pali);
        if (imposto) {
            EXPECT_EQ(tab, std::string::npos);
            continue;
        }
        ASSERT_NE(tab, std::string::npos);
        const auto righe = RigheDopoAFR(t, "- Caratteristiche Pali iniettati -", pali);
        ASSERT_EQ(righe.size(), 4u) << t.substr(tab, 1500);
        EXPECT_EQ(righe[0][0], "Palo");
        EXPECT_EQ(righe[1], (std::vector<std::string>{np, std::to_string(numTipo), "300.00", "12.00", "1.10", "SG1"}));
        EXPECT_EQ(righe[2], (std::vector<std::string>{"", "", "600.00", "25.50", "1.20", "AL1"}));
        EXPECT_EQ(righe[3], (std::vector<std::string>{"", "", "900.00", "40.00", "1.50", "R2"}));
        // The injected cap is not among the bored piles' capacity rows.
        for (const auto& row : RigheDopoAFR(t, "Verifica a Carico Limite", pali))
            EXPECT_FALSE(row.size() == 13 && row[0] == np);
    }
}

// The service stresses of the piles, with the characteristic and the
// quasi-permanent stress checks on: the bored piles of the cap and the
// micropiles of the other example, each row as its record keeps it, the
// limits the check took (σc 0.60 fck and σs 0.80 fyk characteristic, σc
// 0.45 fck quasi-permanent, NTC 2018 §4.1.2.2.5), "-" where the
// combination has none.
TEST(AllegatiFondazioniRelazione, TensioniDiEsercizioDeiPaliComeNelRecord)
{
    auto& pr = checkdata::PreferenzeVerifiche();
    const auto prima = pr;
    for (const bool micropali : {false, true}) {
        SCOPED_TRACE(micropali ? "micropali" : "pali");
        pr = prima;
        for (int blocco : {prefs::plinti::Sle_Rara, prefs::plinti::Sle_Perm})
            pr.Plinti.b[static_cast<std::size_t>(blocco + prefs::plinti::TensioniEse)] = 1;
        auto r = PreparaAFR(micropali ? "report_micropali_sle" : "report_pali_sle", true,
                            micropali ? CreaPlintiMicropaliAFR : CreaPlintiPaliAFR);
        ASSERT_TRUE(r->e->Riuscito);
        const std::size_t ip = PrimoDiTipoAFR(*r, true);
        ASSERT_LT(ip, r->record.size());
        const auto& rec = r->record[ip];
        std::string t;
        ASSERT_TRUE(ScriviAFR(*r, fs::path(r->e->Base).parent_path() / "sle.rtf", t, {150, 156, 198}).scritto);
        pr = prima;
        const std::size_t pali = t.find(" Verifica Pali di Fondazione.");
        ASSERT_NE(pali, std::string::npos) << t;
        const std::size_t sle = t.find("- Verifiche Stati Limite di Esercizio -", pali);
        ASSERT_NE(sle, std::string::npos) << t.substr(pali);
        const auto righe = RigheDopoAFR(t, "Stato Tensionale", sle);
        // The group row, the column heads, one row per combination checked.
        ASSERT_EQ(righe.size(), 4u) << t.substr(sle, 3000);
        EXPECT_EQ(righe[1][3], "Comb.");
        const std::size_t comb[2] = {0, 2};
        namespace P = checks::ris_plinto::palo;
        namespace O = checks::ris_plinto;
        for (std::size_t i = 0; i < 2; ++i) {
            const std::size_t k = comb[i];
            const auto& c = righe[2 + i];
            SCOPED_TRACE(k);
            EXPECT_EQ(c[0], i == 0 ? std::to_string(ip + 1) : "");
            EXPECT_EQ(c[3], k == 0 ? "Caratteristica" : "Q. Perm.");
            auto lim = [](float l) { return l > 0 ? F2AFR(l) : std::string("-"); };
            // The report prints a figure below half a hundredth as 0.00.
            auto f2 = [](double v) { return F2AFR(std::fabs(v) < 0.005 ? 0.0 : v); };
            if (!micropali) {
                ASSERT_EQ(c.size(), 14u);
                EXPECT_EQ(c[5], f2(CampoAFR<float>(rec, P::Nsd + 4 * (k + 1))));
                EXPECT_EQ(c[6], f2(CampoAFR<float>(rec, P::MsdX + 4 * (k + 1)) / 100.0));
                EXPECT_EQ(c[8], f2(CampoAFR<float>(rec, P::SigmaCls_SleR + 12 * k)));
                EXPECT_EQ(c[9], f2(CampoAFR<float>(rec, P::SigmaFe_SleR + 12 * k)));
                EXPECT_EQ(c[10], lim(CampoAFR<float>(rec, O::sigmaLimCls_sleR + 4 * k)));
                EXPECT_EQ(c[11], lim(CampoAFR<float>(rec, O::sigmaLimAcc_sleR + 4 * k)));
                EXPECT_EQ(c[12], f2(CampoAFR<float>(rec, P::CoeffSicTens_SleR + 4 * k)));
            } else {
                ASSERT_EQ(c.size(), 15u);
                const std::size_t o = P::microp::RisultSLE[k];
                ASSERT_EQ(CampoAFR<uint8_t>(rec, o + P::microp::E_Eseguita), 1);
                EXPECT_EQ(c[6], f2(CampoAFR<float>(rec, o + P::microp::E_Nsd)));
                EXPECT_EQ(c[7], f2(CampoAFR<float>(rec, o + P::microp::E_Msd) / 100.0));
                EXPECT_EQ(c[8], f2(CampoAFR<float>(rec, o + P::microp::E_SigmaCls)));
                EXPECT_EQ(c[10], f2(CampoAFR<float>(rec, o + P::microp::E_SigmaAccMax)));
                EXPECT_EQ(c[11], lim(CampoAFR<float>(rec, o + P::microp::SigmaLim_Cls)));
                EXPECT_EQ(c[12], lim(CampoAFR<float>(rec, o + P::microp::SigmaLimAcc)));
                EXPECT_EQ(c[13], f2(CampoAFR<float>(rec, o + P::microp::E_CoeffSic)));
            }
        }
    }
    pr = prima;
}

// A project under allowable stresses: the shafts' governing section keeps
// its stresses and their factor, no resistances (tests/checks
// PlintiPali.PaloAlleTensioniAmmissibili: σc 120.13, σs 2032.5 daN/cm²,
// S 0.8117, code 42). The bending table prints the two stresses under their
// own heads; before, it printed the three resistances, all 0, beside S.
TEST(AllegatiFondazioniRelazione, PressoflessionePaliAlleTensioniAmmissibili)
{
    auto& v = VerificatoAFR();
    ASSERT_TRUE(v.e->Riuscito);
    const std::size_t i = PrimoDiTipoAFR(v, true);
    ASSERT_LT(i, v.record.size());
    auto rec = v.record[i];
    namespace P = checks::ris_plinto::palo;
    ASSERT_EQ(CampoAFR<uint8_t>(rec, P::TipologiaPali), 1);
    const std::size_t r0 = checkdata::plinto::Blocchi[0] + checks::ris_plinto::Inizio;
    auto metti = [&](std::size_t off, float x) { std::memcpy(rec.data() + r0 + off, &x, sizeof x); };
    metti(P::Sez_SLU_TA, 240);
    metti(P::Nsd, 59321.46f);
    metti(P::MsdX, 0);
    metti(P::MsdY, 2548956.74f);
    metti(P::Sigma_Cls, 120.13f);
    metti(P::Sigma_Fe, 2032.5f);
    metti(P::Nrd_Slu, 0);
    metti(P::MrdX_Slu, 0);
    metti(P::MrdY_Slu, 0);
    metti(P::CoeffSic_Slu, 0.8117f);
    rec[r0 + P::CodeErrorPressoFlessione] = 42;
    // A lower stretch of 9Ø16 with its own stresses (tests/checks
    // PlintiPali.TrattoInferioreAlleTensioniAmmissibili, the pulled pile):
    // its row right below, with the stresses; before, none was printed
    // under this method.
    auto intero = [&](std::size_t off, int32_t x) { std::memcpy(rec.data() + r0 + off, &x, sizeof x); };
    rec[r0 + P::FiArmLong] = 16;
    rec[r0 + P::Arm_Long_Pali_Unif] = 0;
    intero(P::LunghPaloINF, 480);
    intero(P::NumeroFerriLongINF, 9);
    metti(P::Sez_SLU_TA_INF, 720);
    metti(P::Nsd_SluINF, -40410.62f);
    metti(P::MsdX_SluINF, 0);
    metti(P::MsdY_SluINF, 20389.2f);
    metti(P::Sigma_ClsINF, 0);
    metti(P::Sigma_FeINF, 2328.02f);
    for (const std::size_t o : {P::Nrd_SluINF, P::MrdX_SluINF, P::MrdY_SluINF})
        metti(o, 0);
    metti(P::CoeffSic_SluINF, 1.095353f);
    uint8_t* pl = checkdata::PreferenzeVerifiche().Plinti.b;
    const uint8_t unifPrima = pl[prefs::plinti::Palo_ArmUniforme];
    pl[prefs::plinti::Palo_ArmUniforme] = 0;

    const std::string file = v.e->Base + ".Plinti";
    const auto prima = vantor::CaricaFile(file);
    auto scrivi = [&](const std::vector<uint8_t>& b) {
        std::ofstream f(file, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    };
    auto dopo = prima;
    std::copy(rec.begin(), rec.end(), dopo.begin() + static_cast<std::ptrdiff_t>(i * checkdata::plinto::Dimensione));
    scrivi(dopo);
    auto& metodo = v.e->Modello.DatiGenModello.StrutturaDatiGenerali.Codici.MetodoVerifica;
    const uint8_t metodoPrima = metodo;
    std::string t[2];
    bool scritto[2] = {};
    for (int ta : {0, 1}) {
        metodo = static_cast<uint8_t>(ta);
        scritto[ta] = ScriviAFR(v, fs::path(v.e->Base).parent_path() / "pali_ta.rtf", t[ta]).scritto;
    }
    metodo = metodoPrima;
    pl[prefs::plinti::Palo_ArmUniforme] = unifPrima;
    scrivi(prima);
    ASSERT_TRUE(scritto[0] && scritto[1]);

    const auto riga = [&](const std::string& testo) {
        const std::size_t pali = testo.find(" Verifica Pali di Fondazione.");
        EXPECT_NE(pali, std::string::npos);
        return RigheDopoAFR(testo, "Verifica a Pressoflessione", pali);
    };
    const auto ta = riga(t[1]);
    ASSERT_GE(ta.size(), 3u) << t[1];
    EXPECT_EQ(ta[0][2], "Tensioni");
    ASSERT_EQ(ta[1].size(), 15u);
    EXPECT_NE(ta[1][11].find("c [daN/cm"), std::string::npos) << ta[1][11];
    EXPECT_NE(ta[1][12].find("s [daN/cm"), std::string::npos) << ta[1][12];
    ASSERT_EQ(ta[2].size(), 15u);
    EXPECT_EQ(ta[2][0], std::to_string(i + 1));
    EXPECT_EQ(ta[2][3], "240");
    EXPECT_EQ(ta[2][8], "59321.46");
    EXPECT_EQ(ta[2][10], "25489.57");
    EXPECT_EQ(ta[2][11], "120.13");
    EXPECT_EQ(ta[2][12], "2032.50");
    EXPECT_EQ(ta[2][13], "0.81");
    EXPECT_EQ(ta[2][14], "NV");
    ASSERT_GE(ta.size(), 4u);
    const auto& giu = ta[3];
    ASSERT_EQ(giu.size(), 15u);
    EXPECT_EQ(giu[0], "");
    EXPECT_EQ(giu[3], "720");
    EXPECT_EQ(giu[4], "18.10");  // 9 · π · 1.6² / 4
    EXPECT_NEAR(std::stod(giu[8]), -40410.62, 0.06);
    EXPECT_NEAR(std::stod(giu[10]), 203.89, 0.006);
    EXPECT_EQ(giu[11], "0.00");
    EXPECT_EQ(giu[12], "2328.02");
    EXPECT_EQ(giu[13], "1.10");
    EXPECT_EQ(giu[14], "V");
    EXPECT_NE(t[1].find("tratto inferiore del palo"), std::string::npos);
    // Under limit states the same table keeps its resistance columns.
    const auto sl = riga(t[0]);
    ASSERT_GE(sl.size(), 3u);
    EXPECT_EQ(sl[0][2], "Azioni Resistenti");
    EXPECT_EQ(sl[1].size(), 16u);
    EXPECT_EQ(sl[1][11], "NRd [daN]");
}

namespace {

// The figures a reference script prints for its arguments
// (riferimenti/cedimenti_plinti_tabella.py).
std::vector<double> RiferimentoCedimentiAFR(const std::string& argomenti)
{
    const fs::path script = fs::path(MOVRA_SOURCE_DIR) / "tests/report/riferimenti/cedimenti_plinti_tabella.py";
    std::vector<double> v;
    FILE* f = popen(("/usr/bin/python3 '" + script.string() + "' " + argomenti).c_str(), "r");
    if (!f)
        return v;
    for (double x; std::fscanf(f, "%lf", &x) == 1;)
        v.push_back(x);
    pclose(f);
    return v;
}

} // namespace

// The service chapter of the geotechnical report prints each plinth's
// settlements as its check stored them: the direct footing's table and the
// cap on piles' (with the piles' elastic shortening), a row per combination
// asked, the plinth's number, fixed line and kind on its first row only;
// each total is the sum of its parts by hand, and the global analysis
// names the plinths of the tables' largest and least total.
TEST(AllegatiFondazioniRelazione, CedimentiDeiPlintiComeIlRecord)
{
    auto& pr = checkdata::PreferenzeVerifiche();
    const auto prima = pr;
    auto chiedi = [&pr] {
        pr.Varie.Esegui_Verifica_capacita_portante = true;
        pr.Varie.Esegui_Verifica_cedimenti = true;
        pr.Varie.Cedimenti_Freq = true;
        pr.Varie.Cedimenti_Perm = true;
        pr.Varie.LimCedimentiMillesimi = 2;
    };
    chiedi();
    auto r = PreparaAFR("report_plinti_cedimenti", true);
    pr = prima;
    ASSERT_TRUE(r->e->Riuscito);
    std::string t;
    chiedi();
    const fs::path rtf = fs::path(r->e->Base).parent_path() / "cedimenti.rtf";
    const auto esito = ScriviAFR(*r, rtf, t, {149, 1996});
    pr = prima;
    ASSERT_TRUE(esito.scritto) << report::DescriviParagrafiSaltati(esito.saltati);
    const std::size_t sle = t.find(" Verifiche nei confronti degli stati limite di esercizio (SLE).");
    ASSERT_NE(sle, std::string::npos) << t;
    // Without the rare combination the list begins with its comma.
    EXPECT_NE(t.find("combinazione di esercizio , frequente, quasi permanente", sle), std::string::npos);
    namespace O = checks::ris_plinto;
    std::string coppie;   // "number total" of every plinth's quasi-permanent row
    int trovati = 0;
    for (const bool pali : {false, true}) {
        SCOPED_TRACE(pali ? "su pali" : "diretto");
        const std::size_t ip = PrimoDiTipoAFR(*r, pali);
        ASSERT_LT(ip, r->record.size());
        const auto& rec = r->record[ip];
        const auto righe = RigheDopoAFR(t, pali ? "\nPlinti su pali.\n" : "\nPlinti diretti.\n", sle);
        // The column heads, then the frequent and the quasi-permanent rows.
        ASSERT_EQ(righe.size(), 3u) << t.substr(sle, 4000);
        EXPECT_EQ(righe[0][0], pali ? "Plinto/Palo" : "Plinto");
        EXPECT_EQ(righe[0].size(), pali ? 8u : 7u);
        EXPECT_EQ(righe[1][0], std::to_string(ip + 1));
        EXPECT_FALSE(righe[1][2].empty());
        EXPECT_EQ(righe[2][0], "");
        EXPECT_EQ(righe[2][2], "");
        const std::size_t c0 = pali ? 5 : 4;
        for (std::size_t k : {std::size_t{1}, std::size_t{2}}) {
            const auto& c = righe[k];
            EXPECT_EQ(c[3], k == 1 ? "Freq." : "Q. Perm.");
            auto val = [&](std::size_t o) { return report::FormatoRel("%1.4f", CampoAFR<float>(rec, o + 4 * k)); };
            if (pali) {
                EXPECT_EQ(c[4], val(O::CedPli + 36));
            }
            EXPECT_EQ(c[c0], val(O::CedPli));
            EXPECT_EQ(c[c0 + 1], val(O::CedPli + 12));
            EXPECT_EQ(c[c0 + 2], val(O::CedPli + 24));
            const auto h = RiferimentoCedimentiAFR("totale " + c[c0] + " " + c[c0 + 1] + (pali ? " " + c[4] : ""));
            ASSERT_EQ(h.size(), 1u);
            EXPECT_NEAR(std::stod(c[c0 + 2]), h[0], 0.00015);
        }
        EXPECT_GT(std::stod(righe[2][c0 + 2]), 0.0);
        coppie += " " + righe[1][0] + " " + righe[2][c0 + 2];
        ++trovati;
    }
    ASSERT_EQ(trovati, 2);
    // The global analysis of the quasi-permanent combination: the plinths of
    // the largest and least total and those totals.
    const auto glob = RigheDopoAFR(t, "\nAnalisi Cedimenti Plinti.\n", sle);
    std::vector<std::string> qp;
    for (const auto& c : glob)
        if (c.size() == 10 && c[0] == "Q. Perm.")
            qp = c;
    ASSERT_EQ(qp.size(), 10u) << t.substr(sle);
    const auto h = RiferimentoCedimentiAFR("estremi" + coppie);
    ASSERT_EQ(h.size(), 4u);
    EXPECT_EQ(qp[2], std::to_string(static_cast<int>(h[0])));
    EXPECT_NEAR(std::stod(qp[3]), h[1], 0.00015);
    EXPECT_EQ(qp[4], std::to_string(static_cast<int>(h[2])));
    EXPECT_NEAR(std::stod(qp[5]), h[3], 0.00015);
    bool convertita = false;
    if (esempio_test::ConvertiRelazionePdf(rtf, convertita)) {
        EXPECT_TRUE(convertita);
    }
}

// The foundation-types chapter of the geotechnical report names the kinds
// of the model and describes the cap on four piles and the direct footing
// with the figures of the model (the fixture's D 60, L 1200, cap 100 cm
// high, the column "Sabbie", the plinth's 20 cm eccentricity along x, kept
// in the record with the pile's sign) and of the plinth records.
TEST(AllegatiFondazioniRelazione, TipologieDiFondazioneDelModello)
{
    auto& r = VerificatoAFR();
    ASSERT_TRUE(r.e->Riuscito);
    std::string t;
    const fs::path rtf = fs::path(r.e->Base).parent_path() / "tipologie.rtf";
    ASSERT_TRUE(ScriviAFR(r, rtf, t, {149, 1995}).scritto);
    const std::size_t a = t.find(" Descrizione delle tipologie di fondazione utilizzate.");
    ASSERT_NE(a, std::string::npos) << t;
    EXPECT_NE(t.find("Nell’ambito dei lavori in oggetto si sono utilizzate le seguenti tipologie di fondazione: "
                     "plinti, pali, le cui dimensioni e la loro ubicazione vengono di seguito meglio descritte.",
                     a),
              std::string::npos)
        << t.substr(a, 800);
    EXPECT_NE(t.find(" Caratteristiche dei plinti di fondazioni, dei pali/micropali di fondazione e loro ubicazione in "
                     "pianta.",
                     a),
              std::string::npos);
    const std::size_t ip = PrimoDiTipoAFR(r, true), id = PrimoDiTipoAFR(r, false);
    ASSERT_LT(ip, r.record.size());
    ASSERT_LT(id, r.record.size());
    namespace O = checks::ris_plinto;
    // The caps on piles.
    const auto capi = RigheDopoAFR(t, "- Caratteristiche geometriche dei plinti e caratteristiche generali -", a);
    ASSERT_EQ(capi.size(), 2u) << t.substr(a, 3000);
    EXPECT_EQ(capi[0][0], "Plinto n°");
    const std::vector<std::string> capo = {std::to_string(ip + 1), "2", "60.00",
                                           std::to_string(CampoAFR<int32_t>(r.record[ip], O::Ax_R)),
                                           std::to_string(CampoAFR<int32_t>(r.record[ip], O::Bx_Ra)), "100", "1200",
                                           F2AFR(CampoAFR<float>(r.record[ip], checks::ris_plinto::disegno::Cop)),
                                           "20.00", "0.00", "Sabbie"};
    EXPECT_EQ(capi[1], capo);
    // The piles: the kind's name and number, bored, the stored eccentricity,
    // D and L of the kind, the record's cover and characteristic length.
    const std::size_t p = t.find("- Caratteristiche Pali -", a);
    ASSERT_NE(p, std::string::npos);
    const auto pali = RigheDopoAFR(t, "- Caratteristiche Pali -", a);
    ASSERT_EQ(pali.size(), 2u) << t.substr(p, 3000);
    ASSERT_EQ(pali[0].size(), 19u);
    EXPECT_EQ(pali[0][11], "λ [cm]");
    EXPECT_EQ(pali[0][12], "Lc [cm]");
    EXPECT_EQ(pali[0][13], "Comp.");
    EXPECT_EQ(pali[0][14], "Kh [daN/cm³]");
    const auto& c = pali[1];
    EXPECT_EQ(c[0], std::to_string(ip + 1));
    EXPECT_EQ(c[1], "2");
    // The kind's display name and the plinth type's number.
    EXPECT_EQ(c[2].rfind("Plinto a 4 pali (", 0), 0u) << c[2];
    // The kind the check kept in the pile record.
    EXPECT_EQ(r.record[ip][checkdata::plinto::Blocchi[0] + O::Inizio + O::palo::terreno::Versione], 1);
    EXPECT_EQ(r.record[ip][checkdata::plinto::Blocchi[0] + O::Inizio + O::palo::terreno::TipologiaPalo], 0);
    EXPECT_EQ(c[3], "Trivellato");
    EXPECT_EQ(c[4], "-20");
    EXPECT_EQ(c[5], "0");
    EXPECT_EQ(c[6], "60");
    EXPECT_EQ(c[7], "1200");
    EXPECT_EQ(c[8], "-");
    EXPECT_EQ(c[9], "-");
    EXPECT_EQ(c[10], F2AFR(CampoAFR<float>(r.record[ip], O::palo::cop)));
    EXPECT_EQ(c[11], report::FormatoRel("%1.0f", CampoAFR<float>(r.record[ip], O::palo::Lambda)));
    EXPECT_GT(std::stod(c[11]), 0.0);
    // The critical length, behaviour and subgrade modulus the check kept:
    // riferimenti/lunghezza_critica_palo.py (C25/30, Ecls = 314760 daN/cm2;
    // G = 100, nu = 0.3, Es = 100000 daN/cm2: Lc = 565.45 cm < L, flexible;
    // Kh = 2139.91 daN/cm3).
    EXPECT_EQ(r.e->Modello.EditorMateriali.Cls(1).Ec, 314760.0f);
    const float kh = CampoAFR<float>(r.record[ip], O::EsportazionePaloReali + 32);
    EXPECT_NEAR(kh, 2139.91, 0.01);
    EXPECT_EQ(CampoAFR<float>(r.record[ip], O::palo::terreno::Kwinkler), kh);
    EXPECT_EQ(c[14], F2AFR(kh));
    // The whole check run keeps them in the pile record; the table prints
    // them from there.
    EXPECT_NEAR(CampoAFR<float>(r.record[ip], O::palo::Lcritica), 565.45, 0.01);
    EXPECT_EQ(r.record[ip][checkdata::plinto::Blocchi[0] + O::Inizio + O::palo::PaloFlessibile], 1);
    EXPECT_EQ(c[12], "565");
    EXPECT_EQ(c[13], "Flessibile");
    EXPECT_EQ(c[17], "-");
    EXPECT_EQ(c[18], "Sabbie");
    // A record written before the critical length, the kind and the
    // subgrade modulus were kept (zeros there): the four cells print "-"
    // (never today's preferences) and the rest of the row stays.
    {
        auto vecchio = r.record[ip];
        const std::size_t r0 = checkdata::plinto::Blocchi[0] + O::Inizio;
        // Older still, a record without the cap's cover, and a pile whose
        // section was never designed (no characteristic length): "-", not
        // a cover or a length of 0.
        for (std::size_t off : {O::palo::Lcritica, O::EsportazionePaloReali + 32, O::disegno::Cop, O::palo::Lambda})
            std::fill_n(vecchio.begin() + static_cast<std::ptrdiff_t>(r0 + off), 4, uint8_t{0});
        vecchio[r0 + O::palo::PaloFlessibile] = 0;
        std::fill(vecchio.begin() + static_cast<std::ptrdiff_t>(r0 + O::palo::terreno::Versione),
                  vecchio.begin() + static_cast<std::ptrdiff_t>(r0 + O::palo::terreno::Fine), uint8_t{0});
        const std::string file = r.e->Base + ".Plinti";
        const auto prima = vantor::CaricaFile(file);
        auto scrivi = [&](const std::vector<uint8_t>& b) {
            std::ofstream f(file, std::ios::binary | std::ios::trunc);
            f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
        };
        auto dopo = prima;
        std::copy(vecchio.begin(), vecchio.end(),
                  dopo.begin() + static_cast<std::ptrdiff_t>(ip * checkdata::plinto::Dimensione));
        scrivi(dopo);
        std::string tv;
        const bool scritto = ScriviAFR(r, fs::path(r.e->Base).parent_path() / "tipologie_vecchio.rtf", tv, {149, 1995}).scritto;
        scrivi(prima);
        ASSERT_TRUE(scritto);
        const auto pv = RigheDopoAFR(tv, "- Caratteristiche Pali -", tv.find(" Descrizione delle tipologie di fondazione utilizzate."));
        ASSERT_EQ(pv.size(), 2u);
        ASSERT_EQ(pv[1].size(), 19u);
        EXPECT_EQ(pv[1][10], c[10]);
        EXPECT_EQ(pv[1][11], "-");
        EXPECT_EQ(pv[1][3], "-");
        EXPECT_EQ(pv[1][12], "-");
        EXPECT_EQ(pv[1][13], "-");
        EXPECT_EQ(pv[1][14], "-");
        EXPECT_EQ(pv[1][18], "Sabbie");
        const auto cv = RigheDopoAFR(tv, "- Caratteristiche geometriche dei plinti e caratteristiche generali -",
                                     tv.find(" Descrizione delle tipologie di fondazione utilizzate."));
        ASSERT_EQ(cv.size(), 2u);
        auto capoVecchio = capo;
        capoVecchio[7] = "-";
        EXPECT_EQ(cv[1], capoVecchio);
    }
    // The direct footing of the example.
    const auto diretti = RigheDopoAFR(t, "\nPLINTI DIRETTI\n", a);
    ASSERT_EQ(diretti.size(), 2u) << t.substr(a);
    EXPECT_EQ(diretti[1][0], std::to_string(id + 1));
    EXPECT_EQ(diretti[1][1], "1");
    EXPECT_EQ(diretti[1][5], std::to_string(CampoAFR<int32_t>(r.record[id], O::Bx_Ra)));
    EXPECT_EQ(diretti[1][6], std::to_string(CampoAFR<int32_t>(r.record[id], O::By)));
    EXPECT_EQ(diretti[1][7], std::to_string(CampoAFR<int32_t>(r.record[id], O::Hc)));
    // The model's footing is a block: no collar (Ax, Ay), no truncated
    // pyramid (Ht), no blinding (Cx, Cy, Hs). Printed as absent, not as 0 cm,
    // and the line saying what "-" means.
    for (std::size_t k : {2u, 3u, 4u, 8u, 9u, 10u})
        EXPECT_EQ(diretti[1][k], "-") << k;
    // The cover the check took, which the record now keeps for a footing
    // too (it printed 0.00): the model's "Copriferro Corpo Plinti".
    const float copDiretto = CampoAFR<float>(r.record[id], checks::ris_plinto::disegno::Cop);
    EXPECT_EQ(copDiretto, r.e->Modello.DatiGenModello.StrutturaDatiGenerali.Materiali.Copriferri[9]);
    EXPECT_GT(copDiretto, 0.0f);
    EXPECT_EQ(diretti[1][11], F2AFR(copDiretto));
    // A block's pad has the base's sides but no thickness: no pad printed.
    EXPECT_EQ(CampoAFR<int32_t>(r.record[id], checks::ris_plinto::disegno::Cx),
              CampoAFR<int32_t>(r.record[id], O::Bx_Ra));
    EXPECT_NE(t.find("\"-\": parte non presente nel plinto (plinto a blocco senza colletto, tronco di piramide o "
                     "magrone).",
                     a),
              std::string::npos);
    bool convertita = false;
    if (esempio_test::ConvertiRelazionePdf(rtf, convertita)) {
        EXPECT_TRUE(convertita);
    }
}

// The crack table of the caps' ties prints the record: the moment of the
// most loaded pile, the width and limit as stored, the factor and the
// outcome of the set's code (never worked out again). The figures are
// those of the 4-pile cap with 6 bars of 26 mm under 40 000 daN a pile
// and three times that (tests/checks/riferimenti/pali_sezione.py,
// EN 1992-1-1 §7.3.4): wk 0.224327 mm, S 1.337334; wk 0.839181 mm,
// S 0.357492, code 27. M = Ra N = 141.42136 cm x 40 000 daN. A set asked
// but not worked (no factor stored) reads "-".
TEST(AllegatiFondazioniRelazione, FessurazioneDeiCapiComeIlRecord)
{
    auto& r = VerificatoAFR();
    ASSERT_TRUE(r.e->Riuscito);
    const std::size_t id = PrimoDiTipoAFR(r, true);
    ASSERT_LT(id, r.record.size());
    namespace O = checks::ris_plinto;
    const std::string file = r.e->Base + ".Plinti";
    const auto originale = vantor::CaricaFile(file);
    struct TCaso {
        double M, wk, cs;
        uint8_t cod;
        const char *Msd, *Wk, *S, *Esito;
    };
    const TCaso casi[] = {{5656854.2495, 0.224327, 1.337334, 0, "56568.54", "0.224", "1.34", "V"},
                          {16970562.7485, 0.839181, 0.357492, 27, "169705.62", "0.839", "0.36", "NV"}};
    // (The record keeps the moment as a single: above 2^24 daN·cm it holds
    // 16 970 562, so 169 705.62 daN·m is printed for 169 705.63.)
    auto& pr = checkdata::PreferenzeVerifiche();
    const auto prima = pr;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.Wk);
        auto rec = r.record;
        uint8_t* R = rec[id].data() + checkdata::plinto::Blocchi[0] + O::Inizio;
        const float Mf = static_cast<float>(c.M), csf = static_cast<float>(c.cs), lim = 0.3f, zero = 0;
        // Quasi-permanent set (index 2) worked; the rare one (index 0) not.
        std::memcpy(R + O::MomMax_sleR + 8, &Mf, 4);
        std::memcpy(R + O::wk_sleRX + 16, &c.wk, 8);
        std::memcpy(R + O::CoeffSicFess_sleRX + 8, &csf, 4);
        std::memcpy(R + O::wklim_sleR + 8, &lim, 4);
        R[O::CodeErrorSleRFess + 4] = c.cod;
        std::memcpy(R + O::CoeffSicFess_sleRX, &zero, 4);
        R[O::CodeErrorSleRFess] = 0;
        std::vector<uint8_t> tutto;
        for (const auto& x : rec)
            tutto.insert(tutto.end(), x.begin(), x.end());
        vantor::SalvaFileSicuro(file, tutto.data(), tutto.size());
        pr.Plinti.b[static_cast<std::size_t>(prefs::plinti::Sle_Perm + prefs::plinti::Fessurazione)] = 1;
        pr.Plinti.b[static_cast<std::size_t>(prefs::plinti::Sle_Rara + prefs::plinti::Fessurazione)] = 1;
        std::string t;
        const bool scritto =
            ScriviAFR(r, fs::path(r.e->Base).parent_path() / "fessure.rtf", t, {150, 156, 146, 148}).scritto;
        pr = prima;
        ASSERT_TRUE(scritto);
        const std::size_t a = t.find("Verifiche Plinti a più pali");
        ASSERT_NE(a, std::string::npos) << t;
        const std::size_t f = t.find("\nFessurazione\n", a);
        ASSERT_NE(f, std::string::npos) << t.substr(a);
        EXPECT_NE(t.find("Fessura di calcolo Wk\t: apertura della fessura calcolata;", f), std::string::npos);
        const auto righe = RigheDopoAFR(t, "Fessura max Wk,max", f);
        ASSERT_EQ(righe.size(), 3u) << t.substr(f, 1500);
        EXPECT_EQ(righe[0], (std::vector<std::string>{"Plinto n°", "Filo", "Comb.", "Msd   [daNm]", "Wk       [mm]",
                                                      "Wk,max       [mm]", "S", "Esito"}));
        ASSERT_EQ(righe[1].size(), 8u);
        EXPECT_EQ(righe[1][0], std::to_string(id + 1));
        EXPECT_EQ(std::vector<std::string>(righe[1].begin() + 2, righe[1].end()),
                  (std::vector<std::string>{"Caratteristica", "-", "-", "-", "-", "-"}));
        EXPECT_EQ(righe[2], (std::vector<std::string>{"", "", "Q. Perm.", c.Msd, c.Wk, "0.300", c.S, c.Esito}));
    }
    vantor::SalvaFileSicuro(file, originale.data(), originale.size());
}

// The geotechnical summary's horizontal pile-capacity row follows the
// short-term switch, as the check run does: asked, the row is there with
// the piles' other rows; not asked, no row (and no name among the checks
// not reported).
TEST(AllegatiFondazioniRelazione, RiepilogoOrizzontalePaliSoloSeRichiesto)
{
    auto& r = VerificatoAFR();
    ASSERT_TRUE(r.e->Riuscito);
    auto& pr = checkdata::PreferenzeVerifiche();
    const auto prima = pr;
    for (const bool bt : {true, false}) {
        SCOPED_TRACE(bt);
        pr.Varie.Esegui_Verifica_capacita_portante = true;
        pr.Varie.Esegui_Verifica_Port_Bt = bt;
        std::string t;
        const bool scritto = ScriviAFR(r, fs::path(r.e->Base).parent_path() / "riepilogo_pali.rtf", t,
                                       {150, 156, 146, 148, 1997, 1999})
                                 .scritto;
        pr = prima;
        ASSERT_TRUE(scritto);
        const std::size_t rie = t.find("Riassunto risultati verifiche:");
        ASSERT_NE(rie, std::string::npos) << t;
        bool verticale = false, orizzontale = false;
        for (const auto& c : RigheDopoAFR(t, "Riassunto risultati verifiche:", rie)) {
            verticale = verticale || (c.size() > 1 && c[1] == "Verifica Carico Limite Verticale SLU-SLV");
            orizzontale = orizzontale || (c.size() > 1 && c[1] == "Verifica Carico Limite Orizzontale");
        }
        EXPECT_TRUE(verticale) << t.substr(rie, 2000);
        EXPECT_EQ(orizzontale, bt) << t.substr(rie, 2000);
        EXPECT_EQ(t.find("Verifica Carico Limite Orizzontale", rie) != std::string::npos, bt);
    }
}

// The kinematic actions on the piles, when the plinth preferences ask for
// them: the head figures of the record (laid in by hand) with the moments
// in daN·m, then the moments of the layer interfaces as the record keeps them.
// Interface figures: riferimenti/azioni_cinematiche_pali.py (Nikolaou et
// al. 2001 eq. 11, NTC 2018 §7.11.5.3.2: D 60, L 1500, head 100 cm down,
// clay 800 cm over sand; SLV amax 0.3 g M = 2 008 551.69 daN·cm at 700 cm
// below the head, SLD 0.15 g half of it). The pile table's critical length,
// behaviour and subgrade modulus of the same cap as the record keeps them
// (riferimenti/lunghezza_critica_palo.py: Lc 565.45 cm, Kh 2139.91).
TEST(AllegatiFondazioniRelazione, AzioniCinematicheDeiPali)
{
    auto& r = VerificatoAFR();
    ASSERT_TRUE(r.e->Riuscito);
    const std::size_t i = PrimoDiTipoAFR(r, true);
    ASSERT_LT(i, r.record.size());
    namespace O = checks::ris_plinto;
    namespace P = checks::ris_plinto::palo;
    auto rec = r.record[i];
    uint8_t* b = rec.data() + checkdata::plinto::Blocchi[0];
    auto metti = [&](std::size_t off, float v) { std::memcpy(b + O::Inizio + off, &v, sizeof v); };
    metti(P::MomPhX, 123456.0f);
    metti(P::MomPhY, -65432.0f);
    metti(P::PhX, 789.5f);
    metti(P::PhY, 0.0f);
    b[O::Inizio + P::testa_cinematica::Stato] = P::testa_cinematica::Calcolata;
    checks::TAzioniCinematichePalo slu, sld;
    slu.eseguita = sld.eseguita = true;
    slu.amax = 0.3;
    sld.amax = 0.15;
    checks::TInterfacciaCinematicaPalo f;
    f.zPalo = 700;
    f.tauC = 0.432;
    f.rapportoVs = 1.946657;
    f.M = 2008551.69;
    slu.interfacce = {f};
    f.tauC = 0.216;
    f.M = 1004275.85;
    sld.interfacce = {f};
    checks::ScriviCinematichePalo(b, slu, sld);
    ASSERT_TRUE(checks::LeggiCinematichePalo(b).tenuto);

    const std::string file = r.e->Base + ".Plinti";
    const auto prima = vantor::CaricaFile(file);
    auto scrivi = [&](const std::vector<uint8_t>& d) {
        std::ofstream o(file, std::ios::binary | std::ios::trunc);
        o.write(reinterpret_cast<const char*>(d.data()), static_cast<std::streamsize>(d.size()));
    };
    auto conRecord = [&](const std::vector<uint8_t>& x) {
        auto d = prima;
        std::copy(x.begin(), x.end(), d.begin() + static_cast<std::ptrdiff_t>(i * checkdata::plinto::Dimensione));
        return d;
    };
    uint8_t* pl = checkdata::PreferenzeVerifiche().Plinti.b;
    const uint8_t cinPrima = pl[prefs::plinti::Slu_ComputaForzeCinematiche];
    auto relazione = [&](const std::vector<uint8_t>& x, bool cinematiche, const char* nome) {
        scrivi(conRecord(x));
        pl[prefs::plinti::Slu_ComputaForzeCinematiche] = cinematiche ? 1 : 0;
        std::string t;
        const bool ok = ScriviAFR(r, fs::path(r.e->Base).parent_path() / nome, t).scritto;
        pl[prefs::plinti::Slu_ComputaForzeCinematiche] = cinPrima;
        scrivi(prima);
        EXPECT_TRUE(ok);
        return t;
    };
    const std::string num = std::to_string(i + 1);

    const std::string t = relazione(rec, true, "cinematiche.rtf");
    const std::size_t pali = t.find(" Verifica Pali di Fondazione.");
    ASSERT_NE(pali, std::string::npos) << t;
    // The pile table: 19 columns, the critical length, behaviour, the
    // characteristic length (its λ through the writer's Symbol toggle) and
    // subgrade modulus as kept.
    const auto car = RigheDopoAFR(t, "- Caratteristiche Pali -", pali);
    ASSERT_EQ(car.size(), 2u);
    ASSERT_EQ(car[0].size(), 19u);
    EXPECT_EQ(car[0][11], "Lc [cm]");
    EXPECT_EQ(car[0][12], "Tipo");
    EXPECT_EQ(car[0][13], "λ [cm]");
    EXPECT_EQ(car[0][14], "Kh [daN/cm³]");
    EXPECT_NEAR(CampoAFR<float>(rec, P::Lcritica), 565.45, 0.01);
    EXPECT_EQ(car[1][11], "565");
    EXPECT_EQ(car[1][12], "Flessibile");
    EXPECT_EQ(car[1][13], report::FormatoRel("%1.0f", CampoAFR<float>(rec, P::Lambda)));
    EXPECT_NEAR(CampoAFR<float>(rec, O::EsportazionePaloReali + 32), 2139.91, 0.01);
    EXPECT_EQ(car[1][14], "2140");
    EXPECT_EQ(car[1][18], "Sabbie");

    const std::size_t cin = t.find("- Azioni cinematiche agenti in testa al palo -", pali);
    ASSERT_NE(cin, std::string::npos) << t.substr(pali, 4000);
    // Before the actions along the pile.
    EXPECT_LT(cin, t.find("- Azioni sul palo e spostamenti del palo -", pali));
    const auto testa = RigheDopoAFR(t, "- Azioni cinematiche agenti in testa al palo -", pali);
    ASSERT_EQ(testa.size(), 2u);
    EXPECT_EQ(testa[0], (std::vector<std::string>{"Plinto/Palo", "Filo", "Tipologia", "MsX [daNm]", "MsY [daNm]",
                                                  "PsX [daN]", "PsY [daN]"}));
    EXPECT_EQ(testa[1][0], num);
    EXPECT_EQ(testa[1][1], "2");
    EXPECT_EQ(testa[1][2], "Plinto a 4 pali");
    EXPECT_EQ(testa[1][3], "1234.56");
    EXPECT_EQ(testa[1][4], "-654.32");
    EXPECT_EQ(testa[1][5], "789.50");
    EXPECT_EQ(testa[1][6], "0.00");
    const auto intf = RigheDopoAFR(t, "- Momenti cinematici alle interfacce degli strati -", pali);
    ASSERT_EQ(intf.size(), 3u) << t.substr(cin, 3000);
    for (const auto& [riga, stato, amax, M, tau] :
         {std::tuple{1u, "SLV", 0.3, 20085.52, 0.432}, std::tuple{2u, "SLD", 0.15, 10042.76, 0.216}}) {
        SCOPED_TRACE(stato);
        const auto& c = intf[riga];
        ASSERT_EQ(c.size(), 9u);
        EXPECT_EQ(c[0], num);
        EXPECT_EQ(c[3], stato);
        EXPECT_NEAR(std::stod(c[4]), amax, 5e-4);
        EXPECT_EQ(c[5], "700");
        EXPECT_NEAR(std::stod(c[6]), M, 0.006);
        EXPECT_NEAR(std::stod(c[7]), tau, 5e-4);
        EXPECT_NEAR(std::stod(c[8]), 1.946657, 5e-4);
    }

    // Not asked by the preferences: neither table.
    const std::string senza = relazione(rec, false, "senza_cinematiche.rtf");
    ASSERT_NE(senza.find(" Verifica Pali di Fondazione."), std::string::npos);
    EXPECT_EQ(senza.find("- Azioni cinematiche agenti in testa al palo -"), std::string::npos);
    EXPECT_EQ(senza.find("- Momenti cinematici alle interfacce degli strati -"), std::string::npos);
    EXPECT_NE(senza.find("- Azioni sul palo e spostamenti del palo -"), std::string::npos);

    // A record written before the interface moments were kept: the head
    // table as the record holds it, one line for the interfaces.
    auto vecchio = rec;
    {
        namespace K = P::cinematiche;
        uint8_t* v = vecchio.data() + checkdata::plinto::Blocchi[0] + O::Inizio;
        std::fill(v + K::Tenuto, v + K::Fine, uint8_t{0});
    }
    const std::string tv = relazione(vecchio, true, "cinematiche_vecchio.rtf");
    const std::size_t cv = tv.find("- Momenti cinematici alle interfacce degli strati -");
    ASSERT_NE(cv, std::string::npos);
    EXPECT_EQ(RigheDopoAFR(tv, "- Azioni cinematiche agenti in testa al palo -").size(), 2u);
    EXPECT_NE(tv.find("Nessun palo attraversa un’interfaccia con uno strato più rigido: nessun momento cinematico.", cv),
              std::string::npos);
    EXPECT_LT(tv.find("Nessun palo attraversa"), tv.find("- Azioni sul palo e spostamenti del palo -", cv));

    // The head push outside the range of its expression (the record's state
    // 2, 1 − 0.01·D·Kh·L³/EJ = −5.705, its figures 0): no figure in the row,
    // a line saying why; the interface moments stay the governing check.
    auto fuori = rec;
    {
        namespace K = P::testa_cinematica;
        uint8_t* v = fuori.data() + checkdata::plinto::Blocchi[0] + O::Inizio;
        v[K::Stato] = K::FuoriCampo;
        const float den = -5.705f, zero = 0;
        std::memcpy(v + K::Denominatore, &den, sizeof den);
        for (const std::size_t o : {P::PhX, P::PhY, P::MomPhX, P::MomPhY})
            std::memcpy(v + o, &zero, sizeof zero);
    }
    const std::string tf = relazione(fuori, true, "cinematiche_fuori_campo.rtf");
    const auto rf = RigheDopoAFR(tf, "- Azioni cinematiche agenti in testa al palo -");
    ASSERT_EQ(rf.size(), 2u);
    EXPECT_EQ(rf[1][0], num);
    for (std::size_t k = 3; k < 7; ++k)
        EXPECT_EQ(rf[1][k], "(*)");
    EXPECT_NE(tf.find("(*) Plinto/Palo " + num +
                      ": azioni cinematiche in testa fuori dal campo di validità della formula (1 - 0.01·D·Kh·L³/EJ = "
                      "-5.705 non positivo); governano i momenti cinematici alle interfacce degli strati."),
              std::string::npos);
    EXPECT_EQ(RigheDopoAFR(tf, "- Momenti cinematici alle interfacce degli strati -").size(), 3u);

    // Not computed by the check that wrote the record (state 0: a record
    // of another method, of an older version, or a micropile's): its zeros
    // are no push, the row says "(-)" and a line says why.
    auto nonCalcolata = rec;
    nonCalcolata[checkdata::plinto::Blocchi[0] + O::Inizio + P::testa_cinematica::Stato] =
        P::testa_cinematica::NonCalcolata;
    const std::string tn = relazione(nonCalcolata, true, "cinematiche_non_calcolate.rtf");
    const auto rn = RigheDopoAFR(tn, "- Azioni cinematiche agenti in testa al palo -");
    ASSERT_EQ(rn.size(), 2u);
    for (std::size_t k = 3; k < 7; ++k)
        EXPECT_EQ(rn[1][k], "(-)");
    EXPECT_NE(tn.find("(-) Plinto/Palo " + num +
                      ": spinta cinematica in testa non calcolata nella verifica registrata (ripetere le verifiche "
                      "dei plinti con le azioni cinematiche)."),
              std::string::npos);
}

// The partial factors of the piles' governing checks: the lateral
// capacity's correlation factor ξ in its own column beside γT, as the
// record keeps it (laid in by hand: R3 with ξ 1.7 of one vertical, the
// NTC 2018 cap); a record of the version before keeps none and prints "-".
TEST(AllegatiFondazioniRelazione, FattoreDiCorrelazioneDelCaricoOrizzontale)
{
    auto& r = VerificatoAFR();
    ASSERT_TRUE(r.e->Riuscito);
    const std::size_t i = PrimoDiTipoAFR(r, true);
    ASSERT_LT(i, r.record.size());
    namespace O = checks::ris_plinto;
    namespace F = checks::ris_plinto::palo::fattori;
    auto rec = r.record[i];
    uint8_t* b = rec.data() + checkdata::plinto::Blocchi[0] + O::Inizio;
    auto metti = [&](std::size_t off, float v) { std::memcpy(b + off, &v, sizeof v); };
    b[F::Versione] = F::VersioneCorrente;
    b[F::InsiemeVerticale] = b[F::InsiemeTrasversale] = static_cast<uint8_t>(checks::TInsiemeFattoriGeo::A1M1R3);
    metti(F::GammaRBase, 1.35f);
    metti(F::GammaRLaterale, 1.15f);
    metti(F::GammaRTrazione, 1.25f);
    metti(F::GammaT, 1.3f);
    metti(F::XiTrasversale, 1.7f);

    const std::string file = r.e->Base + ".Plinti";
    const auto prima = vantor::CaricaFile(file);
    auto relazione = [&](const std::vector<uint8_t>& x, const char* nome) {
        auto d = prima;
        std::copy(x.begin(), x.end(), d.begin() + static_cast<std::ptrdiff_t>(i * checkdata::plinto::Dimensione));
        {
            std::ofstream o(file, std::ios::binary | std::ios::trunc);
            o.write(reinterpret_cast<const char*>(d.data()), static_cast<std::streamsize>(d.size()));
        }
        std::string t;
        const bool ok = ScriviAFR(r, fs::path(r.e->Base).parent_path() / nome, t).scritto;
        std::ofstream o(file, std::ios::binary | std::ios::trunc);
        o.write(reinterpret_cast<const char*>(prima.data()), static_cast<std::streamsize>(prima.size()));
        EXPECT_TRUE(ok);
        return t;
    };
    const std::string legenda = "fattore di correlazione del carico limite orizzontale (numero di verticali indagate)";
    const std::string t = relazione(rec, "fattori_pali.rtf");
    const auto righe = RigheDopoAFR(t, legenda);
    ASSERT_EQ(righe.size(), 2u) << t;
    ASSERT_EQ(righe[0].size(), 10u);
    EXPECT_EQ(righe[0][8], "γT");
    EXPECT_EQ(righe[0][9], "ξ");
    EXPECT_EQ(righe[1][0], std::to_string(i + 1));
    EXPECT_EQ(righe[1][7], "A1+M1+R3");
    EXPECT_EQ(righe[1][8], "1.30");
    EXPECT_EQ(righe[1][9], "1.70");

    auto vecchio = rec;
    vecchio[checkdata::plinto::Blocchi[0] + O::Inizio + F::Versione] = 1;
    const auto rv = RigheDopoAFR(relazione(vecchio, "fattori_pali_vecchio.rtf"), legenda);
    ASSERT_EQ(rv.size(), 2u);
    EXPECT_EQ(rv[1][8], "1.30");
    EXPECT_EQ(rv[1][9], "-");
}

// A pile whose bars are not uniform along it (the plinth preferences say
// so): the bending table and the service table give the lower stretch its
// own row right below the pile's, with its bars and governing section; a
// uniform pile (or preference) has none. Figures laid into the cap's record
// from the hand reference of the lower stretch, tests/checks/riferimenti/
// pali_tratto_inferiore.py: the upper stretch 15Ø16 with M 2 881 877.76
// daN·cm at the head against MRd 3 683 697.61 (1.278228); the lower stretch,
// 480 cm down and 720 cm long, 8Ø16 (16.08 cm²) with N 105 892.92 daN, M
// 528 343 daN·cm against MRd 2 892 752.46 (5.475141); under the rare set of
// a pulled pile its steel at 720 cm carries 3739.72 daN/cm² (N −58 410.6,
// M 20 389 daN·cm) against 0.8·fyk = 3600 (0.962639).
TEST(AllegatiFondazioniRelazione, TrattoInferioreDelPaloNelleTabelle)
{
    auto& r = VerificatoAFR();
    ASSERT_TRUE(r.e->Riuscito);
    const std::size_t i = PrimoDiTipoAFR(r, true);
    ASSERT_LT(i, r.record.size());
    namespace O = checks::ris_plinto;
    namespace P = checks::ris_plinto::palo;
    auto rec = r.record[i];
    uint8_t* R = rec.data() + checkdata::plinto::Blocchi[0] + O::Inizio;
    auto fl = [&](std::size_t off, float v) { std::memcpy(R + off, &v, sizeof v); };
    auto in = [&](std::size_t off, int32_t v) { std::memcpy(R + off, &v, sizeof v); };
    R[P::FiArmLong] = 16;
    in(P::NumeroFerriLong, 15);
    R[P::CodeErrorPressoFlessione] = 0;
    fl(P::Sez_SLU_TA, 0);
    fl(P::Nsd_Slu, 102500);
    fl(P::MsdX_Slu, 0);
    fl(P::MsdY_Slu, 2881877.76f);
    fl(P::Nrd_Slu, 102500);
    fl(P::MrdX_Slu, 0);
    fl(P::MrdY_Slu, 3683697.61f);
    fl(P::CoeffSic_Slu, 1.278228f);
    R[P::Arm_Long_Pali_Unif] = 0;
    in(P::LunghPaloINF, 720);
    in(P::NumeroFerriLongINF, 8);
    fl(P::Sez_SLU_TA_INF, 480);
    fl(P::Nsd_SluINF, 105892.92f);
    fl(P::MsdX_SluINF, 0);
    fl(P::MsdY_SluINF, 528343.0f);
    fl(P::Nrd_SluINF, 105892.92f);
    fl(P::MrdX_SluINF, 0);
    fl(P::MrdY_SluINF, 2892752.46f);
    fl(P::CoeffSic_SluINF, 5.475141f);
    // The rare set's rows: the upper stretch passing, the lower one not.
    fl(P::SezSLER, 240);
    fl(P::Nsd_SleR, -58410.6f);
    fl(P::MsdX_SleR, 0);
    fl(P::MsdY_SleR, 280000.0f);
    fl(P::SigmaCls_SleR, 0);
    fl(P::SigmaFe_SleR, 3125.53f);
    fl(P::CoeffSicTens_SleR, 3600.0f / 3125.53f);
    R[P::CodeErrorSleRStatoTens] = 0;
    fl(P::SezSLER_INF, 720);
    fl(P::Nsd_SleRINF, -58410.6f);
    fl(P::MsdX_SleRINF, 0);
    fl(P::MsdY_SleRINF, 20389.0f);
    fl(P::SigmaCls_SleRINF, 0);
    fl(P::SigmaFe_SleRINF, 3739.72f);
    fl(P::CoeffSicTens_SleRINF, 0.962639f);
    for (const std::size_t k : {P::CoeffSicTens_SleF, P::CoeffSicTens_SleQP})
        fl(k, 0);
    // The damage-limit set equal to the ultimate one with the same
    // strengths: the same two governing sections and factors.
    fl(P::Sez_SLD, 0);
    fl(P::Nsd_Sld, 102500);
    fl(P::MsdX_Sld, 0);
    fl(P::MsdY_Sld, 2881877.76f);
    fl(P::Nrd_Sld, 102500);
    fl(P::MrdX_Sld, 0);
    fl(P::MrdY_Sld, 3683697.61f);
    fl(P::CoeffSic_Sld, 1.278228f);
    R[P::CodeErrorPressoFlessione_SLD] = 0;
    fl(P::SezSLD_INF, 480);
    fl(P::Nsd_SldINf, 105892.92f);
    fl(P::MsdX_SldINF, 0);
    fl(P::MsdY_SldINF, 528343.0f);
    fl(P::Nrd_SldINF, 105892.92f);
    fl(P::MrdX_SldINF, 0);
    fl(P::MrdY_SldINF, 2892752.46f);
    fl(P::CoeffSic_SldINF, 5.475141f);
    struct TRipristina {
        bool prima = checkdata::PreferenzeVerifiche().Sld.EseguiResistenza;
        ~TRipristina() { checkdata::PreferenzeVerifiche().Sld.EseguiResistenza = prima; }
    } ripristina;
    checkdata::PreferenzeVerifiche().Sld.EseguiResistenza = true;

    const std::string file = r.e->Base + ".Plinti";
    const auto prima = vantor::CaricaFile(file);
    auto scrivi = [&](const std::vector<uint8_t>& d) {
        std::ofstream o(file, std::ios::binary | std::ios::trunc);
        o.write(reinterpret_cast<const char*>(d.data()), static_cast<std::streamsize>(d.size()));
    };
    auto dopo = prima;
    std::copy(rec.begin(), rec.end(), dopo.begin() + static_cast<std::ptrdiff_t>(i * checkdata::plinto::Dimensione));
    uint8_t* pl = checkdata::PreferenzeVerifiche().Plinti.b;
    const uint8_t unifPrima = pl[prefs::plinti::Palo_ArmUniforme];
    auto relazione = [&](bool uniforme, const char* nome) {
        scrivi(dopo);
        pl[prefs::plinti::Palo_ArmUniforme] = uniforme ? 1 : 0;
        std::string t;
        const bool ok = ScriviAFR(r, fs::path(r.e->Base).parent_path() / nome, t).scritto;
        pl[prefs::plinti::Palo_ArmUniforme] = unifPrima;
        scrivi(prima);
        EXPECT_TRUE(ok);
        return t;
    };
    const std::string num = std::to_string(i + 1);
    for (const bool uniforme : {false, true}) {
        SCOPED_TRACE(uniforme);
        const std::string t = relazione(uniforme, uniforme ? "tratto_uniforme.rtf" : "tratto_inferiore.rtf");
        const std::size_t pali = t.find(" Verifica Pali di Fondazione.");
        ASSERT_NE(pali, std::string::npos) << t;
        const auto pf = RigheDopoAFR(t, "Verifica a Pressoflessione", pali);
        ASSERT_GE(pf.size(), 2u) << t.substr(pali);
        std::size_t k = 1;
        while (k < pf.size() && pf[k][0] != num)
            ++k;
        ASSERT_LT(k, pf.size());
        const auto& su = pf[k];
        ASSERT_EQ(su.size(), 16u);
        EXPECT_EQ(su[3], "0");
        EXPECT_EQ(su[4], "30.16");   // 15 · π · 1.6² / 4
        EXPECT_EQ(su[8], "102500.0");   // 102500.00 split over two lines before
        EXPECT_EQ(su[10], "28818.78");
        // The record's Singles keep 7 figures: a hundredth of daN·m.
        EXPECT_NEAR(std::stod(su[13]), 36836.98, 0.011);
        EXPECT_EQ(su[14], "1.28");
        EXPECT_EQ(su[15], "V");
        const auto se = RigheDopoAFR(t, "Stato Tensionale", pali);
        ASSERT_GE(se.size(), 3u) << t.substr(pali);
        std::size_t j = 0;
        while (j < se.size() && se[j][0] != num)
            ++j;
        ASSERT_LT(j, se.size());
        EXPECT_EQ(se[j][3], "Caratteristica");
        EXPECT_EQ(se[j][9], "3125.53");
        EXPECT_EQ(se[j][13], "V");
        if (uniforme) {
            EXPECT_TRUE(k + 1 == pf.size() || !pf[k + 1][0].empty());
            EXPECT_TRUE(j + 1 == se.size() || !se[j + 1][3].empty());
            EXPECT_EQ(t.find("tratto inferiore del palo"), std::string::npos);
            continue;
        }
        ASSERT_LT(k + 1, pf.size());
        const auto& giu = pf[k + 1];
        ASSERT_EQ(giu.size(), 16u);
        EXPECT_EQ(giu[0], "");
        EXPECT_EQ(giu[3], "480");
        EXPECT_NEAR(std::stod(giu[4]), 8 * 3.14159265358979 * 1.6 * 1.6 / 4, 0.006);
        // Nine characters do not fit the narrowed NSd column: one decimal
        // (tests/report/riferimenti/cifre_nelle_colonne.py).
        EXPECT_EQ(giu[8], "105892.9");
        EXPECT_NEAR(std::stod(giu[10]), 5283.43, 0.006);
        EXPECT_NEAR(std::stod(giu[13]), 28927.52, 0.011);
        EXPECT_EQ(giu[14], "5.48");
        EXPECT_EQ(giu[15], "V");
        ASSERT_LT(j + 1, se.size());
        const auto& sgiu = se[j + 1];
        EXPECT_EQ(sgiu[0], "");
        EXPECT_EQ(sgiu[3], "");
        EXPECT_EQ(sgiu[4], "720");
        EXPECT_NEAR(std::stod(sgiu[5]), -58410.6, 0.006);
        EXPECT_NEAR(std::stod(sgiu[7]), 203.89, 0.006);
        EXPECT_NEAR(std::stod(sgiu[9]), 3739.72, 0.006);
        EXPECT_EQ(sgiu[11], se[j][11]);   // the same limits
        EXPECT_EQ(sgiu[12], "0.96");
        EXPECT_EQ(sgiu[13], "NV");
        EXPECT_NE(t.find("tratto inferiore del palo"), std::string::npos);
        // The damage-limit bending: the lower stretch's own row too.
        const std::size_t sld = t.find("- Verifiche Stati Limite di Danno -", pali);
        ASSERT_NE(sld, std::string::npos) << t.substr(pali);
        const auto pd = RigheDopoAFR(t, "Verifica a Pressoflessione", sld);
        std::size_t h = 1;
        while (h < pd.size() && pd[h][0] != num)
            ++h;
        ASSERT_LT(h + 1, pd.size()) << t.substr(sld, 3000);
        EXPECT_EQ(pd[h][14], "1.28");
        EXPECT_EQ(pd[h + 1][0], "");
        EXPECT_EQ(pd[h + 1][3], "480");
        EXPECT_NEAR(std::stod(pd[h + 1][10]), 5283.43, 0.006);
        EXPECT_NEAR(std::stod(pd[h + 1][13]), 28927.52, 0.011);
        EXPECT_EQ(pd[h + 1][14], "5.48");
    }
}
// The bending legend of the piles groups its acting and resisting
// quantities under one name each: every line of the two groups carries the
// same stops, the inner colon on its own stop past the widest symbol (5.5 cm
// = 5.5 × 1440 / 2.54 = 3118 twips; the name column on the third default
// stop, 3 × 720 = 2160), and each line reaches that colon with one tab after
// its symbol. On the default stops alone MRdX, wider than MSdX, jumped one
// stop further and put its colon out of line.
TEST(AllegatiFondazioniRelazione, LegendaPressoflessioneColonneAllineate)
{
    auto& r = VerificatoAFR();
    std::string t;
    const auto file = fs::path(r.e->Base).parent_path() / "legenda_pressoflessione.rtf";
    ASSERT_TRUE(ScriviAFR(r, file, t).scritto);
    std::ifstream in(file, std::ios::binary);
    const std::string rtf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t inizio = rtf.find("Azioni Sollecitanti\\tab : NSd");
    ASSERT_NE(inizio, std::string::npos);
    // Symbol, tabs before the symbol, tabs in the whole line before its text.
    struct TCaso {
        const char* simbolo;
        int tabPrima, tabTotali;
    };
    const TCaso casi[] = {{"NSd", 1, 2}, {"MSdX", 3, 4}, {"MSdY", 3, 4}, {"Nrd", 2, 3}, {"MRdX", 3, 4}, {"MRdY", 3, 4}};
    std::size_t da = rtf.rfind("\\pard", inizio);
    for (const auto& c : casi) {
        SCOPED_TRACE(c.simbolo);
        const std::size_t s = rtf.find(std::string(c.simbolo) + "\\tab :", da);
        ASSERT_NE(s, std::string::npos);
        const std::size_t par = rtf.rfind("\\pard", s);
        const std::size_t fine = rtf.find("\\par", s);
        const std::string riga = rtf.substr(par, fine - par);
        EXPECT_NE(riga.find("\\tx720\\tx1440\\tx2160\\tx3118 "), std::string::npos) << riga;
        const auto conta = [](const std::string& x) {
            int n = 0;
            for (std::size_t k = x.find("\\tab"); k != std::string::npos; k = x.find("\\tab", k + 4))
                ++n;
            return n;
        };
        EXPECT_EQ(conta(rtf.substr(par, s - par)), c.tabPrima) << riga;
        const std::size_t testo = riga.find(": ", riga.find(c.simbolo));
        EXPECT_EQ(conta(riga.substr(0, testo)), c.tabTotali) << riga;
        da = fine;
    }
    // The lines outside the groups keep the default stops.
    const std::size_t cop = rtf.rfind("Cop\\tab \\tab \\tab : copriferro", inizio);
    ASSERT_NE(cop, std::string::npos);
    const std::size_t parCop = rtf.rfind("\\pard", cop);
    EXPECT_EQ(rtf.substr(parCop, cop - parCop).find("\\tx"), std::string::npos);
    std::error_code ec;
    fs::remove(file, ec);
}
