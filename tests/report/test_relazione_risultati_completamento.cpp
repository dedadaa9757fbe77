// The soil pressures of the direct plinths in the soil-pressure chapter:
// one row per direct footing of the check records, its pressures per
// geotechnical set and service combination as the check run kept them,
// caps on piles left out, the file positions kept as numbers and the
// largest value of each column marked.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "EsempioRelazione.h"
#include "calcrun/linear/URisultatiCalcolo.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/foundations/Plinti_CalcoloVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/foundations/URecordPlinto.h"
#include "checks/run/UVerifiche.h"
#include "checks/esempio_calcolato.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"
#include "report/UScriviRelazione.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/results/URelazione_Calcolo.h"

namespace fs = std::filesystem;

namespace {

namespace O = checks::ris_plinto;

// The isolated footing of the example, calculated and checked.
struct TEsempioRRC {
    std::unique_ptr<esempio_test::TEsempioCalcolato> e;
    std::vector<uint8_t> record;
};

TEsempioRRC& PlintoRRC()
{
    static std::unique_ptr<TEsempioRRC> r;
    if (r)
        return *r;
    r = std::make_unique<TEsempioRRC>();
    r->e = std::make_unique<esempio_test::TEsempioCalcolato>();
    esempio_test::CalcolaModello(*r->e, "report_tensioni_plinti", nubrel::CreaPlintoIsolatoEsempio);
    if (!r->e->Riuscito)
        return *r;
    checkdata::ImpostaNomeFileTmp(r->e->Base);
    checks::GeneraElementiVerifiche(r->e->Modello, *r->e->Calcolo.GetPSefInput(), r->e->Calcolo, nullptr, 0);
    checks::TMotoreVerifiche mv(r->e->Modello, r->e->Base, r->e->Base + calcrun::SuffissoCalcolo);
    mv.NumThread = 1;
    mv.Esegui(false);
    r->e->Modello.DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche = 2;
    const auto b = vantor::CaricaFile(r->e->Base + ".Plinti");
    if (b.size() >= checkdata::plinto::Dimensione)
        r->record.assign(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(checkdata::plinto::Dimensione));
    return *r;
}

template <class T>
T CampoRRC(const std::vector<uint8_t>& rec, std::size_t off)
{
    T v;
    std::memcpy(&v, rec.data() + checkdata::plinto::Blocchi[0] + O::Inizio + off, sizeof v);
    return v;
}

template <class T>
void ScriviCampoRRC(std::vector<uint8_t>& rec, std::size_t off, T v)
{
    std::memcpy(rec.data() + checkdata::plinto::Blocchi[0] + O::Inizio + off, &v, sizeof v);
}

void ScriviPlintiRRC(const std::string& base, const std::vector<std::vector<uint8_t>>& recs)
{
    std::string b;
    for (const auto& r : recs)
        b.append(reinterpret_cast<const char*>(r.data()), r.size());
    std::ofstream(base + ".Plinti", std::ios::binary | std::ios::trunc) << b;
}

// The report with the soil-pressure paragraph only.
std::string ScriviRRC(TEsempioRRC& r)
{
    // The records the test wrote, stamped as a check run leaves them.
    esempio_test::TimbraRecordProva(r.e->Base, r.e->Modello);
    report::ImpostaContestoRelazione(r.e->Modello, r.e->Calcolo.GetPSefInput(), r.e->Base, "esempio");
    report::ImpostazioniRelazione = {};
    report::ImpostazioniDefault(report::ImpostazioniRelazione);
    report::RipristinaAlberoParagrafi();
    report::StopRelazione = false;
    for (const auto& v : report::AlberoParagrafi.Voci())
        report::AlberoParagrafi.ImpostaSelezionato(report::NodiAlberoParagrafi[static_cast<std::size_t>(v.id)], false);
    const int h = report::NodiAlberoParagrafi[103];
    EXPECT_GT(h, 0) << "paragraph 103 offered";
    if (h > 0)
        report::AlberoParagrafi.ImpostaSelezionato(h, true);
    const fs::path rtf = fs::path(r.e->Base).parent_path() / "tensioni_plinti.rtf";
    const auto esito = report::CreaRelazioneSuFile(rtf);
    report::ChiudiCalcoliRelazione();
    report::InputMovraRel = nullptr;
    report::SefInputRel.reset();
    EXPECT_TRUE(esito.scritto) << report::DescriviParagrafiSaltati(esito.saltati);
    return esito.scritto ? TestoDocumentoRtf(rtf) : std::string();
}

// The rows (cells split on '|') of the table after the line `titolo`.
std::vector<std::vector<std::string>> RigheRRC(const std::string& t, const std::string& titolo)
{
    std::vector<std::vector<std::string>> out;
    const std::size_t p = t.find(titolo);
    if (p == std::string::npos)
        return out;
    std::istringstream s(t.substr(p));
    std::string riga;
    std::getline(s, riga);
    while (std::getline(s, riga) && riga.find('|') != std::string::npos) {
        std::vector<std::string> celle;
        std::size_t a = 0;
        for (std::size_t b; (b = riga.find('|', a)) != std::string::npos; a = b + 1)
            celle.push_back(riga.substr(a, b - a));
        out.push_back(celle);
    }
    return out;
}

// The report's "%f": two decimals.
std::string F6RRC(float v) { return report::FormatoRel("%.2f", static_cast<double>(v)); }

} // namespace

