// The normalised axial force of walls cast in formwork blocks, as the
// report prints it: the check takes νd = NEd / (Ac fcd) on the concrete cast
// in the blocks (NTC 2018 §7.4.4.5.2.1 on the resisting section, which for
// such a wall is its cores), and the table prints that area, NEd = νd Ac fcd
// and the limit of the block (0.40 with two bars a core), never the gross
// L t. Hand reference: riferimenti/relazione_pareti_cassero.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "EsempioRelazione.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/walls/UVerificaPareteAperture.h"
#include "checks/walls/UVerificaPareteCA.h"
#include "checks/run/UVerifiche.h"
#include "checks/esempio_calcolato.h"
#include "platform/nubrel/EsempioPareti.h"
#include "platform/vantor2/Materiali.h"
#include "report/UScriviRelazione.h"
#include "report/results/URelazione_Calcolo.h"

namespace fs = std::filesystem;

namespace {

// The walls-on-raft example with its concrete walls cast in 30-cm blocks:
// module 45 cm, cores 15 cm long and 15 cm across, two a block, two bars a
// core.
std::unique_ptr<esempio_test::TEsempioCalcolato>& EsempioRPC()
{
    static std::unique_ptr<esempio_test::TEsempioCalcolato> e;
    if (e)
        return e;
    e = std::make_unique<esempio_test::TEsempioCalcolato>();
    esempio_test::CalcolaModello(*e, "report_pareti_cassero", [](nubrel::TInputMovra& m) {
        nubrel::CreaEdificioPareti(m);
        vantor2::TBloccoCassero b;
        b.Versione = vantor2::TBloccoCassero::VersioneCorrente;
        b.L = 450;
        b.T = 300;
        b.I = 50;
        b.S = 250;
        b.IsoLung = 150;
        b.a = 60;
        b.b = 80;
        b.Barre = 2;
        b.FiVertMin = 12;
        b.FiVertMax = 16;
        b.FiOrizMin = 8;
        b.FiOrizMax = 10;
        vantor2::TTipoMuraturaArmata t;
        t.Nome = "Blocco cassero 30";
        t.Tipo = vantor2::TTipoMuraturaArmata::TipoBloccoCassero;
        t.Cassero = b;
        const int tipo = m.TipiMuraturaArmata.Aggiungi(t);
        for (int piano = 0; piano <= nubrel::MaxPiani; ++piano)
            for (int n = 1; n <= m.Muri.numElementi(piano); ++n) {
                auto& w = m.Muri.MutElem(piano, n);
                if (w.TipoMateriale == 0) {
                    w.TipoMuraturaArmata = tipo;
                    w.Spessore = 30;
                }
            }
    });
    if (!e->Riuscito)
        return e;
    checkdata::ImpostaNomeFileTmp(e->Base);
    checks::GeneraElementiVerifiche(e->Modello, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);
    checks::TMotoreVerifiche mv(e->Modello, e->Base, e->Base + ".calcolazione");
    mv.NumThread = 1;
    mv.VerificaElementi(0, checks::TTipoFaseVerifica::FaseVerPareti, false);
    e->Modello.DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche = 2;
    return e;
}

std::string TestoRPC(esempio_test::TEsempioCalcolato& e, report::TEsitoRelazione& esito)
{
    report::ImpostaContestoRelazione(e.Modello, e.Calcolo.GetPSefInput(), e.Base, "pareti_cassero");
    report::ImpostazioniRelazione = {};
    report::ImpostazioniDefault(report::ImpostazioniRelazione);
    report::RipristinaAlberoParagrafi();
    report::StopRelazione = false;
    for (const auto& v : report::AlberoParagrafi.Voci())
        report::AlberoParagrafi.ImpostaSelezionato(report::NodiAlberoParagrafi[static_cast<std::size_t>(v.id)], false);
    for (int id : {143, 144, 1788, 1789})
        if (const int h = report::NodiAlberoParagrafi[static_cast<std::size_t>(id)]; h != 0)
            report::AlberoParagrafi.ImpostaSelezionato(h, true);
    const fs::path rtf = fs::path(e.Base).parent_path() / "pareti_cassero.rtf";
    esito = report::CreaRelazioneSuFile(rtf);
    report::ChiudiCalcoliRelazione();
    report::InputMovraRel = nullptr;
    report::SefInputRel.reset();
    return TestoDocumentoRtf(rtf);
}

// The data rows of every normalised-axial-force table (after the caption
// row ending with "Esito").
std::vector<std::vector<std::string>> RigheRPC(const std::string& t)
{
    std::vector<std::vector<std::string>> out;
    const std::string titolo = "Verifica Resistenza massima a compressione sezione cls SLV.";
    for (std::size_t a = t.find(titolo); a != std::string::npos; a = t.find(titolo, a + 1)) {
        std::istringstream s(t.substr(a));
        std::string riga;
        std::getline(s, riga);
        bool dati = false, tabella = false;
        while (std::getline(s, riga)) {
            if (riga.find('|') == std::string::npos) {
                if (tabella)
                    break;
                continue;
            }
            tabella = true;
            std::vector<std::string> celle;
            std::size_t p = 0;
            for (std::size_t b; (b = riga.find('|', p)) != std::string::npos; p = b + 1)
                celle.push_back(riga.substr(p, b - p));
            if (dati)
                out.push_back(celle);
            else if (!celle.empty() && celle.back() == "Esito")
                dati = true;
        }
    }
    return out;
}

float SingleRPC(const uint8_t* p, std::size_t o)
{
    float f;
    std::memcpy(&f, p + o, 4);
    return f;
}

// The cores' area (cm²) of a section [0, L] of the block wall
// (riferimenti/relazione_pareti_cassero.py).
double AreaNucleiRPC(double L)
{
    double lc = 0;
    for (int m = 0; 45.0 * m < L; ++m)
        for (double x0 : {45.0 * m + 5, 45.0 * m + 25})
            lc += std::max(0.0, std::min(L, x0 + 15) - x0);
    return lc * 15.0;
}

std::string FmtRPC(const char* f, double v)
{
    char b[64];
    std::snprintf(b, sizeof b, f, v);
    return b;
}

} // namespace

