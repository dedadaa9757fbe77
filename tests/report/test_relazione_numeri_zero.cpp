// A figure that rounds to zero prints without a sign in the results
// chapters: the restraint reactions of a column under its axial load alone
// have moments and shears of exactly 0 (and the moments print with their
// sign changed, -0), which read "-0.00" beside the true zeros. Hand
// reference: riferimenti/relazione_numeri_zero.py.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "EsempioRelazione.h"
#include "checks/esempio_calcolato.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "report/UScriviRelazione.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/results/URelazione_Calcolo.h"

namespace fs = std::filesystem;

namespace {

// The rows (cells split on '|') of every table after `titolo`.
std::vector<std::vector<std::string>> RigheNZ(const std::string& t, const std::string& titolo)
{
    std::vector<std::vector<std::string>> out;
    const std::size_t p = t.find(titolo);
    if (p == std::string::npos)
        return out;
    std::istringstream s(t.substr(p));
    std::string riga;
    while (std::getline(s, riga)) {
        if (riga.find('|') == std::string::npos)
            continue;
        std::vector<std::string> celle;
        std::size_t a = 0;
        for (std::size_t b; (b = riga.find('|', a)) != std::string::npos; a = b + 1)
            celle.push_back(riga.substr(a, b - a));
        out.push_back(celle);
    }
    return out;
}

} // namespace

TEST(RelazioneNumeriZero, ZeroSenzaSegno)
{
    struct TCasoNZ {
        const char* formato;
        double v;
        const char* atteso;
    };
    const TCasoNZ casi[] = {
        {"%1.2f", 0.0, "0.00"},      {"%1.2f", -0.0, "0.00"},        {"%1.2f", -0.004, "0.00"},
        {"%1.2f", -0.006, "-0.01"},  {"%1.2f", -12.5, "-12.50"},     {"%f", -0.001, "0.00"},
        {"%1.4f", -0.00004, "0.0000"}, {"%1.6f", -0.0000004, "0.000000"}, {"%1.0f", -0.4, "0"},
        {"%1.0f", -0.6, "-1"},       {"%1.3f", 92482.744, "92482.744"},
    };
    for (const auto& c : casi)
        EXPECT_EQ(report::NumeroRel(c.formato, c.v), c.atteso) << c.formato << " " << c.v;
    EXPECT_EQ(report::NumeroDueDecimaliRel(-0.003), "0.00");
    EXPECT_EQ(report::NumeroDueDecimaliRel(-591.574), "-591.57");
    EXPECT_EQ(report::SenzaSegnoZeroRel("-0,00"), "0,00");
    EXPECT_EQ(report::SenzaSegnoZeroRel("-"), "-");
    EXPECT_EQ(report::SenzaSegnoZeroRel("-0.00(3)"), "-0.00(3)");
}

// The reactions of the example's column per combination set: Rz is the
// factored axial load (hand reference), every other component reads 0.00.
TEST(RelazioneNumeriZero, ReazioniVincolariSenzaMenoZero)
{
    esempio_test::TEsempioCalcolato e;
    esempio_test::CalcolaModello(e, "report_nz_reazioni", nubrel::CreaPlintoIsolatoEsempio);
    ASSERT_TRUE(e.Riuscito);
    report::ImpostaContestoRelazione(e.Modello, e.Calcolo.GetPSefInput(), e.Base, "esempio");
    report::ImpostazioniRelazione = {};
    report::ImpostazioniDefault(report::ImpostazioniRelazione);
    report::RipristinaAlberoParagrafi();
    report::StopRelazione = false;
    for (const auto& v : report::AlberoParagrafi.Voci())
        report::AlberoParagrafi.ImpostaSelezionato(report::NodiAlberoParagrafi[static_cast<std::size_t>(v.id)], false);
    const int h = report::NodiAlberoParagrafi[2001];
    ASSERT_GT(h, 0) << "paragraph 2001 offered";
    report::AlberoParagrafi.ImpostaSelezionato(h, true);
    // The ultimate set's combinations printed.
    const auto stampati = report::StatiLimiteStampati;
    report::StatiLimiteStampati.fill(0);
    report::StatiLimiteStampati[0] = 1;
    const fs::path rtf = fs::path(e.Base).parent_path() / "reazioni_zero.rtf";
    const auto esito = report::CreaRelazioneSuFile(rtf);
    report::ChiudiCalcoliRelazione();
    report::InputMovraRel = nullptr;
    report::SefInputRel.reset();
    report::StatiLimiteStampati = stampati;
    ASSERT_TRUE(esito.scritto) << report::DescriviParagrafiSaltati(esito.saltati);
    const std::string t = TestoDocumentoRtf(rtf);
    const auto righe = RigheNZ(t, "Reazioni Vincolari");
    int valori = 0;
    bool rzFattorizzato = false;
    for (const auto& r : righe) {
        if (r.size() != 8 || r[1].rfind("C.C.", 0) != 0)
            continue;
        ++valori;
        for (std::size_t k = 2; k < 8; ++k)
            EXPECT_EQ(r[k].find("-0.00"), std::string::npos) << r[1] << " " << k << ": " << r[k];
        for (std::size_t k : {2u, 3u, 5u, 6u, 7u})
            EXPECT_EQ(r[k], "0.00") << r[1] << " " << k;
        rzFattorizzato = rzFattorizzato || std::fabs(std::fabs(std::stod(r[4])) - 85897.5) < 0.01;
    }
    EXPECT_GT(valori, 0) << report::DescriviParagrafiSaltati(esito.saltati);
    EXPECT_TRUE(rzFattorizzato) << t;
}