// The checked footing keeps its pressure per set: A1 and A2 apart, the
// largest of the two the one the footing's chapter names.
TEST(RelazioneRisultatiCompletamento, IlPlintoTieneLaPressionePerInsieme)
{
    auto& r = PlintoRRC();
    ASSERT_TRUE(r.e->Riuscito);
    ASSERT_EQ(r.record.size(), checkdata::plinto::Dimensione);
    const int32_t tipo = CampoRRC<int32_t>(r.record, O::Tipo);
    ASSERT_TRUE(tipo == 11 || tipo == 12) << tipo;
    EXPECT_GT(CampoRRC<float>(r.record, O::KtMax), 0.0f);
    EXPECT_GT(CampoRRC<float>(r.record, O::KtMax_SleR), 0.0f);
    // Under the ultimate factors the pressure exceeds the characteristic one.
    EXPECT_GT(std::max(CampoRRC<float>(r.record, O::KtMax), CampoRRC<float>(r.record, O::Ktmax_A2)),
              CampoRRC<float>(r.record, O::KtMax_SleR));
}

// Three records: a cap on piles (not listed), the checked footing, and the
// same footing with its A1 pressure halved and its A2 one doubled. The
// rows keep the file positions 2 and 3, every cell is the record's value,
// the A1 maximum is the footing's own, the A2 maximum the doubled one.
TEST(RelazioneRisultatiCompletamento, TabellaPlintiDirettiComeNeiRecord)
{
    auto& r = PlintoRRC();
    ASSERT_TRUE(r.e->Riuscito);
    ASSERT_EQ(r.record.size(), checkdata::plinto::Dimensione);
    auto pali = r.record;
    ScriviCampoRRC<int32_t>(pali, O::Tipo, 5);
    auto terzo = r.record;
    const float a1 = CampoRRC<float>(r.record, O::KtMax);
    const float a2 = std::max(CampoRRC<float>(r.record, O::Ktmax_A2), 0.1f);
    ScriviCampoRRC<float>(terzo, O::KtMax, a1 / 2);
    ScriviCampoRRC<float>(terzo, O::Ktmax_A2, a2 * 2);
    ScriviCampoRRC<float>(r.record, O::Ktmax_A2, a2);
    ScriviPlintiRRC(r.e->Base, {pali, r.record, terzo});
    const std::string t = ScriviRRC(r);
    EXPECT_NE(t.find("Tensioni sul Terreno"), std::string::npos) << t;
    EXPECT_NE(t.find("** valore massimo A2."), std::string::npos) << t;
    std::string titolo;
    for (const char* s : {".III\n"})
        if (const auto p = t.find(s); p != std::string::npos)
            titolo = t.substr(t.rfind('\n', p) + 1, p - t.rfind('\n', p) - 1 + 4);
    ASSERT_FALSE(titolo.empty()) << t;
    const auto righe = RigheRRC(t, titolo);
    ASSERT_GE(righe.size(), 6u) << t;
    EXPECT_EQ(righe[0][0], "Tensioni Terreno");
    // The last header row names the columns, then one row per footing.
    std::size_t i = 0;
    while (i < righe.size() && righe[i][0] != "Plinto")
        ++i;
    ASSERT_EQ(righe.size(), i + 3) << t;
    const auto& h = righe[i];
    // Both sets asked: SLV A1, SLV A2, SLD A1, SLD A2, then the service ones.
    ASSERT_EQ(h.size(), 9u) << t;
    const std::size_t cA1 = 2, cA2 = 3;
    EXPECT_EQ(h[1], "Filo");
    const auto& p2 = righe[i + 1];
    const auto& p3 = righe[i + 2];
    EXPECT_EQ(p2[0], "2");
    EXPECT_EQ(p3[0], "3");
    int32_t filo = 0;
    std::memcpy(&filo, r.record.data() + 2, sizeof filo);
    EXPECT_EQ(p2[1], std::to_string(filo));
    EXPECT_EQ(p2[cA1], F6RRC(a1) + " *");
    EXPECT_EQ(p3[cA1], F6RRC(a1 / 2));
    EXPECT_EQ(p2[cA2], F6RRC(a2));
    EXPECT_EQ(p3[cA2], F6RRC(a2 * 2) + " **");
    // The characteristic service pressure: the last three columns are the
    // service ones; both rows hold the same value, both marked.
    const std::size_t cR = h.size() - 3;
    EXPECT_EQ(p2[cR], F6RRC(CampoRRC<float>(r.record, O::KtMax_SleR)) + " *");
    EXPECT_EQ(p3[cR], p2[cR]);
    EXPECT_EQ(p2.back(), F6RRC(CampoRRC<float>(r.record, O::KtMax_SleQp)) + " *");
}

// A plinth file cut short: the report is refused with the Italian reason
// before anything is written, and the file is left as it was.
TEST(RelazioneRisultatiCompletamento, FilePlintiDanneggiatoRifiutato)
{
    auto& r = PlintoRRC();
    ASSERT_TRUE(r.e->Riuscito);
    ASSERT_EQ(r.record.size(), checkdata::plinto::Dimensione);
    auto corto = r.record;
    corto.resize(corto.size() / 2);
    ScriviPlintiRRC(r.e->Base, {r.record, corto});
    try {
        (void)ScriviRRC(r);
        ADD_FAILURE() << "a damaged plinth file accepted";
    } catch (const vantor::EMovra& e) {
        EXPECT_NE(std::string(e.what()).find("danneggiato"), std::string::npos) << e.what();
    }
    report::InputMovraRel = nullptr;
    report::SefInputRel.reset();
    EXPECT_EQ(fs::file_size(r.e->Base + ".Plinti"), checkdata::plinto::Dimensione * 3 / 2);
    ScriviPlintiRRC(r.e->Base, {r.record});
}