TEST(RelazionePareteCassero, SforzoNormaleSuiNuclei)
{
    auto& e = EsempioRPC();
    ASSERT_TRUE(e && e->Riuscito);
    report::TEsitoRelazione esito;
    const std::string t = TestoRPC(*e, esito);
    ASSERT_TRUE(esito.scritto) << report::DescriviParagrafiSaltati(esito.saltati);
    const auto righe = RigheRPC(t);
    ASSERT_FALSE(righe.empty()) << t.substr(0, 4000);

    // The records, in the order the tables list them.
    checkdata::ImpostaNomeFileTmp(e->Base);
    checkdata::TParete::FileApri(false);
    std::vector<std::unique_ptr<checkdata::TParete>> pareti;
    for (int64_t i = 0; i < checkdata::TParete::FileSize(); ++i) {
        pareti.push_back(std::make_unique<checkdata::TParete>());
        pareti.back()->FileRead(i);
    }
    checkdata::TParete::FileChiudi();
    namespace Z = checks::PezzoPareteCA;
    namespace T = checks::PezzoTraveAperture;
    const double fcd = 0.85 * 250 / 1.5;   // C25/30 (riferimenti/relazione_pareti_cassero.py)
    std::size_t r = 0, interi = 0;  // rows; whole-wall sections
    for (const auto& p : pareti)
        for (const auto& d : p->New_Slu.DatiVer.DOP) {
            const uint8_t* v = d.data();
            if (v[T::Tipo] == T::MarcaTrave)
                continue;
            ASSERT_LT(r, righe.size());
            const auto& a = righe[r++];
            ASSERT_GE(a.size(), 10u);
            const float ac = SingleRPC(v, Z::AreaNu), nu = SingleRPC(v, Z::Nu);
            ASSERT_GT(ac, 0.0f);
            SCOPED_TRACE(a[0] + " " + a[1] + " " + a[2]);
            EXPECT_EQ(a[5], FmtRPC("%1.0f", ac));
            EXPECT_NEAR(std::stod(a[6]), nu * ac * fcd, 1.0);
            EXPECT_EQ(a[8], "0.40");
            // A whole wall's section by hand: the cores of 15 x 15 cm at
            // [45 m + 5, 45 m + 20] and [45 m + 25, 45 m + 40] cm from its
            // start, cut at its end; a third or so of the gross L t.
            if (a[2] == "Base" || a[2] == "Sommità") {
                ++interi;
                EXPECT_NEAR(ac, AreaNucleiRPC(p->Luce), 1e-3);
                EXPECT_NE(a[5], FmtRPC("%1.0f", double(p->Luce) * p->Spess));
            }
        }
    EXPECT_EQ(r, righe.size());
    EXPECT_GT(interi, 0u);
}
